// The writer of the throw-range file "dat\snowlen.dat": 124-byte text rows of 31 three-character columns
// (a length byte 123, then the columns right-aligned with one blank between two), shared by the tests,
// the fuzz seeds and the end-to-end runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/sea/throw_range_table.h"

// One row of the file.
std::string ThrowRangeRowBytes(const TThrowRangeRow& row);
// The rows one after the other.
std::string ThrowRangeFileBytes(const std::vector<TThrowRangeRow>& rows);

// A row growing from `first` by `step` per column (at most 999 in a column).
TThrowRangeRow RisingThrowRow(uint16_t first, uint16_t step);
// The fixture file: row 0 rising 100, 110 .. 400; row 1 not rising (300 in the first half, 200 after);
// every other row rising from 50 by 20.
std::string ThrowRangeFixture(int32_t rows = 3);
