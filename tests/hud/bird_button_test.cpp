// The mail pigeon: its press (muted, a mail window open, announced mail, no mail), the frames of its
// animations, and the small box that takes the mouse only once the animation is over.
#include "hud/bird_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "hud/hud_windows.h"
#include "services/gm_tool_services.h"
#include "services/hud_services.h"
#include "support/catalogue_test.h"
#include "support/null_gm_tool_services.h"
#include "support/null_hud_services.h"
#include "ui/window_manager.h"

namespace {

class PigeonNeighbours : public TNullHudServices, public TNullGmToolServices {
 public:
  bool ChatMuted() override { return muted; }
  int32_t SecondPanelState() override { return panelState; }
  int32_t SecondPanelTop() override { return panelTop; }
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override {
    journal.push_back("ticker " + text);
  }
  void OpenWriteMailWindow() override { journal.push_back("write mail"); }
  bool muted = false;
  int32_t panelState = 1;
  int32_t panelTop = 500;
  std::vector<std::string> journal;
};

class BirdButtonTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    HudServices = &neighbours;
    GmToolServices = &neighbours;
    FrameTick = 10000;
  }
  void TearDown() override {
    GmToolServices = nullptr;
    HudServices = nullptr;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Paints once `ms` later (no picture store: only the frame counting runs).
  void PaintAfter(uint32_t ms) {
    FrameTick += ms;
    bird.Paint();
  }
  bool TakesMouseAt(int32_t x, int32_t y) {
    Tqo_MenuHandler manager;
    manager.mouseX = x;
    manager.mouseY = y;
    manager.SetHover(nullptr);
    bird.HitTest(manager);
    return manager.Hover() == &bird;
  }

  PigeonNeighbours neighbours;
  Tqo_BirdButton bird;
};

TEST_F(BirdButtonTest, APressActsByMuteMailWindowAndAnnouncedMail) {
  neighbours.muted = true;
  bird.hasMail = 1;
  bird.MouseDown({}, 0, 0);
  EXPECT_EQ(neighbours.journal, std::vector<std::string>{"ticker " + GB("您已经被禁言了")});
  EXPECT_EQ(SentHex(), "");

  neighbours.muted = false;
  neighbours.journal.clear();
  bird.mailWindowState = Tqo_BirdButton::kMailListShown;
  bird.MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "") << "the mail list is open";
  EXPECT_TRUE(neighbours.journal.empty());

  bird.mailWindowState = Tqo_BirdButton::kNoMailWindow;
  bird.MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "38") << "announced mail asks for the list";
  EXPECT_EQ(bird.mailWindowState, Tqo_BirdButton::kNoMailWindow);

  bird.SetHasMail(false);
  bird.MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(neighbours.journal, std::vector<std::string>{"write mail"});
  EXPECT_EQ(bird.mailWindowState, Tqo_BirdButton::kMailBeingWritten);
}

TEST_F(BirdButtonTest, AnimationsStepEvery120MsAndStopAtTheirLastFrame) {
  bird.Paint();
  EXPECT_EQ(bird.frameCounter, 0) << "nothing runs before an announcement";
  bird.SetHasMail(true);
  EXPECT_EQ(bird.pictureState, 1);
  PaintAfter(0);
  EXPECT_EQ(bird.frameCounter, 1) << "the frame tick is long past: the first step comes at once";
  PaintAfter(120);
  EXPECT_EQ(bird.frameCounter, 1) << "120 ms is not more than 120 ms";
  PaintAfter(1);
  EXPECT_EQ(bird.frameCounter, 2);
  for (int i = 0; i < 20; ++i) PaintAfter(121);
  EXPECT_EQ(bird.frameCounter, Tqo_BirdButton::kLastFrame);

  // While the mail list is open the frames 6..9 loop.
  bird.mailWindowState = Tqo_BirdButton::kMailListShown;
  PaintAfter(121);
  EXPECT_EQ(bird.frameCounter, 6);
  for (int i = 0; i < 3; ++i) PaintAfter(121);
  EXPECT_EQ(bird.frameCounter, 9);
  PaintAfter(121);
  EXPECT_EQ(bird.frameCounter, 6);

  // The panel's switch: the short animation ends at frame 7, and it cannot be pressed there.
  bird.mailWindowState = Tqo_BirdButton::kNoMailWindow;
  bird.ToggleMailPicture();
  EXPECT_EQ(bird.pictureState, 2);
  EXPECT_EQ(bird.frameCounter, 0);
  for (int i = 0; i < 20; ++i) PaintAfter(121);
  EXPECT_EQ(bird.frameCounter, 7);
  bird.visible = true;
  EXPECT_FALSE(TakesMouseAt(700, 530));
  bird.ToggleMailPicture();
  EXPECT_EQ(bird.pictureState, 1);
  // A state the switch does not name stays as it is, its frame too.
  bird.pictureState = 3;
  bird.frameCounter = 5;
  bird.ToggleMailPicture();
  EXPECT_EQ(bird.pictureState, 3);
  EXPECT_EQ(bird.frameCounter, 5);
}

TEST_F(BirdButtonTest, TheSmallBoxTakesTheMouseOnlyOnceTheAnimationIsOver) {
  bird.visible = true;
  bird.SetHasMail(true);
  EXPECT_FALSE(TakesMouseAt(700, 530)) << "still animating";
  bird.frameCounter = Tqo_BirdButton::kLastFrame;
  struct Case {
    int32_t panelState;
    int32_t x, y;
    bool takes;
  };
  const Case cases[] = {
      {1, 680, 525, true},
      {2, 721, 547, true},
      {1, 679, 530, false},
      {1, 722, 530, false},
      {1, 700, 548, false},
      {1, 700, 524, false},
      // Above the second panel (top 500): the box starts 75 above it.
      {0, 680, 425, true},
      {0, 700, 447, true},
      {0, 700, 448, false},
      {0, 700, 424, false},
      // Another panel state: the pigeon is not there.
      {3, 700, 530, false},
  };
  for (const Case& c : cases) {
    neighbours.panelState = c.panelState;
    EXPECT_EQ(TakesMouseAt(c.x, c.y), c.takes) << c.panelState << " " << c.x << "," << c.y;
  }
  bird.visible = false;
  neighbours.panelState = 1;
  EXPECT_FALSE(TakesMouseAt(700, 530)) << "hidden";
}

TEST_F(BirdButtonTest, TheHudsAnnouncementReachesThePanelsPigeon) {
  THudWindows hud;
  EXPECT_EQ(qo_BirdButton, &bird);
  hud.SetHasMail(true, true);
  EXPECT_EQ(bird.hasMail, 1);
  EXPECT_EQ(bird.pictureState, 1);
  EXPECT_EQ(bird.stillPicture, 0);
  bird.frameCounter = 5;
  hud.SetHasMail(false, false);
  EXPECT_EQ(bird.hasMail, 0);
  EXPECT_EQ(bird.pictureState, 1) << "clearing keeps the animation's state";
  EXPECT_EQ(bird.frameCounter, 5);
}

}  // namespace
