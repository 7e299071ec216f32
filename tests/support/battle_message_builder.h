// Bodies of server battle messages for tests: a little-endian byte builder and the record layouts of
// the roster, move, pace, attack, life, join, removal and NPC-join messages, whole or cut short.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Appends little-endian fields; Cut gives the body without its last bytes (a message cut short).
class BattleBytes {
 public:
  BattleBytes& Byte(uint32_t value);  // the low byte
  BattleBytes& Word(uint16_t value);
  BattleBytes& Int(int32_t value);
  BattleBytes& Raw(const std::string& bytes);
  const std::string& Str() const { return bytes_; }
  // The first `length` bytes (all of them when the body is shorter).
  std::string Head(size_t length) const { return bytes_.substr(0, length); }
  // The body without its last `count` bytes.
  std::string Cut(size_t count) const {
    return bytes_.substr(0, bytes_.size() > count ? bytes_.size() - count : 0);
  }

 private:
  std::string bytes_;
};

// One record of 220 (AddFighters). Narrow records (20 bytes) carry a status byte and no maximum life;
// wide ones (26 bytes) a status word, the maximum-life mark and the maximum life.
struct BattleRosterRecord {
  int32_t id = 0;
  uint8_t side = 1;
  uint8_t row = 0;
  uint8_t column = 0;
  uint8_t facing = 0;
  int32_t life = 100;
  uint16_t nameIndex = 0;
  uint16_t status = 0;
  uint8_t hidden = 0;
  int32_t ownerId = 0;
  uint8_t maxLifeMark = 0;
  int32_t maxLife = 0;
};
constexpr size_t kBattleRosterNarrow = 20;
constexpr size_t kBattleRosterWide = 26;
// 220: w count, then the records at the given width (20 or 26).
std::string BattleRosterBody(const std::vector<BattleRosterRecord>& records, size_t recordWidth);

// 211 (MovePerson) and 212 (MoveNpc): d id, b row, b column, and the jump kind when given.
std::string BattleMoveBody(int32_t id, uint8_t row, uint8_t column, std::optional<uint8_t> jumpKind = {});

// 213 (FighterPace): w count, then per record d id, b gauge interval, b move range.
struct BattlePaceRecord {
  int32_t id = 0;
  uint8_t gaugeInterval = 0;
  uint8_t moveRange = 0;
};
std::string BattlePaceBody(const std::vector<BattlePaceRecord>& records);

// 215 (Attack), 16 bytes.
struct BattleAttackRecord {
  int32_t id = 0;
  uint8_t actionKind = 0;
  uint8_t actionPhase = 0;
  int32_t art = 0;  // art x 100 + level
  uint8_t weaponKind = 0;
  uint8_t row = 0;
  uint8_t column = 0;
  uint8_t secondRow = 0;
  uint8_t secondColumn = 0;
  uint8_t facing = 0;
};
std::string BattleAttackBody(const BattleAttackRecord& attack);

// 216 (LifeUpdates): an unused byte, then per record d id, d new life.
struct BattleLifeRecord {
  int32_t id = 0;
  int32_t life = 0;
};
std::string BattleLifeBody(const std::vector<BattleLifeRecord>& records);

// 219 (PersonsJoin): b count, then records of 12 bytes (status byte) or 13 (status word).
struct BattleJoinRecord {
  int32_t id = 0;
  uint8_t side = 1;
  int32_t life = 100;
  uint16_t nameIndex = 0;
  uint16_t status = 0;
};
std::string BattleJoinBody(const std::vector<BattleJoinRecord>& records, bool wideStatus);

// 221 (AddFightersOfSide): b count, b side, then records of 11 bytes (status byte) or 12 (status word).
struct BattleSideRosterRecord {
  int32_t id = 0;
  int32_t life = 100;
  uint16_t nameIndex = 0;
  uint16_t status = 0;
};
std::string BattleSideRosterBody(uint8_t side, const std::vector<BattleSideRosterRecord>& records,
                                 bool wideStatus);

// 230 (RemoveFighter): d id, and a fifth byte (watch mode) when asked.
std::string BattleRemoveBody(int32_t id, bool watchByte);

// 233 (NpcJoin), 18 bytes.
struct BattleNpcJoinRecord {
  int32_t id = 0;
  uint8_t side = 2;
  uint8_t row = 0;
  uint8_t column = 0;
  uint8_t facing = 0;
  uint8_t gaugeInterval = 0;
  uint8_t moveRange = 0;
  int32_t ownerId = 0;
  int32_t life = 0;
};
std::string BattleNpcJoinBody(const BattleNpcJoinRecord& npc);

// 209 (the battle start), the 24-byte header.
struct BattleStartHeader {
  uint16_t number = 0;
  int32_t battleId = 0;
  uint8_t sideFlag = 0;
  uint8_t valueE = 0;
  uint8_t valueF = 0;
  uint8_t kind = 1;
  uint8_t valueG = 0;
  uint8_t valueH = 0;
  int32_t group = 0;
  int32_t valueJ = 0;
  uint16_t effect = 0;
  uint16_t valueK = 0;
};
std::string BattleStartBody(const BattleStartHeader& header);

// The id of the non-player fighter in camp-2 slot `slot` with NPC number `number`.
constexpr int32_t BattleNpcId(int32_t slot, int32_t number) {
  return 100000000 + slot * 100000 + number;
}
