// The special functions' live windows of the ships, the server choice lists and the timed pointer: the
// bomb ship's and the ship name's questions with what their answers send, the choice list key, and the
// second family's timed pointer holding its effect for its time on a clock whose millisecond count is far
// from the frame tick, then letting the next effect run.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role_fixture.h"
#include "common/format.h"
#include "common/timers.h"
#include "platform/clock.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/hex_bytes.h"
#include "support/null_hud_services.h"
#include "support/null_list_window_services.h"
#include "support/scene_fakes.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"

namespace {

// The questions asked, with their answers kept for the test to give.
class ShipQuestionHud : public TNullHudServices {
 public:
  void AskWithTag(int32_t tag, const std::string& question,
                  std::function<void(bool, int32_t)> answer) override {
    asked.push_back(question);
    confirm = [answer = std::move(answer), tag](bool ok) { answer(ok, tag); };
  }
  void AskText(const std::string& prompt, TTextAnswerEvent answer) override {
    asked.push_back(prompt);
    text = std::move(answer);
  }
  std::vector<std::string> asked;
  std::function<void(bool)> confirm;
  TTextAnswerEvent text;
};

class ShipQuestionsTest : public ::testing::Test {
 protected:
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& m : messages.Sent()) out.push_back(ToHex(m));
    return out;
  }
  ShipQuestionHud hud;
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  own_role_test::QueuedMessages messages;
};

TEST_F(ShipQuestionsTest, TheBombShipIsBoughtOnlyOnOk) {
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::AskBombShip, {});
  ASSERT_EQ(hud.asked, std::vector<std::string>{GB("要买爆炸船吗?(一艘2万)")});
  hud.confirm(false);
  EXPECT_TRUE(SentHex().empty());
  hud.confirm(true);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 48"});
}

TEST_F(ShipQuestionsTest, TheShipNameGoesOutWhenItIsMoreThanBlanksAndTheSceneStands) {
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::AskShipName, {});
  ASSERT_EQ(hud.asked, std::vector<std::string>{GB("请输入船名")});
  // Without a scene controller the answer has nobody to send it.
  hud.text(0, true, "Swift");
  EXPECT_TRUE(SentHex().empty());
  Tqo_SceneCtrl scene;
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot{qo_SceneCtrl, &scene};
  struct Case {
    bool ok;
    std::string text;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {false, "Swift", {}},
      {true, "  ", {}},
      {true, "Swift", {"98 0C " + ToHex("Swift")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    hud.text(0, c.ok, c.text);
    EXPECT_EQ(SentHex(), c.sent);
  }
}

TEST(SpecialServerChoiceList, TheListOfTheKindAndValueShowsWithoutPayload) {
  struct Lists : TNullListWindowServices {
    void ShowServerChoiceList(int32_t kind, int32_t value, const std::string& text) override {
      shown.push_back(Format("%d/%d", kind, value) + text);
    }
    std::vector<std::string> shown;
  } lists;
  ScopedGlobal<TListWindowServices> listSlot{ListWindowServices, &lists};
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::ServerChoiceList, {255, 110});
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::ServerChoiceList, {255});  // no value: nothing
  EXPECT_EQ(lists.shown, std::vector<std::string>{"255/110"});
}

// The scene controller on the tile map with the live special functions, the real pointer and a fake
// clock whose millisecond count (1,000,000) lies far from the frame tick.
class TimedPointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock);
    WriteSampleSceneFiles(root.Dir());
    FrameTick = 1000;
    CreateSceneController();
    scene = qo_SceneCtrl;
    scene->SceneLoading = 0;
    scene->SceneMode = smTileMap;
    qo_Cursor = &cursor;
  }
  void TearDown() override {
    qo_Cursor = nullptr;
    FreeSceneController();
    FrameTick = 0;
    SetClockSource(nullptr);
  }
  // The timed pointer of `param` seconds queued with a plain effect behind it.
  void QueueTimedPointer(int32_t param) {
    TLir_Effect& effect = *scene->AddEffect(nullptr);
    effect.Kind = 27;
    effect.Code = 12;
    effect.Param = param;
    scene->AddEffect(nullptr)->Kind = 0;
  }
  void TickAfter(uint32_t ms) {
    FrameTick += ms;
    scene->Tick();
  }

  FakeClock clock;
  SceneResourceRoot root;
  SceneFakes fakes{SceneFakes::kActors | SceneFakes::kShell | SceneFakes::kHud};
  ScopedGlobal<TSpecialFunctionServices> specialSlot{SpecialFunctionServices, &FeatureSpecialFunctions()};
  Tqo_Cursor cursor;
  Tqo_SceneCtrl* scene = nullptr;
};

TEST_F(TimedPointerTest, ThePointerHoldsTheEffectForItsTimeThenTheNextEffectRuns) {
  ASSERT_NE(GetTickCount(), FrameTick);
  QueueTimedPointer(30);
  TickAfter(0);
  EXPECT_EQ(cursor.cursorKind, 53);
  EXPECT_TRUE(cursor.targeting);
  EXPECT_EQ(cursor.timedValue, 30000);
  EXPECT_EQ(scene->Working, 1);
  EXPECT_EQ(scene->WorkStartedAt, FrameTick);
  TickAfter(20);
  TickAfter(29980);
  // 30,000 ms have passed: the effect still holds the queue.
  EXPECT_EQ(scene->EffectCount, 2);
  EXPECT_EQ(scene->EffectBusy, 1);
  EXPECT_EQ(cursor.cursorKind, 53);
  // One more: the pointer's action ends the effect, and the plain one behind it runs on the same tick.
  TickAfter(1);
  EXPECT_EQ(scene->Working, 0);
  EXPECT_FALSE(cursor.targeting);
  EXPECT_EQ(cursor.cursorKind, 0);
  EXPECT_EQ(scene->EffectCount, 0);
  EXPECT_EQ(scene->EffectBusy, 0);
}

TEST_F(TimedPointerTest, AScriptsNegativeOrOversizedTimeIsHeldToTheIntegerRange) {
  struct Case {
    int32_t param;
    int32_t ms;
  };
  for (const Case& c : {Case{-5, 0}, Case{3000000, INT32_MAX}}) {
    SCOPED_TRACE(c.param);
    QueueTimedPointer(c.param);
    TickAfter(20);
    EXPECT_EQ(cursor.timedValue, c.ms);
    EXPECT_EQ(scene->EffectCount, 2);
    // A time of 0 ends at the next tick; the longest stays until the queue is dropped.
    TickAfter(20);
    EXPECT_EQ(scene->EffectCount, c.ms == 0 ? 0 : 2);
    scene->ClearEffects();
    scene->EffectBusy = 0;
    scene->Working = 0;
  }
}

}  // namespace
