// Field packers and readers of battle messages, the status-kind bit table, and the wire rules of
// client battle messages (check selector and masks) that the client and the test server share.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct HandshakeResults;

// --- Packers: little-endian, pure ---

// 1 byte: 1 for true, 0 for false.
std::string BattleBoolToBytes(bool value);
// 2 bytes, low byte first.
std::string BattleWordToBytes(uint16_t value);
// 4 bytes, least significant first.
std::string BattleIntToBytes(int32_t value);
// One byte field: the value's low byte.
std::string BattleByteToBytes(uint32_t value);

// --- Readers: each reads from the start of the bytes it is given ---

// True when the first byte is 1; an empty text raises ERangeError.
bool BattleBytesToBool(std::string_view bytes);
// The unsigned 16-bit value of the first 2 bytes; 0 for fewer than 2.
uint16_t BattleBytesToWord(std::string_view bytes);
// The signed 32-bit value of the first 4 bytes; 0 for fewer than 4.
int32_t BattleBytesToInt(std::string_view bytes);

// True when the bit of status kind `kind` is set in a status word: kinds 1 to 16 in the 16-bit word,
// kinds 21 to 27 in a byte of their own; kinds without a bit (0, 15, 17 to 20, above 27) give false.
bool StatusKindBitSet(int32_t kind, uint16_t word);

// --- Check value of guarded client battle messages ---

// The selector (1..12) of a client battle message: the code's choice constant plus the fields that the
// code's builder names, taken modulo 12. Never 0, so every guarded battle message carries a real check.
int32_t BattleCheckSelector(uint8_t code, std::initializer_list<uint64_t> fields);
// The check value of a selector over given handshake results and the own character's id: calculator
// selector - 1 for selectors 1..12, 0 for any other selector. The server side checks with this.
uint8_t BattleCheckByteFor(int32_t selector, const HandshakeResults& results, uint32_t roleId);

// The check value of a message of `code` whose builder names `fields`, over given handshake results
// and own character id: what the client writes and the server expects.
uint8_t BattleCheckValueFor(uint8_t code, std::initializer_list<uint64_t> fields,
                            const HandshakeResults& results, uint32_t roleId);

// --- Masked fields: XOR masks, applied only on the wire ---

// The masks of one battle, from the own person's id and the battle's mask value.
struct BattleWireMasks {
  uint32_t id = 0;         // 4-byte combatant ids of the hit lists
  uint8_t count = 0;       // the hit count
  uint8_t verdict = 0;     // the result verdict
  uint8_t cellRow = 0;     // masked row bytes
  uint8_t cellColumn = 0;  // masked column bytes
};
BattleWireMasks DeriveBattleWireMasks(uint32_t ownPersonId, uint32_t battleMaskValue);

// Masking and unmasking are the same XOR.
inline int32_t MaskBattleId(int32_t id, const BattleWireMasks& masks) {
  return static_cast<int32_t>(static_cast<uint32_t>(id) ^ masks.id);
}
inline uint8_t MaskBattleCount(uint8_t count, const BattleWireMasks& masks) {
  return static_cast<uint8_t>(count ^ masks.count);
}
inline uint8_t MaskBattleVerdict(uint8_t verdict, const BattleWireMasks& masks) {
  return static_cast<uint8_t>(verdict ^ masks.verdict);
}
inline uint8_t MaskBattleRow(uint8_t row, const BattleWireMasks& masks) {
  return static_cast<uint8_t>(row ^ masks.cellRow);
}
inline uint8_t MaskBattleColumn(uint8_t column, const BattleWireMasks& masks) {
  return static_cast<uint8_t>(column ^ masks.cellColumn);
}
