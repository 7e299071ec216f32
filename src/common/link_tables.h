// Fixed data of the link that the client and the game server share: the opcode table, the two
// header-string tables, the scramble masks, the bound of the type-code draw, and the constants of the
// login handshake and of the message check bytes.
#pragma once

#include <array>
#include <cstdint>

// --- Frames ---

// The two masks of the neighbour XOR chain that scrambles every frame block.
constexpr uint8_t kScrambleMask1 = 0x5A;
constexpr uint8_t kScrambleMask2 = 0xC3;

// Headers of server frames (after unscrambling): short form with a 1-byte length, long form with a
// 2-byte length.
constexpr uint8_t kServerShortHeader0 = 0x8E;
constexpr uint8_t kServerShortHeader1 = 0x63;
constexpr uint8_t kServerLongHeader0 = 0xFB;
constexpr uint8_t kServerLongHeader1 = 0x93;

// The bound of the draw that turns the type code of a long-form first reply into its type byte.
constexpr uint32_t kTypeCodeBound = 50021;

// The largest client message that travels with a one-byte length.
constexpr uint32_t kShortClientMessageMax = 250;

namespace link_tables_detail {

constexpr uint8_t RotateLeft3(uint8_t v) {
  return static_cast<uint8_t>((v << 3) | (v >> 5));
}

// An odd multiplier is a permutation of the bytes that keeps 0, and so is the rotation: together they
// permute 1..255 among themselves, so that the server can undo the substitution.
constexpr std::array<uint8_t, 255> MakeOpcodes() {
  std::array<uint8_t, 255> table{};
  for (uint32_t t = 1; t <= 255; ++t) table[t - 1] = RotateLeft3(static_cast<uint8_t>((t * 167u) & 0xFFu));
  return table;
}

constexpr uint32_t Mix(uint32_t x) {
  x ^= x >> 15;
  x *= 0x2C1B3C6Du;
  x ^= x >> 12;
  x *= 0x297A2D39u;
  x ^= x >> 15;
  return x;
}

}  // namespace link_tables_detail

// Entry t - 1 replaces the type byte t of an outgoing message (a type byte 0 is never substituted).
inline constexpr std::array<uint8_t, 255> kOpcodeTable = link_tables_detail::MakeOpcodes();

// One header string of a client frame: up to 5 bytes.
struct HeaderString {
  uint8_t length = 0;
  std::array<uint8_t, 5> bytes{};
};

constexpr int32_t kHeaderRows = 10;
constexpr int32_t kHeaderColumns = 110;
using HeaderTable = std::array<std::array<HeaderString, kHeaderColumns>, kHeaderRows>;

namespace link_tables_detail {

// Table A (one-byte length form): 2 to 4 bytes, the first below 0x80. Table B (two-byte length form):
// 2 to 5 bytes, the first 0x80 or above, so that the server tells the forms apart by the first byte.
constexpr HeaderTable MakeHeaders(bool tableB) {
  HeaderTable table{};
  for (uint32_t r = 0; r < kHeaderRows; ++r) {
    for (uint32_t c = 0; c < kHeaderColumns; ++c) {
      HeaderString& h = table[r][c];
      h.length = static_cast<uint8_t>(tableB ? 2 + (r * 3 + c + 1) % 4 : 2 + (r + c) % 3);
      for (uint32_t i = 0; i < h.length; ++i) {
        uint32_t x = Mix((tableB ? 0xB0000000u : 0xA0000000u) + (r * kHeaderColumns + c) * 8u + i);
        h.bytes[i] = static_cast<uint8_t>(x & 0xFFu);
      }
      h.bytes[0] =
          tableB ? static_cast<uint8_t>(h.bytes[0] | 0x80u) : static_cast<uint8_t>(h.bytes[0] & 0x7Fu);
    }
  }
  return table;
}

}  // namespace link_tables_detail

inline constexpr HeaderTable kHeaderTableA = link_tables_detail::MakeHeaders(false);
inline constexpr HeaderTable kHeaderTableB = link_tables_detail::MakeHeaders(true);

// --- Handshake and check bytes ---

// The 4 challenge bytes, read as a little-endian number, are XORed with this key before the results
// are taken from them.
constexpr uint32_t kHandshakeKey = 0xA5C3969Au;
// The 64-bit handshake number is the keyed challenge times this factor.
constexpr int64_t kHandshakeFactor = 40503;

// The values a check calculator starts from, by source number.
enum class CheckSource : uint8_t {
  KeySeed = 0,       // KeySeedValue
  FirstDouble = 1,   // the first 64-bit float
  SecondDouble = 2,  // the second 64-bit float
  Single = 3,        // the 32-bit float (in extended precision)
  SecondReal = 4,    // the second 48-bit real (in extended precision)
  Int64 = 5,         // the 64-bit integer (in extended precision)
  Divisor = 6,       // the check divisor
};

// Calculator k: the low byte of (own character id x multiplier + whole part of its source + addend),
// worked out modulo 2^64.
struct CheckCalculator {
  CheckSource source;
  uint32_t multiplier;
  uint32_t addend;
};

inline constexpr std::array<CheckCalculator, 12> kCheckCalculators = {{
    {CheckSource::KeySeed, 3, 17},
    {CheckSource::FirstDouble, 5, 101},
    {CheckSource::SecondDouble, 7, 29},
    {CheckSource::Single, 11, 233},
    {CheckSource::SecondReal, 13, 71},
    {CheckSource::Int64, 17, 5},
    {CheckSource::Divisor, 19, 149},
    {CheckSource::KeySeed, 23, 211},
    {CheckSource::FirstDouble, 29, 43},
    {CheckSource::Single, 31, 97},
    {CheckSource::SecondReal, 37, 181},
    {CheckSource::Int64, 41, 59},
}};

// The constant that a guarded message's builder adds to its choice value, by type and sub-code (0 for
// a message without one).
constexpr uint32_t CheckChoiceConstant(uint8_t type, uint8_t subCode = 0) {
  return (type * 37u + subCode * 11u + 5u) % 251u;
}
