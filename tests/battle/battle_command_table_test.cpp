// The command table: the commands each battle offers, the button files (own, default and layout
// definition, good, short and with a wrong record count), the option lists from the equipped arts,
// the hit tests of buttons and option rows, the end of the own turn and the reinforcement commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_command_table.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "common/format.h"
#include "platform/message_box.h"
#include "support/battle_file_writer.h"
#include "support/null_fight_surroundings.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

constexpr int32_t kCommandOwnId = 777;

class CommandSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonId() override { return kCommandOwnId; }
  int32_t SceneNumber() override { return scene; }
  bool ControlPanelLocked() override { return locked; }
  int32_t OwnLearntArt(int32_t index) override { return index == 7 ? learnt : 0; }
  int32_t OwnEquippedArt(int32_t slot) override { return equipped[static_cast<size_t>(slot)]; }
  int16_t OwnArtLevel(int32_t art) override { return static_cast<int16_t>(art % 100 + 1); }
  uint16_t OwnWeapon() override { return weapon; }
  uint16_t OwnWeaponSecondWord() override { return weaponWord; }
  std::vector<WeaponCommandEntry> SpecialWeaponEntries() override { return special; }
  std::vector<WeaponCommandEntry> WeaponEntries() override { return plain; }
  bool AutoRepeatOn() override { return autoRepeat; }
  int32_t scene = 0;
  bool locked = false;
  int32_t learnt = 0;
  std::array<int32_t, 15> equipped{};
  uint16_t weapon = 0, weaponWord = 0;
  std::vector<WeaponCommandEntry> special, plain;
  bool autoRepeat = false;
};

struct CommandTableFixture : ::testing::Test {
  CommandTableFixture() {
    MessageBoxCapture = [this](const std::string& text) { boxes.push_back(text); };
  }
  ~CommandTableFixture() override { MessageBoxCapture = nullptr; }
  CommandSurroundings around;
  ScopedGlobal<TFightSurroundings> scoped{FightSurroundings, &around};
  SceneResourceRoot root;
  std::vector<std::string> boxes;
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();

  // The disabled commands among 1..34, in order.
  std::vector<int32_t> Disabled() const {
    std::vector<int32_t> off;
    for (int32_t i = 1; i <= 34; ++i)
      if (!fight->Commands[i].Enabled) off.push_back(i);
    return off;
  }
  std::vector<int32_t> OptionValues(int32_t command) const {
    const TableStructure& entry = fight->Commands[command];
    std::vector<int32_t> values;
    for (int32_t k = 1; k <= entry.OptionCount; ++k) values.push_back(entry.Options[k].Value);
    return values;
  }
  std::string OwnFile() const { return "prlfile/Btn777.prl"; }
};

// Commands disabled in every battle: 8, 11, 21, the buffs 22-26, 27 without an ultimate art, 28 and 29
// outside the kill-count scenes, 30-33 without a reinforced weapon and 34 outside kind 26.
std::vector<int32_t> CommandAlwaysOff(std::vector<int32_t> more) {
  std::vector<int32_t> off{8, 11, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
  off.insert(off.end(), more.begin(), more.end());
  std::sort(off.begin(), off.end());
  off.erase(std::unique(off.begin(), off.end()), off.end());
  return off;
}

TEST_F(CommandTableFixture, CommandsOfferedByBattleKind) {
  struct Case {
    uint8_t warKind;
    int32_t battleId;
    int32_t scene;
    bool locked;
    uint8_t fiveRole;
    std::vector<int32_t> off;
  };
  const std::vector<Case> cases = {
      {1, 0, 0, false, 0, CommandAlwaysOff({})},
      {26, 0, 0, false, 0, {8, 11, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}},
      {10, 0, 1710, false, 0, CommandAlwaysOff({4})},
      {10, 0, 1716, false, 0, CommandAlwaysOff({})},
      {5, 0, 0, false, 1, CommandAlwaysOff({2, 4, 5, 6, 7, 9, 12, 13, 15, 16, 17, 18, 19, 20})},
      {5, 0, 0, false, 0, CommandAlwaysOff({})},
      {6, 0, 64, false, 0, CommandAlwaysOff({1, 4, 5, 18, 19})},
      {11, 0, 0, false, 0, CommandAlwaysOff({5, 7, 10, 12, 13, 15, 16, 17, 18, 19, 20})},
      {12, 0, 2807, false, 0, CommandAlwaysOff({4, 5, 6, 9, 10})},
      // Kind 13 outside the race battles lets the player flee and takes away hidden weapons and healing.
      {13, 9603, 0, false, 0, CommandAlwaysOff({5, 7, 10, 12, 13, 15, 16, 17, 18, 19, 20})},
      {13, 9000, 0, false, 0, CommandAlwaysOff({4, 5, 6, 7, 12, 13, 15, 16, 17, 18, 19, 20})},
      {14, 211400, 0, true, 0,
       CommandAlwaysOff({1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20})},
      {14, 211400, 0, false, 0, CommandAlwaysOff({2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 15, 16, 17, 18, 19, 20})},
      {14, 0, 0, false, 0, CommandAlwaysOff({})},
      {15, 0, 0, false, 0, CommandAlwaysOff({5, 6, 7, 9, 12, 13, 15, 16, 17, 18, 19, 20})},
      {25, 0, 0, false, 0, CommandAlwaysOff({4, 5, 6})},
      {32, 0, 2807, false, 0, CommandAlwaysOff({4, 5, 18, 19})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int{c.warKind} << " battle " << c.battleId << " scene "
                                    << c.scene);
    // The table is made anew from the kind each time: one state serves every case.
    fight->WarKind = c.warKind;
    fight->BattleId = c.battleId;
    fight->CampOne[0].KindFiveRole = c.fiveRole;
    around.scene = c.scene;
    around.locked = c.locked;
    InitCommandTable(*fight);
    EXPECT_EQ(Disabled(), c.off);
  }
}

TEST_F(CommandTableFixture, NamesAndAvailabilityOfTheSpecialCommands) {
  InitCommandTable(*fight);
  EXPECT_EQ(fight->Commands[1].Name.str(), GB("移动(W)"));
  EXPECT_EQ(fight->Commands[34].Name.str(), GB("和平(L)"));
  EXPECT_TRUE(fight->Commands[26].Name.empty());
  SetPeaceCommandName(*fight, 2);
  EXPECT_EQ(fight->Commands[34].Name.str(), GB("全体(L)"));

  fight = std::make_unique<TQM_Fight>();
  fight->WarKind = 15;
  InitCommandTable(*fight);
  EXPECT_EQ(fight->Commands[2].Name.str(), GB("撞击城墙(A)"));
  EXPECT_EQ(fight->Commands[3].Name.str(), GB("放置炸弹(S)"));
  EXPECT_EQ(fight->Commands[4].Name.str(), GB("引爆(T)"));

  // A learnt ultimate art offers command 27; the kill-count scenes offer 28 and 29.
  fight = std::make_unique<TQM_Fight>();
  around.scene = 1751;
  around.learnt = 5512;
  InitCommandTable(*fight);
  EXPECT_EQ(fight->Commands[27].Enabled, 1);
  EXPECT_EQ(fight->Commands[28].Enabled, 1);
  EXPECT_EQ(fight->Commands[29].Enabled, 1);
}

TEST_F(CommandTableFixture, ReinforcementCommandsFollowTheWeaponTables) {
  struct Case {
    uint16_t weapon;
    bool special;            // the grant stands in the special table, else in the plain one
    uint8_t used;            // ReinforceUsed of command 31
    std::vector<bool> want;  // commands 30..33
  };
  const std::vector<Case> cases = {
      {15903, true, 0, {false, true, true, false}},   {15903, false, 0, {false, false, false, false}},
      {11182, false, 0, {false, true, true, false}},  {11182, true, 1, {false, false, true, false}},
      {12000, true, 0, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.weapon << (c.special ? " special" : " plain"));
    around.weapon = c.weapon;
    around.weaponWord = 61;
    const std::vector<TFightSurroundings::WeaponCommandEntry> grant{{60, 1, 4}, {61, 2, 3}};
    around.special = c.special ? grant : std::vector<TFightSurroundings::WeaponCommandEntry>{};
    around.plain = c.special ? std::vector<TFightSurroundings::WeaponCommandEntry>{} : grant;
    fight->ReinforceUsed = {0, c.used, 0, 0};
    for (int32_t k = 1; k <= 4; ++k) EXPECT_EQ(ReinforceCommandAvailable(*fight, k), c.want[k - 1]) << k;
  }
  fight->WarKind = 5;
  fight->CampOne[0].KindFiveRole = 2;
  EXPECT_FALSE(ReinforceCommandAvailable(*fight, 2));
  EXPECT_FALSE(ReinforceCommandAvailable(*fight, 0));
}

TEST(CommandTableFlags, FlagBitSet) {
  struct Case {
    int32_t n;
    uint8_t value;
    bool want;
  };
  const Case cases[] = {{1, 0x01, true},  {8, 0x80, true},  {3, 0x04, true},  {3, 0xFB, false},
                        {0, 0xFF, false}, {9, 0xFF, false}, {-1, 0xFF, false}};
  for (const Case& c : cases) EXPECT_EQ(FlagBitSet(c.n, c.value), c.want) << c.n;
}

// -- the button files

TEST(CommandButtonRecords, ReaderStopsAtTheTableAndAtShortRecords) {
  struct Case {
    size_t records;
    size_t extra;
    bool ok;
    int32_t lastRead;  // the last entry given a position (-1 none)
  };
  const Case cases[] = {{0, 0, true, -1},   {10, 0, true, 9},   {35, 0, true, 34},
                        {36, 0, false, 34}, {40, 0, false, 34}, {3, 5, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.records << "+" << c.extra);
    std::vector<ButtonFixtureRecord> records;
    for (size_t i = 0; i < c.records; ++i)
      records.push_back({static_cast<int32_t>(100 + i), static_cast<int32_t>(-5 - static_cast<int32_t>(i))});
    const std::string bytes = MakeButtonFile(records, c.extra);
    CommandTableEntries commands{};
    EXPECT_EQ(
        ReadButtonRecords(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), commands, false, 0),
        c.ok);
    for (int32_t i = 0; i < kCommandEntries; ++i) {
      const bool read = i <= c.lastRead;
      EXPECT_EQ(commands[i].ButtonX, read ? 100 + i : 0) << i;
      EXPECT_EQ(commands[i].ButtonY, read ? -5 - i : 0) << i;
    }
  }
}

TEST_F(CommandTableFixture, OwnButtonFileIsReadWholeAndKeptAsItIs) {
  const std::string file = MakeFullButtonFile(kCommandOwnId);
  root.Dir().Write(OwnFile(), file);
  root.Dir().Write("FightDat/BtDefine.dat", MakeButtonFile({{1, 1}, {2, 2}}));
  LoadCommandButtons(*fight);
  EXPECT_EQ(fight->Commands[0].ButtonX, kCommandOwnId);
  EXPECT_EQ(fight->Commands[5].ButtonX, 1005);
  EXPECT_EQ(fight->Commands[34].ButtonY, 2034);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(root.Dir().Read(OwnFile()), file);
}

TEST_F(CommandTableFixture, DefaultLayoutOfAnotherOwnerGivesOnlyRecordZeroThenTheDefinition) {
  root.Dir().Write("FightDat/Button.dat", MakeFullButtonFile(5));
  // The definition places 1..3; 22-25 and 30-34 stand at x = 0 and get their places.
  root.Dir().Write("FightDat/BtDefine.dat", MakeButtonFile({{9, 9}, {11, 12}, {21, 22}, {31, 32}}));
  LoadCommandButtons(*fight);
  EXPECT_EQ(fight->Commands[1].ButtonX, 11);
  EXPECT_EQ(fight->Commands[3].ButtonY, 32);
  EXPECT_EQ(fight->Commands[5].ButtonX, 0);  // nothing of Button.dat past its record 0
  EXPECT_EQ(fight->Commands[22].ButtonX, 30);
  EXPECT_EQ(fight->Commands[25].ButtonX, 150);
  EXPECT_EQ(fight->Commands[25].ButtonY, 400);
  EXPECT_EQ(fight->Commands[26].ButtonX, 15);
  EXPECT_EQ(fight->Commands[26].ButtonY, 440);
  EXPECT_EQ(fight->Commands[34].ButtonX, 700);
  EXPECT_EQ(fight->Commands[34].ButtonY, 370);
  EXPECT_EQ(fight->Commands[31].ButtonX, 94);
  EXPECT_EQ(fight->Commands[33].ButtonY, 15);
  EXPECT_TRUE(boxes.empty());
  // The first battle writes the character's own file: 35 records, marked with the own id.
  const std::string written = root.Dir().Read(OwnFile());
  ASSERT_EQ(written.size(), 35u * 8);
  CommandTableEntries again{};
  ASSERT_TRUE(ReadButtonRecords(reinterpret_cast<const uint8_t*>(written.data()), written.size(), again, true,
                                kCommandOwnId));
  EXPECT_EQ(again[1].ButtonX, 11);
  EXPECT_EQ(again[34].ButtonX, 700);
}

TEST_F(CommandTableFixture, DefinitionWithWrongRecordCountShowsItsErrorAndKeepsWhatItRead) {
  std::vector<ButtonFixtureRecord> records;
  // Commands 22-26 and 30-34 at x = 0, which a good file would have placed.
  for (int32_t i = 0; i < 36; ++i) {
    const bool unplaced = (i >= 22 && i <= 26) || (i >= 30 && i <= 34);
    records.push_back({unplaced ? 0 : 500 + i, 7});
  }
  root.Dir().Write("FightDat/BtDefine.dat", MakeButtonFile(records));
  LoadCommandButtons(*fight);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "BtDefine.dat Error");
  EXPECT_EQ(fight->Commands[21].ButtonX, 521);
  for (int32_t i : {22, 25, 26, 30, 33, 34}) EXPECT_EQ(fight->Commands[i].ButtonX, 0) << i;
}

TEST_F(CommandTableFixture, ShortOwnFileOfTheOwnerIsReadAsFarAsItGoes) {
  root.Dir().Write(OwnFile(), MakeButtonFile({{kCommandOwnId, 0}, {40, 41}, {50, 51}}, 4));
  LoadCommandButtons(*fight);
  EXPECT_EQ(fight->Commands[1].ButtonX, 40);
  EXPECT_EQ(fight->Commands[2].ButtonY, 51);
  EXPECT_EQ(fight->Commands[26].ButtonX, 0);  // the cut record failed: no placements
  EXPECT_TRUE(boxes.empty());
}

TEST_F(CommandTableFixture, ButtonFileNameIsMadeOfTheNumberAlone) {
  EXPECT_EQ(CommandButtonFileName(123), "prlfile\\Btn123.prl");
  EXPECT_EQ(CommandButtonFileName(-4), "prlfile\\Btn-4.prl");
}

// -- option lists

TEST_F(CommandTableFixture, OptionListsFromEquippedArtsAndTheWeaponInHand) {
  around.equipped = {1001, 1002, 0, 0, 0, 2001, 3001, 4001, 5001, 6001, 7001, 1001, 9001, 9002, 8001};
  RefreshCommandList(*fight);
  // Bare hands: slots 0 and 1 need a weapon class, slot 11 fits.
  EXPECT_EQ(OptionValues(3), (std::vector<int32_t>{1001}));
  EXPECT_EQ(fight->Commands[3].Options[1].Level, 2);
  EXPECT_EQ(OptionValues(19), (std::vector<int32_t>{3001}));
  EXPECT_EQ(OptionValues(18), (std::vector<int32_t>{4001}));
  EXPECT_EQ(OptionValues(5), (std::vector<int32_t>{5001}));
  EXPECT_EQ(OptionValues(6), (std::vector<int32_t>{6001}));
  EXPECT_EQ(OptionValues(16), (std::vector<int32_t>{7001}));
  EXPECT_EQ(OptionValues(4), (std::vector<int32_t>{8001}));
  // Command 17 shows its seven inner-art rows whatever it listed; command 21 its ten hires.
  EXPECT_EQ(fight->Commands[17].OptionCount, 7);
  EXPECT_EQ(fight->Commands[17].Options[1].Value, 2001);
  EXPECT_EQ(fight->Commands[21].OptionCount, 10);
  EXPECT_EQ(fight->CommandsChanged, 1);

  // The special weapon 15902 takes the art of slot 0: the art it shares with slot 11 is listed once.
  around.weapon = 15902;
  RefreshCommandList(*fight);
  EXPECT_EQ(OptionValues(3), (std::vector<int32_t>{1001}));
  around.equipped = {1003, 0, 0, 0, 0, 0, 3001, 0, 0, 0, 0, 0, 0, 0, 0};
  RefreshCommandList(*fight);
  EXPECT_EQ(OptionValues(3), (std::vector<int32_t>{1003}));
  EXPECT_EQ(fight->Commands[17].OptionCount, 0);
}

TEST_F(CommandTableFixture, UltimateArtsGoToTheirOwnCommandWhenTheyFitTheWeapon) {
  struct Case {
    uint16_t weapon;
    int32_t art;
    int32_t slot;
    std::vector<int32_t> ultimate;  // command 27
    std::vector<int32_t> special;   // command 3
  };
  const std::vector<Case> cases = {
      {0, 5500, 0, {5500}, {}},       // needs no weapon, taken from a slot that needs one
      {15902, 5507, 1, {5507}, {}},   // a class-11 art with the special weapon of class 11
      {0, 5507, 11, {}, {5507}},      // does not fit bare hands: stays in its slot's list
      {0, 5506, 11, {}, {5506}},      // fits nothing
      {15901, 5500, 11, {5500}, {}},  // 15901 counts as bare hands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.weapon << "/" << c.art);
    around.weapon = c.weapon;
    around.equipped = {};
    around.equipped[static_cast<size_t>(c.slot)] = c.art;
    RefreshCommandList(*fight);
    EXPECT_EQ(OptionValues(27), c.ultimate);
    EXPECT_EQ(OptionValues(3), c.special);
  }
}

TEST_F(CommandTableFixture, RoleBattlesPutTheRoleArtIntoTheLastOption) {
  around.equipped[0] = 0;
  around.equipped[8] = 5001;
  fight->WarKind = 11;
  fight->CampOne[0].RoleNo = 13;
  RefreshCommandList(*fight);
  EXPECT_EQ(fight->Commands[5].OptionCount, 1);
  EXPECT_EQ(fight->Commands[5].Options[1].Value, 3873);
  EXPECT_EQ(fight->Commands[5].Options[1].Level, 100);
  EXPECT_EQ(fight->Commands[2].Options[0].Value, 3873);  // no options: slot 0

  fight->WarKind = 13;
  fight->CampOne[0].RoleNo = 10;
  RefreshCommandList(*fight);
  EXPECT_EQ(fight->Commands[2].Options[0].Value, 2107);
  // A role outside its table leaves the lists as the arts made them.
  fight->CampOne[0].RoleNo = 99;
  fight->Commands[2].Options[0].Value = 0;
  RefreshCommandList(*fight);
  EXPECT_EQ(fight->Commands[2].Options[0].Value, 0);
  EXPECT_EQ(fight->Commands[5].Options[1].Value, 5001);
}

// -- hit tests

TEST_F(CommandTableFixture, ButtonAndOptionRowHits) {
  InitCommandTable(*fight);
  fight->Commands[1].ButtonX = 100;
  fight->Commands[1].ButtonY = 200;  // centre (124, 224)
  fight->Commands[26].ButtonX = 10;
  fight->Commands[26].ButtonY = 10;
  struct Case {
    int32_t x, y;
    int32_t want;
  };
  // 24 pixels from the centre is outside; the strip of 26 is open at its edges.
  const Case cases[] = {{124, 224, 1}, {147, 224, 1}, {148, 224, 0}, {124, 200, 0}, {140, 240, 1}};
  for (const Case& c : cases) {
    fight->MouseX = c.x;
    fight->MouseY = c.y;
    EXPECT_EQ(CommandButtonAt(*fight), c.want) << c.x << "," << c.y;
  }
  fight->MouseX = 311;
  fight->MouseY = 35;
  EXPECT_TRUE(CommandButtonHit(*fight, 26));
  EXPECT_EQ(CommandButtonAt(*fight), 0);  // command 26 is not offered
  fight->MouseX = 312;
  EXPECT_FALSE(CommandButtonHit(*fight, 26));
  fight->MouseX = 11;
  fight->MouseY = 36;
  EXPECT_FALSE(CommandButtonHit(*fight, 26));
  fight->Commands[1].Enabled = 0;
  fight->MouseX = 124;
  fight->MouseY = 224;
  EXPECT_EQ(CommandButtonAt(*fight), 0);

  fight->Selection[1] = 1;
  fight->Commands[1].OptionCount = 3;
  fight->OptionListDX = 10;
  fight->OptionListDY = -5;
  // Rows start at (125, 210) and are 20 high, 135 wide.
  const Case rows[] = {{126, 211, 1}, {126, 231, 2}, {259, 249, 2}, {126, 250, 0},
                       {126, 251, 3}, {126, 271, 0}, {125, 215, 0}, {260, 215, 0}};
  for (const Case& c : rows) {
    fight->MouseX = c.x;
    fight->MouseY = c.y;
    EXPECT_EQ(CommandOptionAt(*fight), c.want) << c.x << "," << c.y;
  }
  fight->Selection[1] = 0;
  EXPECT_EQ(CommandOptionAt(*fight), 0);
}

// -- end of turn

TEST_F(CommandTableFixture, EndOwnTurnArmsTheRepeatAndEmptiesTheGauge) {
  around.autoRepeat = true;
  Human& own = fight->CampOne[0];
  own.ActionGauge = 80;
  fight->Selection = {0, 5, 2, 9, 0, 0};
  fight->CurrentOption = 3;
  EndOwnTurn(*fight, true);
  EXPECT_EQ(fight->RepeatCommand, 5);
  EXPECT_EQ(fight->RepeatOption, 3);
  EXPECT_EQ(fight->RepeatValue, 9);
  EXPECT_EQ(fight->RepeatArmed, 1);
  EXPECT_EQ(own.ActionGauge, 0);
  EXPECT_EQ(fight->CurrentCommand(), 0);

  // Escape is not repeated; a blocked repeat is not armed; without acting the gauge stays.
  fight->RepeatArmed = 0;
  fight->Selection[1] = 10;
  EndOwnTurn(*fight, true);
  EXPECT_EQ(fight->RepeatArmed, 0);
  fight->RepeatBlocked = 1;
  fight->Selection[1] = 2;
  EndOwnTurn(*fight, true);
  EXPECT_EQ(fight->RepeatCommand, 2);
  EXPECT_EQ(fight->RepeatArmed, 0);
  own.ActionGauge = 50;
  fight->Selection[1] = 4;
  EndOwnTurn(*fight, false);
  EXPECT_EQ(own.ActionGauge, 50);
  EXPECT_EQ(fight->CurrentCommand(), 0);
}

TEST_F(CommandTableFixture, LoadedFirearmKeepsTheTurnOfItsSpecialAttack) {
  Human& own = fight->CampOne[0];
  own.Id = kCommandOwnId;
  own.WeaponId = 14905;
  fight->ReplaceExtraClockA(0)->Flag = 1;
  own.ActionGauge = 60;
  fight->Selection[1] = 3;
  EndOwnTurn(*fight, true);
  EXPECT_EQ(own.ActionGauge, 60);
  EXPECT_EQ(fight->CurrentCommand(), 3);
  fight->Selection[1] = 2;
  EndOwnTurn(*fight, true);
  EXPECT_EQ(own.ActionGauge, 0);
}

TEST_F(CommandTableFixture, QuickCommandsClearThePendingItemAndChooseTheirCommand) {
  Human& own = fight->CampOne[0];
  own.PendingItemId = 58027;
  own.PendingItemBatch = 2;
  fight->QuickItemId = 58027;
  fight->QuickUltimatePending = 1;
  RefreshCommandList(*fight);
  EXPECT_EQ(fight->QuickUltimatePending, 0);
  EXPECT_EQ(fight->CurrentCommand(), 27);
  EXPECT_EQ(fight->LastCommand, 27);
  EXPECT_EQ(fight->CurrentOption, 1);
  EXPECT_EQ(own.PendingItemId, 0);
  EXPECT_EQ(own.PendingItemBatch, 0);
  EXPECT_EQ(fight->QuickItemId, 0);
  // The command is chosen; carrying it out then checks it like a click (without an art it is refused).
  QuickSpecialAttack(*fight);
  EXPECT_EQ(fight->LastCommand, 3);
}

}  // namespace
