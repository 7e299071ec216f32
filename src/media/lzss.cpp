// LZSS decoding straight into the output: the 4096-byte window is the last 4096 output bytes, with
// spaces standing for positions not yet written, so no separate ring is kept or copied.
#include "media/lzss.h"

#include <cstring>
#include <limits>

namespace {

constexpr uint32_t kWindowSize = 4096;
constexpr uint32_t kWindowMask = kWindowSize - 1;
constexpr uint32_t kMaxMatch = 18;
constexpr uint32_t kFirstWritePosition = kWindowSize - kMaxMatch;  // 4078
constexpr uint8_t kWindowFill = 0x20;

}  // namespace

int32_t LzssUnpackedSize(const uint8_t* packed, size_t packedLength) {
  if (packed == nullptr || packedLength < 8) return 0;
  uint32_t magic = packed[0] | uint32_t{packed[1]} << 8 | uint32_t{packed[2]} << 16 | uint32_t{packed[3]} << 24;
  if (magic != kLzssMagic) return 0;
  uint32_t size = packed[4] | uint32_t{packed[5]} << 8 | uint32_t{packed[6]} << 16 | uint32_t{packed[7]} << 24;
  return static_cast<int32_t>(size);
}

int32_t LzssDecode(int32_t packedLength, const uint8_t* packed, uint8_t* output, size_t capacity) {
  if (packed == nullptr || packedLength <= 0) return 0;
  if (output == nullptr) capacity = 0;
  const size_t inEnd = static_cast<size_t>(packedLength);
  const size_t outEnd = std::min<size_t>(capacity, std::numeric_limits<int32_t>::max());

  // The magic alone decides whether the first eight bytes are a header.
  size_t j = 0;
  if (inEnd >= 4 && packed[0] == 0x56 && packed[1] == 0x8D && packed[2] == 0x0F && packed[3] == 0x20) {
    j = std::min<size_t>(8, inEnd);
  }
  size_t i = 0;

  while (j < inEnd) {
    uint32_t flags = packed[j++];
    // Eight literals in a row: one copy when input and output both hold them.
    if (flags == 0xFF && inEnd - j >= 8 && outEnd - i >= 8) {
      std::memcpy(output + i, packed + j, 8);
      i += 8;
      j += 8;
      continue;
    }
    for (int bit = 0; bit < 8; ++bit, flags >>= 1) {
      if (flags & 1) {
        if (j >= inEnd) return static_cast<int32_t>(i);
        if (i >= outEnd) return -1;
        output[i++] = packed[j++];
        continue;
      }
      if (inEnd - j < 2) return static_cast<int32_t>(i);
      const uint32_t b1 = packed[j];
      const uint32_t b2 = packed[j + 1];
      j += 2;
      const uint32_t position = b1 | (b2 & 0xF0) << 4;
      uint32_t length = (b2 & 0x0F) + 3;
      // How far back the window position lies from the write position; the write position itself
      // still holds the byte written 4096 bytes ago.
      const uint32_t writePosition = static_cast<uint32_t>((kFirstWritePosition + i) & kWindowMask);
      size_t distance = (writePosition - position) & kWindowMask;
      if (distance == 0) distance = kWindowSize;
      bool overflow = false;
      if (outEnd - i < length) {
        length = static_cast<uint32_t>(outEnd - i);
        overflow = true;
      }
      uint8_t* dst = output + i;
      if (i >= distance) {
        const uint8_t* src = dst - distance;
        if (distance >= length) {
          std::memcpy(dst, src, length);
        } else {
          // An overlapping copy repeats the bytes it has just written.
          for (uint32_t k = 0; k < length; ++k) dst[k] = src[k];
        }
      } else {
        // Positions never written this stream still hold the initial spaces.
        for (uint32_t k = 0; k < length; ++k) {
          size_t at = i + k;
          dst[k] = at >= distance ? output[at - distance] : kWindowFill;
        }
      }
      i += length;
      if (overflow) return -1;
    }
  }
  return static_cast<int32_t>(i);
}
