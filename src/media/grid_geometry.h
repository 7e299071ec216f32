// Small grid geometry: the point at step n along a line, and a 1-based index turned into a grid cell.
#pragma once

#include <cstdint>

// A point or cell in whole units (pixels or grid cells); x grows to the right, y downwards.
struct IntPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const IntPoint&, const IntPoint&) = default;
};

// A cell of a grid counted in columns and rows from the top-left.
struct GridCellPos {
  uint32_t column = 0;
  uint32_t row = 0;
  friend bool operator==(const GridCellPos&, const GridCellPos&) = default;
};

// A cell of a walk grid in columns and rows; signed, since a cell next to a grid lies outside it.
struct MapCell {
  int32_t column = 0;
  int32_t row = 0;
  friend bool operator==(const MapCell&, const MapCell&) = default;
};

// The point reached after n steps along the line from (x0, y0) towards (x1, y1). The line is walked
// along y when |stepX| < |stepY|, else along x; the other coordinate follows the line, the division
// truncating towards zero. A line without extent on the walked axis raises EDivByZero; arithmetic
// that leaves 32 bits raises EIntOverflow.
IntPoint LinePointAtStep(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t stepX, int32_t stepY,
                         int32_t n);

// The cell of a 1-based index in a grid filled row by row: column (index - 1) mod columns, row
// (index - 1) div columns. Index 0 raises ERangeError, no columns raises EDivByZero.
GridCellPos IndexToGridCell(uint32_t columns, uint32_t index);

// The tilted view of the sea scenes and the free-spot searches: a ground point (x, y, height z) seen
// through the fixed 60-degree tilt (rows 1 0 0 / 0 0.5 0.866 / 0 -0.866 0.5), and back: the ground
// point of height 0 that the tilt maps onto a view point.
struct FloatPoint {
  double x = 0;
  double y = 0;
};
FloatPoint RotateToView(double x, double y, double z);
FloatPoint RotateFromView(double x, double y);
