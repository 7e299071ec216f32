// The throw-range table of the thrown balls: reading "dat\snowlen.dat" and the range step of a distance.
#include "features/sea/throw_range_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/errors.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

// Turns a text table of fixed-width rows into numbers and finds which range step a distance falls
// into. LoadThrowRangeTable reads the file, ReadThrowRangeTable cuts it into rows and columns, and
// RangeStepInRow searches one row. Whatever cannot be read stays 0, so callers always get a full
// table.
constexpr size_t kRangeColumnChars = 3;

// A column's three characters as a number, blanks trimmed; 0 for an empty or non-decimal column and for
// a value beyond 16 bits.
uint16_t RangeColumnValue(std::string_view column) {
  while (!column.empty() && column.front() == ' ') column.remove_prefix(1);
  while (!column.empty() && column.back() == ' ') column.remove_suffix(1);
  if (column.empty()) return 0;
  uint32_t value = 0;
  for (const char c : column) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return value <= 0xFFFF ? static_cast<uint16_t>(value) : 0;
}

}  // namespace

TThrowRangeTable ReadThrowRangeTable(std::string_view bytes) {
  TThrowRangeTable table{};
  // A last row that is cut short is dropped, and its entries stay 0.
  const size_t rows = std::min(bytes.size() / kThrowRangeRowBytes, static_cast<size_t>(kThrowRangeRows));
  for (size_t r = 0; r < rows; ++r) {
    const std::string_view row = bytes.substr(r * kThrowRangeRowBytes, kThrowRangeRowBytes);
    // Each column takes 4 bytes, the first of which is skipped: column 0 is bytes 1 to 3, column 1
    // bytes 5 to 7.
    for (size_t k = 0; k < static_cast<size_t>(kThrowRangeColumns); ++k)
      table[r][k] = RangeColumnValue(row.substr(1 + 4 * k, kRangeColumnChars));
  }
  return table;
}

TThrowRangeTable LoadThrowRangeTable() {
  const std::string name = ResourceRoot + "dat\\snowlen.dat";
  try {
    if (!DataFileExists(name)) return {};
    const std::vector<uint8_t> bytes = ReadWholeFile(name);
    return ReadThrowRangeTable(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const Exception&) {
    return {};
  }
}

// Each column is the lower bound of its step: in a row starting 10, 20, 30, distance 25 gives
// kFirstRangeStep + 1. In a row of zeros the first test already holds for distance 0 and up,
// giving kLastRangeStep.
int32_t RangeStepInRow(const TThrowRangeRow& row, int32_t distance) {
  if (distance >= row[kThrowRangeColumns - 1]) return kLastRangeStep;
  if (distance < row[0]) return kFirstRangeStep;
  for (int32_t c = 0; c + 1 < kThrowRangeColumns; ++c) {
    if (row[c] <= distance && distance < row[c + 1]) return kFirstRangeStep + c;
  }
  return kLastRangeStep;
}
