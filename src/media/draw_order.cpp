// The index error of the drawing-order list.
#include "media/draw_order.h"

#include "common/errors.h"
#include "common/format.h"

void RaiseListIndexError(int32_t index) {
  throw ERangeError(Format("List index out of bounds (%d)", index));
}
