// The team battle panel's talk line: the interval between lines, the mute, the world channel's repeat
// guard and drink cost, the history and the partner.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man_manager.h"
#include "battle/teambattle/team_battle_panel.h"
#include "common/format.h"
#include "common/timers.h"
#include "hud/control_form.h"
#include "hud/note_form.h"
#include "link/msg_sender.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/editor.h"

namespace {

constexpr uint32_t kTalkOwnId = 10;

class TeamBattleTalkTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    CreateOwnRole(kTalkOwnId);
    ASSERT_NE(men_.EnterScene(100, 100), nullptr);
    players_.AddPlayer(kTalkOwnId);
    FrameTick = 50000;
    control_ = std::make_unique<Tqo_ControlForm>();
    qo_ControlForm = control_.get();
    panel_ = std::make_unique<Tzeb_Warkind_19_Form>();
  }
  void TearDown() override {
    // The panel goes before the control form, the reverse of SetUp, and the global pointer is
    // cleared once its form is gone.
    panel_.reset();
    control_.reset();
    qo_ControlForm = nullptr;
    FreeOwnRole();
    men_.LeaveScene();
    // These are globals that a test may switch off; left false, they would mute the tests that run
    // after it.
    ChatAllowed = PublicChatAllowed = true;
    CatalogueTest::TearDown();
  }
  // Types the line on the channel two seconds after the last one and presses Enter; what the link got.
  std::string Say(int32_t channel, const std::string& text) {
    panel_->SetChannel(channel);
    // Exactly the interval the panel asks for, so a line refused after Say is refused for some
    // other reason than haste. The first line of a test goes out at tick 52000.
    FrameTick += 2000;
    panel_->talkEditor->SetText(text);
    panel_->SendTalk();
    return SentHex();
  }
  std::string Editor() const { return panel_->talkEditor->Text(); }

  Tqo_NoteForm log_;
  Tqo_PlayerManager players_;
  Tqo_ManManager men_;
  TickerNotices notices_;
  // The slots are declared after the objects they point at, so they are destroyed first and no
  // global is left pointing at a dead member.
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_ManManager> menSlot_{qo_ManManager, &men_};
  ScopedGlobal<Tqo_PlayerManager> playersSlot_{qo_PlayerManager, &players_};
  ScopedGlobal<Tqo_NoteForm> logSlot_{qo_NoteForm, &log_};
  std::unique_ptr<Tqo_ControlForm> control_;
  std::unique_ptr<Tzeb_Warkind_19_Form> panel_;
};

TEST_F(TeamBattleTalkTest, ALineWithinTwoSecondsStaysInTheEditor) {
  EXPECT_NE(Say(7, "first"), "");
  panel_->talkEditor->SetText("second");
  // The first line went out at 52000. At 53999 the second is still held back and keeps its text;
  // at 54000, a full 2000 later, it goes out and the editor is emptied.
  FrameTick += 1999;
  panel_->SendTalk();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(Editor(), "second");
  FrameTick += 1;
  panel_->SendTalk();
  EXPECT_NE(SentHex(), "");
  EXPECT_EQ(Editor(), "");
}

TEST_F(TeamBattleTalkTest, OnlyCustomerServiceSpeaksWhileTalkingIsNotAllowed) {
  ChatAllowed = false;
  // A line refused by the mute stays in the editor, so the player does not lose it. Channel 7 gets
  // through with the same flag off.
  EXPECT_EQ(Say(0, "hello"), "");
  EXPECT_EQ(Editor(), "hello");
  EXPECT_NE(Say(7, "help"), "");
  EXPECT_EQ(Editor(), "");
}

TEST_F(TeamBattleTalkTest, TheFourthEqualWorldLineIsRefusedAndADifferentOneStartsAgain) {
  for (int i = 0; i < 3; ++i) EXPECT_NE(Say(0, "same"), "") << i;
  EXPECT_EQ(Say(0, "same"), "");
  EXPECT_EQ(notices_.texts.back(), GB("换个话题吧"));
  EXPECT_EQ(Editor(), "same");
  EXPECT_NE(Say(0, "other"), "");
  // The different line in between has reset the count, so this text is accepted although it was
  // sent three times before.
  EXPECT_NE(Say(0, "same"), "");
}

TEST_F(TeamBattleTalkTest, AWorldLineShortOfDrinkIsOnlyANoticeButGoesIntoTheHistory) {
  qo_Role->CombatExperience = 500;
  qo_Role->Thirst = 3;
  // Unlike the mute and the repeat guard, this refusal empties the editor. PreviousTalk can still
  // bring the line back because it was put into the history without being sent.
  EXPECT_EQ(Say(0, "thirsty"), "");
  EXPECT_EQ(notices_.texts.back(), GB("饮水度不足"));
  EXPECT_EQ(Editor(), "");
  panel_->PreviousTalk();
  EXPECT_EQ(Editor(), "thirsty");
  // With the drink the line goes out and costs five; a role of little experience pays nothing.
  qo_Role->Thirst = 7;
  EXPECT_NE(Say(0, "paid"), "");
  // 7 less the cost of 5 leaves 2.
  EXPECT_EQ(qo_Role->Thirst, 2);
  qo_Role->CombatExperience = 100;
  EXPECT_NE(Say(0, "free"), "");
  // The 2 left would not cover the cost of 5, so at 100 experience the line is neither charged nor
  // held back for lack of drink.
  EXPECT_EQ(qo_Role->Thirst, 2);
}

TEST_F(TeamBattleTalkTest, PrivateTalkNeedsAKnownPartner) {
  EXPECT_EQ(Say(1, "psst"), "");
  EXPECT_EQ(notices_.texts.back(), GB("未选定交谈对象"));
  panel_->SetTalkTarget(999);  // unknown: no partner
  // An id the player manager does not hold leaves the target at 0, the same as no partner chosen;
  // id 20 is accepted only after AddPlayer.
  EXPECT_EQ(panel_->TalkTarget, 0);
  players_.AddPlayer(20);
  panel_->SetTalkTarget(20);
  EXPECT_EQ(panel_->TalkTarget, 20);
  EXPECT_EQ(panel_->Channel(), 1);
  EXPECT_NE(Say(1, "psst"), "");
}

}  // namespace
