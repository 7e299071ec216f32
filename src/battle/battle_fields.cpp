// Field packers and readers of battle messages, status-kind bits, and the check and mask rules.
#include "battle/battle_fields.h"

#include <array>

#include "common/errors.h"
#include "common/link_tables.h"
#include "common/message_fields.h"
#include "link/handshake.h"

std::string BattleBoolToBytes(bool value) {
  return std::string(1, value ? '\1' : '\0');
}

std::string BattleWordToBytes(uint16_t value) {
  return Int16ToLeBytes(value);
}

std::string BattleIntToBytes(int32_t value) {
  return Int32ToLeBytes(value);
}

// Higher bits are dropped without an error: 300 (0x12C) is sent as 0x2C, which is 44.
std::string BattleByteToBytes(uint32_t value) {
  return std::string(1, static_cast<char>(value & 0xFF));
}

// A first byte of 2 or 255 also reads as false. An empty field raises here, whereas the two
// integer readers below answer 0 for a short one.
bool BattleBytesToBool(std::string_view bytes) {
  if (bytes.empty()) throw ERangeError("BattleBytesToBool: empty field");
  return static_cast<uint8_t>(bytes[0]) == 1;
}

uint16_t BattleBytesToWord(std::string_view bytes) {
  if (bytes.size() < 2) return 0;
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8));
}

int32_t BattleBytesToInt(std::string_view bytes) {
  if (bytes.size() < 4) return 0;
  uint32_t value = 0;
  // Goes from the highest byte down, so 10 27 00 00 (hex) builds up to 0x2710, which is 10000. The
  // sum stays unsigned until the end, so a set top bit becomes the sign only in the final cast.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[static_cast<size_t>(i)]);
  return static_cast<int32_t>(value);
}

namespace {

// Bit of status kinds 0..27 (0: the kind has no bit).
constexpr std::array<uint16_t, 28> kStatusKindBits = {
    0,     16, 128,   512, 8, 1, 256, 4, 32, 2, 1024, 2048, 4096, 8192,
    32768, 0,  16384, 0,   0, 0, 0,   1, 2,  4, 8,    16,   32,   64,
};

}  // namespace

bool StatusKindBitSet(int32_t kind, uint16_t word) {
  if (kind < 0 || kind >= static_cast<int32_t>(kStatusKindBits.size())) return false;
  // Low and high kinds share bit values (kinds 5 and 21 both have 1), so the caller must pass the
  // word that belongs to the kind's own range.
  const uint16_t bit = kStatusKindBits[static_cast<size_t>(kind)];
  return bit != 0 && (word & bit) != 0;
}

int32_t BattleCheckSelector(uint8_t code, std::initializer_list<uint64_t> fields) {
  // The sum is 64-bit and unsigned, so large fields wrap without harm to the range. A sum of 25
  // leaves 1 after the modulo and gives selector 2.
  uint64_t choice = CheckChoiceConstant(code);
  for (uint64_t field : fields) choice += field;
  return static_cast<int32_t>(choice % 12) + 1;
}

uint8_t BattleCheckByteFor(int32_t selector, const HandshakeResults& results, uint32_t roleId) {
  if (selector < 1 || selector > 12) return 0;
  return ComputeCheckByte(selector - 1, results, roleId);
}

uint8_t BattleCheckValueFor(uint8_t code, std::initializer_list<uint64_t> fields,
                            const HandshakeResults& results, uint32_t roleId) {
  return BattleCheckByteFor(BattleCheckSelector(code, fields), results, roleId);
}

BattleWireMasks DeriveBattleWireMasks(uint32_t ownPersonId, uint32_t battleMaskValue) {
  // One 32-bit key mixes both values (multiplicative hashing, modulo 2^32); each mask takes its own
  // bytes of it so that no two fields share a mask.
  const uint32_t key = (ownPersonId * 2654435761u) ^ (battleMaskValue * 40503u + 0x5A3Cu);
  BattleWireMasks masks;
  // The id takes the whole key and each one-byte field a different byte of it. For a key of
  // 0x12345678 the count mask is 0x12 ^ 0x6D = 0x7F and the column mask 0x78 ^ 0xC9 = 0xB1. Both
  // ends must start from the same two values, or unmasking gives other numbers.
  masks.id = key ^ 0x1B873593u;
  masks.count = static_cast<uint8_t>((key >> 24) ^ 0x6D);
  masks.verdict = static_cast<uint8_t>((key >> 16) ^ 0xA7);
  masks.cellRow = static_cast<uint8_t>((key >> 8) ^ 0x35);
  masks.cellColumn = static_cast<uint8_t>(key ^ 0xC9);
  return masks;
}
