// The small action callbacks: the spar wait box's withdrawals, the invitation by name with its refusals,
// the spar choice, the place-memory choice, a wrong guess, the exchange list's question and request, and
// the bag-use confirmation.
#include "hud/action_callbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "hud/command_menu.h"
#include "hud/note_form.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "services/companion_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "shell/live_command_world.h"
#include "support/catalogue_test.h"
#include "support/given_record.h"
#include "support/item_file_writer.h"
#include "support/null_companion_services.h"
#include "support/null_hud_services.h"
#include "support/null_list_window_services.h"
#include "support/null_scene_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/cursor.h"

namespace {

constexpr int32_t kCallbackOwnId = 10;
// Appears in the expected invitations low byte first: 5001 is 0x1389, so the bytes are 89 13 00
// 00.
constexpr int32_t kCallbackPartnerId = 5001;

// Records that the client began to wait for a fight, and gives the guess callback a value that it
// can only have taken from the shell.
class CallbackShellFake : public TNullShellServices {
 public:
  void SetWaitingForFight() override { waiting = true; }
  int32_t CurrentGuessValue() override { return 37; }
  bool waiting = false;
};

class CallbackSceneFake : public TNullSceneServices {
 public:
  int32_t SceneId() override { return scene; }
  // Starts at the one scene where the companion fake allows a memory, so a test has to change it
  // to be refused.
  int32_t scene = 1000;
};

class CallbackHudFake : public TNullHudServices {
 public:
  void SetSparMode(int32_t mode) override { sparMode = mode; }
  void SparTargetClicked() override { ++targetClicks; }
  void ClearPendingCommand() override { ++pendingCleared; }
  // The mode starts at -1 because 0 is a real mode that the spar choice sets; a start at 0 would
  // hide a missing call.
  int32_t sparMode = -1, targetClicks = 0, pendingCleared = 0;
};

// Keeps the question and its answer callback instead of opening a window. The test then plays the
// player by calling the kept callback itself.
class CallbackListFake : public TNullListWindowServices {
 public:
  void AskLookupText(int32_t kind, const std::string& prompt, TTextAnswerEvent answer) override {
    askedKind = kind;
    askedPrompt = prompt;
    pending = std::move(answer);
  }
  int32_t askedKind = 0;
  std::string askedPrompt;
  TTextAnswerEvent pending;
};

class CallbackCompanionFake : public TNullCompanionServices {
 public:
  bool CanRememberScene(int32_t scene) override { return scene == 1000; }
  void AnswerMemorisePlace(bool ok, int32_t tag) override { answers.push_back({ok, tag}); }
  std::vector<std::pair<bool, int32_t>> answers;
};

// Runs the callbacks against real people, player and dialog objects, with fakes for the services
// around them. What a callback did is read from three places: the sent bytes, the ticker notices
// and the state of the dialogs.
class ActionCallbacksTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    CreateOwnRole(kCallbackOwnId);
    own_ = men_.EnterScene(100, 100);
    Given(players_.GetPlayer(players_.AddPlayer(kCallbackOwnId))).SetName("me");
    // Stored with a capital while the tests type "bob", and "ME" has to match "me" in the same
    // way, so the name lookup must ignore case.
    Given(players_.GetPlayer(players_.AddPlayer(kCallbackPartnerId))).SetName("Bob");
  }
  // Runs before the fixture's members are destroyed, so the global slots still point at live
  // objects while the role and the people are taken down.
  void TearDown() override {
    FreeOwnRole();
    men_.LeaveScene();
    CatalogueTest::TearDown();
  }
  // Takes the notices out of the panel's queue, so a second call returns just what came after the
  // first. Without the clear, a refusal would show up again in the next case.
  std::vector<std::string> Notices() {
    std::vector<std::string> texts;
    for (const auto& entry : panel_.tickerQueue) texts.push_back(entry.text);
    panel_.tickerQueue.clear();
    return texts;
  }

  CallbackShellFake shell_;
  CallbackSceneFake scene_;
  CallbackHudFake hud_;
  CallbackListFake lists_;
  Tqo_ManManager men_;
  Tqo_PlayerManager players_;
  Tqo_Man* own_ = nullptr;
  Tqo_NoteForm panel_;
  TDox_OKCancelForm countdown_;
  Tqo_OKCancelForm question_;
  // The slots follow the objects they point at, so they are destroyed first and no global is left
  // pointing at a dead dialog or fake.
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<TSceneServices> sceneSlot_{SceneServices, &scene_};
  ScopedGlobal<THudServices> hudSlot_{HudServices, &hud_};
  ScopedGlobal<TListWindowServices> listsSlot_{ListWindowServices, &lists_};
  ScopedGlobal<Tqo_ManManager> menSlot_{qo_ManManager, &men_};
  ScopedGlobal<Tqo_PlayerManager> playersSlot_{qo_PlayerManager, &players_};
  ScopedGlobal<Tqo_NoteForm> panelSlot_{qo_NoteForm, &panel_};
  ScopedGlobal<TDox_OKCancelForm> countdownSlot_{Dox_OKCancelForm, &countdown_};
  ScopedGlobal<Tqo_OKCancelForm> questionSlot_{qo_OKCancelForm, &question_};
};

TEST_F(ActionCallbacksTest, TheWaitBoxWithdrawsTheRequestOfItsTag) {
  struct Case {
    bool ok;
    int32_t tag;
    std::string sent;
  };
  // A refusal sends the withdrawal that fits the tag: 0 for a single invitation, 1 for a party's,
  // 2 for a different request. An unknown tag such as 3 sends nothing, and neither does an ok
  // answer.
  const Case cases[] = {
      {false, 0, "9B 16"}, {false, 1, "9B 19"}, {false, 2, "C1 07 02 02 00 00 00 65"},
      {false, 3, ""},      {true, 0, ""},       {true, 2, ""},
  };
  for (const Case& c : cases) {
    SparWaitAnswer(c.ok, c.tag);
    EXPECT_EQ(SentHex(), c.sent) << c.ok << " " << c.tag;
  }
}

TEST_F(ActionCallbacksTest, TheInvitationByNameChecksThePartnerAndTheParty) {
  Tqo_Group team;
  const int32_t partnerSlot = men_.FindOrAddMan(kCallbackPartnerId);
  struct Case {
    const char* what;
    std::string name;
    bool inParty, leader;
    int32_t members;
    uint8_t partnerRank;
    int32_t scene;
    std::string notice, sent, waitText;
  };
  // Each refusal row breaks one condition and expects its own notice, with nothing sent. Rank 11
  // is refused as a merchant while 10 and 146 pass. A party's leader sends 9B 17 and a single
  // player 9B 14, both followed by the partner's id. Scene 2807 changes just the waiting text, not
  // the message.
  const Case cases[] = {
      {"empty", "", false, false, 0, 0, 1000, GB("姓名不可为空白"), "", ""},
      {"unknown", "nobody", false, false, 0, 0, 1000, GB("输入名称错误或玩家不在线上"), "", ""},
      {"oneself", "ME", false, false, 0, 0, 1000, GB("切磋对象不能是自己"), "", ""},
      {"merchant", "bob", false, false, 0, 11, 1000, GB("无法与商人进行切磋"), "", ""},
      {"not the leader", "bob", true, false, 2, 0, 1000, GB("你不是队长"), "", ""},
      {"empty party", "bob", true, true, 0, 0, 1000, GB("人数不对"), "", ""},
      {"party", "bob", true, true, 3, 146, 1000, "", "9B 17 89 13 00 00", GB("等待对方回应中")},
      {"alone", "bob", false, false, 0, 10, 1000, "", "9B 14 89 13 00 00", GB("等待对方回应中")},
      {"alone in the ring", "bob", false, false, 0, 0, 2807, "", "9B 14 89 13 00 00",
       GB("等待对方回应中") + GB("，需扣除一张生死帖")},
  };
  for (const Case& c : cases) {
    // Being in a party is set in two places, the player record and the own person's team, and both
    // follow the row so that they never disagree.
    players_.FindPlayer(kCallbackOwnId)->PartyId = c.inParty ? 4 : 0;
    own_->Team = c.inParty ? &team : nullptr;
    own_->IsLeader = c.leader ? 1 : 0;
    team.MemberCount = c.members;
    men_.GetMan(partnerSlot)->SetFactionRank(c.partnerRank);
    scene_.scene = c.scene;
    // The box and the flag are shared by the rows. Clearing them lets a refused row prove that it
    // showed no waiting text and started no wait.
    countdown_.text.clear();
    shell_.waiting = false;
    InviteSparByName(nullptr, true, c.name);
    const std::vector<std::string> notices = Notices();
    EXPECT_EQ(notices, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.what;
    EXPECT_EQ(SentHex(), c.sent) << c.what;
    EXPECT_EQ(countdown_.text, c.waitText) << c.what;
    EXPECT_EQ(shell_.waiting, !c.sent.empty()) << c.what;
    // Looked at only after an invitation went out, since a refused row leaves the box as an
    // earlier one set it. The tag chosen here is what the wait box hands back on cancel, so 1 for
    // a party must agree with the withdrawal 9B 19.
    if (!c.sent.empty()) {
      EXPECT_EQ(countdown_.integerTag, c.inParty ? 1 : 0) << c.what;
      EXPECT_EQ(countdown_.cancelButton->left, c.inParty ? 100 : 70) << c.what;
      EXPECT_FALSE(countdown_.okButton->visible) << c.what;
      EXPECT_TRUE(countdown_.countdownShown) << c.what;
    }
  }
  // The team lives on this test's stack while the own person lasts until TearDown, so the pointer
  // is dropped here whatever the last row left in it.
  own_->Team = nullptr;
  InviteSparByName(nullptr, false, "bob");
  EXPECT_EQ(SentHex(), "");
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ActionCallbacksTest, CancellingASingleSparWaitSendsTheWithdrawal) {
  // No person is added for the partner in this test, so the player list alone is enough for the
  // invitation. Cancelling the box then runs the real path from its tag 0 to the withdrawal.
  InviteSparByName(nullptr, true, "bob");
  EXPECT_EQ(SentHex(), "9B 14 89 13 00 00");
  countdown_.Cancel();
  EXPECT_EQ(SentHex(), "9B 16");
}

TEST_F(ActionCallbacksTest, TheSparChoiceArmsThePointerOrAsksForTheName) {
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> pointer(qo_Cursor, &cursor);
  SparChoice(nullptr, 1);
  EXPECT_EQ(cursor.cursorKind, 1);
  EXPECT_EQ(hud_.sparMode, 0);
  ASSERT_TRUE(cursor.clickCallback);
  // The click is played by calling the armed callback directly; it has to reach the hud service,
  // which counts it.
  cursor.clickCallback(mbLeft, 0);
  EXPECT_EQ(hud_.targetClicks, 1);

  SparChoice(nullptr, 2);
  EXPECT_EQ(lists_.askedKind, 2);
  EXPECT_EQ(lists_.askedPrompt, GB("请输入对方姓名"));
  ASSERT_TRUE(lists_.pending);
  // The answer kept by the fake leads to the same invitation as a direct call, which shows that
  // the name question is tied to InviteSparByName.
  lists_.pending(0, true, "bob");
  EXPECT_EQ(SentHex(), "9B 14 89 13 00 00");
}

TEST_F(ActionCallbacksTest, PlaceMemoryAsksOnlyWhereTheSceneAllowsIt) {
  // At this point the test has not yet put its companion service in place, and the choice ends in
  // the refusal notice. The same call in the same scene asks the question once the fake is there.
  PlaceMemoryChoice(nullptr, 1);
  EXPECT_EQ(Notices(), (std::vector<std::string>{GB("无法记忆这个地点")}));
  CallbackCompanionFake companions;
  ScopedGlobal<TCompanionServices> slot(CompanionServices, &companions);
  PlaceMemoryChoice(nullptr, 1);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(question_.text, GB("您想记忆这个地点吗？"));
  EXPECT_EQ(question_.integerTag, 1);
  question_.Confirm();
  EXPECT_EQ(companions.answers, (std::vector<std::pair<bool, int32_t>>{{true, 1}}));
  // Any scene but 1000 is refused by the fake, so the change of scene alone turns the question
  // back into the notice.
  scene_.scene = 4242;
  PlaceMemoryChoice(nullptr, 1);
  EXPECT_EQ(Notices(), (std::vector<std::string>{GB("无法记忆这个地点")}));
  // Empties the sent list, so the size check below counts the message of choice 2 alone.
  Sent();
  PlaceMemoryChoice(nullptr, 2);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 3), HexBytes("99 20 00"));
}

TEST_F(ActionCallbacksTest, AWrongGuessMarksTheOwnPersonWithTheCurrentValue) {
  WrongGuessAnswer();
  EXPECT_EQ(own_->GuessMark, 1);
  EXPECT_EQ(own_->GuessValue, 37);
  EXPECT_EQ(Notices(), (std::vector<std::string>{GB("猜错了")}));
}

TEST_F(ActionCallbacksTest, TheExchangeQuestionNamesTheRowsItemsAndItsAnswerSendsTheTag) {
  ScratchDir dir;
  const std::string keptRoot = ResourceRoot;
  // The item table is read from below the resource root, so the root has to point at the scratch
  // directory before LoadItemTable runs. It is global, and the old value is put back at the end
  // together with an emptied table.
  ResourceRoot = dir.Path();
  dir.Write("dat/item3.dat",
            RawItemRecord(MakeItemDefinition(1, "zero")) +
                ScrambledItemRecords({MakeItemDefinition(45322, GB("金牌")),
                                      MakeItemDefinition(45323, "silver"), MakeItemDefinition(45324, "tin"),
                                      MakeItemDefinition(45349, ""), MakeItemDefinition(45350, "b")}));
  ASSERT_EQ(LoadItemTable(), "");
  // Rows 0 and 28 lie outside the list. The text is cleared first, so an empty text afterwards
  // means that no question was asked.
  for (int32_t row : {0, 28}) {
    question_.text.clear();
    ExchangeChoice(nullptr, row);
    EXPECT_EQ(question_.text, "") << row;
  }
  ExchangeChoice(nullptr, 2);
  EXPECT_EQ(question_.text, GB("确定要兑换") + GB("金牌") + ",silver,tin?");
  EXPECT_EQ(question_.integerTag, 4);
  ExchangeChoice(nullptr, 3);  // a first item without a name still takes its comma
  EXPECT_EQ(question_.text, GB("确定要兑换") + ",b?");
  // Asked again because the question for row 3 replaced the text and the tag in the shared box;
  // without this the confirmation would answer row 3.
  ExchangeChoice(nullptr, 2);
  question_.Confirm();
  EXPECT_EQ(SentHex(), "A3 12 7F E3 00 00 C8 04");
  ExchangeAnswer(false, 4);
  EXPECT_EQ(SentHex(), "");
  ClearItemTable();
  ResourceRoot = keptRoot;
}

TEST_F(ActionCallbacksTest, TheBagUseConfirmationUsesTheSlotOfBagThree) {
  // The answer's tag is the index in the bag counted from 0, so 4 names this slot. The values
  // differ from each other so that their places in the message can be told apart.
  qo_Role->BagAt(3)[4] =
      BagSlot{.item = 40001, .valueWord = 2, .uses = 3, .present = 1, .state = 0, .timedValue = 0};
  UseBagThreeAnswer(false, 4);
  EXPECT_EQ(SentHex(), "");
  UseBagThreeAnswer(true, 4);
  // Message 11 with the slot's item, second value and uses, then its guard bytes.
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Traced from the slot: type 11 is 0B, item 40001 is 0x9C41 and goes out as 41 9C, the second
  // value 2 as 02 00 and the uses as 03. The guard bytes behind them are not compared.
  EXPECT_EQ(sent[0].substr(0, 6), HexBytes("0B 41 9C 02 00 03"));
}

}  // namespace

// The command menu's live world: a targeted command leaves the pointer at its kind with the handler armed,
// and the spar wait it shows withdraws the invitation of its tag when cancelled.
TEST_F(ActionCallbacksTest, TheLiveCommandWorldArmsThePointerAndTheSparWaitWithdraws) {
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> pointer(qo_Cursor, &cursor);
  int clicks = 0;
  // Has to come before the first use of LiveCommandWorld. The world is global, so the test removes
  // it again at its end.
  InstallLiveCommandWorld();
  // The handler takes no arguments, so the button and the value given to the pointer's callback do
  // not reach it. It holds the counter by reference, which is fine as long as it is called within
  // this test.
  LiveCommandWorld().ArmTarget(10, [&clicks] { ++clicks; });
  EXPECT_EQ(cursor.cursorKind, 10);
  ASSERT_TRUE(cursor.armed);
  cursor.clickCallback(mbLeft, 0);
  EXPECT_EQ(clicks, 1);

  const struct {
    int32_t tag;
    const char* sent;
  } cases[] = {{0, "9B 16"}, {1, "9B 19"}};
  for (const auto& c : cases) {
    // Tag and button position are passed in by the caller here, where the invitation by name chose
    // them itself. The cancel must still end in the same withdrawals: 9B 16 for tag 0 and 9B 19
    // for tag 1.
    LiveCommandWorld().ShowCountdown(c.tag, GB("等待对方回应中"), 70, true);
    EXPECT_TRUE(countdown_.countdownShown);
    EXPECT_FALSE(countdown_.okButton->visible);
    countdown_.Cancel();
    EXPECT_EQ(SentHex(), c.sent) << c.tag;
  }
  SetLiveCommandWorld(nullptr);
}
