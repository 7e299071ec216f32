// Small shared routines of the feature windows' menus: a field reader of their own, the text of the game
// calendar, the facing from one map point to another, and the four item-kind groups by which gift and
// item lists are sorted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The signed 32-bit value of the four bytes from the 1-based position, least significant first; a
// position outside the text, or fewer than four bytes from it, raises ERangeError.
int32_t ByteStringToLongIntAt(std::string_view text, int32_t position);

// The calendar text of a game time, counted in quarters since the calendar's start:
// "霁川" year "年" month "月" day "日" double hour "时" quarter "刻". A year is 12 months of 30 days of
// 12 double hours of 8 quarters. The year index must fit a byte: a later time has no text (nullopt).
std::optional<std::string> GameTimeToText(uint32_t time);

// Sector 0..7 of the vector (x1 - x2, y2 - y1) with y upwards: 0 up, then counter-clockwise in
// 45-degree steps.
int32_t VectorSector(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Direction 0..7 of the target seen from (x, y) on the screen: 0 up, 1 up-left, 2 left, 3 down-left,
// 4 down, 5 down-right, 6 right, 7 up-right; the same point gives 4.
int32_t DirectionTowards(int32_t x, int32_t y, int32_t targetX, int32_t targetY);

// The item-kind groups of an item definition's kind byte.
inline bool IsWeaponKind(uint8_t kind) {
  return kind <= 9;
}
inline bool IsArmourKind(uint8_t kind) {
  return kind >= 10 && kind <= 17;
}
inline bool IsOtherKind(uint8_t kind) {
  return kind >= 18 && kind <= 39 && kind != 34;
}
inline bool IsMaterialKind(uint8_t kind) {
  return kind == 34;
}
