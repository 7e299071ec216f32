// The zodiac guess and draw: the guess window's rows under the pointer, its message with and without a
// choice and its close a quarter second after it was asked for; the server's 169/212 (the registered
// guess, the draw with its two three-second phases, the prize mark announced once) with the band shown
// and switched off.
#include "features/growth/selfmade/zodiac_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/persons/man.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/growth/growth_live.h"
#include "features/kit/mall_widgets.h"
#include "scene/weather.h"
#include "services/shell_services.h"
#include "support/item_table_fixture.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

// The fixture holds one but does not install it: a test puts it into ShellServices through a
// ScopedGlobal once it needs to switch the band off.
class ZodiacSwitch : public TNullShellServices {
 public:
  bool ZodiacBandSwitchOn() override { return on; }
  bool on = true;
};

class ZodiacFormsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1305);
    // Drops what entering the world queued, so that the exact message lists compared later hold
    // only what the test itself caused.
    h.TakeQueued();
    // A fixed start for the clock: the deadlines in the tests are counted from it, such as 50000 +
    // 3000 for the first phase of a draw.
    FrameTick = 50000;
  }
  void TearDown() override {
    if (Mox_SelBallForm != nullptr) Mox_SelBallForm->CloseForm();
    manager.FlushQueues();
    // The band outlives its draw, so it is freed here, and it leaves the manager first so that no
    // deleted window stays registered.
    if (Mox_BallForm != nullptr) manager.RemoveWindow(Mox_BallForm);
    delete Mox_BallForm;
    FreeMapWeather();
    FrameTick = savedTick;
    WorldHandlerTest::TearDown();
  }
  // One frame of the window at `tick`.
  void FrameAt(Tqo_GrBasic& window, uint32_t tick) {
    FrameTick = tick;
    window.PaintAndHitTest(manager);
    manager.FlushQueues();
  }

  // Initialised when the fixture is built, before SetUp overwrites the global clock; TearDown puts
  // this value back for the tests that follow.
  uint32_t savedTick = FrameTick;
  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ZodiacSwitch settings;
  ItemTableFixture items;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
};

TEST_F(ZodiacFormsTest, TheGuessSendsTheRowUnderThePointerAndClosesAQuarterSecondLater) {
  OpenZodiacGuess();
  ASSERT_NE(Mox_SelBallForm, nullptr);
  TMox_SelBallForm& form = *Mox_SelBallForm;
  EXPECT_TRUE(form.visible && manager.modalWindow == &form);
  EXPECT_EQ(form.scroll->maximum, 4);
  form.scroll->StepDown();
  form.scroll->StepDown();
  // The pointer on the third shown row: zodiac 2 + 3 = 5.
  manager.mouseX = 280 + 70 + 10;
  // Rows are 30 pixels high: 2 * 30 skips two of them and the 5 lands inside the third, giving the
  // point 360, 200.
  manager.mouseY = 50 + 85 + 2 * 30 + 5;
  FrameAt(form, 50000);
  // A zero-based index into the whole list, not the shown rows: 2 scrolled past + row 2 = 4. The
  // message carries it plus one, hence the 05 below.
  EXPECT_EQ(form.hovered, 4);
  form.MouseDown({}, manager.mouseX, manager.mouseY);
  EXPECT_EQ(form.selected, 4);
  manager.mouseX = 0;
  FrameAt(form, 50000);
  EXPECT_EQ(form.hovered, -1);
  EXPECT_EQ(form.selected, 4) << "a press outside the rows keeps the choice";
  // The message leaves at once with the press; only the closing waits, counted from tick 50000.
  form.okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 C0 01 05"});
  FrameAt(form, 50250);
  EXPECT_EQ(Mox_SelBallForm, &form) << "250 ms are not yet more than 250";
  FrameAt(form, 50251);
  EXPECT_EQ(Mox_SelBallForm, nullptr);

  OpenZodiacGuess();
  Mox_SelBallForm->OKClick();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 C0 01 00"}) << "nothing chosen";
  // The clock still stands at 50251 from the last frame, so the frame at 50600 is 349 ms later and
  // past the delay. Cancelling sends nothing.
  Mox_SelBallForm->cancelButton->MouseDown({}, 0, 0);
  FrameAt(*Mox_SelBallForm, 50600);
  EXPECT_EQ(Mox_SelBallForm, nullptr);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(ZodiacFormsTest, TheRegisteredGuessIsToldAndUnknownZodiacsAreRefused) {
  ASSERT_TRUE(Send(169, "\xD4\x01\x0C"));
  // The length is given because the zodiac byte is zero and would otherwise end the string after
  // two bytes.
  ASSERT_TRUE(Send(169, std::string("\xD4\x01\x00", 3)));
  EXPECT_EQ(hud.TakeNotices(), GB("签注:") + GB("『猪』事大吉") + "|" + GB("签注失败或没有签注") + "|");
  EXPECT_FALSE(Send(169, "\xD4\x01\x0D"));
  // Unlike the registered guess, a draw with zodiac 13 is accepted as a message but makes no band;
  // only one lacking the zodiac byte is refused.
  ASSERT_TRUE(Send(169, "\xD4\x02\x0D"));
  EXPECT_EQ(Mox_BallForm, nullptr);
  EXPECT_FALSE(Send(169, "\xD4\x02"));
}

TEST_F(ZodiacFormsTest, TheDrawTurnsThreeSecondsShowsTheWinnerThreeMoreAndStaysForTheNext) {
  items.Add({.id = TMox_BallForm::kPrizeItem, .kind = 20, .name = GB("花灯")});
  ASSERT_TRUE(Send(169, std::string("\xD4\x03\x00", 3)));
  ASSERT_TRUE(Send(169, "\xD4\x02\x05"));
  ASSERT_NE(Mox_BallForm, nullptr);
  TMox_BallForm& band = *Mox_BallForm;
  manager.FlushQueues();
  EXPECT_TRUE(band.visible);
  EXPECT_EQ(band.winner, 5);
  EXPECT_EQ(band.shownBall, band.turningBall);
  ASSERT_NE(B_WeatherManager, nullptr);
  EXPECT_EQ(B_WeatherManager->Kind, 10);
  // Exactly 3000 ms after the draw the ball still turns; the winner needs one more millisecond.
  FrameAt(band, 53000);
  EXPECT_EQ(band.shownResult, -1);
  FrameAt(band, 53001);
  EXPECT_EQ(band.shownBall, band.revealedBall);
  // Winners count from 1 and the result pictures from 0, so winner 5 shows results[4].
  EXPECT_EQ(band.shownResult, band.results[4]);
  EXPECT_EQ(hud.TakeNotices(), GB("恭喜获得") + GB("花灯") + "|")
      << "the band shows the winner; the prize is told";
  EXPECT_EQ(own->LanternFlags & 1, 0);
  // The second phase runs from the frame that revealed the winner, not from the draw: 53001 + 3000
  // = 56001 still shows the band, 56002 hides it.
  FrameAt(band, 56001);
  EXPECT_TRUE(band.visible);
  FrameAt(band, 56002);
  EXPECT_FALSE(band.visible);
  EXPECT_EQ(B_WeatherManager, nullptr);
  EXPECT_EQ(Mox_BallForm, &band) << "kept for the next draw";

  // With the band switched off: nothing drawn, the overlay freed, the winner told on the ticker.
  ScopedGlobal<TShellServices> switchScope{ShellServices, &settings};
  settings.on = false;
  ASSERT_TRUE(Send(169, "\xD4\x02\x0C"));
  manager.FlushQueues();
  FrameAt(band, 56100);
  EXPECT_EQ(B_WeatherManager, nullptr);
  // This draw came at tick 56002, where the last frame left the clock, so 59200 is 3198 ms later
  // and beyond the three seconds.
  FrameAt(band, 59200);
  EXPECT_EQ(hud.TakeNotices(), GB("元宵生肖猜猜乐:【") + GB("『猪』事大吉") + GB("】！") + "|");
}

}  // namespace
