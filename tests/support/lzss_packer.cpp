// LZSS packer for tests: greedy longest match over a hash chain of the last 4095 positions.
#include "support/lzss_packer.h"

#include <algorithm>
#include <iterator>

#include "media/lzss.h"

namespace {

// Packs bytes into groups of up to eight items behind one flag byte, read from its lowest bit,
// where 1 marks a literal byte and 0 a two-byte match. LzssPack searches the input itself and
// converts match indexes to ring positions, while LzssRingDecode rebuilds the ring and copies from
// it. The two agree only while they share these sizes and the start position 4078.
constexpr size_t kWindow = 4096;
constexpr size_t kMinMatch = 3;
// A match stores its length minus 3 in four bits, so 3 + 15 = 18 is the longest.
constexpr size_t kMaxMatch = 18;
constexpr size_t kMaxChain = 64;
constexpr size_t kHashSize = 1 << 14;

// Reads three bytes, so callers first check that i + 3 stays within the data.
size_t HashAt(const std::vector<uint8_t>& d, size_t i) {
  return ((d[i] << 8) ^ (d[i + 1] << 4) ^ d[i + 2]) & (kHashSize - 1);
}

}  // namespace

std::vector<uint8_t> LzssPack(const std::vector<uint8_t>& data, bool withHeader) {
  std::vector<uint8_t> out;
  if (withHeader) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(kLzssMagic >> (8 * i)));
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(data.size() >> (8 * i)));
  }
  std::vector<int64_t> head(kHashSize, -1);
  std::vector<int64_t> prev(data.size(), -1);
  auto insert = [&](size_t i) {
    if (i + kMinMatch > data.size()) return;
    size_t h = HashAt(data, i);
    prev[i] = head[h];
    head[h] = static_cast<int64_t>(i);
  };

  size_t flagAt = 0;
  // Starting at 8 makes the first item open a flag byte; empty input gets none.
  int bit = 8;
  size_t i = 0;
  while (i < data.size()) {
    if (bit == 8) {
      flagAt = out.size();
      out.push_back(0);
      bit = 0;
    }
    size_t bestLength = 0;
    size_t bestFrom = 0;
    if (i + kMinMatch <= data.size()) {
      size_t limit = std::min(kMaxMatch, data.size() - i);
      int64_t candidate = head[HashAt(data, i)];
      for (size_t chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
        size_t from = static_cast<size_t>(candidate);
        // Chains run from newest to oldest, so the first candidate too far back ends the search.
        if (i - from >= kWindow) break;
        size_t n = 0;
        while (n < limit && data[from + n] == data[i + n]) ++n;
        if (n > bestLength) {
          bestLength = n;
          bestFrom = from;
          if (n == limit) break;
        }
        candidate = prev[from];
      }
    }
    if (bestLength >= kMinMatch) {
      // The window position of an output byte is its index plus the first write position, modulo 4096.
      size_t position = (bestFrom + kWindow - kMaxMatch) % kWindow;
      out.push_back(static_cast<uint8_t>(position & 0xFF));
      // Example: bestFrom 1000 gives position 982 (0x3D6), and with length 5 the two bytes are D6
      // and 32.
      out.push_back(static_cast<uint8_t>(((position >> 4) & 0xF0) | (bestLength - kMinMatch)));
      // Positions inside the match are indexed too, so later matches can start there.
      for (size_t k = 0; k < bestLength; ++k) insert(i + k);
      i += bestLength;
    } else {
      out[flagAt] = static_cast<uint8_t>(out[flagAt] | (1 << bit));
      out.push_back(data[i]);
      insert(i);
      ++i;
    }
    ++bit;
  }
  return out;
}

int32_t LzssRingDecode(const uint8_t* packed, size_t packedLength, uint8_t* output, size_t capacity) {
  uint8_t window[kWindow + kMaxMatch];
  std::fill(std::begin(window), std::end(window), uint8_t{0x20});
  size_t r = kWindow - kMaxMatch;
  size_t i = 0;
  const bool header =
      packedLength >= 4 && packed[0] == 0x56 && packed[1] == 0x8D && packed[2] == 0x0F && packed[3] == 0x20;
  size_t j = header ? std::min<size_t>(8, packedLength) : 0;
  unsigned flags = 0;
  for (;;) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (j >= packedLength) break;
      // The 0xFF00 bits count the items: after eight shifts bit 8 is clear and the next flag byte
      // is loaded.
      flags = packed[j++] | 0xFF00;
    }
    if (flags & 1) {
      if (j >= packedLength) break;
      uint8_t c = packed[j++];
      if (i >= capacity) return -1;
      output[i++] = c;
      window[r] = c;
      r = (r + 1) & (kWindow - 1);
    } else {
      if (packedLength - j < 2) break;
      size_t p = packed[j] | (packed[j + 1] & 0xF0) << 4;
      size_t n = (packed[j + 1] & 0x0F) + kMinMatch;
      j += 2;
      for (size_t k = 0; k < n; ++k) {
        // Each byte is read after the earlier ones were written, so a match can repeat bytes it
        // has just made.
        uint8_t c = window[(p + k) & (kWindow - 1)];
        if (i >= capacity) return -1;
        output[i++] = c;
        window[r] = c;
        r = (r + 1) & (kWindow - 1);
      }
    }
  }
  return static_cast<int32_t>(i);
}
