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
// The most one flag group can take (eight matches) and write (seven longest matches, then the 32
// bytes that a match copy may write).
constexpr size_t kMaxGroupInput = 16;
constexpr size_t kMaxGroupOutput = 7 * kMaxMatch + 32;

// Copies the longest match (18 bytes) from `distance` bytes back in fixed steps, writing up to 32
// bytes; callers keep that much room and count only the match's real length. Steps never read bytes
// that a later step of the same copy writes, so repeats of short patterns come out right.
inline void Copy8(uint8_t* dst, const uint8_t* src) {
  uint64_t v;
  std::memcpy(&v, src, 8);
  std::memcpy(dst, &v, 8);
}

inline void CopyMatch(uint8_t* dst, size_t distance) {
  const uint8_t* src = dst - distance;
  if (distance >= 16) {
    uint8_t v[16];
    std::memcpy(v, src, 16);
    std::memcpy(dst, v, 16);
    std::memcpy(v, src + 16, 16);
    std::memcpy(dst + 16, v, 16);
  } else if (distance >= 8) {
    Copy8(dst, src);
    Copy8(dst + 8, src + 8);
    Copy8(dst + 16, src + 16);
  } else {
    // A pattern shorter than 8 bytes: lay down its first 8 bytes one by one, then copy 8-byte steps
    // from a whole number of periods back (at least 8 bytes).
    for (int k = 0; k < 8; ++k) dst[k] = src[k];
    const size_t period = (8 + distance - 1) / distance * distance;
    Copy8(dst + 8, dst + 8 - period);
    Copy8(dst + 16, dst + 16 - period);
  }
}

}  // namespace

int32_t LzssUnpackedSize(const uint8_t* packed, size_t packedLength) {
  if (packed == nullptr || packedLength < 8) return 0;
  uint32_t magic =
      packed[0] | uint32_t{packed[1]} << 8 | uint32_t{packed[2]} << 16 | uint32_t{packed[3]} << 24;
  if (magic != kLzssMagic) return 0;
  uint32_t size =
      packed[4] | uint32_t{packed[5]} << 8 | uint32_t{packed[6]} << 16 | uint32_t{packed[7]} << 24;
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
    // A whole group at once, with no bounds checks per item, once the window lies wholly in the output
    // and the input and output both hold the largest group.
    if (i >= kWindowSize && inEnd - j >= kMaxGroupInput && outEnd - i >= kMaxGroupOutput) {
      if (flags == 0xFF) {
        std::memcpy(output + i, packed + j, 8);
        i += 8;
        j += 8;
        continue;
      }
      for (int bit = 0; bit < 8; ++bit, flags >>= 1) {
        if (flags & 1) {
          output[i++] = packed[j++];
          continue;
        }
        const uint32_t b1 = packed[j];
        const uint32_t b2 = packed[j + 1];
        j += 2;
        const uint32_t position = b1 | (b2 & 0xF0) << 4;
        const uint32_t length = (b2 & 0x0F) + 3;
        size_t distance = ((kFirstWritePosition + i) - position) & kWindowMask;
        if (distance == 0) distance = kWindowSize;
        CopyMatch(output + i, distance);
        i += length;
      }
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
