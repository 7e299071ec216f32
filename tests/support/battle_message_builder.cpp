// Bodies of server battle messages for tests.
#include "support/battle_message_builder.h"

// BattleBytes collects bytes in a string: Byte adds one, and Word and Int build on it to add two
// and four, low byte first. Each append returns the object, so the body writers below can chain
// fields in message order and take the result with Str. Numeric fields are cut to the width of the
// call that writes them, without a check.
BattleBytes& BattleBytes::Byte(uint32_t value) {
  bytes_.push_back(static_cast<char>(value & 0xFF));
  return *this;
}

BattleBytes& BattleBytes::Word(uint16_t value) {
  return Byte(value).Byte(value >> 8);
}

BattleBytes& BattleBytes::Int(int32_t value) {
  // The unsigned copy makes the shifts well defined for negative values: -2 is written as FE FF FF
  // FF.
  const uint32_t v = static_cast<uint32_t>(value);
  return Byte(v).Byte(v >> 8).Byte(v >> 16).Byte(v >> 24);
}

BattleBytes& BattleBytes::Raw(const std::string& bytes) {
  bytes_ += bytes;
  return *this;
}

std::string BattleRosterBody(const std::vector<BattleRosterRecord>& records, size_t recordWidth) {
  // The width chooses between two layouts and is not itself written. A narrow record takes 20
  // bytes; a wide one takes 26, with a 16-bit status and the maximum life fields at the end.
  const bool wide = recordWidth >= kBattleRosterWide;
  BattleBytes b;
  b.Word(static_cast<uint16_t>(records.size()));
  for (const BattleRosterRecord& r : records) {
    b.Int(r.id).Byte(r.side).Byte(r.row).Byte(r.column).Byte(r.facing).Int(r.life).Word(r.nameIndex);
    if (wide)
      b.Word(r.status);
    else
      b.Byte(r.status);
    b.Byte(r.hidden).Int(r.ownerId);
    if (wide) b.Byte(r.maxLifeMark).Int(r.maxLife);
  }
  return b.Str();
}

std::string BattleMoveBody(int32_t id, uint8_t row, uint8_t column, std::optional<uint8_t> jumpKind) {
  BattleBytes b;
  b.Int(id).Byte(row).Byte(column);
  // The jump kind is left out when absent, giving 6 bytes instead of 7. A present value of 0 is
  // still written.
  if (jumpKind) b.Byte(*jumpKind);
  return b.Str();
}

std::string BattlePaceBody(const std::vector<BattlePaceRecord>& records) {
  BattleBytes b;
  b.Word(static_cast<uint16_t>(records.size()));
  for (const BattlePaceRecord& r : records) b.Int(r.id).Byte(r.gaugeInterval).Byte(r.moveRange);
  return b.Str();
}

std::string BattleAttackBody(const BattleAttackRecord& a) {
  BattleBytes b;
  b.Int(a.id).Byte(a.actionKind).Byte(a.actionPhase).Int(a.art).Byte(a.weaponKind);
  b.Byte(a.row).Byte(a.column).Byte(a.secondRow).Byte(a.secondColumn).Byte(a.facing);
  return b.Str();
}

std::string BattleLifeBody(const std::vector<BattleLifeRecord>& records) {
  BattleBytes b;
  // This leading zero is not a count; the 8-byte records follow to the end of the body.
  b.Byte(0);
  for (const BattleLifeRecord& r : records) b.Int(r.id).Int(r.life);
  return b.Str();
}

std::string BattleJoinBody(const std::vector<BattleJoinRecord>& records, bool wideStatus) {
  BattleBytes b;
  // The count has one byte here, against two in the roster, so 300 records would be announced as
  // 44. Each record takes 12 bytes, or 13 with the wide status.
  b.Byte(static_cast<uint32_t>(records.size()));
  for (const BattleJoinRecord& r : records) {
    b.Int(r.id).Byte(r.side).Int(r.life).Word(r.nameIndex);
    if (wideStatus)
      b.Word(r.status);
    else
      b.Byte(r.status);
  }
  return b.Str();
}

std::string BattleRemoveBody(int32_t id, bool watchByte) {
  BattleBytes b;
  b.Int(id);
  if (watchByte) b.Byte(1);
  return b.Str();
}

std::string BattleNpcJoinBody(const BattleNpcJoinRecord& n) {
  BattleBytes b;
  // This body describes a single NPC in 18 bytes and has no count in front.
  b.Int(n.id).Byte(n.side).Byte(n.row).Byte(n.column).Byte(n.facing).Byte(n.gaugeInterval).Byte(n.moveRange);
  b.Int(n.ownerId).Int(n.life);
  return b.Str();
}

std::string BattleSideRosterBody(uint8_t side, const std::vector<BattleSideRosterRecord>& records,
                                 bool wideStatus) {
  BattleBytes b;
  // The side is written once, after the count, and holds for the whole list, so the records carry
  // none. They take 11 bytes, or 12 with the wide status.
  b.Byte(static_cast<uint8_t>(records.size())).Byte(side);
  for (const BattleSideRosterRecord& r : records) {
    b.Int(r.id).Int(r.life).Word(r.nameIndex);
    if (wideStatus)
      b.Word(r.status);
    else
      b.Byte(r.status);
  }
  return b.Str();
}

std::string BattleStartBody(const BattleStartHeader& h) {
  // The header comes to 24 bytes, and the single-letter values keep their places between the named
  // ones.
  return BattleBytes()
      .Word(h.number)
      .Int(h.battleId)
      .Byte(h.sideFlag)
      .Byte(h.valueE)
      .Byte(h.valueF)
      .Byte(h.kind)
      .Byte(h.valueG)
      .Byte(h.valueH)
      .Int(h.group)
      .Int(h.valueJ)
      .Word(h.effect)
      .Word(h.valueK)
      .Str();
}
