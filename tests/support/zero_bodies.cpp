/*
 * Searches the groups' tables in a fixed order and builds a body from the first row that fits the
 * type and sub-code. The overload with fields starts from that result and overwrites it from byte
 * 1.
 */
#include "support/zero_bodies.h"

#include <initializer_list>

std::string ZeroBody(uint8_t type, uint8_t subCode) {
  for (const std::span<const TZeroBodyRow> rows :
       {LifeSkillZeroBodies(), SeaZoneZeroBodies(), AdvancedSkillZeroBodies(), StallZeroBodies(),
        PetBoardZeroBodies(), LookMasterZeroBodies(), StorageZeroBodies(), LotteryHorseZeroBodies()}) {
    for (const TZeroBodyRow& row : rows) {
      // A row with subCode 5 and lastSubCode 0 covers 5 alone; with lastSubCode 8 it covers 5 to
      // 8.
      const uint8_t last = row.lastSubCode > row.subCode ? row.lastSubCode : row.subCode;
      if (row.type == type && subCode >= row.subCode && subCode <= last) {
        std::string body(1, static_cast<char>(subCode));
        body.append(row.length, '\0');
        return body;
      }
    }
  }
  return std::string(1, static_cast<char>(subCode));
}

std::string ZeroBody(uint8_t type, uint8_t subCode, const std::string& fields) {
  std::string body = ZeroBody(type, subCode);
  if (body.size() < fields.size() + 1) body.resize(fields.size() + 1, '\0');
  body.replace(1, fields.size(), fields);
  return body;
}
