// The stage controller's answer routines: the messages of the invitation answers, and the name inputs
// with their refusals, renewed questions and the text input's cancel button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "shell/game_set.h"
#include "shell/settings_files.h"
#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"

namespace {

// Calls the stage controller's answer routines directly and checks two results: the client
// messages left in the harness's queue, compared as hex, and the calls that reach this recording
// HUD. The HUD keeps notices, prompts and cancel-button changes in call order, and holds the
// answer callback of the latest question so that a test can answer it in the player's place. A
// test may call that callback only after a refused name has caused a question. The last tests
// leave the HUD aside and check the settings switches and the own person's items.
class AnswerHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  void AskText(const std::string& prompt, TTextAnswerEvent answer) override {
    prompts.push_back(prompt);
    pending = std::move(answer);
  }
  void ShowTextInputCancel(bool shown) override { cancelShown.push_back(shown); }
  void SetTextInputLimit(int32_t bytes) override { limit = bytes; }
  void SetCommandPendingTarget(int32_t value) override { target = value; }
  std::vector<std::string> notices, prompts;
  std::vector<bool> cancelShown;
  TTextAnswerEvent pending;
  // Both start at values the tests do not expect, so a later 16 or 0 proves that the setter was
  // called.
  int32_t limit = 0, target = -1;
};

class StageAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.stage->LeaveStage();  // the login stage: the message sender exists
    // Drops whatever entering the login stage queued, so each test sees only the messages of its
    // own calls.
    h.TakeQueued();
  }

  StageHarness h;
  AnswerHud hud;
  // Declared after `hud`, whose address it holds, so the global slot is given back before the HUD
  // is destroyed.
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
};

TEST_F(StageAnswersTest, InvitationAnswersCarryTheIdAndTheChoice) {
  struct Case {
    const char* name;
    void (*answer)(Tqo_StageCtrl&);
    std::vector<std::string> sent;
  };
  // Ids go out as four bytes, lowest first: 0x04030201 becomes 01 02 03 04. The refusal byte
  // differs by routine: 02 for the boat and the combined art, 00 for the founding. Refusing a
  // combined art also queues a second message, 96 0A.
  const std::vector<Case> cases = {
      {"boat yes",
       [](Tqo_StageCtrl& s) { s.AnswerBoatInvitation(true, 0x04030201); },
       {"9C 0E 01 02 03 04 01"}},
      {"boat no",
       [](Tqo_StageCtrl& s) { s.AnswerBoatInvitation(false, 0x04030201); },
       {"9C 0E 01 02 03 04 02"}},
      {"founding yes", [](Tqo_StageCtrl& s) { s.AnswerFoundingSupport(true, 7); }, {"A1 20 07 00 00 00 01"}},
      {"founding no", [](Tqo_StageCtrl& s) { s.AnswerFoundingSupport(false, 7); }, {"A1 20 07 00 00 00 00"}},
      {"combined art no",
       [](Tqo_StageCtrl& s) { s.AnswerComboArtInvitation(false, 0x0102); },
       {"96 06 02 01 00 00 02", "96 0A"}},
  };
  for (const Case& c : cases) {
    c.answer(*h.stage);
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.name;
  }
  EXPECT_EQ(hud.target, 0);
}

TEST_F(StageAnswersTest, AcceptingACombinedArtAsksForItsTestBattle) {
  // The accepted answer sets BattleWait on the scene controller, so one must exist before the
  // call.
  CreateSceneController();
  h.stage->AnswerComboArtInvitation(true, 0x0102);
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 2u);
  // Only the type byte of the battle request is checked; it must be queued ahead of the
  // acceptance.
  EXPECT_EQ(sent[0].substr(0, 2), "30");
  EXPECT_EQ(sent[1], "96 06 02 01 00 00 01");
  EXPECT_EQ(qo_SceneCtrl->BattleWait, 1) << "the scene waits for the test fight";
  FreeSceneController();
}

TEST_F(StageAnswersTest, ANewSchoolTakesTheFirstEightBytesOfItsName) {
  h.stage->FoundSchoolNameEntered(true, "ABCDEFGHIJ");
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"A1 01 41 42 43 44 45 46 47 48"}));
  EXPECT_EQ(hud.limit, 16);
  EXPECT_TRUE(hud.prompts.empty());
}

TEST_F(StageAnswersTest, AnEmptyOrReservedSchoolNameIsRefused) {
  h.stage->FoundSchoolNameEntered(true, "");
  EXPECT_EQ(hud.notices, (std::vector<std::string>{GB("门派名称不能空白")}));
  EXPECT_EQ(hud.prompts, (std::vector<std::string>{GB("请输入要创立门派的名字")}));
  // The question asks again through the same routine.
  hud.pending(0, true, GB("丐帮"));
  EXPECT_EQ(hud.notices.back(), GB("请输入适用名称"));
  // The count stays at 1: a reserved name gets a notice but no new question, unlike the empty
  // name.
  EXPECT_EQ(hud.prompts.size(), 1u);
  h.stage->FoundSchoolNameEntered(false, "ABC");
  // Covers all three calls above, since the queue was not taken in between.
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(StageAnswersTest, ARenameAfterANameClashMustBeAnAllowedName) {
  h.stage->AskRenameAfterClash(true, GB(" 系统 "));
  EXPECT_EQ(hud.notices, (std::vector<std::string>{GB("请输入正确玩家姓名")}));
  EXPECT_EQ(hud.prompts, (std::vector<std::string>{GB("您的姓名跟其他的玩家重复，必须更名")}));
  // The rename is compulsory, so its question hides the cancel button; the accepted name below
  // shows it again.
  EXPECT_EQ(hud.cancelShown, (std::vector<bool>{false}));
  EXPECT_TRUE(h.TakeQueued().empty());
  hud.pending(0, true, "Hero");
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 5), "94 12");
  EXPECT_NE(sent[0].find("48 65 72 6F"), std::string::npos);
  EXPECT_EQ(hud.cancelShown.back(), true);
}

TEST_F(StageAnswersTest, AChildNameCarriesTheChildNumber) {
  // Sent as a two-byte number, lowest byte first: 0x0102 becomes 02 01, ahead of the letters 4B 69
  // 64.
  h.stage->ChildNamePromptNo = 0x0102;
  h.stage->ChildNameEntered(true, "Kid");
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"A4 17 02 01 4B 69 64"}));
  h.stage->ChildNameEntered(true, "");
  EXPECT_EQ(hud.notices, (std::vector<std::string>{GB("请输入适当的名字")}));
  EXPECT_EQ(hud.prompts, (std::vector<std::string>{GB("请为小孩取名")}));
  // The accepted name shows the button (true), then the empty one hides it for the renewed
  // question (false).
  EXPECT_EQ(hud.cancelShown, (std::vector<bool>{true, false}));
  h.stage->ChildNameEntered(false, "Kid");
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(StageAnswersTest, TheDamageNumbersFollowThePlayersTwoSwitchesOnByDefault) {
  TShellServices& shell = *h.stage;
  {
    // Hides the settings for this block only; the ASSERT_NE after it relies on the pointer being
    // back.
    ScopedGlobal<Tqo_GameSet> noSettings{qo_GameSet, nullptr};
    EXPECT_TRUE(shell.ShowDamageNumbersOn());
    EXPECT_TRUE(shell.PictureDigitsOn());
  }
  ASSERT_NE(qo_GameSet, nullptr);
  EXPECT_TRUE(shell.ShowDamageNumbersOn());
  EXPECT_TRUE(shell.PictureDigitsOn());
  qo_GameSet->ShowDamageNumbers = 0;
  EXPECT_FALSE(shell.ShowDamageNumbersOn());
  EXPECT_TRUE(shell.PictureDigitsOn()) << "each switch on its own";
  qo_GameSet->PictureDigits = 0;
  EXPECT_FALSE(shell.PictureDigitsOn());
  qo_GameSet->ShowDamageNumbers = 1;
  qo_GameSet->PictureDigits = 1;
}

TEST_F(StageAnswersTest, TheArtEffectsTakeThePlayersAnimationSwitchAndTheDesignersSpeed) {
  TShellServices& shell = *h.stage;
  {
    ScopedGlobal<Tqo_GameSet> noSettings{qo_GameSet, nullptr};
    EXPECT_TRUE(shell.ArtAnimationSwitchOn()) << "on without settings";
  }
  ASSERT_NE(qo_GameSet, nullptr);
  EXPECT_TRUE(shell.ArtAnimationSwitchOn()) << "on by default";
  qo_GameSet->ArtAnimationSwitch = 0;
  EXPECT_FALSE(shell.ArtAnimationSwitchOn());
  qo_GameSet->ArtAnimationSwitch = 1;
  EXPECT_EQ(shell.ArtSpeedOverride(), 0);
  TestSettings.testKongFuFsplv = 12;
  EXPECT_EQ(shell.ArtSpeedOverride(), 12);
  // TestSettings is a global, so it is reset by hand to keep the speed of 12 out of later tests.
  TestSettings = TTestSettings{};
}

TEST_F(StageAnswersTest, ResettingTheArtsRemovesEveryUnitOfTheListedItemsOnly) {
  ItemTableFixture items;
  CreateOwnRole(500);
  // 58194 is added twice to show that every unit goes. 58195 and 33729 are direct neighbours of
  // removed ids, so matching by range instead of by exact id would fail here.
  for (uint16_t item : {58194, 58194, 58195, 33728, 33729, 57901}) qo_Role->AddItem(item, 0, 1, 0);
  h.stage->ResetOwnArts();
  EXPECT_EQ(qo_Role->CountItemSlots(58194), 0);
  EXPECT_EQ(qo_Role->CountItemSlots(33728), 0);
  EXPECT_EQ(qo_Role->CountItemSlots(57901), 0);
  EXPECT_EQ(qo_Role->CountItemSlots(58195), 1);
  EXPECT_EQ(qo_Role->CountItemSlots(33729), 1);
  FreeOwnRole();
}

}  // namespace
