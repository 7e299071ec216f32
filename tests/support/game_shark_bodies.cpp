// The pet shark bodies of message 172.
#include "support/game_shark_bodies.h"

TFamilyBody SharkRecordBody(const TSharkRecordFields& fields) {
  TFamilyBody body(14);
  body.Raw(SharkRecordBytes(fields));
  return body;
}

TFamilyBody SharkTrainedBody(uint8_t subCode, uint16_t degree, uint8_t today, uint8_t points) {
  TFamilyBody body(subCode);
  body.Word(degree).Byte(today).Byte(points);
  return body;
}

TFamilyBody SharkSatietyBody(uint8_t satiety) {
  TFamilyBody body(16);
  body.Byte(satiety);
  return body;
}

TFamilyBody SharkFedBody(uint8_t satiety, double value) {
  TFamilyBody body(18);
  body.Byte(satiety).Double(value);
  return body;
}

TFamilyBody SharkGoneBody(uint8_t subCode) {
  return TFamilyBody(subCode);
}

TFamilyBody SharkNameBody(const std::string& name) {
  TFamilyBody body(20);
  body.Text(name);
  return body;
}

TFamilyBody SharkAttributesBody(uint8_t strength, uint8_t speed, uint8_t stamina, uint8_t burst,
                                uint8_t points) {
  TFamilyBody body(22);
  body.Byte(strength).Byte(speed).Byte(stamina).Byte(burst).Byte(points);
  return body;
}

TFamilyBody SharkItemResultBody(uint8_t result) {
  TFamilyBody body(38);
  body.Byte(result);
  return body;
}

TFamilyBody SharkValueBody(uint8_t subCode, double value) {
  TFamilyBody body(subCode);
  body.Double(value);
  return body;
}
