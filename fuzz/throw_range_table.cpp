// Fuzz target: the throw-range file (dat\snowlen.dat) of any length: at most 360 whole rows are read,
// every other row stays 0, and the range step of any distance in any row lies in 15..45.
#include <cstdint>
#include <string_view>

#include "features/sea/throw_range_table.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TThrowRangeTable table = ReadThrowRangeTable(bytes);
  const size_t rows = size / kThrowRangeRowBytes;
  for (size_t r = rows; r < table.size(); ++r)
    for (const uint16_t value : table[r]) Check(value == 0);
  const int32_t distance = size > 0 ? data[0] * 4 : 0;
  for (const TThrowRangeRow& row : table) {
    const int32_t step = RangeStepInRow(row, distance);
    Check(step >= kFirstRangeStep && step <= kLastRangeStep);
  }
  return 0;
}
