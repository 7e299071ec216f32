// Direction and bearing helpers of the sea scene: the 8-way facing of a step, the compass bearing of a
// step from the tangent table, the negated sine table of the lobbed balls and the numeral lookup.
// The tilted view itself (RotateToView, RotateFromView) lives in media/grid_geometry.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The 8-way facing of the step from (x, y) to (targetX, targetY): 0 up, then counter-clockwise (1 up-left,
// 2 left, 3 down-left, 4 down, 5 down-right, 6 right, 7 up-right; screen y grows downward). Sector borders
// lie 22.5 degrees either side of the axes; a step of length zero faces down (4).
uint8_t DirectionOfStep(int32_t x, int32_t y, int32_t targetX, int32_t targetY);

// 100 x tan k degrees for k = 1..90, rounded half to even (entry 75 is 372 and entry 90 is 65535 as the
// ships have always used them); entry 0 is unused.
const std::array<uint16_t, 91>& BearingTangents();

// The bearing in whole degrees (0 up, clockwise) of the step from (x, y) to the target, by the step's
// direction d (DirectionOfStep). A step straight up or down gives 0, a ratio beyond the table gives 0:
// the value goes on the wire as it is.
uint16_t AngleOfStep(uint8_t direction, int32_t x, int32_t y, int32_t targetX, int32_t targetY);

// -sin(d degrees) for d = 0..360, made once on first use.
const std::array<double, 361>& NegatedSines();

// 1..10 when the GB text is one of the numerals 一 .. 十, 0 otherwise.
int32_t ChineseNumeralIndex(std::string_view text);
