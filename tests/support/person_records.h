// The person records of the presence messages written for tests and seeds: the 90-byte appearance
// record, its 48-byte short form and the 50-byte own entry block, from one description of a person.
#pragma once

#include <cstdint>
#include <string>

struct PersonLooks {
  uint16_t x = 0;
  uint16_t y = 0;
  uint8_t facing = 0;
  std::string name;
  std::string secondName;
  // The name's length byte as written; -1 writes the name's own length.
  int32_t nameLengthByte = -1;
  uint16_t schoolId = 0;
  uint16_t guildId = 0;
  uint16_t partyId = 0;
  uint8_t firstRank = 0;
  uint8_t secondRank = 0;
  uint16_t lookCodes[3] = {0, 0, 0};
  int32_t moral = 0;  // written as moral + 2000
  uint8_t crime = 0;
  uint8_t kindAndStatus = 0;
  uint8_t statusFlags = 0;
  uint8_t lookVariant = 0;
  uint8_t titleNumber = 0;
  uint16_t firstCartKind = 0;
  uint8_t lightCode = 0;
  uint16_t secondCartKind = 0;
  std::string secondCartName;
  uint16_t petKind = 0;
  std::string petName;
  uint8_t speedLevel = 20;
  uint16_t sceneId = 0;  // the own entry block's scene
};

std::string AppearanceRecordBytes(const PersonLooks& looks);
std::string ShortAppearanceRecordBytes(const PersonLooks& looks);
std::string OwnEntryRecordBytes(int32_t id, const PersonLooks& looks);
// The header of one person in messages 2, 48 and 97: id and scene id.
std::string PersonHeaderBytes(int32_t id, uint16_t sceneId);
