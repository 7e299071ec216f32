// The battlefield's draw order: the foot-line order of scenery and combatants (ties keep list order),
// the list's bounds against outside counts and indexes, the marker animation's frames, the tile marks
// of kinds 4 and 9 and the items lying on cells.
#include "battle/presentation/draw_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/battle_director.h"
#include "battle/battlefield_objects.h"
#include "battle/fight_state.h"
#include "battle/presentation/battle_pictures.h"
#include "battle/presentation/my_image.h"
#include "common/format.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "scene/scene_map.h"
#include "services/housing_services.h"
#include "support/battle_sheet_writer.h"
#include "support/battle_test_director.h"
#include "support/item_table_fixture.h"
#include "support/null_housing_services.h"
#include "support/pictures.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

constexpr uint16_t kOrderGround = 0x0842, kOrderTree = 0x2222, kOrderBanner = 0x3333, kOrderObjects = 0x4000,
                   kOrderWreck = 0x5555, kOrderBar = 0x6666;

class OrderHousingJournal : public TNullHousingServices {
 public:
  void DrawHeadquartersPiece(int32_t index, int32_t, int32_t, uint8_t state) override {
    pieces.push_back(index);
    states.push_back(state);
  }
  std::vector<int32_t> pieces;
  std::vector<uint8_t> states;
};

class DrawOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sheets_.Fill(kOrderGround);
    director_->BattleKind = 4;
    director_->ResetForBattle();
    fight_ = director_->Fight();
    fight_->GridSize = 10;
  }

  // Cell (row, column) in the field at screen point (x, y) with no scroll.
  BattleCell& FieldCell(int32_t row, int32_t column, int32_t x, int32_t y) {
    fight_->OccupancyAt(row, column).InField = 1;
    BattleCell& cell = fight_->CellAt(row, column);
    cell.BaseX = x;
    cell.BaseY = y;
    return cell;
  }
  // Combatant i of camp one standing with its screen point at (x, y).
  void Combatant(int32_t i, int32_t x, int32_t y) {
    Human& h = fight_->CampOne[static_cast<size_t>(i)];
    h.InUse = 1;
    h.ScreenX = x;
    h.ScreenY = y;
    fight_->CampOneCount = static_cast<uint8_t>(std::max<int32_t>(fight_->CampOneCount, i + 1));
    CollectFighters(*fight_);
  }
  ::testing::AssertionResult PixelIs(int32_t x, int32_t y, uint16_t colour, const char* bmp) {
    return ::PixelIs(sheets_.canvas, x, y, colour, bmp);
  }

  BattleSheetCanvas sheets_{{{"T010", 353, 366, kOrderTree},
                             {"B10200", 407, 728, kOrderBanner},
                             {"Obj0", 1000, 150, kOrderObjects, 50, 150},
                             {"t00923", 960, 190, kOrderWreck},
                             {"Bar1", 60, 20, kOrderBar}}};
  ScopedBattleDirector director_;
  TQM_Fight* fight_ = nullptr;
};

TEST_F(DrawOrderTest, SceneryAndCombatantsAreDrawnByFootLineWithTiesInListOrder) {
  fight_->WarKind = 4;
  fight_->FieldVariant = 0;
  // Two trees whose foot lines (y + 16) are 216; combatant 0's foot line (ScreenY + 100) is 216 too,
  // combatant 1 stands further up and combatant 2 further down.
  FieldCell(2, 3, 300, 200).TerrainType = 2;
  FieldCell(5, 1, 700, 200).TerrainType = 2;
  FieldCell(6, 6, 500, 400).TerrainType = 1;  // flat: no scenery
  Combatant(0, 300, 116);
  Combatant(1, 200, 50);
  Combatant(2, 400, 300);
  fight_->DrawList[5] = {0, 0, 7};  // left from an earlier frame, beyond the entries the ground counted
  director_->BuildDrawList();
  EXPECT_EQ(fight_->SceneryCount, 2);
  // Positions: trees 0 and 1, then combatants 0..2 at 2..4; position 5 is the empty spare.
  EXPECT_EQ(fight_->DrawList[0].Key, 1000);
  EXPECT_EQ(fight_->DrawList[3].Key, 1);
  EXPECT_EQ(fight_->DrawList[5].Key, -1);
  EXPECT_EQ(SortedDrawPositions(*fight_, fight_->SceneryCount), (std::vector<int32_t>{3, 0, 1, 2, 4}));

  // The tree of position 0 stands at its foot line: "T010" from (x - 133, y - 331).
  director_->DrawSortedScene();
  EXPECT_TRUE(PixelIs(300 - 133, 200 - 331 + 366 - 1, kOrderTree, "draw_order_tree"));
  EXPECT_TRUE(PixelIs(300 - 134, 200 - 331 + 366 - 1, kOrderGround, "draw_order_tree"));
  // A game master holding Ctrl sees no scenery.
  sheets_.Fill(kOrderGround);
  fight_->ShowDetails = 1;
  fight_->CampOne[0].Number = 90;
  director_->DrawSortedScene();
  EXPECT_TRUE(PixelIs(300 - 133, 200 - 331 + 366 - 1, kOrderGround, "draw_order_master"));
}

TEST_F(DrawOrderTest, CountsAndIndexesBeyondTheListsAreLeftOut) {
  // 500 combatants and 2,600 scene elements: the list stops at its last position.
  fight_->WarKind = 1;
  fight_->CampOneCount = fight_->CampTwoCount = 250;
  CollectFighters(*fight_);
  std::vector<TSortedElement> elements(2600, TSortedElement{7, 10});
  fight_->SceneryCount = 2600;
  BuildBattleDrawList(*fight_, elements);
  EXPECT_EQ(fight_->DrawList[2750].Key, 150) << "combatant 150 at position 2,750";
  EXPECT_EQ(SortedDrawPositions(*fight_, fight_->SceneryCount).size(), 2751u);

  // Headquarters scenery naming objects beyond the table or cells beyond the grid draws nothing.
  OrderHousingJournal housing;
  ScopedGlobal<THousingServices> housingSlot{HousingServices, &housing};
  fight_->WarKind = 5;
  fight_->GridSize = 250;
  fight_->GroundObjects[3] = {.InUse = 1, .AnchorRow = 300, .AnchorColumn = 2};
  fight_->GroundObjects[4] = {.InUse = 1, .AnchorRow = 2, .AnchorColumn = 251};
  fight_->GroundObjects[5] = {.InUse = 1, .Kind = 45025, .AnchorRow = 2, .AnchorColumn = 2, .State = 2};
  fight_->GroundObjects[6] = {.InUse = 1, .AnchorRow = 3, .AnchorColumn = 3};
  FieldCell(2, 2, 100, 100);
  for (const int32_t key : {1000 + 1501, 1000 + 2499, 1000 + 3, 1000 + 4, 1000 + 6}) {
    fight_->DrawList[0].Key = key;
    director_->DrawSortedEntry(0);
  }
  EXPECT_EQ(housing.pieces, std::vector<int32_t>{6});
  // A standing piece's state: 8 under the pointer, 6 in the reach of a prepared attack, 10 seen
  // through, else 0.
  GroundObject& piece = fight_->GroundObjects[6];
  struct StateCase {
    uint8_t hovered, inReach, shadowed, command, busy;
    uint8_t state;
  };
  const StateCase states[] = {{1, 1, 1, 2, 0, 8},  {0, 1, 1, 2, 0, 6}, {0, 1, 1, 27, 0, 6},
                              {0, 1, 1, 7, 0, 10}, {0, 1, 0, 2, 1, 0}, {0, 0, 1, 2, 0, 10},
                              {0, 0, 0, 2, 0, 0}};
  for (const StateCase& c : states) {
    piece.Hovered = c.hovered;
    piece.InReach = c.inReach;
    piece.Shadowed = c.shadowed;
    fight_->Selection[1] = c.command;
    fight_->CampOne[0].ActionKind = c.busy;
    housing.states.clear();
    fight_->DrawList[0].Key = 1000 + 6;
    director_->DrawSortedEntry(0);
    EXPECT_EQ(housing.states, std::vector<uint8_t>{c.state})
        << int(c.hovered) << int(c.inReach) << int(c.command);
  }
  fight_->CampOne[0].ActionKind = 0;
  // With Ctrl held a piece shows its life bar; on kind 5's floors 9606..9613 not over pieces of kinds 42
  // and 105..154.
  piece = {.InUse = 1, .AnchorRow = 3, .AnchorColumn = 3};
  FieldCell(3, 3, 300, 300);
  fight_->ShowDetails = 1;
  fight_->BattleId = 9607;
  for (const auto& [serial, bar] : {std::pair<uint16_t, bool>{100, true}, {42, false}, {120, false}}) {
    sheets_.Fill(kOrderGround);
    piece.Serial = serial;
    director_->DrawSortedEntry(0);
    EXPECT_TRUE(PixelIs(330, 207, bar ? kOrderBar : kOrderGround, "draw_order_piece_bar")) << serial;
  }
  fight_->ShowDetails = 0;
  fight_->BattleId = 0;
  piece.Serial = 0;
  // A destroyed object of kind 45025 shows its frame of "t00923" at its cell, 20 up.
  fight_->GroundObjects[5].Variant = 0;
  fight_->DrawList[0].Key = 1000 + 5;
  director_->DrawSortedEntry(0);
  EXPECT_TRUE(PixelIs(100, 80, kOrderWreck, "draw_order_wreck"));
  EXPECT_TRUE(PixelIs(100, 79, kOrderGround, "draw_order_wreck"));
}

TEST_F(DrawOrderTest, MarkerFramesAdvanceOnTicksDivisibleByThreeAndOnlyFramesZeroToFortyOneDraw) {
  PutTwelveStrips(director_->Slots);
  struct Case {
    int32_t frame;
    uint32_t tick;
    int32_t after;
    uint16_t colour;  // at the paste's top-left corner
  };
  const Case cases[] = {
      {0, 1, 0, 0x7005},         {11, 3, 12, 0x7006},
      {21, 4, 21, 0x7006},       {41, 6, 0, 0x7005},
      {40, 9, 41, 0x7007},       {42, 3, 42, kOrderGround},
      {-1, 3, -1, kOrderGround}, {100000, 3, 100000, kOrderGround},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("frame %d tick %u", c.frame, c.tick));
    sheets_.Fill(kOrderGround);
    int32_t frame = c.frame;
    DrawMarkerAnimation(frame, 300, 400, c.tick);
    EXPECT_EQ(frame, c.after);
    EXPECT_TRUE(PixelIs(250, 20, c.colour, "draw_order_marker"));
  }
}

TEST_F(DrawOrderTest, SeaBattleElementsTakeTheirFrameAndTintFromTheirObjectAndShipPartsTheirPlace) {
  fight_->WarKind = 8;
  fight_->BattleId = 990200;
  BattlefieldObject& object = fight_->BattlefieldObjects[3];
  struct Case {
    int32_t code;
    uint8_t state, hovered, inReach;
    std::optional<TSeaElementLook> look;
  };
  const Case cases[] = {
      {150, 0, 0, 0, TSeaElementLook{1, 0}},
      {150, 1, 0, 1, TSeaElementLook{2, 6}},
      {150, 2, 1, 1, TSeaElementLook{3, 8}},
      {107, 0, 0, 0, TSeaElementLook{6, 0}},
      {107, 2, 0, 0, TSeaElementLook{7, 0}},
      {250, 0, 0, 0, TSeaElementLook{0, 0}},
      {250, 2, 0, 0, std::nullopt},
      {300, 0, 0, 0, std::nullopt},
      {42, 0, 0, 0, TSeaElementLook{0, 0}},
      {42, 2, 0, 0, std::nullopt},
      {6, 0, 0, 0, std::nullopt},
      {25, 0, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    object.State = c.state;
    object.Hovered = c.hovered;
    object.InReach = c.inReach;
    EXPECT_EQ(SeaElementLook(*fight_, 3, c.code, 9801), c.look) << int(c.state);
  }
  // An element without an object record draws as a standing one.
  EXPECT_EQ(SeaElementLook(*fight_, 300, 150, 9801), (TSeaElementLook{1, 0}));
}

TEST_F(DrawOrderTest, TileMarksTakeTheirObjectCellsAndTheBannerItsSide) {
  fight_->WarKind = 4;
  fight_->FieldVariant = 0;
  // "Obj0" is a sheet of 50-pixel columns: kind 1 shows column f, kind 3 column 5 + 2f (9 + 2f in
  // variant 3), kind 9 column 3 + 2f, each from its own point.
  struct Case {
    uint8_t markKind, frame;
    int32_t variant;
    int32_t dx, dy, column;
  };
  const Case cases[] = {
      {1, 2, 0, 0, -26, 2}, {3, 1, 0, -3, -43, 7}, {3, 1, 3, -3, -43, 11}, {9, 0, 0, -25, -38, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("mark kind %d frame %d variant %d", c.markKind, c.frame, c.variant));
    sheets_.Fill(kOrderGround);
    fight_->FieldVariant = c.variant;
    BattleCell& cell = FieldCell(4, 4, 300, 200);
    cell.TerrainType = c.markKind;
    cell.TerrainSubType = c.frame;
    director_->DrawCellMarks();
    EXPECT_TRUE(
        PixelIs(300 + c.dx, 200 + c.dy, SheetCellColour(kOrderObjects, 0, c.column), "draw_order_tile"));
  }
  sheets_.Fill(kOrderGround);
  fight_->ShowDetails = 1;
  fight_->CampOne[0].Number = 400;
  director_->DrawCellMarks();
  EXPECT_TRUE(PixelIs(300 - 25, 200 - 38, kOrderGround, "draw_order_tile_master"));

  fight_->SubMode = 2;
  fight_->ViewX = -500;
  director_->DrawSideBanner();
  EXPECT_TRUE(PixelIs(27, 98, kOrderBanner, "draw_order_banner"));
  EXPECT_TRUE(PixelIs(26, 98, kOrderGround, "draw_order_banner"));
}

TEST_F(DrawOrderTest, CellItemsByKindAndTheSideItemsOnlyForTheirSide) {
  struct Item {
    uint16_t item;
    int32_t x, y;
    bool operator==(const Item&) const = default;
  };
  std::vector<Item> drawn;
  TBattlePainter painter;
  painter.item = [&drawn](uint16_t item, int32_t x, int32_t y) { drawn.push_back({item, x, y}); };
  fight_->CampOne[0].Side = 2;
  const auto place = [&](int32_t row, int32_t column, int32_t x, uint16_t item, uint8_t side) {
    BattleCell& cell = FieldCell(row, column, x, 100);
    cell.ItemId = item;
    cell.ItemKind = side;
  };
  place(1, 1, 10, 12345, 0);
  place(1, 2, 200, 58027, 2);  // the own side's bomb
  place(1, 3, 400, 58030, 1);  // the other side's
  place(1, 4, 600, 0, 0);

  fight_->WarKind = 1;
  DrawCellItemsOf(*fight_, painter);
  EXPECT_TRUE(drawn.empty()) << "no items on the ground yet";
  fight_->CellItemsChanged = 1;
  DrawCellItemsOf(*fight_, painter);
  EXPECT_EQ(drawn, (std::vector<Item>{{12345, 39, 94}, {58027, 229, 100}}));

  // Kinds 5 and 7: the prize cell, then the listed cells' own-side bombs.
  drawn.clear();
  fight_->WarKind = 5;
  fight_->PrizeCellY = 1, fight_->PrizeCellX = 1;
  fight_->ItemCells = {{3, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0}, {250, 250, 0, 0, 0, 0}};
  fight_->ItemCellCount = 5;  // more than listed
  DrawCellItemsOf(*fight_, painter);
  EXPECT_EQ(drawn, (std::vector<Item>{{12345, 39, 94}, {58027, 229, 100}}));
}

// Kind 13 shows its ten prize cells, kind 15 the own role's placement grid; with Ctrl held their names
// stand in yellow centred over the item. Neither shows the cells' own items.
TEST_F(DrawOrderTest, PrizeCellsOfKindThirteenAndThePlacementGridOfKindFifteen) {
  struct Drawn {
    std::string what;
    int32_t x, y;
    bool operator==(const Drawn&) const = default;
  };
  std::vector<Drawn> drawn;
  TBattlePainter painter;
  painter.item = [&drawn](uint16_t item, int32_t x, int32_t y) {
    drawn.push_back({Format("%u", item), x, y});
  };
  painter.text = [&drawn](int32_t x, int32_t y, const std::string& text, uint16_t colour) {
    EXPECT_EQ(colour, 0xFFE0);
    drawn.push_back({text, x, y});
  };
  ItemTableFixture items;
  items.Add({.id = 28059, .name = "Hook"});
  items.Add({.id = 30001, .name = "Ring"});
  FieldCell(2, 3, 100, 50).ItemId = 12345;
  FieldCell(4, 5, 300, 80);
  fight_->CellItemsChanged = 1;

  fight_->WarKind = 13;
  fight_->Special.Spots[0] = {2, 3, 30001};
  fight_->Special.Spots[4] = {4, 5, 0};          // a free entry
  fight_->Special.Spots[9] = {200, 200, 30001};  // a cell outside the field
  DrawCellItemsOf(*fight_, painter);
  EXPECT_EQ(drawn, (std::vector<Drawn>{{"30001", 129, 45}}));
  drawn.clear();
  fight_->ShowDetails = 1;
  DrawCellItemsOf(*fight_, painter);
  EXPECT_EQ(drawn, (std::vector<Drawn>{{"30001", 129, 45}, {"Ring", 100 + 48 - 16, 50}}));

  drawn.clear();
  fight_->WarKind = 15;
  auto role = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, role.get()};
  role->ContestMarks.PlacementAt(2, 3) = {6, 3};
  role->ContestMarks.PlacementAt(4, 5) = {4, 9};
  DrawCellItemsOf(*fight_, painter);
  EXPECT_EQ(drawn, (std::vector<Drawn>{{"58030", 129, 45},
                                       {"28059", 129, 45},
                                       {GB("疯狂炸弹"), 100 + 48 - 32, 50},
                                       {"Hook", 100 + 48 - 16, 50},
                                       {"58028", 329, 75},
                                       {"58027", 329, 75},
                                       {GB("普通炸弹"), 300 + 48 - 32, 80}}));
  drawn.clear();
  fight_->ShowDetails = 0;
  role->ContestMarks.ClearPlacements();
  role->ContestMarks.PlacementAt(4, 5) = {8, 8};  // no bomb of value 8; the eighth listed item
  DrawCellItemsOf(*fight_, painter);
  EXPECT_EQ(drawn, (std::vector<Drawn>{{"26022", 329, 75}}));
}

TEST_F(DrawOrderTest, TheBattleScreenDrawsTheBannerTheTileMarksAndTheTallScenery) {
  fight_->WarKind = 4;
  fight_->FieldVariant = 0;
  fight_->SubMode = 2;
  fight_->SideByte = 1;  // "B11200" is not made: no banner
  FieldCell(2, 3, 300, 400).TerrainType = 2;
  BattleCell& flat = FieldCell(6, 6, 600, 200);
  flat.TerrainType = 1;
  flat.TerrainSubType = 4;
  director_->DrawBattleScreen();
  EXPECT_TRUE(PixelIs(300 - 133, 400 - 331, kOrderTree, "draw_order_screen"));
  EXPECT_TRUE(PixelIs(600, 200 - 26, SheetCellColour(kOrderObjects, 0, 4), "draw_order_screen"));
  EXPECT_TRUE(PixelIs(20, 580, kOrderGround, "draw_order_screen"));
}

}  // namespace
