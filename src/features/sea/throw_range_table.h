// The throw-range table of the thrown balls ("dat\snowlen.dat"): for every shot angle 0..359 degrees the
// distances in pixels that the range steps 15..45 carry a ball, read from its text rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr int32_t kThrowRangeRows = 360;
constexpr int32_t kThrowRangeColumns = 31;
constexpr int32_t kFirstRangeStep = 15;
constexpr int32_t kLastRangeStep = kFirstRangeStep + kThrowRangeColumns - 1;
// One row of the file: a length byte, then 31 columns of three characters with one separator between
// two columns.
constexpr size_t kThrowRangeRowBytes = 124;

using TThrowRangeRow = std::array<uint16_t, kThrowRangeColumns>;
using TThrowRangeTable = std::array<TThrowRangeRow, kThrowRangeRows>;

// Reads the rows one after the other: at most 360, a cut last row is left out, rows the file does not
// give stay 0. A column is three characters, blanks trimmed, holding a decimal number 0..65535; a column
// that holds anything else counts 0.
TThrowRangeTable ReadThrowRangeTable(std::string_view bytes);

// The table of ResourceRoot + "dat\snowlen.dat"; all zero when the file is missing or unreadable.
TThrowRangeTable LoadThrowRangeTable();

// The range step 15..45 of a distance in a row: 45 at or beyond the last column, 15 below the first,
// otherwise 15 + c for the first column c with column c <= distance < column c + 1. A row that does not
// grow may bracket nothing: it then gives 45, as a distance past the row does.
int32_t RangeStepInRow(const TThrowRangeRow& row, int32_t distance);
