// The inner-force window: the extra rows the arts add, the cost test and the force art-1002 needs, each
// row's refusals and the action it sends, the acupoint pick that keeps the window until a person is
// clicked, and the command window's inner-force command that opens it.
#include "features/growth/martial/inner_force.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "shell/live_command_world.h"
#include "support/art_table_writers.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// Occupies the inner-art slot so that the window finds a designated inner art, yet it is none of
// 1002, 3803 and 3843, the arts that the extra rows ask for.
constexpr uint16_t kOtherInnerArt = 1201;

// The code under test reaches the role, the managers, the cursor and the catalogue through
// globals, so the fixture owns one object of each and points the globals at them for the length of
// one test.
class InnerForceTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    role.InnerForce = 500;
    role.MaxInnerForce = 1000;
    role.EquippedArts[TDox_UseForce::kInnerArtSlot] = kOtherInnerArt;
    // Level 10 is enough for row 4, the light-foot row; a case further down shows level 9 refused.
    role.BasicSkills[TDox_UseForce::kLightFootSkill].level = 10;
  }
  void TearDown() override {
    // A window that a test leaves open is closed while the fixture's manager is still installed:
    // the members, and the scopes among them, are destroyed only after TearDown returns.
    if (Dox_UseForce != nullptr) Dox_UseForce->CloseWindow();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Appends at ArtCount without looking for a duplicate or a free place, so a test that wants a
  // new set of arts resets both Arts and ArtCount first.
  void Hold(uint16_t art, uint16_t level) {
    role.Arts[role.ArtCount].artId = art;
    role.Arts[role.ArtCount].level = level;
    ++role.ArtCount;
  }
  // Follows the global unchecked, so OpenUseForce must have set it. The reference is dead as soon
  // as a row closes the window.
  TDox_UseForce& Open() {
    OpenUseForce();
    return *Dox_UseForce;
  }
  // A left press in the middle of a row, then the type and first byte of each message sent.
  std::vector<std::string> Click(uint8_t row) {
    TDox_UseForce& form = *Dox_UseForce;
    // Rows are 20 high and start 80 below the window's top, so row 3 is pressed at top + 80 + 60 +
    // 8 = top + 148. The press may free the window, so form must not be touched after it.
    form.MouseDown({}, form.left + 150, form.top + 80 + 20 * row + 8);
    return Heads();
  }
  // Relies on Sent() handing over just the messages since the previous call: the loops compare
  // each click with its own message, not with a growing list.
  std::vector<std::string> Heads() {
    std::vector<std::string> heads;
    for (const std::string& message : Sent()) heads.push_back(ToHex(message.substr(0, 2)));
    return heads;
  }

  Tqo_Role role;
  TickerNotices notices;
  Tqo_MenuHandler manager;
  Tqo_Cursor cursor;
  Tqo_PlayerManager players;
  TVO_KFManager catalogue{{MakeArtName(1002, "Calm"), MakeArtName(2708, "Needle"),
                           MakeArtName(3803, "PointA"), MakeArtName(3843, "PointB")},
                          {},
                          {}};
  // The scopes are declared after the objects they point to, so they are destroyed before them.
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Cursor> cursorScope{qo_Cursor, &cursor};
  ScopedGlobal<Tqo_PlayerManager> playerScope{qo_PlayerManager, &players};
  ScopedGlobal<TVO_KFManager> catalogueScope{KFManager, &catalogue};
};

TEST_F(InnerForceTest, TheArtsAddTheExtraRows) {
  struct Case {
    const char* name;
    std::vector<std::pair<uint16_t, uint16_t>> arts;
    uint8_t lastRow, first, second;
  };
  // The value 100 marks an extra row that is absent. Rows 0 to 7 are there without any art, and
  // each extra row adds one. Art 1002 counts from level 50 and takes row 8; the acupoint row comes
  // from 3803 or 3843 at level 10 and takes the next free place, which is 8 alone and 9 after
  // 1002.
  const std::vector<Case> cases = {
      {"no art", {}, 7, 100, 100},
      {"1002 at 49", {{1002, 49}}, 7, 100, 100},
      {"1002 at 50", {{1002, 50}}, 8, 8, 100},
      {"3843 at 10 alone", {{3843, 10}}, 8, 100, 8},
      {"3803 at 9", {{3803, 9}}, 7, 100, 100},
      {"both", {{3803, 12}, {1002, 80}}, 9, 8, 9},
  };
  for (const Case& c : cases) {
    role.Arts = {};
    role.ArtCount = 0;
    for (const auto& [art, level] : c.arts) Hold(art, level);
    TDox_UseForce& form = Open();
    EXPECT_EQ(form.lastRow, c.lastRow) << c.name;
    EXPECT_EQ(form.firstExtraRow, c.first) << c.name;
    EXPECT_EQ(form.secondExtraRow, c.second) << c.name;
    EXPECT_TRUE(manager.modal) << c.name;
    // With lastRow 7 the point lies at top + 80 + 160 + 8, where row 8 would be if an art had
    // added it.
    EXPECT_EQ(form.RowAt(form.left + 150, form.top + 80 + 20 * (c.lastRow + 1) + 8), TDox_UseForce::kNoRow)
        << c.name << ": nothing below the last row";
    if (c.first != 100) {
      EXPECT_EQ(form.RowLabel(c.first), "Calm") << c.name;
    }
    form.CloseWindow();
  }
}

TEST(InnerForceRules, TheForceThatArt1002NeedsFollowsItsLevel) {
  // The levels sit on both sides of the steps: 59 still needs 60 and level 60 needs 50. Level 100
  // is a step of its own with 10, and from 101 on nothing is needed.
  const std::pair<int32_t, int32_t> cases[] = {{50, 60}, {59, 60}, {60, 50},  {69, 50}, {70, 40},
                                               {80, 30}, {99, 20}, {100, 10}, {101, 0}, {120, 0}};
  for (const auto& [level, force] : cases) EXPECT_EQ(TDox_UseForce::BreathArtForce(level), force) << level;
}

TEST_F(InnerForceTest, TheCostRowsWantTheShareOfTheMaximumThatByte175Sets) {
  role.InnerForceValue = 30;  // 30 x 1000 div 300 = 100
  // Forces 99 and 100 lie on either side of the computed cost, so equality is enough. The action
  // byte does not follow the row number: row 3 sends 06, while row 4 sends 05.
  const struct {
    int32_t force;
    uint8_t row;
    std::vector<std::string> sent;
  } cases[] = {{99, 3, {}},         {100, 3, {"62 06"}}, {99, 5, {}},
               {100, 5, {"62 07"}}, {99, 6, {}},         {100, 6, {"62 08"}}};
  for (const auto& c : cases) {
    role.InnerForce = c.force;
    // The check below compares the whole list, so notices of the case before would make it fail.
    notices.texts.clear();
    Open();
    EXPECT_EQ(Click(c.row), c.sent) << int{c.row} << " " << c.force;
    EXPECT_EQ(notices.texts,
              c.sent.empty() ? std::vector<std::string>{GB("内力不足")} : std::vector<std::string>{})
        << int{c.row};
    EXPECT_EQ(Dox_UseForce, nullptr) << "every row ends with the window freed, refusals too";
    EXPECT_FALSE(manager.modal);
  }
  // The force now covers the cost, which leaves the empty inner-art slot as the reason for the
  // refusal.
  role.InnerForce = 100;
  role.EquippedArts[TDox_UseForce::kInnerArtSlot] = 0;
  Open();
  EXPECT_TRUE(Click(3).empty());
  EXPECT_EQ(notices.texts.back(), GB("请在武功灯笼先指定使用内功"));
}

TEST_F(InnerForceTest, TheRestoringAndLightFootRowsSendTheirActions) {
  // The action byte is the row plus 2, so row 0 sends 62 02 and row 2 sends 62 04.
  for (uint8_t row : {0, 1, 2}) {
    Open();
    EXPECT_EQ(Click(row), std::vector<std::string>{Format("62 %02X", row + 2)});
  }
  // Any art but 1305 in the light-foot slot is not tried here; an empty slot sends the plain
  // action 62 05, and 1305 sends a message of another type, 99 2B, instead.
  const struct {
    const char* name;
    int32_t force;
    uint16_t lightLevel;
    uint16_t lightArt;
    std::vector<std::string> sent;
    std::string notice;
  } cases[] = {
      {"no inner force", 0, 10, 0, {}, GB("内力不足")},
      {"light-foot level 9", 5, 9, 0, {}, GB("轻功等级不足")},
      {"light-foot action", 5, 10, 0, {"62 05"}, ""},
      {"the wind-walk art's command", 5, 10, 1305, {"99 2B"}, ""},
  };
  for (const auto& c : cases) {
    role.InnerForce = c.force;
    role.BasicSkills[TDox_UseForce::kLightFootSkill].level = c.lightLevel;
    role.EquippedArts[TDox_UseForce::kLightFootArtSlot] = c.lightArt;
    notices.texts.clear();
    Open();
    EXPECT_EQ(Click(4), c.sent) << c.name;
    EXPECT_EQ(notices.texts,
              c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.name;
    EXPECT_EQ(Dox_UseForce, nullptr) << c.name;
  }
  // An own person leading a horse cannot use the light-foot skill.
  Tqo_ManManager men;
  ScopedGlobal<Tqo_ManManager> menScope{qo_ManManager, &men};
  // The last case left force 5, level 10 and art 1305 on the role, a state that was just accepted,
  // so the horse alone causes the refusal.
  Tqo_Man* own = men.EnterScene(100, 100);
  ASSERT_NE(own, nullptr);
  own->SetHorse(1);
  Open();
  EXPECT_TRUE(Click(4).empty());
  EXPECT_EQ(notices.texts.back(), GB("带马时无法使用"));
  men.LeaveScene();
}

TEST_F(InnerForceTest, Art1002HealsWhenItIsTheInnerArtAndTheForceSuffices) {
  Hold(1002, 55);  // needs 60
  // Both conditions fail here, as the force is one short and the inner art is still 1201. The
  // notice about the force is expected, so that test comes first.
  role.InnerForce = 59;
  Open();
  EXPECT_TRUE(Click(8).empty());
  EXPECT_EQ(notices.texts.back(), GB("内力需要 ") + "60 " + GB("以上"));
  role.InnerForce = 60;
  Open();
  EXPECT_TRUE(Click(8).empty());
  EXPECT_EQ(notices.texts.back(), ForceArtNotice(TForceArtNotice::Art1002NotInUse));
  EXPECT_NE(notices.texts.back().find("Calm"), std::string::npos);
  // With 1002 in the slot and 60 force against a need of 60, the action goes out and the role's
  // own force drops to 60 - 60 = 0 without waiting for an answer.
  role.EquippedArts[TDox_UseForce::kInnerArtSlot] = 1002;
  Open();
  EXPECT_EQ(Click(8), std::vector<std::string>{"62 0B"});
  EXPECT_EQ(notices.texts.back(), ForceArtNotice(TForceArtNotice::BreathCured));
  EXPECT_EQ(role.InnerForce, 0) << "the force is lowered at once by what the art needs";
  EXPECT_EQ(Dox_UseForce, nullptr);
}

TEST_F(InnerForceTest, TheAcupointRowChecksTheArtsAndArmsThePatientPick) {
  // Each case aims at one refusal. A 0 for art3803 means that the role does not hold it, so 3843
  // at level 10 alone provides the row; in the first case 3803 at 9 refuses although 3843 is at
  // 10.
  const struct {
    const char* name;
    uint16_t art3803;
    uint16_t art2708;
    uint16_t innerArt;
    uint16_t needleArt;
    std::string notice;
  } refusals[] = {
      {"3803 below 10", 9, 10, 3843, 2708, GB("10级以上才能使用")},
      {"2708 below 10", 0, 9, 3843, 2708, ForceArtNotice(TForceArtNotice::Art2708TooLow)},
      {"another inner art", 0, 10, 1201, 2708, ForceArtNotice(TForceArtNotice::AcupointInnerArt)},
      {"another needling art", 0, 10, 3803, 2709, ForceArtNotice(TForceArtNotice::AcupointNeedleArt)},
  };
  for (const auto& c : refusals) {
    role.Arts = {};
    role.ArtCount = 0;
    Hold(3843, 10);
    if (c.art3803 != 0) Hold(3803, c.art3803);
    Hold(2708, c.art2708);
    role.EquippedArts[TDox_UseForce::kInnerArtSlot] = c.innerArt;
    role.EquippedArts[TDox_UseForce::kNeedleArtSlot] = c.needleArt;
    Open();
    // Art 1002 is not held in these cases, so the acupoint row is the first extra row, number 8.
    EXPECT_TRUE(Click(8).empty()) << c.name;
    EXPECT_EQ(notices.texts.back(), c.notice) << c.name;
    EXPECT_EQ(Dox_UseForce, nullptr) << c.name;
  }
  EXPECT_NE(ForceArtNotice(TForceArtNotice::AcupointInnerArt).find("PointA"), std::string::npos);
  EXPECT_NE(ForceArtNotice(TForceArtNotice::AcupointInnerArt).find("PointB"), std::string::npos);

  // The pick: the window hides and stays until a person is clicked.
  role.EquippedArts[TDox_UseForce::kNeedleArtSlot] = 2708;
  // The last refusal left 3803 in the inner-art slot while the role holds just 3843. The pick is
  // accepted with that, so the slot may name either art, whichever one is held.
  TDox_UseForce& form = Open();
  EXPECT_TRUE(Click(8).empty());
  EXPECT_EQ(notices.texts.back(), GB("选择需要医治内伤的人"));
  ASSERT_EQ(Dox_UseForce, &form);
  EXPECT_FALSE(form.visible);
  // The hidden window gives up its modal state, as the pick needs a click on a person outside it.
  EXPECT_FALSE(manager.modal);
  EXPECT_EQ(cursor.cursorKind, 6);
  ASSERT_TRUE(cursor.clickCallback);
  Tqo_Man stranger;
  stranger.PersonId = 0x01020304;
  // The callback receives a button and no person; the target is whatever the manager has as
  // hovered at that moment.
  manager.SetHover(&stranger);
  cursor.clickCallback(mbLeft, 0);
  EXPECT_TRUE(Sent().empty()) << "a person unknown to the player directory is not healed";
  EXPECT_EQ(Dox_UseForce, nullptr) << "the pick ends the window either way";
  EXPECT_EQ(cursor.cursorKind, 0);

  // The first pick freed the window, so a new one is opened and armed. The hovered person is
  // unchanged; what differs is that the player directory now knows the id.
  Open();
  Click(8);
  players.AddPlayer(0x01020304);
  ASSERT_TRUE(cursor.clickCallback);
  cursor.clickCallback(mbLeft, 0);
  // Kept in a variable because a second call of Sent() would no longer return this message.
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0].substr(0, 2)), "62 0A");
  // The message ends with the person's id in little-endian order, so 0x01020304 reads 04 03 02 01.
  EXPECT_EQ(ToHex(sent[0].substr(sent[0].size() - 4)), "04 03 02 01");
  EXPECT_EQ(Dox_UseForce, nullptr);
}

TEST_F(InnerForceTest, TheInnerForceCommandOpensTheWindowOnce) {
  InstallLiveCommandWorld();
  Tqo_CommandForm commands;
  // The command has its own limit in front of the window: 19 is refused and 20 passes, after which
  // the empty inner-art slot is the next refusal.
  role.InnerForce = 19;
  commands.RunCommand(3003);
  EXPECT_EQ(Dox_UseForce, nullptr);
  EXPECT_EQ(notices.texts.back(), GB("内力需20点以上"));
  role.InnerForce = 20;
  role.EquippedArts[TDox_UseForce::kInnerArtSlot] = 0;
  commands.RunCommand(3003);
  EXPECT_EQ(Dox_UseForce, nullptr);
  EXPECT_EQ(notices.texts.back(), GB("请在武功灯笼先指定使用内功"));
  role.EquippedArts[TDox_UseForce::kInnerArtSlot] = kOtherInnerArt;
  commands.RunCommand(3003);
  TDox_UseForce* form = Dox_UseForce;
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(manager.IsRegistered(form));
  EXPECT_TRUE(form->visible);
  EXPECT_TRUE(manager.modal);
  commands.RunCommand(3003);
  EXPECT_EQ(Dox_UseForce, form) << "an open window is kept";
  // A patient pick the player drops leaves the window hidden: the command shows it again.
  Hold(3843, 10);
  Hold(2708, 10);
  role.EquippedArts[TDox_UseForce::kInnerArtSlot] = 3843;
  role.EquippedArts[TDox_UseForce::kNeedleArtSlot] = 2708;
  // The two arts were added while the window was already open, so its options are opened again
  // before row 8, which exists only with such arts, is pressed.
  form->OpenOptions();
  Click(8);
  ASSERT_EQ(Dox_UseForce, form);
  EXPECT_FALSE(form->visible);
  // Dropping the pick does not run the callback that would have freed the window, so the same
  // hidden object is still there for the command to show.
  cursor.CancelCarry();
  commands.RunCommand(3003);
  EXPECT_EQ(Dox_UseForce, form);
  EXPECT_TRUE(form->visible);
  EXPECT_TRUE(manager.modal);
  form->closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(Dox_UseForce, nullptr);
  // The window is freed by now; form serves as an address to look up and is not followed.
  EXPECT_FALSE(manager.IsRegistered(form));
  SetLiveCommandWorld(nullptr);
}

}  // namespace
