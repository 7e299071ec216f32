// A polygon region filled by the winding rule, as the sea zone's water gates and headquarters mark
// cover the map: a point lies inside when the outline winds around it a number of times other than 0.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

struct TRegionPoint {
  int32_t x = 0;
  int32_t y = 0;
};

class TPolygonRegion {
 public:
  TPolygonRegion() = default;
  TPolygonRegion(std::initializer_list<TRegionPoint> corners) : corners_(corners) {}
  bool Empty() const { return corners_.size() < 3; }
  // The pixel (px, py) is inside; an empty region holds none.
  bool Contains(int32_t px, int32_t py) const;

 private:
  std::vector<TRegionPoint> corners_;
};
