// The reachability test on a 45 x 34 window of map cells laid around both cells.
#include "actors/persons/reach_test.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "media/two_front_search.h"

bool CanReachBetweenCells(IntPoint own, IntPoint other, const TCellBlockedFn& blocked) {
  if (own == other) return true;
  const int64_t dx = std::llabs(int64_t{own.x} - other.x);
  const int64_t dy = std::llabs(int64_t{own.y} - other.y);
  if (dx > kReachColumns - 3 || dy > kReachRows - 3) return false;
  // The two cells sit in the middle of the interior (the window less its blocked outer ring).
  const int32_t offsetColumn =
      std::min(own.x, other.x) - (kReachColumns - 2 - static_cast<int32_t>(dx)) / 2 - 1;
  const int32_t offsetRow = std::min(own.y, other.y) - (kReachRows - 2 - static_cast<int32_t>(dy)) / 2 - 1;
  const IntPoint ownLocal{own.x - offsetColumn, own.y - offsetRow};
  const IntPoint otherLocal{other.x - offsetColumn, other.y - offsetRow};

  std::array<uint8_t, kReachColumns * kReachRows> marks;
  for (int32_t r = 0; r < kReachRows; ++r) {
    for (int32_t c = 0; c < kReachColumns; ++c) {
      const IntPoint local{c, r};
      const bool border = r == 0 || c == 0 || r == kReachRows - 1 || c == kReachColumns - 1;
      const bool wall =
          border || (local != ownLocal && local != otherLocal && blocked(offsetColumn + c, offsetRow + r));
      marks[static_cast<size_t>(r * kReachColumns + c)] = wall ? kFrontWall : kFrontFree;
    }
  }
  return TwoFrontSearch(marks, kReachColumns, kReachRows, ownLocal, otherLocal);
}
