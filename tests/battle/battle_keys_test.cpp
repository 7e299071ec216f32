// The battle's keys through the director's routes: the command letters with Ctrl, the art hot keys and
// the message 97 each sends (or the notice that refuses it), the press gate of a waiting art choice, a
// watcher's leave, the staff keys, Ctrl's path marks and the game master's id filter.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/battle_director.h"
#include "battle/battle_hot_keys.h"
#include "battle/battle_tick_fixture.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "common/format.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/battle_services.h"
#include "services/item_services.h"
#include "support/battle_test_director.h"
#include "support/catalogue_test.h"
#include "support/null_fight_surroundings.h"
#include "support/null_item_services.h"
#include "support/scoped_global.h"
#include "ui/editor.h"

namespace {

class KeysItems : public TNullItemServices {
 public:
  uint8_t ItemKind(uint16_t item) override { return item / 1000 == 11 ? 1 : item / 1000 == 12 ? 2 : 0; }
  uint16_t ArtHotKey(int32_t slot) override { return sectSlots.contains(slot) ? sectSlots[slot] : 0; }
  uint16_t WeaponArtHotKey(int32_t row, int32_t slot) override {
    return weaponSlots.contains({row, slot}) ? weaponSlots[{row, slot}] : 0;
  }
  std::map<int32_t, uint16_t> sectSlots;
  std::map<std::pair<int32_t, int32_t>, uint16_t> weaponSlots;
};

class KeysSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonId() override { return ownId; }
  std::string ArtName(int32_t artId) override { return Format("art%d", artId); }
  int32_t SceneNumber() override { return scene; }
  int32_t OwnLearntArt(int32_t index) override { return index == 3 ? learnt : 0; }
  int32_t ownId = 77, scene = 1, learnt = 5507;
};

// The director with a battle state whose controlled fighter (id 77, the own person) is ready and idle
// with the command panel open; the link's queues collect the messages, the recorder the battle codes.
class BattleKeysTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    director_ = std::make_unique<ScopedBattleDirector>();
    (*director_)->ResetForBattle();
    fight_ = QM_Fight;
    around_ = std::make_unique<ScopedGlobal<TFightSurroundings>>(FightSurroundings, &surroundings_);
    sendSlot_ = std::make_unique<ScopedGlobal<BattleMessageSource>>(BattleSendSource, &sends_);
    Ready();
  }
  void TearDown() override {
    sendSlot_.reset();
    around_.reset();
    director_.reset();
    CatalogueTest::TearDown();
  }
  void Ready() {
    Human& own = fight_->CampOne[0];
    own.Id = 77;
    own.ActionGauge = 50;
    own.ActionKind = 0;
    own.KindFiveRole = 0;
    own.PendingItemId = 0;
    fight_->WarKind = 1;
    fight_->ViewMode = 0;
    fight_->CommandArmed = 1;
    fight_->CurrentOption = 1;
    fight_->Selection = {};
    fight_->LastCommand = 0;
    fight_->ShowDetails = 0;
    fight_->ArtPick = fight_->ArtPick2 = 0;
    for (TableStructure& entry : fight_->Commands) {
      entry.Enabled = 1;
      entry.OptionCount = 1;
    }
    notices_.texts.clear();
    sends_.sent.clear();
    Sent();
  }
  void Key(uint16_t key) { BattleServices->BattleKeyDown(key, 0); }
  void CtrlKey(uint16_t key) {
    Key(kBattleKeyControl);
    Key(key);
  }

  std::unique_ptr<ScopedBattleDirector> director_;
  TQM_Fight* fight_ = nullptr;
  KeysSurroundings surroundings_;
  std::unique_ptr<ScopedGlobal<TFightSurroundings>> around_;
  TickTestSendRecorder sends_;
  std::unique_ptr<ScopedGlobal<BattleMessageSource>> sendSlot_;
  KeysItems items_;
  ScopedGlobal<TItemServices> itemSlot_{ItemServices, &items_};
  std::unique_ptr<Tqo_Role> role_ = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot_{qo_Role, role_.get()};
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
  TickerNotices notices_;
};

TEST_F(BattleKeysTest, ALetterWithCtrlPicksItsCommandWhereTheBattleAllowsIt) {
  struct Case {
    const char* what;
    uint16_t key;
    bool ctrl;
    uint8_t kind, limit;
    int32_t scene;
    uint8_t command;  // the command chosen and carried out (0 none)
  };
  const Case cases[] = {
      {"A without Ctrl", 'A', false, 1, 0, 1, 0},
      {"Ctrl+A attacks", 'A', true, 1, 0, 1, 2},
      {"Ctrl+W moves", 'W', true, 1, 0, 1, 1},
      {"Ctrl+G defends", 'G', true, 1, 0, 1, 7},
      {"Ctrl+K is no command", 'K', true, 1, 0, 1, 0},
      {"kind 15: Ctrl+M refused", 'M', true, 15, 0, 1, 0},
      {"kind 15: Ctrl+T passes", 'T', true, 15, 0, 1, 4},
      {"limit 1: Ctrl+W moves", 'W', true, 1, 1, 1, 1},
      {"limit 1: Ctrl+A refused", 'A', true, 1, 1, 1, 0},
      {"scene 2807: Ctrl+R refused", 'R', true, 1, 0, 2807, 0},
      {"kind 19: Ctrl+R refused", 'R', true, 19, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ready();
    fight_->WarKind = c.kind;
    fight_->CampOne[0].KindFiveRole = c.limit;
    surroundings_.scene = c.scene;
    if (c.ctrl)
      CtrlKey(c.key);
    else
      Key(c.key);
    EXPECT_EQ(fight_->LastCommand, c.command);
  }
  // Closed panel, a busy or unready fighter and a watcher pick nothing.
  for (int k = 0; k < 4; ++k) {
    Ready();
    if (k == 0) fight_->CommandArmed = 0;
    if (k == 1) fight_->CampOne[0].ActionKind = 3;
    if (k == 2) fight_->CampOne[0].ActionGauge = 42;
    if (k == 3) fight_->ViewMode = 6;
    CtrlKey('A');
    EXPECT_EQ(fight_->LastCommand, 0) << k;
  }
  // An armed item refuses the letter with a notice.
  Ready();
  fight_->CampOne[0].PendingItemId = 28000;
  CtrlKey('A');
  EXPECT_EQ(fight_->LastCommand, 0);
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("此状态下无法使用热键")});
}

TEST_F(BattleKeysTest, TheArtHotKeysSendTheChoiceOrSayWhyNot) {
  struct Case {
    const char* what;
    bool alt;  // Alt+F (the ultimate arts) or Ctrl+F (the weapon row)
    uint16_t key;
    uint16_t weapon;
    std::string sent;    // message 97 as hex, empty none
    std::string notice;  // GB text, empty none
  };
  items_.sectSlots = {{0, 5507}, {2, 5507}};
  items_.weaponSlots = {{{2, 2}, 1234}, {{11, 0}, 1001}};
  const Case cases[] = {
      // Art 5507 is chosen in slot 0 whatever the key's slot byte 16 said.
      {"Alt+F1 with a class-11 weapon", true, 112, 11001, "61 00 83 15", "选用art5507"},
      {"Alt+F3 with a class-12 weapon", true, 114, 12001, "", "手上武器不符"},
      {"Alt+F2 on an empty slot", true, 113, 11001, "", "无此武功热键"},
      {"Ctrl+F3 with a class-12 weapon: row 2", false, 114, 12001, "61 02 D2 04", "选用art1234"},
      {"Ctrl+F1 bare-handed: row 11", false, 112, 0, "61 0B E9 03", "选用art1001"},
      {"Ctrl+F2 on an empty slot", false, 113, 0, "", "无此武功热键"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ready();
    role_->EquipAt(6).item = c.weapon;
    if (c.alt)
      BattleServices->SelectArtByHotKey(c.key, 0);
    else
      BattleServices->UseArtSlotByHotKey(c.key);
    EXPECT_EQ(SentHex(), c.sent);
    EXPECT_EQ(notices_.texts, std::vector<std::string>{Utf8ToGb(c.notice.c_str())});
    EXPECT_EQ(fight_->ArtPick2, c.alt && !c.sent.empty() ? 1 : 0);
    EXPECT_EQ(fight_->ArtPick, !c.alt && !c.sent.empty() ? 1 : 0);
  }
  // The automation panel's sources pick slots 0..2.
  Ready();
  role_->EquipAt(6).item = 12001;
  BattleServices->SelectArtByHotKey(0, 3);
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("手上武器不符")});
  // Refused silently: a duel, kind 19, a limited fighter, a busy panel; Alt also without an ultimate art.
  for (int k = 0; k < 5; ++k) {
    Ready();
    role_->EquipAt(6).item = 11001;
    if (k == 0) fight_->WarKind = 9;
    if (k == 1) fight_->WarKind = 19;
    if (k == 2) fight_->CampOne[0].KindFiveRole = 2;
    if (k == 3) fight_->Selection[1] = 13;
    if (k == 4) surroundings_.learnt = 1001;
    BattleServices->SelectArtByHotKey(112, 0);
    if (k < 4) BattleServices->UseArtSlotByHotKey(114);
    EXPECT_EQ(SentHex(), "") << k;
    EXPECT_TRUE(notices_.texts.empty()) << k;
    surroundings_.learnt = 5507;
  }
}

TEST_F(BattleKeysTest, AWaitingArtChoiceKeepsPressesFromTheBattle) {
  fight_->Commands[1].ButtonX = 276;
  fight_->Commands[1].ButtonY = 126;
  fight_->CommandArmed = 0;
  fight_->ArtPick = 1;
  BattleServices->BattleMouseDown(300, 150, mbLeft);
  EXPECT_EQ(fight_->LastCommand, 0);
  EXPECT_EQ(fight_->ButtonHeld, 0);
  fight_->ArtPick = 0;
  fight_->ArtPick2 = 1;
  BattleServices->BattleMouseDown(300, 150, mbLeft);
  EXPECT_EQ(fight_->ButtonHeld, 0);
  fight_->ArtPick2 = 0;
  BattleServices->BattleMouseDown(300, 150, mbLeft);
  EXPECT_EQ(fight_->ButtonHeld, 1);
}

// With the bar open, the pointer over a button points its command and a press carries it out.
TEST_F(BattleKeysTest, APressOnThePointedButtonOfTheOpenBarCarriesItsCommandOut) {
  fight_->Commands[1].ButtonX = 276;
  fight_->Commands[1].ButtonY = 126;
  BattleServices->BattleMouseMove(300, 150);
  EXPECT_EQ(fight_->LastCommand, 1);
  BattleServices->BattleMouseDown(300, 150, mbLeft);
  EXPECT_EQ(fight_->CurrentCommand(), 1);
  EXPECT_EQ(fight_->CommandArmed, 0) << "the move closes the panel";
}

TEST_F(BattleKeysTest, CtrlArrowsWatchersF11AndTheStaffKeys) {
  // Ctrl shows the details and, over a marked cell, the path; its release hides both.
  fight_->GridSize = 10;
  fight_->CursorCellY = 3;
  fight_->CursorCellX = 4;
  fight_->CellAt(3, 4).AttackMark = 1;
  Key(kBattleKeyControl);
  EXPECT_EQ(fight_->ShowDetails, 1);
  EXPECT_EQ(fight_->PathShown, 1);
  BattleServices->BattleKeyUp(kBattleKeyControl);
  EXPECT_EQ(fight_->ShowDetails, 0);
  EXPECT_EQ(fight_->PathShown, 0);
  // A firearm on charge: no path, and its marks go while the charge runs.
  fight_->CampOne[0].WeaponId = 14905;
  fight_->CampOne[0].ExtraClockA = fight_->ReplaceExtraClockA(0);
  fight_->CampOne[0].ExtraClockA->Flag = 0;
  Key(kBattleKeyControl);
  EXPECT_EQ(fight_->PathShown, 0);
  EXPECT_EQ(fight_->CellAt(3, 4).AttackMark, 0);
  BattleServices->BattleKeyUp(kBattleKeyControl);

  // The arrows hold their scroll flags (up, down, right, left).
  Key(kBattleKeyLeft);
  Key(kBattleKeyDown);
  EXPECT_EQ(fight_->ScrollKeys, (std::array<uint8_t, 4>{0, 1, 0, 1}));
  BattleServices->BattleKeyUp(kBattleKeyLeft);
  EXPECT_EQ(fight_->ScrollKeys, (std::array<uint8_t, 4>{0, 1, 0, 0}));

  // F11 in a fought battle does nothing special; a watcher's leaves at once with its check value.
  Key(kBattleKeyF11);
  EXPECT_EQ(fight_->ResultCode, 0);
  fight_->ViewMode = 6;
  fight_->RandomCursor = 1234;
  // Two sides still standing, so that the check keeps the leave as the result.
  for (Human* h : {&fight_->CampOne[1], &fight_->CampTwo[0]}) {
    h->InUse = 1;
    h->Life = h->MaxLife = 10;
    h->Id = h == &fight_->CampOne[1] ? 78 : kNpcIdBase + 1;
  }
  fight_->CampOne[1].Side = 1;
  fight_->CampTwo[0].Side = 2;
  RecountCamps(*fight_);
  CollectFighters(*fight_);
  Key(kBattleKeyF11);
  EXPECT_EQ(fight_->ResultCode % 1000, 33);
  EXPECT_EQ(fight_->JudgeNow, 0) << "the check ran at once";
  EXPECT_EQ(fight_->CommandValue, WatchLeaveCheckValue(1234, 77));
  EXPECT_NE(WatchLeaveCheckValue(1234, 77), WatchLeaveCheckValue(1235, 77));
  EXPECT_NE(WatchLeaveCheckValue(1234, 77), WatchLeaveCheckValue(1234, 78));
  fight_->ResultCode = 0;
  fight_->ViewMode = 0;

  // The staff keys: a staff id always, a hidden-name id only while names are hidden, a game master not.
  struct Staff {
    int32_t id;
    uint8_t hideNames;
    bool staff;
  };
  const Staff staff[] = {
      {20005, 0, true}, {20101, 0, false}, {20101, 1, true}, {20002, 0, true}, {100, 1, false}};
  for (const Staff& s : staff) {
    sends_.sent.clear();
    fight_->NumbersForNames = 0;
    fight_->CampOne[0].Id = s.id;
    fight_->HideNames = s.hideNames;
    Key(kBattleKeyInsert);
    Key(kBattleKeyPause);
    const bool sent245 = sends_.sent == std::vector<std::tuple<uint8_t, uint8_t, int32_t>>{{245, 1, 0}};
    EXPECT_EQ(sent245, s.staff) << s.id;
    EXPECT_EQ(fight_->NumbersForNames, s.staff ? 1 : 0) << s.id;
  }
}

TEST_F(BattleKeysTest, TheGameMastersIdFilterTakesTheTypedIdOnTheNextKey) {
  Tqo_TextInputForm box;
  ScopedGlobal<Tqo_TextInputForm> boxSlot{qo_TextInputForm, &box};
  fight_->CommandArmed = 0;
  // Not a game master: Ctrl+Z asks nothing.
  fight_->CampOne[0].Id = 401;
  CtrlKey(kBattleKeyZ);
  EXPECT_EQ(fight_->IdFilter, 0);
  // A game master is asked; the details go.
  fight_->CampOne[0].Id = 100;
  CtrlKey(kBattleKeyZ);
  EXPECT_EQ(fight_->IdFilter, 1);
  EXPECT_EQ(fight_->ShowDetails, 0);
  EXPECT_NE(box.text.find(GB("输入目标者ID")), std::string::npos);
  // Not a number (after the first character is dropped): told, still waiting.
  box.Editor().SetText("xy");
  Key('Q');
  EXPECT_EQ(fight_->IdFilter, 1);
  EXPECT_EQ(box.Editor().Text(), "y");
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("输入ID不正确")});
  // "a123" gives the filter 123.
  box.Editor().SetText("a123");
  Key('Q');
  EXPECT_EQ(fight_->IdFilter, 123);
  EXPECT_EQ(box.Editor().Text(), "123");
}

TEST(BattleKeyRulesTest, LettersStaffListsAndRanges) {
  const std::string letters = "WASTPMGREDIJHFZXCVL";
  const int32_t commands[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 16, 17, 18, 19, 27, 30, 31, 32, 33, 34};
  for (size_t i = 0; i < letters.size(); ++i)
    EXPECT_EQ(CommandOfLetter(letters[i]), commands[i]) << letters[i];
  for (const char other : std::string("BKNOQUY0")) EXPECT_EQ(CommandOfLetter(other), 0) << other;
  // The default lists: sixteen and four ids, three of the four among the sixteen, none a game master's.
  const TBattleStaffSettings defaults = DefaultBattleStaffSettings();
  EXPECT_EQ(defaults.StaffIds.size(), 16u);
  ASSERT_EQ(defaults.HiddenNameStaffIds.size(), 4u);
  int shared = 0;
  for (int32_t id : defaults.HiddenNameStaffIds)
    shared += std::ranges::find(defaults.StaffIds, id) != defaults.StaffIds.end() ? 1 : 0;
  EXPECT_EQ(shared, 3);
  for (int32_t id : defaults.StaffIds) EXPECT_FALSE(IsGameMasterId(id)) << id;
  EXPECT_FALSE(IsGameMasterId(89));
  EXPECT_TRUE(IsGameMasterId(90));
  EXPECT_TRUE(IsGameMasterId(400));
  EXPECT_FALSE(IsGameMasterId(401));
}

}  // namespace
