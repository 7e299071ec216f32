// The dice tables' message bodies.
#include "support/game_dice_bodies.h"

// Writes each body's fields in call order, and that order is the message layout. No value is
// range-checked, so tests can send impossible dice such as 0 or 9.
TFamilyBody DiceTableOpenBody(uint8_t table) {
  return TFamilyBody(table);
}

TFamilyBody DiceResultBody(uint8_t first, uint8_t second, uint8_t third, int32_t money) {
  // Message 155 carries no sub-code, so the first die has to be the first byte.
  TFamilyBody body = TFamilyBody::Plain();
  body.Byte(first).Byte(second).Byte(third).Long(money);
  return body;
}

TFamilyBody TeamDicePersonBody(uint8_t subCode, int32_t personId) {
  TFamilyBody body(subCode);
  body.Long(personId);
  return body;
}

TFamilyBody TeamDiceThrowBody(int32_t personId, uint8_t first, uint8_t second) {
  TFamilyBody body(3);
  body.Long(personId).Byte(first).Byte(second);
  return body;
}

TFamilyBody TeamDiceValueBody(uint8_t subCode, int32_t value) {
  TFamilyBody body(subCode);
  body.Long(value);
  return body;
}

TFamilyBody TeamDiceSignalBody(uint8_t subCode) {
  return TFamilyBody(subCode);
}

TFamilyBody TeamDiceRestakeBody(uint8_t answer, int32_t stake) {
  TFamilyBody body(10);
  body.Byte(answer);
  // Answer 1 with stake 70 gives 10, 1, 70; answer 2 gives 10, 2 and ignores the stake.
  if (answer == 1) body.Long(stake);
  return body;
}
