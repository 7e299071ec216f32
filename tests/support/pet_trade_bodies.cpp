// Server bodies of the pet trade sub-codes of message 183.
#include "support/pet_trade_bodies.h"

// The values go out in the same order as in the pet list and status bodies, but the kind comes
// after them and neither name nor skills are written.
TFamilyBody PetTradeStartBody(const PetTradeStartFields& f) {
  TFamilyBody body(27);
  const TPetValues& v = f.values;
  body.Long(f.offering).Long(f.partner).Byte(v.tameness).Long(v.growth).Byte(v.fullness).Byte(v.fatigue);
  body.Byte(v.learning).Byte(v.strength).Byte(v.stamina).Byte(v.speed).Byte(v.mood).Byte(v.sickness);
  body.Byte(v.growthPoints).Word(f.kind);
  return body;
}

TFamilyBody PetTradeItemsBody(int32_t person, uint8_t mode, const std::vector<PetTradeItem>& items) {
  TFamilyBody body(28);
  body.Long(person).Byte(mode);
  // Each entry takes six bytes, one more than a pet pack record, and no count precedes them. An
  // empty list leaves just the person and the mode.
  for (const PetTradeItem& item : items) body.Word(item.item).Word(item.secondValue).Byte(item.grade).Byte(1);
  return body;
}

TFamilyBody PetTradeMoneyBody(int32_t person, uint32_t amount) {
  TFamilyBody body(29);
  body.Long(person).Long(amount);
  return body;
}

TFamilyBody PetTradeDoneBody() {
  return TFamilyBody(30);
}

TFamilyBody PetTradeStateBody(uint8_t state, int32_t person) {
  TFamilyBody body(31);
  body.Byte(state);
  // From state 4 on the body ends after the state byte and the person argument is ignored.
  if (state <= 3) body.Long(person);
  return body;
}
