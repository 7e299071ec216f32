// Row kernels of 16-bit pixels and the clipping of rectangle copies.
#include "platform/pixel_rows.h"

#include <algorithm>

namespace {

VECTOR_CLONES void KeyedRow(uint16_t* __restrict dst, const uint16_t* __restrict src, int32_t count,
                            uint16_t key) {
  for (int32_t i = 0; i < count; ++i) {
    uint16_t s = src[i];
    dst[i] = s != key ? s : dst[i];
  }
}

}  // namespace

void CopyPixelRowKeyed(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key) {
  KeyedRow(dst, src, count, key);
}

TRect ClipCopy(const TRect& source, int32_t sourceWidth, int32_t sourceHeight, int32_t& x, int32_t& y,
               int32_t destWidth, int32_t destHeight) {
  // In 64 bits: positions may lie anywhere in the int32 range.
  int64_t left = std::max<int64_t>({source.Left, 0, int64_t{source.Left} - x});
  int64_t top = std::max<int64_t>({source.Top, 0, int64_t{source.Top} - y});
  int64_t right = std::min<int64_t>({source.Right, sourceWidth, int64_t{source.Left} - x + destWidth});
  int64_t bottom = std::min<int64_t>({source.Bottom, sourceHeight, int64_t{source.Top} - y + destHeight});
  if (right <= left || bottom <= top) return TRect{};
  x = static_cast<int32_t>(x + left - source.Left);
  y = static_cast<int32_t>(y + top - source.Top);
  return TRect{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
               static_cast<int32_t>(bottom)};
}
