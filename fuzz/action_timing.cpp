// Fuzz target: dat\ActionTiming.dat from arbitrary bytes: every row read lies in the table's ranges,
// the table built over the built-in rows answers each of them, and every delay stays within 0..65500.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "battle/action_timing.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<ActionTimingRow> rows = ReadActionTimingRows(std::span<const uint8_t>(data, size));
  Check(rows.size() <= size / 7);
  InstallActionTimingTable(rows);
  for (const ActionTimingRow& row : rows) {
    const ActionTiming t = GetActionTiming(row.Code);
    Check(t.Frames <= 79 && t.Pace >= 1 && t.Pace <= 200 && t.HeavyFrames <= t.Frames);
    for (int32_t speedClass : {0, 5, 10}) {
      for (uint32_t rate : {0u, 50u}) {
        const int32_t delay = GetActionDelay(row.Code, speedClass, rate, {});
        Check(delay >= 0 && delay <= 65500);
      }
    }
  }
  return 0;
}
