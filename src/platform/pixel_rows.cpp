// Row kernels of 16-bit pixels and the clipping of rectangle copies.
#include "platform/pixel_rows.h"

#include <immintrin.h>

#include <algorithm>

namespace {

// The compiler vectorises the plain keyed loop below in an optimised build; under the sanitizers it does
// not (their checks stand in the loop), so that build copies with the AVX2 kernel written out below it,
// or the interface pictures and glyphs would be copied a pixel at a time.
#if defined(__SANITIZE_ADDRESS__)
#define KEYED_RECT_WRITTEN_OUT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KEYED_RECT_WRITTEN_OUT 1
#endif
#endif

// Pixel loops compiled twice, for AVX2 and for the base target, the better one chosen at run time.
#define VECTOR_CLONES __attribute__((target_clones("avx2", "default")))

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

#if KEYED_RECT_WRITTEN_OUT
// Vectors of 16 and 8 pixels: the source where it is not the key, the destination where it is.
__attribute__((target("avx2"), always_inline)) inline __m256i Keyed16(const uint16_t* s, const uint16_t* d,
                                                                      __m256i keys) {
  const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
  const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
  return _mm256_blendv_epi8(pixels, under, _mm256_cmpeq_epi16(pixels, keys));
}
__attribute__((target("avx2"), always_inline)) inline __m128i Keyed8(const uint16_t* s, const uint16_t* d,
                                                                     __m128i keys) {
  const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  return _mm_blendv_epi8(pixels, under, _mm_cmpeq_epi16(pixels, keys));
}

// The same with AVX2 vectors written out, for the build that does not vectorise the plain loop. A row that is
// not a whole number of vectors ends with a vector overlapping the one before it: computed first, from the
// destination as it was, it is stored last. Rows of 8 to 15 pixels take two overlapping half vectors,
// narrower ones go pixel by pixel.
__attribute__((target("avx2"))) void KeyedRectAvx2(uint8_t* dst, intptr_t dstPitch, const uint8_t* src,
                                                   intptr_t srcPitch, int32_t width, int32_t rows,
                                                   uint16_t key) {
  const __m256i keys = _mm256_set1_epi16(static_cast<int16_t>(key));
  const __m128i halfKeys = _mm256_castsi256_si128(keys);
  for (int32_t row = 0; row < rows; ++row) {
    auto* d = reinterpret_cast<uint16_t*>(dst + row * dstPitch);
    const auto* s = reinterpret_cast<const uint16_t*>(src + row * srcPitch);
    if (width >= 16) {
      const int32_t last = width - 16;
      const __m256i tail = Keyed16(s + last, d + last, keys);
      for (int32_t x = 0; x < last; x += 16)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), Keyed16(s + x, d + x, keys));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + last), tail);
    } else if (width >= 8) {
      const int32_t last = width - 8;
      const __m128i tail = Keyed8(s + last, d + last, halfKeys);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d), Keyed8(s, d, halfKeys));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + last), tail);
    } else {
      for (int32_t i = 0; i < width; ++i) d[i] = s[i] != key ? s[i] : d[i];
    }
  }
}
#endif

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

#if KEYED_RECT_WRITTEN_OUT
bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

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
#if KEYED_RECT_WRITTEN_OUT
  if (HasAvx2()) {
    KeyedRectAvx2(reinterpret_cast<uint8_t*>(dst), dstPitch, reinterpret_cast<const uint8_t*>(src), srcPitch,
                  width, rows, key);
    return;
  }
#endif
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
