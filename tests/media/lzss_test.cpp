// The LZSS decoder: the stream's items and header, truncation, the output capacity, and agreement with
// the classic ring decoder.
#include "media/lzss.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "support/lzss_packer.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Decode(const Bytes& packed, size_t capacity = 1024) {
  Bytes out(capacity);
  int32_t n = LzssDecode(static_cast<int32_t>(packed.size()), packed.data(), out.data(), out.size());
  EXPECT_GE(n, 0);
  out.resize(static_cast<size_t>(std::max(n, 0)));
  return out;
}

Bytes Text(const char* s) {
  return Bytes(s, s + std::strlen(s));
}

}  // namespace

TEST(Lzss, DecodesTheItemsOfAStream) {
  const Bytes header = {0x56, 0x8D, 0x0F, 0x20, 9, 0, 0, 0};
  auto withHeader = [&](Bytes items) {
    Bytes b = header;
    b.insert(b.end(), items.begin(), items.end());
    return b;
  };
  struct Case {
    const char* what;
    Bytes packed;
    Bytes expected;
  } cases[] = {
      {"empty", {}, {}},
      {"header only", header, {}},
      {"eight literals", {0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}, Text("abcdefgh")},
      {"literals after a header", withHeader({0x03, 'x', 'y'}), Text("xy")},
      // A match before any literal reads the initial spaces.
      {"first item a match", {0x00, 0x00, 0x01}, Text("    ")},
      // The literal lands at window position 4078 (0xFEE); the match repeats it as it writes.
      {"match on the write position", {0x01, 'Q', 0xEE, 0xF2}, Text("QQQQQQ")},
      // A match of the longest length reaching back 2 bytes.
      {"overlapping match", {0x03, 'a', 'b', 0xEE, 0xFF}, Text("abababababababababab")},
      // Without a header the magic still decides: the first eight bytes are skipped.
      {"magic without header", {0x56, 0x8D, 0x0F, 0x20, 1, 2, 3, 4, 0x01, 'z'}, Text("z")},
      {"magic cut short", {0x56, 0x8D, 0x0F, 0x20, 1}, {}},
      {"literal, match, literal", {0x05, 'a', 0xEE, 0xF0, 'b'}, Text("aaaab")},
      {"cut after a match's first byte", {0x01, 'a', 0xEE}, Text("a")},
      {"flag byte with no items", {0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0x00}, Text("abcdefgh")},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.packed), c.expected) << c.what;
}

TEST(Lzss, UnpackedSizeComesFromTheHeader) {
  const Bytes packed = LzssPack(Bytes(1000, 7), true);
  EXPECT_EQ(LzssUnpackedSize(packed.data(), packed.size()), 1000);
  const Bytes bare = LzssPack(Bytes(1000, 7), false);
  EXPECT_EQ(LzssUnpackedSize(bare.data(), bare.size()), 0);
  EXPECT_EQ(LzssUnpackedSize(packed.data(), 7), 0);  // shorter than the header
  EXPECT_EQ(LzssUnpackedSize(nullptr, 0), 0);
}

TEST(Lzss, RoundTripsPackedData) {
  std::mt19937 rng(7);
  Bytes mixed(20000);
  for (size_t i = 0; i < mixed.size(); ++i) {
    // Runs, repeats from far back (beyond one window) and noise.
    mixed[i] = (i / 300) % 3 == 0 ? static_cast<uint8_t>(rng() % 4) : static_cast<uint8_t>((i * 7) % 251);
  }
  for (bool header : {false, true}) {
    const Bytes packed = LzssPack(mixed, header);
    EXPECT_LT(packed.size(), mixed.size());
    Bytes out(mixed.size());
    EXPECT_EQ(LzssDecode(static_cast<int32_t>(packed.size()), packed.data(), out.data(), out.size()),
              static_cast<int32_t>(mixed.size()));
    EXPECT_EQ(out, mixed);
  }
}

TEST(Lzss, StopsAtTheOutputCapacity) {
  // Exact-size vectors: a write past the end is caught by the address sanitizer.
  const Bytes literals = {0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  const Bytes match = {0x01, 'Q', 0xEE, 0xFF};  // 1 + 18 bytes
  for (size_t capacity : {size_t{0}, size_t{1}, size_t{7}}) {
    Bytes out(capacity, '-');
    EXPECT_EQ(LzssDecode(9, literals.data(), out.data(), out.size()), -1) << capacity;
    EXPECT_EQ(out, Bytes(literals.begin() + 1, literals.begin() + 1 + static_cast<ptrdiff_t>(capacity)));
  }
  Bytes out(10);
  EXPECT_EQ(LzssDecode(4, match.data(), out.data(), out.size()), -1);
  EXPECT_EQ(out, Bytes(10, 'Q'));
  Bytes exact(19);
  EXPECT_EQ(LzssDecode(4, match.data(), exact.data(), exact.size()), 19);
  EXPECT_EQ(LzssDecode(4, match.data(), nullptr, 0), -1);
  EXPECT_EQ(LzssDecode(-5, match.data(), exact.data(), exact.size()), 0);
}

TEST(Lzss, AgreesWithTheRingDecoderOnArbitraryStreams) {
  // Random streams reach every window distance, the not-yet-written positions and the wrap of the
  // ring, which packed data of our own packer never does.
  std::mt19937 rng(12345);
  for (int round = 0; round < 300; ++round) {
    Bytes packed(static_cast<size_t>(rng() % 3000));
    for (uint8_t& b : packed) b = static_cast<uint8_t>(rng());
    if (round % 3 == 0 && packed.size() > 8) {
      const uint8_t magic[] = {0x56, 0x8D, 0x0F, 0x20};
      std::copy(magic, magic + 4, packed.begin());
    }
    const size_t capacity = round % 2 ? 40000 : rng() % 5000;
    Bytes expected(capacity), got(capacity);
    int32_t want = LzssRingDecode(packed.data(), packed.size(), expected.data(), expected.size());
    int32_t have = LzssDecode(static_cast<int32_t>(packed.size()), packed.data(), got.data(), got.size());
    ASSERT_EQ(have, want) << "round " << round;
    // Only the bytes made count (-1: the whole buffer).
    const size_t made = have < 0 ? capacity : static_cast<size_t>(have);
    got.resize(made);
    expected.resize(made);
    ASSERT_EQ(got, expected) << "round " << round;
  }
}
