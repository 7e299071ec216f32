// The battle screen's draw order: the steps of the battle screen's drawing between the director's own,
// the scene's overlay layer by kind and the Ctrl key, the flashing ground objects of headquarters battles
// with their cell marks, and the fog drawn last only with its flag and its picture.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "services/housing_services.h"
#include "support/battle_test_director.h"
#include "support/null_housing_services.h"
#include "support/scoped_global.h"

namespace {

// What the headquarters drawer was asked to draw and set, as lines of one journal.
class JournalHousing : public TNullHousingServices {
 public:
  explicit JournalHousing(std::vector<std::string>& journal) : journal_(journal) {}
  void DrawHeadquartersPiece(int32_t index, int32_t viewX, int32_t viewY, uint8_t /*state*/) override {
    journal_.push_back(Format("piece %d at %d,%d", index, viewX, viewY));
  }
  void DrawHeadquartersCellMark(int32_t object, int32_t column, int32_t row, int32_t /*viewX*/,
                                int32_t /*viewY*/) override {
    journal_.push_back(Format("mark %d %d,%d", object, column, row));
  }
  void SetDrawerPhase(uint8_t phase) override { phases.push_back(phase); }
  void SetPieceState(int32_t index, uint8_t state) override { states.emplace_back(index, state); }
  std::vector<uint8_t> phases;
  std::vector<std::pair<int32_t, uint8_t>> states;

 private:
  std::vector<std::string>& journal_;
};

class JournalFog : public TBattleScreenCover {
 public:
  explicit JournalFog(std::vector<std::string>& journal) : journal_(journal) {}
  void Draw(int32_t scrollX, int32_t scrollY) override {
    journal_.push_back(Format("fog %d,%d", scrollX, scrollY));
  }

 private:
  std::vector<std::string>& journal_;
};

class BattleScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director->BattleKind = 5;
    director->ResetForBattle();
    fight = director->Fight();
    fight->WarKind = 5;
    fight->GridSize = 60;
    fight->ViewX = -30;
    fight->ViewY = -10;
  }
  // Ground object i, hit (hit state 2, flash counter 0), covering the 2 x 2 cells up to (column, row).
  void HitObject(int32_t i, uint16_t column, uint16_t row, int32_t life) {
    GroundObject& o = fight->GroundObjects[static_cast<size_t>(i)];
    o = {.InUse = 1, .AnchorRow = row, .AnchorColumn = column, .HitLevel = life, .Rows = 2, .Columns = 2};
    o.Busy = 2;
    fight->GroundObjectCount = std::max(fight->GroundObjectCount, i + 1);
  }

  std::vector<std::string> journal;
  JournalHousing housing{journal};
  ScopedGlobal<THousingServices> housingSlot{HousingServices, &housing};
  // The program's steps come back after the test.
  struct SavedSteps {
    TBattleScreenSteps saved = std::exchange(BattleScreenSteps, {});
    ~SavedSteps() { BattleScreenSteps = std::move(saved); }
  } savedSteps;
  ScopedBattleDirector director;
  TQM_Fight* fight = nullptr;
};

TEST_F(BattleScreenTest, TheStepsRunInTheirOrderWithTheGroundObjectsAfterTheCombatantsAndTheFogLast) {
  TBattleScreenSteps& s = BattleScreenSteps;
  const std::vector<std::pair<TBattleScreenStep*, std::string>> named = {
      {&s.SideBanner, "banner"},
      {&s.CellLayer, "cells"},
      {&s.CellMarks, "cell marks"},
      {&s.CellItems, "items"},
      {&s.BuildDrawList, "list"},
      {&s.CellFigures, "figures"},
      {&s.AreaEffects, "areas"},
      {&s.SortedScene, "sorted"},
      {&s.SpecialCells, "special"},
      {&s.CombatantOverlay, "combatants"},
      {&s.CreatureEffectsAtMark, "creatures"},
      {&s.PointerCell, "pointer"},
      {&s.StatusOverlay, "status"},
      {&s.SceneEffects, "effects"}};
  for (const auto& [step, name] : named)
    *step = [this, name = name](TQM_Fight& f) {
      EXPECT_EQ(&f, fight);
      journal.push_back(name);
    };
  HitObject(0, 10, 12, 35);
  director->FogPicture = std::make_unique<JournalFog>(journal);
  director->FogFlag = 1;
  director->DrawBattleScreen();
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "banner",           "cells",       "cell marks",  "items",        "list",
                         "figures",          "areas",       "sorted",      "special",      "combatants",
                         "piece 0 at 30,10", "mark 0 9,11", "mark 0 9,12", "mark 0 10,11", "mark 0 10,12",
                         "creatures",        "pointer",     "status",      "effects",      "fog -30,-10"}));

  // An empty step is skipped; without its flag, or without its picture, there is no fog.
  s = {};
  for (const bool flag : {false, true}) {
    journal.clear();
    director->FogFlag = flag ? 1 : 0;
    if (flag) director->FogPicture.reset();
    director->DrawBattleScreen();
    EXPECT_EQ(journal, (std::vector<std::string>{"piece 0 at 30,10", "mark 0 9,11", "mark 0 9,12",
                                                 "mark 0 10,11", "mark 0 10,12"}));
  }
  // Leaving the battle frees the fog.
  director->FogPicture = std::make_unique<JournalFog>(journal);
  director->DropBattleState();
  EXPECT_EQ(director->FogPicture, nullptr);
}

TEST_F(BattleScreenTest, AHitObjectFlashesTwentyOneFramesThenOneWithoutLifeIsDestroyed) {
  HitObject(0, 10, 12, 0);
  HitObject(1, 20, 22, 5);
  HitObject(2, 30, 32, 0);
  fight->GroundObjects[2].State = 2;  // destroyed already: no flash
  for (int frame = 1; frame <= 20; ++frame) director->DrawGroundObjects();
  EXPECT_EQ(fight->GroundObjects[0].Busy, 2);
  EXPECT_EQ(fight->GroundObjects[0].State, 0);
  EXPECT_TRUE(housing.states.empty());
  director->DrawGroundObjects();
  // The drawer's flash value follows each object's counter.
  ASSERT_EQ(housing.phases.size(), 42u);
  EXPECT_EQ(housing.phases[0], 1);
  EXPECT_EQ(housing.phases.back(), 21);
  for (int32_t i : {0, 1}) EXPECT_EQ(fight->GroundObjects[static_cast<size_t>(i)].Busy, 0) << i;
  EXPECT_EQ(fight->GroundObjects[0].State, 2);
  EXPECT_EQ(fight->GroundObjects[1].State, 0);
  EXPECT_EQ(housing.states, (std::vector<std::pair<int32_t, uint8_t>>{{0, 2}}));
  // Stopped, they are drawn no more.
  journal.clear();
  director->DrawGroundObjects();
  EXPECT_TRUE(journal.empty());

  // Only kinds 5 and 15 flash.
  HitObject(0, 10, 12, 0);
  for (const uint8_t kind : {11, 15}) {
    fight->WarKind = kind;
    journal.clear();
    director->DrawGroundObjects();
    EXPECT_EQ(journal.empty(), kind != 15) << int{kind};
  }
}

TEST_F(BattleScreenTest, CellMarksStayWithinThreeCellsOfTheObjectAndOnTheGrid) {
  // Covering 5 x 5 cells up to (2, 62): only columns 0..2 of the grid and rows 59..60 (three around and
  // not past the grid's last index) are marked.
  HitObject(0, 2, 62, 35);
  fight->GroundObjects[0].Rows = 5;
  fight->GroundObjects[0].Columns = 5;
  director->DrawObjectCells(0);
  std::vector<std::string> expected;
  for (int32_t column = 0; column <= 2; ++column)
    for (int32_t row = 59; row <= 60; ++row) expected.push_back(Format("mark 0 %d,%d", column, row));
  EXPECT_EQ(journal, expected);
  journal.clear();
  director->DrawObjectCells(1501);
  director->DrawObjectCells(-1);
  EXPECT_TRUE(journal.empty());
}

TEST(BattleOverlayLayerTest, TheTopLayersHideInFourKindsAndFromAGameMasterHoldingCtrl) {
  struct Case {
    uint8_t kind;
    uint8_t showDetails;
    int32_t personNo;
    bool drawn;
  };
  const Case cases[] = {
      {1, 0, 100, true},    {5, 0, 1000, false}, {11, 0, 1000, false}, {13, 0, 1000, false},
      {15, 0, 1000, false}, {12, 0, 1000, true}, {1, 1, 100, false},   {1, 1, 90, false},
      {1, 1, 400, false},   {1, 1, 89, true},    {1, 1, 401, true},    {1, 1, 1000, true},
  };
  BattleTestDirector battle;
  TQM_Fight& fight = battle.Fight();
  for (const Case& c : cases) {
    fight.WarKind = c.kind;
    fight.ShowDetails = c.showDetails;
    fight.CampOne[0].Number = c.personNo;
    EXPECT_EQ(OverlayLayerDrawn(fight), c.drawn)
        << int{c.kind} << " " << int{c.showDetails} << " " << c.personNo;
  }
}

}  // namespace
