// Direction and bearing helpers of the sea scene: the 8-way facing of a step, the compass bearing of a
// step from the tangent table, the negated sine table of the lobbed balls and the numeral lookup.
// The tilted view itself (RotateToView, RotateFromView) lives in media/grid_geometry.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "features/kit/menu_utilities.h"

// The 8-way facing of the step from (x, y) to the target: the built DirectionTowards (0 up, then
// counter-clockwise; a step of length zero faces down), under the name the ship code uses.
inline uint8_t DirectionOfStep(int32_t x, int32_t y, int32_t targetX, int32_t targetY) {
  return static_cast<uint8_t>(DirectionTowards(x, y, targetX, targetY));
}

// 100 x tan k degrees for k = 1..90, rounded half to even (entry 75 is 372 and entry 90 is 65535 as the
// ships have always used them); entry 0 is unused.
const std::array<uint16_t, 91>& BearingTangents();

// The bearing in whole degrees (0 up, clockwise) of the step from (x, y) to the target, by the step's
// direction d (DirectionOfStep). A step straight up or down gives 0, a ratio beyond the table gives 0:
// the value goes on the wire as it is.
uint16_t AngleOfStep(uint8_t direction, int32_t x, int32_t y, int32_t targetX, int32_t targetY);

// One 100 ms step of a sailing ship when it is due at `now`: (x, y) moves by speed × 0.1259 (double
// precision, rounded half to even) and the step time by 100 ms, keeping what passed beyond it; false when
// no step is due.
bool SailingStep(int32_t& x, int32_t& y, int32_t speedX, int32_t speedY, uint32_t& stepTime, uint32_t now);

// A sailing ship's point kept at 0 or more on both axes; true when an axis was cut (the ship stops there).
bool KeepOnSeaMap(int32_t& x, int32_t& y);

// The shore test of a sailing ship: with its bow point on the 12800 x 9600 sea map, the tile map flags
// the bow point or else the ship's own point (a bow point off the map is not tested).
bool BowOnShore(int32_t bowX, int32_t bowY, int32_t x, int32_t y);

// -sin(d degrees) for d = 0..360, made once on first use.
const std::array<double, 361>& NegatedSines();

// 1..10 when the GB text is one of the numerals 一 .. 十, 0 otherwise.
int32_t ChineseNumeralIndex(std::string_view text);
