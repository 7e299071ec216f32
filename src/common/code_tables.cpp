// GB/Big5 pair conversion over the code tables, the table setters and the hexadecimal reader.
#include "common/code_tables.h"

#include <algorithm>
#include <cstring>

#include "common/errors.h"

// GBOrder and BID5Order themselves, with their built-in values, are defined in the generated source
// code_table_data.cpp (tools/gen_code_tables.cpp).

namespace {

constexpr int32_t kNoEntry = -1;
constexpr uint8_t kBlankByte = 0x20;
// Bytes that an embedded sequence (a zero byte and the five after it) carries through unchanged.
constexpr size_t kEmbeddedSequenceLength = 6;

inline int32_t GbIndexOf(uint8_t b1, uint8_t b2) {
  if (b1 == 0xDE && b2 == 0xB9) return kGbExceptionIndex;
  return (int32_t{b1} - 0xA1) * 94 + (int32_t{b2} - 0xA1);
}

// Position of a Big5 trail byte among the 157 (0x40..0x7E, then 0xA1..0xFE), -1 for any other byte.
inline int32_t Big5TrailPosition(uint8_t b2) {
  if (b2 >= 0x40 && b2 <= 0x7E) return b2 - 0x40;
  if (b2 >= 0xA1 && b2 <= 0xFE) return 63 + (b2 - 0xA1);
  return kNoEntry;
}

inline int32_t Big5IndexOf(uint8_t b1, uint8_t b2) {
  int32_t t = Big5TrailPosition(b2);
  return t < 0 ? kNoEntry : (int32_t{b1} - 0xA1) * 157 + t;
}

inline bool IsBig5Pair(uint8_t b1, uint8_t b2) {
  return b1 >= 0xA1 && Big5TrailPosition(b2) >= 0;
}

// The pair loop shared by both directions. `entryOf(b1, b2)` gives the table entry that replaces the
// pair, or kNoEntry when the pair does not qualify; then the lead byte is copied alone. At the last
// byte the pair is completed with a blank. A zero byte and the five bytes after it pass unchanged.
template <typename EntryOf>
std::string ConvertPairs(std::string_view text, EntryOf entryOf) {
  const auto* src = reinterpret_cast<const uint8_t*>(text.data());
  const size_t n = text.size();
  // Every step writes at most the bytes it consumes, except a last lone byte that becomes a pair.
  std::string out(n + 1, '\0');
  char* dst = out.data();
  size_t i = 0;
  while (i < n) {
    const uint8_t b1 = src[i];
    if (b1 == 0) {
      const size_t k = std::min(kEmbeddedSequenceLength, n - i);
      std::memcpy(dst, src + i, k);
      dst += k;
      i += kEmbeddedSequenceLength;
      continue;
    }
    const uint8_t b2 = i + 1 < n ? src[i + 1] : kBlankByte;
    const int32_t entry = entryOf(b1, b2);
    if (entry >= 0) {
      *dst++ = static_cast<char>(entry >> 8);
      *dst++ = static_cast<char>(entry & 0xFF);
      i += 2;
    } else {
      *dst++ = static_cast<char>(b1);
      ++i;
    }
  }
  out.resize(static_cast<size_t>(dst - out.data()));
  return out;
}

}  // namespace

std::string ConvertGbToBig5(std::string_view text, bool enabled) {
  if (text.empty() || !enabled) return std::string(text);
  // No byte-range test: the index range alone decides (ASCII lead bytes always give a negative index).
  return ConvertPairs(text, [](uint8_t b1, uint8_t b2) -> int32_t {
    const int32_t index = GbIndexOf(b1, b2);
    return index >= 0 && index < kGbOrderCount ? GBOrder[static_cast<size_t>(index)] : kNoEntry;
  });
}

uint16_t GbPairToBig5Lead(uint8_t b1, uint8_t b2) {
  const auto entryOf = [](uint8_t lead, uint8_t trail) -> int32_t {
    const int32_t index = GbIndexOf(lead, trail);
    return index >= 0 && index < kGbOrderCount ? GBOrder[static_cast<size_t>(index)] : kNoEntry;
  };
  // A zero byte starts an embedded sequence: both bytes pass unchanged.
  if (b1 == 0) return b2;
  const int32_t pair = entryOf(b1, b2);
  if (pair >= 0) return static_cast<uint16_t>(pair);
  // The lead byte stays; the second byte, now last, is completed with a blank and converted as a pair.
  if (b2 == 0) return static_cast<uint16_t>(b1 << 8);
  const int32_t last = entryOf(b2, kBlankByte);
  return static_cast<uint16_t>((b1 << 8) | (last >= 0 ? last >> 8 : b2));
}

std::string ConvertBig5ToGb(std::string_view text) {
  return ConvertPairs(text, [](uint8_t b1, uint8_t b2) -> int32_t {
    if (!IsBig5Pair(b1, b2)) return kNoEntry;
    // A lead byte of 0xFF indexes past the table.
    const int32_t index = Big5IndexOf(b1, b2);
    return index < kBid5OrderCount ? BID5Order[static_cast<size_t>(index)] : kNoEntry;
  });
}

bool IsBig5DoubleByte(std::string_view pair) {
  return pair.size() >= 2 && IsBig5Pair(static_cast<uint8_t>(pair[0]), static_cast<uint8_t>(pair[1]));
}

namespace {
uint32_t gbOrderGeneration = 0;
}  // namespace

bool AddGBOrder(int32_t index, int32_t value) {
  if (index < 0 || index >= kGbOrderCount || value < 0 || value > 0xFFFF) return false;
  GBOrder[static_cast<size_t>(index)] = static_cast<uint16_t>(value);
  ++gbOrderGeneration;
  return true;
}

uint32_t GBOrderGeneration() {
  return gbOrderGeneration;
}

bool AddBID5Order(int32_t index, int32_t value) {
  if (index < 0 || index >= kBid5OrderCount) return false;
  BID5Order[static_cast<size_t>(index)] =
      value < 0 || value > 0xFFFF ? kBlankCodePair : static_cast<uint16_t>(value);
  return true;
}

int32_t HexTextToInt(std::string_view text) {
  int32_t result = 0;
  for (char c : text) {
    int32_t digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return 0;
    }
    result = CheckedAdd(CheckedMul(result, int32_t{16}), digit);
  }
  return result;
}

int32_t GbCodeIndex(std::string_view pair) {
  if (pair.size() < 2) return kNoEntry;
  return GbIndexOf(static_cast<uint8_t>(pair[0]), static_cast<uint8_t>(pair[1]));
}

int32_t Big5CodeIndex(std::string_view pair) {
  if (pair.size() < 2) return kNoEntry;
  return Big5IndexOf(static_cast<uint8_t>(pair[0]), static_cast<uint8_t>(pair[1]));
}

std::string WordToCodePair(uint16_t value) {
  return std::string{static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}
