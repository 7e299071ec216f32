// Line stepping and cell numbering of grids.
#include "media/grid_geometry.h"

#include <cstdlib>

#include "common/errors.h"

namespace {

// a / b truncating towards zero, with the two faults of 32-bit division raised as errors.
int32_t CheckedDiv(int32_t a, int32_t b) {
  if (b == 0) throw EDivByZero();
  if (b == -1 && a == INT32_MIN) throw EIntOverflow();
  return a / b;
}

// The coordinate on the other axis for a point `walked` along the walked axis:
// other0 + (walked - walked0) * (other1 - other0) / (walked1 - walked0).
int32_t FollowLine(int32_t walked0, int32_t walked1, int32_t other0, int32_t other1, int32_t walked) {
  int32_t travelled = CheckedSub(walked, walked0);
  int32_t product = CheckedMul(travelled, CheckedSub(other1, other0));
  return CheckedAdd(other0, CheckedDiv(product, CheckedSub(walked1, walked0)));
}

}  // namespace

IntPoint LinePointAtStep(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t stepX, int32_t stepY,
                         int32_t n) {
  IntPoint p;
  if (std::llabs(stepX) < std::llabs(stepY)) {
    p.y = CheckedAdd(y0, CheckedMul(n, stepY));
    p.x = FollowLine(y0, y1, x0, x1, p.y);
  } else {
    p.x = CheckedAdd(x0, CheckedMul(n, stepX));
    p.y = FollowLine(x0, x1, y0, y1, p.x);
  }
  return p;
}

GridCellPos IndexToGridCell(uint32_t columns, uint32_t index) {
  if (index == 0) throw ERangeError();
  if (columns == 0) throw EDivByZero();
  return GridCellPos{(index - 1) % columns, (index - 1) / columns};
}

FloatPoint RotateToView(double x, double y, double z) {
  return {x, 0.5 * y + 0.866 * z};
}

FloatPoint RotateFromView(double x, double y) {
  return {x, y / 0.5};
}
