// Treasure-book table, unexchangeable manuals, sects, server groups and headquarters equipment.
#include "common/common_data.h"

#include <gtest/gtest.h>

#include <set>

#include "common/errors.h"
#include "common/format.h"

namespace {

TEST(TreasureBooks, MapsEachBookToItsManual) {
  struct Case {
    uint16_t book;
    uint16_t manual;
  };
  // Several cases sit on the edges of gaps in the id ranges: 57858 maps to 57194, 57861 to nothing
  // and 57862 to 57198. 0 means that the id has no manual.
  const Case cases[] = {
      {33553, 57237}, {33557, 57241}, {33558, 0},     {33742, 57254}, {33813, 57280}, {33814, 0},
      {57700, 0},     {57701, 57001}, {57737, 57169}, {57826, 57173}, {57856, 57157}, {57857, 0},
      {57858, 57194}, {57861, 0},     {57862, 57198}, {57900, 57236}, {57901, 0},     {0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ManualOfTreasureBook(c.book), c.manual) << c.book;
}

TEST(TreasureBooks, TableHas242BooksWithDistinctManuals) {
  std::set<uint16_t> manuals;
  int books = 0;
  // The counter is 32 bits wide so that it can pass 0xFFFF; a uint16_t would wrap to 0 and loop
  // for ever. Equal totals for books and set entries prove that no two books share a manual.
  for (uint32_t id = 0; id <= 0xFFFF; ++id) {
    const uint16_t manual = ManualOfTreasureBook(static_cast<uint16_t>(id));
    if (manual == 0) continue;
    ++books;
    manuals.insert(manual);
  }
  EXPECT_EQ(books, 242);
  EXPECT_EQ(manuals.size(), 242u);
}

TEST(TreasureBooks, UnexchangeableManuals) {
  int count = 0;
  for (uint32_t id = 0; id <= 0xFFFF; ++id) count += IsUnexchangeableManual(static_cast<uint16_t>(id));
  EXPECT_EQ(count, 27);
  EXPECT_TRUE(IsUnexchangeableManual(57003));
  EXPECT_TRUE(IsUnexchangeableManual(57163));
  EXPECT_FALSE(IsUnexchangeableManual(57001));
}

TEST(Sects, CodesAndNames) {
  EXPECT_EQ(SectIndexOfCode(25), 1);
  EXPECT_EQ(SectIndexOfCode(13), 16);
  EXPECT_EQ(SectIndexOfCode(101), 17);
  EXPECT_EQ(SectIndexOfCode(24), 0);
  EXPECT_EQ(SectIndexOfCode(0), 0);
  // 281 has 25 as its low byte, so the code must be compared at full width; cut to a byte it would
  // come out as sect 1.
  EXPECT_EQ(SectIndexOfCode(25 + 256), 0);
  EXPECT_EQ(SectNameById(0), "");
  EXPECT_EQ(SectNameById(24), "");
  EXPECT_EQ(SectNameById(25), GB("少林"));
  EXPECT_EQ(SectNameById(101), GB("桃花岛"));
  std::set<std::string> names;
  for (uint8_t code : SectCodes) {
    const std::string& name = SectNameById(code);
    EXPECT_GE(name.size(), 4u) << int{code};  // two to four GB2312 characters
    EXPECT_LE(name.size(), 8u) << int{code};
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 17u);
}

TEST(ServerGroups, HundredsFrom1To400) {
  struct Case {
    int32_t server;
    int32_t group;
  };
  // Both ends of each hundred are tested: 100 is in group 1 and 101 in group 2. INT32_MIN must
  // give 0 without an overflow, which rules out subtracting 1 before the range check.
  const Case cases[] = {{1, 1},   {100, 1}, {101, 2}, {200, 2}, {201, 3},  {300, 3},
                        {301, 4}, {400, 4}, {401, 0}, {0, 0},   {-100, 0}, {INT32_MIN, 0}};
  for (const Case& c : cases) EXPECT_EQ(ServerGroupOfServerId(c.server), c.group) << c.server;
}

TEST(SmallTests, EquipSlotsAndWords) {
  EXPECT_FALSE(IsEquipSlotNumber(0));
  EXPECT_TRUE(IsEquipSlotNumber(1));
  EXPECT_TRUE(IsEquipSlotNumber(9));
  EXPECT_FALSE(IsEquipSlotNumber(10));
  // Keeps the low 16 bits, so -32768 becomes 0x8000.
  EXPECT_EQ(WordOf(-1), 0xFFFF);
  EXPECT_EQ(WordOf(-32768), 0x8000);
}

TEST(HeadquartersEquipment, StartUpFillsRows1To16) {
  // The table is global and a start resets it, so the total is 33 after two calls; appending would
  // give 66.
  StartCommonData();
  StartCommonData();  // afresh, not twice over
  int total = 0;
  for (int32_t row = 1; row <= kHeadquartersRows; ++row) {
    const HeadquartersEquipmentRow& r = HeadquartersEquipmentOfRow(row);
    // The count is stored next to the vector and must follow its size.
    EXPECT_EQ(r.count, static_cast<int32_t>(r.itemIds.size()));
    total += r.count;
    if (row >= 17) {
      EXPECT_EQ(r.count, 0) << row;
    }
  }
  EXPECT_EQ(total, 33);
  EXPECT_EQ(HeadquartersEquipmentOfRow(1).itemIds, (std::vector<int32_t>{24064, 24116}));
  EXPECT_EQ(HeadquartersEquipmentOfRow(4).itemIds, (std::vector<int32_t>{24070, 24122, 24127}));
  EXPECT_EQ(HeadquartersEquipmentOfRow(16).itemIds, (std::vector<int32_t>{24128, 24129}));
}

TEST(HeadquartersEquipment, AddAppendsAndChecksTheRow) {
  StartCommonData();
  AddHeadquartersEquipment(19, 500);
  AddHeadquartersEquipment(19, 501);
  EXPECT_EQ(HeadquartersEquipmentOfRow(19).count, 2);
  EXPECT_EQ(HeadquartersEquipmentOfRow(19).itemIds, (std::vector<int32_t>{500, 501}));
  EXPECT_THROW(AddHeadquartersEquipment(0, 1), ERangeError);
  EXPECT_THROW(AddHeadquartersEquipment(20, 1), ERangeError);
  EXPECT_THROW(HeadquartersEquipmentOfRow(20), ERangeError);
  // Clears the added rows from the global table, because a later test that does not start it
  // afresh would otherwise see them.
  StartCommonData();
  EXPECT_EQ(HeadquartersEquipmentOfRow(19).count, 0);
}

}  // namespace
