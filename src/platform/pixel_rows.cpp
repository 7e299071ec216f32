// Row kernels of 16-bit pixels and the clipping of rectangle copies.
#include "platform/pixel_rows.h"

#include <immintrin.h>

#include <algorithm>

namespace {

// The keyed copy of a whole rectangle in one call, so that a glyph's or a figure's short rows do not
// each pay for a call through the clone dispatch.
VECTOR_CLONES void KeyedRect(uint8_t* dst, intptr_t dstPitch, const uint8_t* src, intptr_t srcPitch,
                             int32_t width, int32_t rows, uint16_t key) {
  for (int32_t row = 0; row < rows; ++row) {
    auto* __restrict d = reinterpret_cast<uint16_t*>(dst + row * dstPitch);
    const auto* __restrict s = reinterpret_cast<const uint16_t*>(src + row * srcPitch);
    for (int32_t i = 0; i < width; ++i) {
      const uint16_t pixel = s[i];
      d[i] = pixel != key ? pixel : d[i];
    }
  }
}

// The same with AVX-512 lane masks on 512-bit vectors: the rows' ends need no scalar loop, and the
// destination is neither read nor written where the key lies. Masked-off lanes are never touched, so a
// row's last vector may reach past its end.
__attribute__((target("avx512bw,avx512vl"))) void KeyedRectMasked(uint8_t* dst, intptr_t dstPitch,
                                                                  const uint8_t* src, intptr_t srcPitch,
                                                                  int32_t width, int32_t rows, uint16_t key) {
  const __m512i keys = _mm512_set1_epi16(static_cast<int16_t>(key));
  for (int32_t row = 0; row < rows; ++row) {
    auto* d = reinterpret_cast<uint16_t*>(dst + row * dstPitch);
    const auto* s = reinterpret_cast<const uint16_t*>(src + row * srcPitch);
    for (int32_t i = 0; i < width; i += 32) {
      const int32_t left = width - i;
      const __mmask32 lanes = left >= 32 ? ~__mmask32{0} : static_cast<__mmask32>((1u << left) - 1u);
      const __m512i pixels = _mm512_maskz_loadu_epi16(lanes, s + i);
      _mm512_mask_storeu_epi16(d + i, _mm512_mask_cmpneq_epi16_mask(lanes, pixels, keys), pixels);
    }
  }
}

bool HasMaskedVectors() {
  static const bool has = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
  return has;
}

}  // namespace

void CopyPixelRowKeyed(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key) {
  CopyPixelRectKeyed(dst, 0, src, 0, count, 1, key);
}

void CopyPixelRectKeyed(uint16_t* dst, int32_t dstPitch, const uint16_t* src, int32_t srcPitch, int32_t width,
                        int32_t rows, uint16_t key) {
  if (width <= 0 || rows <= 0) return;
  if (HasMaskedVectors()) {
    KeyedRectMasked(reinterpret_cast<uint8_t*>(dst), dstPitch, reinterpret_cast<const uint8_t*>(src),
                    srcPitch, width, rows, key);
    return;
  }
  KeyedRect(reinterpret_cast<uint8_t*>(dst), dstPitch, reinterpret_cast<const uint8_t*>(src), srcPitch, width,
            rows, key);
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
