// The fixed tables of the shipyard and harbour windows and the sale record reader.
#include "features/sea/harbour_tables.h"

#include "common/message_fields.h"
#include "platform/exceptions.h"

// Keeps the ship class and life skill names, looked up so that a number outside a table gives an
// empty string, and decodes ship sale records out of a message body. ReadShipSaleRecord moves the
// caller's offset past the record it read, so a loop over one body takes them in turn.
constinit const TextTable<1, 8> ShipClassNames{"小艇", "快艇",       "虎级战船", "龙级战船",
                                               "楼船", "铁甲大战船", "幽灵快艇", "爆炸船"};

constinit const TextTable<1, 11> LifeSkillNames{"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                                "打铁", "铸剑", "农夫", "捕鱼", "厨师"};

std::string ShipKindName(int32_t kind) {
  return kind >= ShipClassNames.Low() && kind <= ShipClassNames.High() ? ShipClassNames[kind] : std::string();
}

std::string LifeSkillName(int32_t skill) {
  return skill >= LifeSkillNames.Low() && skill <= LifeSkillNames.High() ? LifeSkillNames[skill]
                                                                         : std::string();
}

ShipSaleRecord ReadShipSaleRecord(std::string_view body, size_t& at) {
  constexpr size_t kHead = 7;  // id, class, price, name length
  // The offset is compared first, because the unsigned subtraction would wrap if it lay past the
  // end.
  if (at > body.size() || body.size() - at < kHead) throw EReadError("sale record cut short");
  ShipSaleRecord record;
  record.id = static_cast<uint8_t>(body[at]);
  record.shipClass = static_cast<uint8_t>(body[at + 1]);
  record.price = ByteStringToLongInt(body.substr(at + 2, 4));
  const size_t length = static_cast<uint8_t>(body[at + 6]);
  // With a 30-byte body and the offset at 10, 13 bytes follow the head, so a name length of 14
  // throws.
  if (body.size() - at - kHead < length) throw EReadError("sale record name cut short");
  if (record.shipClass < ShipClassNames.Low() || record.shipClass > ShipClassNames.High() || record.price < 0)
    throw ERangeError("sale record out of range");
  record.name = std::string(body.substr(at + kHead, length));
  // Moved only after every check, so a throw leaves the offset at the start of the bad record.
  at += kHead + length;
  return record;
}
