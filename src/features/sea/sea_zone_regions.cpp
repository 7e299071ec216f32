// The winding-rule test of a polygon region.
#include "features/sea/sea_zone_regions.h"

#include <cstddef>

bool TPolygonRegion::Contains(int32_t px, int32_t py) const {
  if (Empty()) return false;
  // The pixel's centre against every edge: upward edges passing to its left add one turn, downward
  // edges subtract one. Twice the coordinates keep the centre on whole numbers.
  const int64_t cx = 2 * static_cast<int64_t>(px) + 1;
  const int64_t cy = 2 * static_cast<int64_t>(py) + 1;
  int32_t winding = 0;
  for (std::size_t i = 0; i < corners_.size(); ++i) {
    const TRegionPoint& a = corners_[i];
    const TRegionPoint& b = corners_[(i + 1) % corners_.size()];
    const int64_t ax = 2 * static_cast<int64_t>(a.x);
    const int64_t ay = 2 * static_cast<int64_t>(a.y);
    const int64_t bx = 2 * static_cast<int64_t>(b.x);
    const int64_t by = 2 * static_cast<int64_t>(b.y);
    // Which side of the edge a -> b the centre lies on; an edge counts where it crosses the centre's row.
    const int64_t side = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
    if (ay <= cy && by > cy && side > 0) ++winding;
    if (ay > cy && by <= cy && side < 0) --winding;
  }
  return winding != 0;
}
