// Battle arrays: the patterns turned by the holder's facing, laying them on cells, counting the
// members that stand in them, taking them down, the array art, and raising arrays and formations.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_arrays.h"
#include "battle/battle_fields.h"
#include "battle/battle_ranges.h"
#include "battle/battle_sender.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "support/catalogue_test.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

using ArrayCells = std::set<std::pair<int32_t, int32_t>>;  // (row, column)

class ArrayTestSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnRoleWord(int32_t index) override { return words.count(index) ? words[index] : 0; }
  std::optional<uint16_t> ScenePersonWeapon(int32_t personId) override {
    auto it = weapons.find(personId);
    return it == weapons.end() ? std::nullopt : std::optional<uint16_t>(it->second);
  }
  uint16_t OwnWeapon() override { return ownWeapon; }
  int32_t OwnSkillLevelOf(int32_t art) override { return art + 7; }

  std::map<int32_t, int32_t> words;
  std::map<int32_t, uint16_t> weapons;
  uint16_t ownWeapon = 0;
};

// Weapons whose class is fixed without an item table: 15901 bare hands (class 0), 15902 class 11.
constexpr uint16_t kArrayBareHands = 15901;
constexpr uint16_t kArraySword = 15902;

class BattleArrayMembersTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    fight_ = std::make_unique<TQM_Fight>();
    fight_->GridSize = 20;
    for (int32_t y = 0; y <= 20; ++y)
      for (int32_t x = 0; x <= 20; ++x) fight_->OccupancyAt(y, x).InField = 1;
  }
  void TearDown() override {
    fight_.reset();
    CatalogueTest::TearDown();
  }

  Human& Person(int32_t slot, uint8_t y, uint8_t x, uint8_t side = 1) {
    Human& h = fight_->CampOne[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Id = 500 + slot;
    h.CellY = y;
    h.CellX = x;
    h.Side = side;
    RecountCamps(*fight_);
    return h;
  }

  ArrayCells PatternCells(int32_t holder) const {
    ArrayCells cells;
    for (int32_t y = 0; y <= 20; ++y)
      for (int32_t x = 0; x <= 20; ++x)
        if (ArrayPatternAt(*fight_, y, x, holder)) cells.insert({y, x});
    return cells;
  }
  ArrayCells MarkedCells() const {
    ArrayCells cells;
    for (int32_t y = 0; y <= 20; ++y)
      for (int32_t x = 0; x <= 20; ++x)
        if (fight_->CellAt(y, x).ArrayCell) cells.insert({y, x});
    return cells;
  }

  // Array 111301 raised by the own fighter at (10, 10) facing 6, and persons 1.. of side 1 that know
  // it (slot 11, bare hands) standing on `cells`.
  void RaiseArrayWithMembers(const std::vector<std::pair<uint8_t, uint8_t>>& cells) {
    Human& own = Person(0, 10, 10);
    own.Facing = 6;
    own.ArrayId = 111301;
    around_.words = {{41, 1113}, {42, 1113}};
    around_.ownWeapon = kArrayBareHands;
    around_.weapons[own.Id] = kArrayBareHands;
    ShowRange(*fight_, 4, 0);
    int32_t slot = 1;
    for (auto [y, x] : cells) {
      Human& h = Person(slot++, y, x);
      h.OwnArrayArt = 111301;
      h.ArraySlots[11] = 1113;
      around_.weapons[h.Id] = kArrayBareHands;
    }
  }

  ArrayTestSurroundings around_;
  ScopedGlobal<TFightSurroundings> scopedAround_{FightSurroundings, &around_};
  std::unique_ptr<TQM_Fight> fight_;
};

// The six other cells of array 111301 at (10, 10) facing 6.
const std::vector<std::pair<uint8_t, uint8_t>> kArraySixCells = {{10, 8},  {10, 12}, {11, 9},
                                                                 {11, 11}, {12, 8},  {12, 12}};

TEST_F(BattleArrayMembersTest, PatternsTurnWithTheHoldersFacing) {
  struct Case {
    int32_t arrayId;
    uint8_t facing;
    ArrayCells cells;
  };
  const Case cases[] = {
      {101901, 0, {{9, 9}, {11, 9}, {10, 10}}},
      {101901, 6, {{9, 9}, {9, 11}, {10, 10}}},
      {101901, 3, {{11, 9}, {11, 11}, {10, 10}}},
      {101901, 4, {{9, 11}, {11, 11}, {10, 10}}},
      {101901, 8, {}},
      // Two rows and two columns away is inside the window; the far corners of the pattern count.
      {111301, 6, {{10, 8}, {10, 10}, {10, 12}, {11, 9}, {11, 11}, {12, 8}, {12, 12}}},
      {123456, 6, {}},
  };
  for (const Case& c : cases) {
    Human& holder = Person(3, 10, 10);
    holder.ArrayId = c.arrayId;
    holder.Facing = c.facing;
    EXPECT_EQ(PatternCells(3), c.cells) << c.arrayId << " facing " << int(c.facing);
  }
}

TEST_F(BattleArrayMembersTest, LayingAnArrayFillsItsCellsAndNotesWhatDoesNotFit) {
  Human& own = Person(0, 10, 10);
  own.ArrayId = 101901;
  fight_->CellAt(11, 9).ArrayCell = 1;  // already taken
  fight_->CellAt(11, 9).ArraySide = 2;
  ShowRange(*fight_, 4, 0);
  EXPECT_EQ(MarkedCells(), (ArrayCells{{9, 9}, {10, 10}, {11, 9}}));
  const BattleCell& cell = fight_->CellAt(9, 9);
  EXPECT_EQ(cell.CellArrayId, 101901);
  EXPECT_EQ(cell.ArraySide, 1);
  EXPECT_EQ(cell.ArrayMemberCount, 3);
  EXPECT_EQ(cell.ArrayArtGroup, 10);
  EXPECT_EQ(cell.ArraySlotA, 3);
  EXPECT_EQ(cell.ArraySlotB, 3);
  EXPECT_EQ(fight_->CellAt(11, 9).ArraySide, 2);  // left as it was
  EXPECT_EQ(fight_->FormationActive, 1);
  EXPECT_EQ(fight_->FormationShort, 1);

  // Turned, the array meets cells already laid and a blocked wall cell: both refuse.
  fight_->FormationShort = 0;
  fight_->CellAt(9, 11).MoveCost = 99;
  fight_->CellAt(9, 11).TerrainType = 3;
  own.Facing = 6;
  ShowRange(*fight_, 4, 0);
  EXPECT_EQ(MarkedCells(), (ArrayCells{{9, 9}, {10, 10}, {11, 9}}));
  EXPECT_EQ(fight_->FormationShort, 1);
  // Another side's holder leaves this side's cells alone.
  Human& other = Person(1, 10, 10, 2);
  ShowRange(*fight_, 4, 1);
  EXPECT_TRUE(MarkedCells().count({9, 9}));
  other.InUse = 0;
}

TEST_F(BattleArrayMembersTest, AnArrayIsCompleteWhenItsSideHasExactlyItsMembers) {
  RaiseArrayWithMembers({kArraySixCells.begin(), kArraySixCells.end() - 1});
  RecountArray(*fight_);
  EXPECT_EQ(fight_->CampOne[0].OwnArrayArt, 111301);
  EXPECT_EQ(fight_->CampOne[0].ArrayMembers, 6);
  for (int32_t i = 0; i <= 5; ++i) EXPECT_EQ(fight_->CampOne[static_cast<size_t>(i)].InArray, 0) << i;
  EXPECT_EQ(SentHex(), "");

  // The seventh arrives: all seven stand in array, and the own fighter names its members.
  Human& seventh = Person(6, 12, 12);
  seventh.OwnArrayArt = 111301;
  seventh.ArraySlots[11] = 1113;
  around_.weapons[seventh.Id] = kArrayBareHands;
  RecountArray(*fight_);
  for (int32_t i = 0; i <= 6; ++i) EXPECT_EQ(fight_->CampOne[static_cast<size_t>(i)].InArray, 1) << i;
  std::string members;
  for (int32_t i = 1; i <= 6; ++i) members += BattleIntToBytes(500 + i);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("E8 01") + BattleByteToBytes(BattleCheckValue(232, {1})) + members));

  // The wrong weapon in hand does not count; the array breaks and the own fighter says so.
  around_.weapons[seventh.Id] = kArraySword;
  RecountArray(*fight_);
  EXPECT_EQ(fight_->CampOne[0].InArray, 0);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("E8 00") + BattleByteToBytes(BattleCheckValue(232, {0}))));
}

TEST_F(BattleArrayMembersTest, TwoPersonsOnOneCellStopTheCount) {
  RaiseArrayWithMembers(kArraySixCells);
  // Person 3 steps onto person 4's cell: persons 3 and after are not counted (0, 1, 2 are).
  fight_->CampOne[3].CellY = 11;
  fight_->CampOne[3].CellX = 11;
  RecountArray(*fight_);
  EXPECT_EQ(fight_->CampOne[0].ArrayMembers, 3);
  EXPECT_EQ(fight_->CampOne[0].InArray, 0);
}

TEST_F(BattleArrayMembersTest, ClearingAnArrayTakesItsCellsAndMembersBack) {
  RaiseArrayWithMembers(kArraySixCells);
  RecountArray(*fight_);
  ASSERT_EQ(fight_->CampOne[4].InArray, 1);
  Sent();
  ClearArray(*fight_, 0);
  EXPECT_TRUE(MarkedCells().empty());
  for (int32_t i = 0; i <= 6; ++i) {
    const Human& h = fight_->CampOne[static_cast<size_t>(i)];
    EXPECT_EQ(h.InArray, 0) << i;
    EXPECT_EQ(h.OwnArrayArt, 0) << i;
  }
  EXPECT_EQ(fight_->CampOne[0].ArrayId, 0);
  EXPECT_EQ(fight_->FormationActive, 0);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("E8 00") + BattleByteToBytes(BattleCheckValue(232, {0}))));
}

TEST_F(BattleArrayMembersTest, TheArrayArtReplacesAnArtOfItsGroup) {
  Human& own = Person(0, 10, 10);
  fight_->CellAt(10, 10).CellArrayId = 230601;
  struct Case {
    uint8_t inArray;
    int32_t art;
    int32_t artId;
  };
  const Case cases[] = {{1, 2301, 230601}, {1, 3800, 230601}, {1, 1200, 120001}, {0, 2301, 0}};
  for (const Case& c : cases) {
    own.InArray = c.inArray;
    own.ArtId = 0;
    ApplyArrayArt(*fight_, c.art);
    EXPECT_EQ(own.ArtId, c.artId) << c.art;
    if (c.inArray) {
      EXPECT_EQ(own.ArtLevel, c.artId / 100 + 7) << c.art;
    }
  }
}

TEST_F(BattleArrayMembersTest, RaisingArraysAndFormationsSendsTheirRequests) {
  auto formationRequest = [](int32_t value) {
    return ToHex(HexBytes("EC") + BattleIntToBytes(value) +
                 BattleByteToBytes(BattleCheckValue(236, {static_cast<uint32_t>(value)})) + HexBytes("01"));
  };
  auto arrayReport = [](int32_t arrayId) {
    return ToHex(HexBytes("EC") + BattleIntToBytes(arrayId) +
                 BattleByteToBytes(BattleCheckValue(236, {static_cast<uint32_t>(arrayId)})));
  };
  Human& own = Person(0, 10, 10);
  own.Id = 0x0A0B0C0D;
  own.Facing = 2;
  TableStructure& command = fight_->Commands[16];
  command.OptionCount = 2;

  // The formation already held is only taken back.
  command.Options[2].Value = 4128;
  own.FormationArt = 412801;
  DeployArray(*fight_);
  EXPECT_EQ(SentHex(), formationRequest(0));
  // Another formation is replaced.
  own.FormationArt = 412701;
  DeployArray(*fight_);
  EXPECT_EQ(SentHex(), formationRequest(0) + " | " + formationRequest(412801));

  // A battle array: the formation goes, the facing is reported, an old array is dropped first.
  command.Options[2].Value = 1019;
  own.ArrayId = 111301;
  DeployArray(*fight_);
  EXPECT_EQ(SentHex(),
            formationRequest(0) + " | E7 0D 0C 0B 0A 02 | " + arrayReport(0) + " | " + arrayReport(101901));
  EXPECT_EQ(own.ArrayId, 101901);

  // Starting a move leaves the array.
  LeaveArray(*fight_);
  EXPECT_EQ(own.ArrayId, 0);
  EXPECT_EQ(SentHex(), arrayReport(0));
  LeaveArray(*fight_);
  EXPECT_EQ(SentHex(), "");
}

}  // namespace
