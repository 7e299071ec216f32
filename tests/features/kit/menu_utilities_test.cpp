// The menus' shared routines: the calendar text, the facing towards a point, the item-kind groups and the
// field reader at a position.
#include "features/kit/menu_utilities.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "platform/exceptions.h"

namespace {

// Runs fixed tables of inputs through the menu helpers, which take plain values and need no window
// or installed service. Calendar time, direction and item kind are probed where one answer gives
// way to the next, and the field reader at both ends of its text. A new case is a new table row;
// the loops below each table need no change.
TEST(MenuUtilitiesTest, CalendarTextOfGameTimes) {
  // Time counts the smallest unit: 8 make a double hour, 96 a day, 2880 a month of 30 days and
  // 34560 a year. So 95 is still day 1, in its last double hour with 7 left over, and 96 starts
  // day 2.
  const struct {
    uint32_t time;
    const char* text;
  } cases[] = {
      {0, "霁川1年1月1日子时0刻"},
      {7, "霁川1年1月1日子时7刻"},
      {8, "霁川1年1月1日丑时0刻"},
      {96, "霁川1年1月2日子时0刻"},
      {95, "霁川1年1月1日亥时7刻"},
      {2880, "霁川1年2月1日子时0刻"},
      {34560 - 1, "霁川1年12月30日亥时7刻"},
      {34560, "霁川2年1月1日子时0刻"},
      // The last year whose index fits a byte.
      {34560u * 256 - 1, "霁川256年12月30日亥时7刻"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameTimeToText(c.time), Utf8ToGb(c.text)) << c.time;
  // One unit past the last accepted time would start year 257, whose index 256 no longer fits a
  // byte, so there is no text.
  EXPECT_FALSE(GameTimeToText(34560u * 256));
  EXPECT_FALSE(GameTimeToText(UINT32_MAX));
}

TEST(MenuUtilitiesTest, DirectionTowardsATarget) {
  // Directions run counter-clockwise from 0 for up, with y growing downwards: 2 is left, 4 down, 6
  // right. A target on the same point gives 4.
  const struct {
    int32_t x, y, tx, ty, direction;
  } cases[] = {
      {100, 100, 100, 50, 0},
      {100, 100, 50, 50, 1},
      {100, 100, 50, 100, 2},
      {100, 100, 50, 150, 3},
      {100, 100, 100, 150, 4},
      {100, 100, 200, 200, 5},
      {100, 100, 200, 100, 6},
      {100, 100, 150, 50, 7},
      {100, 100, 100, 100, 4},
      // Inside a sector's 45 degrees: 20 degrees right of up is still up, 30 degrees is up-right.
      {0, 0, 36, -100, 0},
      {0, 0, 58, -100, 7},
      // Far points do not overflow.
      {-30000, -30000, 30000, 30000, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DirectionTowards(c.x, c.y, c.tx, c.ty), c.direction) << c.tx << "," << c.ty;
    // VectorSector numbers the same sectors from the opposite side: up is 0 here and 4 there,
    // right is 6 here and 2 there.
    EXPECT_EQ(VectorSector(c.x, c.y, c.tx, c.ty), (c.direction + 4) % 8);
  }
}

TEST(MenuUtilitiesTest, ItemKindGroups) {
  // The rows sit on the edges of the groups. Kind 39 belongs to the others although material kind
  // 34 lies between it and 33, and 40 belongs to no group.
  const struct {
    uint8_t kind;
    bool weapon, armour, other, material;
  } cases[] = {
      {0, true, false, false, false},    {9, true, false, false, false},  {10, false, true, false, false},
      {17, false, true, false, false},   {18, false, false, true, false}, {33, false, false, true, false},
      {34, false, false, false, true},   {39, false, false, true, false}, {40, false, false, false, false},
      {255, false, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsWeaponKind(c.kind), c.weapon) << int{c.kind};
    EXPECT_EQ(IsArmourKind(c.kind), c.armour) << int{c.kind};
    EXPECT_EQ(IsOtherKind(c.kind), c.other) << int{c.kind};
    EXPECT_EQ(IsMaterialKind(c.kind), c.material) << int{c.kind};
  }
}

TEST(MenuUtilitiesTest, LongIntAtAPositionReadsFourBytesOrRefuses) {
  const std::string text("\x01\xFE\xFF\xFF\xFF\x02", 6);
  // Positions count from 1 and the bytes are little-endian: position 2 reads FE FF FF FF, which is
  // -2.
  EXPECT_EQ(ByteStringToLongIntAt(text, 2), -2);
  EXPECT_EQ(ByteStringToLongIntAt(text, 1), static_cast<int32_t>(0xFFFFFE01));
  EXPECT_THROW(ByteStringToLongIntAt(text, 0), ERangeError);
  EXPECT_THROW(ByteStringToLongIntAt(text, 7), ERangeError);
  // Position 4 exists, but only three bytes are left from there, so the read is refused rather
  // than cut short.
  EXPECT_THROW(ByteStringToLongIntAt(text, 4), ERangeError);
}

}  // namespace
