// The fixed tables of the shipyard and harbour windows and the sale record reader.
#include "features/kit/harbour_tables.h"

#include "common/message_fields.h"
#include "platform/exceptions.h"

// Names ship classes and life skills and decodes ship sale records from a byte string. The name
// functions test the range before they index, so an unknown number gives an empty text instead of
// the table's exception. The reader checks the remaining length before it takes a field, and
// ReadShipSaleRecord works on its own position and hands it back after the last field.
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

void TShipRecordReader::Need(size_t count) const {
  // The first test keeps the unsigned subtraction from wrapping when the position already lies
  // past the end.
  if (at_ > body_.size() || body_.size() - at_ < count) throw EReadError("ship record cut short");
}

uint8_t TShipRecordReader::Byte() {
  Need(1);
  return static_cast<uint8_t>(body_[at_++]);
}

uint8_t TShipRecordReader::ShipClass() {
  const uint8_t shipClass = Byte();
  if (shipClass < ShipClassNames.Low() || shipClass > ShipClassNames.High()) throw ERangeError("ship class");
  return shipClass;
}

int32_t TShipRecordReader::NonNegativeLong() {
  Need(4);
  const int32_t value = ByteStringToLongInt(body_.substr(at_, 4));
  at_ += 4;
  if (value < 0) throw ERangeError("negative ship amount");
  return value;
}

std::string TShipRecordReader::ShortText() {
  // The length byte allows 0 to 255 bytes of text: 03 41 42 43 gives "ABC" and moves the position
  // by 4, while 00 gives an empty text.
  const size_t length = Byte();
  Need(length);
  std::string text(body_.substr(at_, length));
  at_ += length;
  return text;
}

ShipSaleRecord ReadShipSaleRecord(std::string_view body, size_t& at) {
  TShipRecordReader reader(body, at);
  ShipSaleRecord record;
  record.id = reader.Byte();
  record.shipClass = reader.ShipClass();
  record.price = reader.NonNegativeLong();
  record.name = reader.ShortText();
  at = reader.Position();
  return record;
}
