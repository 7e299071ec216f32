// The lantern riddles through message 181: the handler made with twenty lit lanterns and its riddles, the
// riddle numbers checked against the file, the clicks and the quiz offered only for the lantern clicked,
// the winner under the lantern and on the ticker, the answer lines pushed down by a long riddle, and the
// lanterns collected for the map only in their scene.
#include "features/minigames/lantern_riddles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "features/kit/amusement_live.h"
#include "features/minigames/quiz_tables.h"
#include "features/minigames/stitch_quiz.h"
#include "media/mouse_hover.h"
#include "services/scene_services.h"
#include "support/item_table_fixture.h"
#include "support/null_scene_services.h"
#include "support/question_file_writer.h"
#include "support/quiz_bodies.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kWinner = 7001;
constexpr uint16_t kPrize = 1001;

// SceneId comes from a plain field, so a test can leave the lantern street in mid-run just by
// writing another number to it.
class RiddleScene : public TNullSceneServices {
 public:
  int32_t SceneId() override { return scene; }
  int32_t scene = kRiddleLanternScene;
};

// Each test starts with the handler already made by signal 17 and an empty send queue. The fixture
// owns the map, the window manager and the items, which outlive the handler and the quiz because
// TearDown frees those two first.
class LanternRiddleTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    // This comes first, because the two scopes below replace the scene and map that it sets up.
    StartWorld(hud, kWorldOwnId, 1001);
    // The world's scene and map give way to the lantern street's.
    sceneScope.emplace(SceneServices, &scene);
    mapScope.emplace(qo_MapCtrl, &map);
    GiveQuizFixtureAttributes(*qo_Role);
    AddPerson(kWinner, "winner");
    items.Add({.id = kPrize, .kind = 1, .maxUses = 1, .weight = 0, .name = "lamp"});
    // The file has to exist before signal 17 arrives: the handler made then already holds its
    // three riddles.
    h.root.Write(QuestionFilePath(2), QuestionFileBytes(2, NumberedQuestions(3)));
    Deliver(181, LanternSignalBody(17).Bytes());
    // Drops whatever the setup queued, so that the tests can compare the queue with exact lists.
    h.TakeQueued();
  }
  void TearDown() override {
    CloseStitchQuiz();
    FreeGuessLightHandler();
    manager.FlushQueues();
    // The scopes end in the reverse order of their start and before the base class takes its world
    // down.
    mapScope.reset();
    sceneScope.reset();
    WorldHandlerTest::TearDown();
  }
  // Dereferences without a check, so it is only for numbers 1 to 20 while the handler exists.
  TDox_GuessLight& Lantern(int32_t number) { return *Dox_GuessLightHandler->Lantern(number); }
  void Click(int32_t number) { Lantern(number).Click(0, 0, 0); }

  NoticeRecordingHud hud;
  RiddleScene scene;
  Tqo_MapCtrl map;
  Tqo_MenuHandler manager;
  ItemTableFixture items;
  // Optional, because these two must start after StartWorld and end before the base TearDown;
  // plain members would span both.
  std::optional<ScopedGlobal<TSceneServices>> sceneScope;
  std::optional<ScopedGlobal<Tqo_MapCtrl>> mapScope;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TAmusementServices> amusementScope{AmusementServices, &AmusementLive()};
};

TEST_F(LanternRiddleTest, RiddleNumbersLightLanternsWithTheirTextsWithinTheFile) {
  ASSERT_NE(Dox_GuessLightHandler, nullptr);
  EXPECT_EQ(Dox_GuessLightHandler->Riddles.size(), 3U);
  EXPECT_EQ(Lantern(1).X, 103);
  EXPECT_EQ(Lantern(20).Y, 945);
  for (int32_t n = 1; n <= 20; ++n) EXPECT_EQ(Lantern(n).Lit, 1) << n;

  // The nth number is lantern n's riddle. With three questions in the file, 2 finds its text, 0
  // marks the lantern as answered, and 9 is kept as a number without a text.
  Deliver(181, LanternRiddlesBody({2, 0, 9}).Bytes());
  EXPECT_EQ(Lantern(1).RiddleText, GB("问题2"));
  EXPECT_EQ(Lantern(2).Lit, 0);
  EXPECT_EQ(Lantern(2).RiddleText, GB("已被答过！"));
  EXPECT_EQ(Lantern(3).Lit, 1);
  EXPECT_EQ(Lantern(3).QuestionNumber, 9);
  EXPECT_EQ(Lantern(3).RiddleText, "") << "a number beyond the file has no text";
  EXPECT_EQ(Lantern(4).QuestionNumber, 0) << "the body ended";

  // These are lantern numbers, not riddle numbers; 0 and 21 fall just outside the street's 1 to
  // 20.
  Deliver(181, LanternsOutBody({1, 0, 21}).Bytes());
  EXPECT_EQ(Lantern(1).Lit, 0);
  // Lantern first, then riddle: a lantern that went out is lit again with a new text.
  Deliver(181, LanternRiddleBody(1, 3).Bytes());
  EXPECT_EQ(Lantern(1).Lit, 1);
  EXPECT_EQ(Lantern(1).RiddleText, GB("问题3"));
  Deliver(181, LanternRiddleBody(21, 1).Bytes());
  Deliver(181, LanternRiddleBody(0, 1).Bytes());
  EXPECT_EQ(hud.TakeNotices(), "");
}

TEST_F(LanternRiddleTest, OnlyTheClickedLanternsQuizOpensAndItHoldsTheOtherLanterns) {
  Deliver(181, LanternRiddlesBody({1, 2, 3}).Bytes());
  Click(3);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"94 0F 03"});
  EXPECT_EQ(Dox_GuessLightHandler->CurrentLantern, 3);

  // Index 2 gives the slot that opens question 3, the riddle lantern 3 was given above.
  const uint8_t slot = QuizSlotFor(QuizFixtureBase(2), 2);
  Deliver(181, LanternQuizBody(2, slot).Bytes());
  EXPECT_EQ(Dox_StitchQA, nullptr) << "not the lantern clicked";
  Deliver(181, LanternQuizBody(3, slot).Bytes());
  ASSERT_NE(Dox_StitchQA, nullptr);
  EXPECT_EQ(Dox_StitchQA->Questions[0].Question.str(), GB("问题3"));
  EXPECT_EQ(Dox_StitchQA->Questions[0].Answers[1].str(), "3-1");
  EXPECT_EQ(Dox_StitchQA->SecondsLeft, 10);
  EXPECT_EQ(Dox_GuessLightHandler->Busy, 1);

  Click(1);
  EXPECT_TRUE(h.TakeQueued().empty()) << "a second lantern waits for the open quiz";
  // The point is relative to the window's corner and picks the second answer, hence the closing 02
  // in the message below, after lantern 03.
  Dox_StitchQA->MouseDown(0, Dox_StitchQA->left + 60, Dox_StitchQA->top + 160 + 35);
  Dox_StitchQA->SendAnswer();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"94 10 03 02"});
  EXPECT_EQ(Dox_GuessLightHandler->Busy, 0);
  manager.FlushQueues();

  // Busy is 0 again by now, so the silence after this click can only come from the dark lantern.
  Deliver(181, LanternsOutBody({1}).Bytes());
  Click(1);
  EXPECT_TRUE(h.TakeQueued().empty()) << "a dark lantern takes no click";
}

TEST_F(LanternRiddleTest, TheWinnerShowsUnderTheLanternAndTheOwnWinOnTheTicker) {
  Deliver(181, LanternRiddlesBody({1, 2}).Bytes());
  // The body names lantern, winner and prize. The lantern shows names, not numbers, which is why
  // SetUp registers the person and the item.
  Deliver(181, LanternWinnerBody(2, kWinner, kPrize).Bytes());
  EXPECT_EQ(Lantern(2).Lit, 0);
  EXPECT_EQ(Lantern(2).RiddleText, GB("问题2"));
  EXPECT_EQ(Lantern(2).AnswerText, "2-1");
  EXPECT_EQ(Lantern(2).Answerer, "winner");
  EXPECT_EQ(Lantern(2).PrizeName, "lamp");
  EXPECT_EQ(hud.TakeNotices(), "");

  Deliver(181, LanternWinnerBody(1, kWorldOwnId, kPrize).Bytes());
  EXPECT_EQ(hud.TakeNotices(), GB("获得奖品：") + "lamp|");
  // Even an own win gives no notice when the lantern number is out of range.
  Deliver(181, LanternWinnerBody(21, kWorldOwnId, kPrize).Bytes());
  EXPECT_EQ(hud.TakeNotices(), "");
  // A body cut short is refused: Send returns false.
  EXPECT_FALSE(Send(181, LanternWinnerBody(1, kWorldOwnId, kPrize).Cut(1)));
}

TEST_F(LanternRiddleTest, LanternsJoinTheMapOnlyInTheirSceneAndGoWithTheirHandler) {
  Dox_GuessLightHandler->AddToMap(0, 500);
  EXPECT_GT(map.DrawCount, 0);
  // Reset, so that the second count shows only what the call in the other scene adds.
  map.DrawCount = 0;
  scene.scene = 2807;
  Dox_GuessLightHandler->AddToMap(0, 500);
  EXPECT_EQ(map.DrawCount, 0);

  // The hover points into a lantern that signal 18 is about to free, so it must be cleared along
  // with the handler.
  MouseHover.widgetUnderMouse = AsHoverOwner(&Lantern(5));
  Deliver(181, LanternRiddlesBody({1}).Bytes());
  // The click has to precede the quiz, which opens only for the clicked lantern; signal 18 then
  // finds an open quiz to close.
  Click(1);
  Deliver(181, LanternQuizBody(1, 1).Bytes());
  ASSERT_NE(Dox_StitchQA, nullptr);
  Deliver(181, LanternSignalBody(18).Bytes());
  EXPECT_EQ(Dox_StitchQA, nullptr);
  EXPECT_EQ(Dox_GuessLightHandler, nullptr);
  EXPECT_EQ(MouseHover.widgetUnderMouse, nullptr);
}

}  // namespace
