// Named builders of the client messages the battle queues straight on the link.
#include "battle/battle_message_builders.h"

#include "battle/battle_fields.h"

namespace {

// Puts the family type first and the sub-code second, so Head(49, 15) yields byte 49 followed by
// byte 15. Every builder below starts from it and appends its fields in wire order.
std::string Head(uint8_t type, uint8_t subCode) {
  return BattleByteToBytes(type) + BattleByteToBytes(subCode);
}

// Row goes before column, both as words. Callers holding 8-bit cell coordinates are widened here,
// so a hero-battle cell takes two words where the contest messages use two single bytes.
std::string Cell16(uint16_t row, uint16_t column) {
  return BattleWordToBytes(row) + BattleWordToBytes(column);
}

constexpr uint8_t kGameCommand = 49;
constexpr uint8_t kContest = 155;
constexpr uint8_t kHeroBattle = 209;

}  // namespace

std::string EndBattleItemMessage() {
  return Head(kGameCommand, 15);
}

// The trailing 5 is a fixed part of the message, not a count or a caller's choice.
std::string SupplyTransferMessage() {
  return Head(kGameCommand, 28) + BattleByteToBytes(5);
}

std::string SpecialWeaponStanceMessage(uint8_t step) {
  return Head(kGameCommand, 55) + BattleByteToBytes(step);
}

std::string BoostedWeaponStanceMessage(uint8_t step) {
  return Head(kGameCommand, 115) + BattleByteToBytes(step);
}

std::string CommandFormModeMessage(uint8_t mode) {
  return Head(kGameCommand, 151) + BattleByteToBytes(mode);
}

std::string GateClickMessage() {
  return Head(kGameCommand, 152);
}

std::string FleeRequestMessage() {
  return Head(kContest, 27);
}

// Unlike the hero-battle cells, this cell travels as single bytes; using Cell16 here would change
// the message's length.
std::string PlaceBombMessage(uint8_t row, uint8_t column) {
  return Head(kContest, 35) + BattleByteToBytes(row) + BattleByteToBytes(column);
}

std::string DetonateMessage() {
  return Head(kContest, 37);
}

std::string RamWallMessage(uint8_t row, uint8_t column) {
  return Head(kContest, 38) + BattleByteToBytes(row) + BattleByteToBytes(column);
}

// The item kind closes the message, after the cell, although it belongs to the item named first.
std::string HeroPickUpMessage(uint16_t item, uint16_t row, uint16_t column, uint8_t itemKind) {
  return Head(kHeroBattle, 4) + BattleWordToBytes(item) + Cell16(row, column) + BattleByteToBytes(itemKind);
}

// The field widths differ: byte, word, then the full 32-bit person id.
std::string HeroSkillMessage(uint8_t skill, uint16_t tableValue, int32_t personId) {
  return Head(kHeroBattle, 6) + BattleByteToBytes(skill) + BattleWordToBytes(tableValue) +
         BattleIntToBytes(personId);
}

std::string HeroDropItemMessage(uint8_t place, uint16_t item, uint16_t row, uint16_t column) {
  return Head(kHeroBattle, 5) + BattleByteToBytes(place) + BattleWordToBytes(item) + Cell16(row, column);
}

std::string HeroLearnMessage(uint8_t choice) {
  return Head(kHeroBattle, 11) + BattleByteToBytes(choice);
}

// The aimed cell precedes the target cell. All four coordinates share one type, so swapped
// arguments would still compile.
std::string HeroArtMessage(int32_t id, uint16_t art, uint16_t aimRow, uint16_t aimColumn, uint16_t targetRow,
                           uint16_t targetColumn) {
  return Head(kHeroBattle, 7) + BattleIntToBytes(id) + BattleWordToBytes(art) + Cell16(aimRow, aimColumn) +
         Cell16(targetRow, targetColumn);
}

std::string HeroMoveMessage(int32_t id, uint16_t row, uint16_t column, uint8_t facing) {
  return Head(kHeroBattle, 9) + BattleIntToBytes(id) + Cell16(row, column) + BattleByteToBytes(facing);
}

// Same layout as HeroMoveMessage; only the sub-code, 10 instead of 9, tells a strike from a move.
std::string HeroStrikeMessage(int32_t id, uint16_t row, uint16_t column, uint8_t facing) {
  return Head(kHeroBattle, 10) + BattleIntToBytes(id) + Cell16(row, column) + BattleByteToBytes(facing);
}

std::string HeroArrivalMessage(uint16_t row, uint16_t column) {
  return Head(kHeroBattle, 12) + Cell16(row, column);
}

std::string HeroZoneMessage(uint8_t zone) {
  return Head(kHeroBattle, 14) + BattleByteToBytes(zone);
}
