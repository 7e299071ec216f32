// The row kernels of the blitters at three vector widths: blitters_simd.inc compiled once for SSE4.2
// (8 pixels), once for AVX2 (16) and once for AVX-512BW (32, storing under lane masks), each in its own
// namespace with its own target instructions; the program's base target stays x86-64-v2.
#include "media/blitters_simd.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

// The functions between BLIT_TARGET_BEGIN and BLIT_TARGET_END are compiled for the named instructions
// (g++ by its target pragma; clang has none, its attribute pragma gives every function the attribute).
#define BLIT_PRAGMA(x) _Pragma(#x)
#if defined(__clang__)
#define BLIT_TARGET_BEGIN(isa) \
  BLIT_PRAGMA(clang attribute push(__attribute__((target(isa))), apply_to = function))
#define BLIT_TARGET_END BLIT_PRAGMA(clang attribute pop)
#else
#define BLIT_TARGET_BEGIN(isa) BLIT_PRAGMA(GCC push_options) BLIT_PRAGMA(GCC target(isa))
#define BLIT_TARGET_END BLIT_PRAGMA(GCC pop_options)
#endif

// The row loops of the keyed and plain copies start on a 32-byte boundary: a short loop that crosses a
// 64-byte line is fetched more slowly, and where it falls otherwise moves with every change elsewhere in
// the program (a sprite's keyed paste varied by a tenth with it).
#if defined(__clang__)
#define BLIT_ALIGNED_LOOPS
#else
#define BLIT_ALIGNED_LOOPS __attribute__((optimize("align-loops=32")))
#endif

namespace {

#define BLIT_NAME sse
#define BLIT_LANES 8
#define BLIT_ISA "sse4.2"
#include "media/blitters_simd.inc"

#define BLIT_NAME avx2
#define BLIT_LANES 16
#define BLIT_ISA "avx2"
#include "media/blitters_simd.inc"

#define BLIT_NAME avx512
#define BLIT_LANES 32
#define BLIT_ISA "avx512bw,avx512vl"
#include "media/blitters_simd.inc"

}  // namespace

const BlitKernels& KernelsOfWidth(BlitterWidth width) {
  switch (width) {
    case BlitterWidth::Sse:
      break;
    case BlitterWidth::Avx2:
      return avx2::kKernels;
    case BlitterWidth::Avx512:
      return avx512::kKernels;
  }
  return sse::kKernels;
}
