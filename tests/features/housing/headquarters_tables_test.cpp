// The headquarters' fixed data: floor index and siege rule, kind tables, placement limits, map limits,
// passages and entrance cells, fixed pieces, altar labels, damaged pictures and wall joining, with rows
// copied from the design.
#include "features/housing/headquarters_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "common/errors.h"

namespace {

// Map 96nn uses floor 2 * nn and map 97nn uses 2 * nn + 1: 9613 gives 26 and 9713 gives 27. In a
// siege the battle map takes the place of the own map, so 9603 gives 6 even for a person on 1005.
// Floor 0 is the answer for 1005 and 9600, while -1 is kept for numbers past 13; callers must tell
// the two apart.
TEST(HeadquartersTables, FloorIndexFollowsTheOwnMapOrTheSiegeMap) {
  const struct {
    THqSituation s;
    int32_t floor;
  } cases[] = {
      {{9601, false, 0, 0}, 2},
      {{9613, false, 0, 0}, 26},
      {{9701, false, 0, 0}, 3},
      {{9713, false, 0, 0}, 27},
      {{1005, false, 0, 0}, 0},
      {{9600, false, 0, 0}, 0},
      // Maps beyond xx13 name no floor.
      {{9614, false, 0, 0}, -1},
      {{9750, false, 0, 0}, -1},
      // A siege of kind 12 on battle map 9602 uses floor 4 wherever the own person stands.
      {{9705, true, 12, 9602}, 4},
      {{1005, true, 11, 9603}, 6},
      // Kind 12 beyond 9603 is no siege: the own map counts.
      {{9705, true, 12, 9604}, 11},
      {{9606, true, 5, 9601}, 12},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HqFloorIndex(c.s), c.floor) << c.s.OwnMap << " " << c.s.BattleKind << " " << c.s.BattleMap;
  // Kind and battle map would both fit; the flag alone decides here.
  EXPECT_FALSE(IsHqSiege({9601, false, 11, 9601})) << "no battle, no siege";
}

// Item and height are independent: kind 81 has no item (0) but height 1, and kind 3 has an item
// but height 0. Kinds 14 and 25 share item 45008, so an item does not lead back to one kind.
TEST(HeadquartersTables, KindTablesGiveItemHeightAndClass) {
  const struct {
    int32_t kind;
    uint16_t item;
    int32_t height;
  } cases[] = {{1, 45001, 6},   {3, 45004, 0},   {25, 45008, 0},  {14, 45008, 0},  {76, 45019, 11},
               {78, 45020, 15}, {79, 46001, 1},  {80, 45017, 1},  {81, 0, 1},      {86, 0, 1},
               {93, 44003, 7},  {94, 44004, 8},  {96, 44006, 8},  {97, 44007, 7},  {100, 45025, 0},
               {103, 45023, 0}, {155, 45028, 0}, {156, 45029, 0}, {160, 41391, 8}, {161, 41392, 7},
               {162, 41393, 7}, {9, 0, 0},       {105, 0, 0},     {13, 45007, 12}, {12, 45006, 9}};
  for (const auto& c : cases) {
    EXPECT_EQ(HqItemOfKind(c.kind), c.item) << c.kind;
    EXPECT_EQ(HqHeightOfKind(c.kind), c.height) << c.kind;
  }
  // Kinds run from 1 to 162. The two calls try one value below and one above the range.
  EXPECT_THROW(HqItemOfKind(0), ERangeError);
  EXPECT_THROW(HqHeightOfKind(163), ERangeError);

  // The class comes from the kind for 98..159, whatever the file says; it chooses the layer.
  EXPECT_EQ(HqClassOfKind(106, 0), 7);
  // The file's class 0 is replaced by 7, and class 7 goes to layer 0 with the flat pieces.
  EXPECT_EQ(HqLayerOfClass(HqClassOfKind(106, 0)), 0) << "kind 106 lies flat";
  // 98 and 159 are the two ends of the fixed range. Kind 160 is the first after it and keeps the
  // class of the file.
  EXPECT_EQ(HqClassOfKind(98, 5), 1);
  EXPECT_EQ(HqClassOfKind(159, 7), 1);
  EXPECT_EQ(HqClassOfKind(160, 4), 4);
  EXPECT_EQ(HqLayerOfClass(3), 1);
  EXPECT_EQ(HqLayerOfClass(5), 2);
  EXPECT_EQ(HqLayerOfClass(6), 0);
}

// Each row gives the offset added to the piece's own cell. Kind 160 has (0, 1) on every path,
// while 162 has four different offsets, so a caller must pass the path it really is on.
TEST(HeadquartersTables, FigureCellsDifferByPath) {
  const struct {
    THqPicturePath path;
    int32_t kind, di, dj;
  } cases[] = {
      {THqPicturePath::Place, 160, 0, 1},       {THqPicturePath::Place, 161, 0, 1},
      {THqPicturePath::Place, 162, 0, 1},       {THqPicturePath::PutSelected, 160, 0, 1},
      {THqPicturePath::PutSelected, 161, 1, 1}, {THqPicturePath::PutSelected, 162, 1, 2},
      {THqPicturePath::AddCells, 160, 0, 1},    {THqPicturePath::AddCells, 161, 0, 1},
      {THqPicturePath::AddCells, 162, 0, 2},    {THqPicturePath::PutWorking, 160, 0, 1},
      {THqPicturePath::PutWorking, 161, 0, 1},  {THqPicturePath::PutWorking, 162, 0, 0},
  };
  for (const auto& c : cases) {
    int32_t i = 0, j = 0;
    // The two last arguments are written by the call. Different values for i and j (50 and 60)
    // make swapped coordinates show up.
    HqFigureCell(c.path, c.kind, 50, 60, i, j);
    EXPECT_EQ(i, 50 + c.di) << c.kind << " path " << static_cast<int>(c.path);
    EXPECT_EQ(j, 60 + c.dj) << c.kind << " path " << static_cast<int>(c.path);
  }
  EXPECT_EQ(HqFigurePictureOfKind(160), 1006);
  EXPECT_EQ(HqFigurePictureOfKind(162), 1008);
  // 0 means that the kind has no figure; the altar 93 is such a kind.
  EXPECT_EQ(HqFigurePictureOfKind(93), 0);
}

// A limit may count a second kind along with its own. Stone walls have limit 50 over kinds 98 and
// 155 together, so 30 of one and 20 of the other fill it. Kinds 77 and 78 share a name but are
// counted apart.
TEST(HeadquartersTables, PerKindLimitsAndMapLimits) {
  const struct {
    int32_t kind;
    int32_t limit;
    const char* name;
    int32_t alsoCounted;
  } cases[] = {{1, 50, "石柱", 0},     {77, 50, "石门", 0},    {78, 50, "石门", 0},    {100, 30, "箭塔", 0},
               {101, 20, "火箭塔", 0}, {102, 20, "冰箭塔", 0}, {103, 15, "毒气柱", 0}, {104, 15, "喷火柱", 0},
               {99, 80, "木柱", 156},  {98, 50, "石墙", 155}};
  for (const auto& c : cases) {
    const THqKindLimit* limit = HqKindLimitOf(c.kind);
    // Fatal, since the pointer is read in the lines below; kinds without a limit give null.
    ASSERT_NE(limit, nullptr) << c.kind;
    EXPECT_EQ(limit->Limit, c.limit) << c.kind;
    EXPECT_STREQ(limit->Name, c.name) << c.kind;
    EXPECT_EQ(limit->Counted[0], c.kind);
    EXPECT_EQ(limit->Counted[1], c.alsoCounted) << c.kind;
  }
  EXPECT_EQ(HqKindLimitOf(155), nullptr) << "the other orientation is counted, not limited itself";
  EXPECT_EQ(HqKindLimitOf(2), nullptr);

  const struct {
    int32_t map, limit;
  } maps[] = {{9606, 149}, {9607, 153}, {9608, 151}, {9612, 151}, {9609, 152},
              {9613, 152}, {9610, 147}, {9611, 147}, {9605, 0},   {9701, 0}};
  // The limit is the first i that is refused, so 147 still allows 146. 0 means that the map has no
  // such limit, as on 9605 and the upper floors.
  for (const auto& m : maps) EXPECT_EQ(HqMapILimit(m.map), m.limit) << m.map;
}

// The cleared run of a passage at column j (the last listed, as later runs win).
std::pair<int32_t, int32_t> HqClearedRunAt(int32_t map, int32_t j) {
  // The pair (-1, -1) stays when no run matches, so callers compare with -1 to see that a column
  // has none.
  std::pair<int32_t, int32_t> run{-1, -1};
  // Takes only open rectangles that are a single column wide in j. A later match overwrites an
  // earlier one, as it does when the list is applied in order to the grid.
  for (const THqCellRect& r : HqPassagesOf(map))
    if (!r.Blocked && r.J0 == j && r.J1 == j) run = {r.I0, r.I1};
  return run;
}

// Each row is a map, a column j and the first and last free i. On 9606 the column 119 is free for
// i 105..153, a much shorter run than the 74..154 of column 118.
TEST(HeadquartersTables, PassagesRunAsListed) {
  const struct {
    int32_t map, j, a, b;
  } cases[] = {
      {9606, 87, 74, 148},   {9606, 105, 74, 166},  {9606, 106, 74, 166}, {9606, 118, 74, 154},
      {9606, 119, 105, 153}, {9606, 122, 110, 150}, {9607, 89, 75, 85},   {9607, 95, 75, 142},
      {9607, 96, 75, 157},   {9607, 105, 75, 166},  {9607, 120, 75, 152}, {9608, 88, 86, 94},
      {9608, 92, 77, 153},   {9612, 122, 77, 150},  {9612, 125, 96, 109}, {9609, 93, 77, 151},
      {9609, 95, 77, 156},   {9613, 116, 77, 156},  {9610, 96, 74, 157},  {9610, 99, 74, 160},
      {9611, 105, 74, 166},  {9611, 116, 74, 156},
  };
  for (const auto& c : cases) {
    const auto run = HqClearedRunAt(c.map, c.j);
    EXPECT_EQ(run.first, c.a) << c.map << " j " << c.j;
    EXPECT_EQ(run.second, c.b) << c.map << " j " << c.j;
  }
  EXPECT_EQ(HqClearedRunAt(9606, 123).first, -1);
  // 9605 has no fixed layout, so it gets an empty list and not an error.
  EXPECT_TRUE(HqPassagesOf(9605).empty());
  // The blocks follow the runs.
  const auto& p = HqPassagesOf(9607);
  // Fatal, because back() on an empty list is undefined.
  ASSERT_GE(p.size(), 3u);
  const THqCellRect last = p.back();
  // The order in the list matters: a block listed before the runs would be opened again by a run
  // crossing it.
  EXPECT_TRUE(last.Blocked);
  EXPECT_EQ(std::tie(last.I0, last.I1, last.J0, last.J1),
            std::make_tuple(int16_t{82}, int16_t{88}, int16_t{99}, int16_t{107}));
  const auto& e = HqEntranceOf(9608);
  ASSERT_EQ(e.size(), 13u);
  // The last of the thirteen is compared as a whole, which also pins the order of the list.
  EXPECT_EQ(std::tie(e.back().I0, e.back().J0, e.back().J1),
            std::make_tuple(int16_t{64}, int16_t{94}, int16_t{96}));
  EXPECT_EQ(HqEntranceOf(9612).size(), 13u);
  ASSERT_EQ(HqEntranceOf(9606).size(), 4u);
  // An entrance list can close cells as well as open them, so code reading it must look at Blocked
  // in each row.
  EXPECT_TRUE(HqEntranceOf(9606)[2].Blocked);
}

TEST(HeadquartersTables, FixedPiecesOfEachFloor) {
  // A lower floor outside a siege: eight banners at i 90, then the altar.
  auto pieces = HqFixedPieces({9601, false, 0, 0}, 2);
  // Fatal, as the fixed indices below rely on the size. The banners stand every 5 cells: 45 + 7 *
  // 5 = 80 for the eighth.
  ASSERT_EQ(pieces.size(), 9u);
  EXPECT_EQ(pieces[0].Kind, 42);
  EXPECT_EQ(pieces[0].I, 90);
  EXPECT_EQ(pieces[0].J, 45);
  EXPECT_EQ(pieces[7].J, 80);
  EXPECT_EQ(pieces[8].Kind, 93);
  EXPECT_EQ(pieces[8].I, 32);
  EXPECT_EQ(pieces[8].J, 64);

  // In a siege only the map's pieces.
  pieces = HqFixedPieces({9604, true, 11, 9604}, 8);
  // Without the banners the altar moves from index 8 to index 0, so code must not expect it at a
  // fixed place.
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].Kind, 97);

  // 9612: seven banners at i 150 (j 92 .. 122), kind 161 in the altar's place.
  pieces = HqFixedPieces({9612, false, 0, 0}, 24);
  // Seven banners and five pieces of the map. The last banner stands at j 92 + 6 * 5 = 122, and
  // index 7 is the first piece after them.
  ASSERT_EQ(pieces.size(), 12u);
  EXPECT_EQ(pieces[6].I, 150);
  EXPECT_EQ(pieces[6].J, 122);
  EXPECT_EQ(pieces[7].Kind, 161);
  EXPECT_EQ(pieces.back().Kind, 136);

  // The numbers after the floor are the count of banners, their i, the j of the first one and the
  // count of the map's own pieces. For 9606 this means 8 + 6 = 14 pieces, with the last banner at
  // j 87 + 7 * 5 = 122.
  const struct {
    int32_t map, floor, banners, bannerI, firstJ, pieces, firstKind, lastKind;
  } cases[] = {{9606, 12, 8, 148, 87, 6, 126, 125},  {9607, 14, 5, 152, 96, 7, 127, 131},
               {9608, 16, 7, 150, 92, 5, 95, 136},   {9609, 18, 5, 151, 93, 7, 97, 142},
               {9613, 26, 5, 151, 93, 7, 162, 142},  {9610, 20, 5, 146, 96, 10, 96, 154},
               {9611, 22, 5, 146, 96, 10, 160, 154}, {9605, 10, 8, 90, 45, 1, 96, 96}};
  for (const auto& c : cases) {
    pieces = HqFixedPieces({c.map, false, 0, 0}, c.floor);
    ASSERT_EQ(static_cast<int32_t>(pieces.size()), c.banners + c.pieces) << c.map;
    EXPECT_EQ(pieces[0].I, c.bannerI) << c.map;
    EXPECT_EQ(pieces[0].J, c.firstJ) << c.map;
    EXPECT_EQ(pieces[static_cast<size_t>(c.banners - 1)].J, c.firstJ + 5 * (c.banners - 1)) << c.map;
    // The banners come first, so their count is also the index of the map's first own piece.
    EXPECT_EQ(pieces[static_cast<size_t>(c.banners)].Kind, c.firstKind) << c.map;
    EXPECT_EQ(pieces.back().Kind, c.lastKind) << c.map;
  }
  // An upper floor has none.
  EXPECT_TRUE(HqFixedPieces({9703, false, 0, 0}, 7).empty());
}

// The state sets the colour, and state 0 is the one drawn small. The offset depends on more than
// the level: kind 93 at level 5 has dy -360 in state 2 but -121 in state 0. At level 0 the kinds
// 162 and 97 share (-37, -192).
TEST(HeadquartersTables, AltarLabelsByGuardianStateAndLevel) {
  const struct {
    int32_t kind;
    uint8_t state, level;
    bool large;
    uint16_t colour;
    int32_t dx, dy;
  } cases[] = {
      {93, 2, 5, true, 0xFFFF, -47, -360},   {93, 0, 5, false, 0xFFE0, -47, -121},
      {93, 1, 1, true, 0xF800, -60, -160},   {94, 3, 3, true, 0x001F, -70, -331},
      {94, 3, 9, true, 0x001F, -48, -241},   {95, 1, 3, true, 0xF800, -60, -260},
      {161, 2, 2, true, 0xFFFF, -70, -250},  {96, 1, 5, true, 0xF800, -87, -341},
      {160, 2, 4, true, 0xFFFF, -87, -340},  {97, 1, 5, true, 0xF800, -115, -281},
      {162, 0, 0, false, 0xFFE0, -37, -192}, {97, 3, 0, true, 0x001F, -37, -192},
  };
  for (const auto& c : cases) {
    // The result is empty for a kind without a label or a state above 3, so it is tested before it
    // is read.
    const auto label = HqAltarLabel(c.kind, c.state, c.level);
    ASSERT_TRUE(label.has_value()) << c.kind;
    EXPECT_EQ(label->Large, c.large) << c.kind;
    EXPECT_EQ(label->Colour, c.colour) << c.kind;
    EXPECT_EQ(label->Dx, c.dx) << c.kind << " level " << int{c.level};
    EXPECT_EQ(label->Dy, c.dy) << c.kind << " level " << int{c.level};
  }
  EXPECT_STREQ(HqAltarLabel(160, 0, 0)->Name, "圣鼎");
  EXPECT_STREQ(HqAltarLabel(96, 0, 0)->Name, "青龙");
  EXPECT_FALSE(HqAltarLabel(93, 4, 1).has_value()) << "a higher state draws no label";
  EXPECT_FALSE(HqAltarLabel(98, 0, 0).has_value());
  // The stage controller's order: 玄武, 朱雀, 白虎, 麒麟, 青龙, 圣鼎, 战狼, 灵蛇.
  const int32_t kinds[] = {93, 94, 95, 97, 96, 160, 161, 162};
  // The position in the array is the guardian's number. 97 comes before 96, so the number cannot
  // be worked out from the kind by subtraction.
  for (int32_t g = 0; g < kHqGuardians; ++g) EXPECT_EQ(HqGuardianOfKind(kinds[g]), g);
  // -1 and not 0 for other kinds, since 0 is the guardian of kind 93.
  EXPECT_EQ(HqGuardianOfKind(42), -1);
}

// The result depends on the picture shown as well as on the state. Picture 309 of item 45025
// becomes 316 in state 3 and 323 in state 4, and 316 in state 4 also becomes 323, but with dy 0 in
// place of 16. Picture 312 has nothing to show in state 3, and item 45001 has no damaged picture
// for 18.
TEST(HeadquartersTables, DamagedAndStatePictures) {
  const struct {
    uint16_t item;
    int32_t picture;
    uint8_t state;
    int32_t drawn, dx, dy;  // drawn 0: nothing
  } cases[] = {
      {45025, 309, 4, 323, 48, 16}, {45025, 310, 4, 324, 48, 0}, {45025, 316, 4, 323, 48, 0},
      {45025, 317, 4, 324, 0, 0},   {45025, 309, 3, 316, 48, 0}, {45025, 305, 3, 312, 0, 0},
      {45025, 312, 3, 0, 0, 0},     {45023, 356, 4, 362, 0, 0},  {45023, 359, 4, 362, 0, 0},
      {45023, 359, 3, 0, 0, 0},     {45024, 367, 3, 370, 0, 0},  {45026, 331, 4, 336, 0, 0},
      {45027, 341, 4, 351, 0, 0},   {45028, 21, 4, 24, 0, 0},    {45028, 21, 3, 0, 0, 0},
      {45028, 35, 3, 38, 0, 0},     {45029, 27, 3, 30, 0, 0},    {45029, 27, 4, 0, 0, 0},
      {45001, 18, 3, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const auto shown = HqDamagedPicture(c.item, c.picture, c.state);
    if (c.drawn == 0) {
      EXPECT_FALSE(shown.has_value()) << c.item << " " << c.picture << " state " << int{c.state};
      // Skips the reads below, which would have no value to look at.
      continue;
    }
    ASSERT_TRUE(shown.has_value()) << c.item << " " << c.picture;
    EXPECT_EQ(shown->Picture, c.drawn) << c.item << " " << c.picture;
    EXPECT_EQ(shown->Dx, c.dx) << c.item << " " << c.picture;
    EXPECT_EQ(shown->Dy, c.dy) << c.item << " " << c.picture;
  }
  // In a siege a piece in state 3 disappears; outside it the tower shows its damage.
  EXPECT_FALSE(HqUprightPicture(true, 3, 45025, 305).has_value());
  // The same state and picture as the line above; only the siege flag differs, and the tower now
  // appears as 312.
  EXPECT_EQ(HqUprightPicture(false, 3, 45025, 305)->Picture, 312);
  // State 2 still shows something in a siege, picture 916, so the piece disappears from state 3
  // on.
  EXPECT_EQ(HqUprightPicture(true, 2, 45025, 305)->Picture, 916);
  EXPECT_EQ(HqUprightPicture(false, 0, 45025, 305)->Picture, 305);
  // A state above 4 draws nothing, even outside a siege.
  EXPECT_FALSE(HqUprightPicture(false, 5, 45025, 305).has_value());
}

TEST(HeadquartersTables, WallJoining) {
  // Stone (p = 2): neighbours (i + 1, j) and (i, j + 1).
  using P = std::vector<std::tuple<int32_t, int32_t>>;  // picture, dy
  // Keeps the picture and its dy and leaves dx out. The vectors are compared in order, so the base
  // picture has to come before the raised one.
  auto drawn = [](const std::vector<THqPicture>& pictures) {
    P out;
    for (const THqPicture& p : pictures) out.emplace_back(p.Picture, p.Dy);
    return out;
  };
  // The first two flags are the stone neighbours. The other four are the two sides along i and
  // then the two along j, which the wooden walls use.
  EXPECT_EQ(drawn(HqJoinWall(2, false, false, false, false, false, false)), (P{{7, 0}}));
  // A neighbour along i keeps picture 2 and adds 9, raised by 160. One along j gives 5 with the
  // same 9, and both together leave the 9 alone.
  EXPECT_EQ(drawn(HqJoinWall(2, true, false, false, false, false, false)), (P{{2, 0}, {9, -160}}));
  EXPECT_EQ(drawn(HqJoinWall(2, false, true, false, false, false, false)), (P{{5, 0}, {9, -160}}));
  EXPECT_EQ(drawn(HqJoinWall(2, true, true, false, false, false, false)), (P{{9, -160}}));
  // Wood (p = 5): both sides along i only, along j only, anything else.
  EXPECT_EQ(drawn(HqJoinWall(5, false, false, true, true, false, false)), (P{{12, 0}}));
  EXPECT_EQ(drawn(HqJoinWall(5, false, false, false, false, true, true)), (P{{15, 0}}));
  EXPECT_EQ(drawn(HqJoinWall(5, false, false, true, true, true, true)), (P{{17, 0}}));
  // One side along i is not enough for the straight picture 12; both are needed, else the result
  // is 17.
  EXPECT_EQ(drawn(HqJoinWall(5, false, false, true, false, false, false)), (P{{17, 0}}));
  // A picture that is neither 2 nor 5 comes back unchanged, even with all flags set.
  EXPECT_EQ(drawn(HqJoinWall(8, true, true, true, true, true, true)), (P{{8, 0}}));
}

}  // namespace
