// The slot machine's, poke board's and lotto exchange's server message bodies.
#include "support/laba_bodies.h"

// Each builder starts a body with its sub-code and chains the fields on in the order they are
// sent, which isn't always the order of the arguments. The body object itself is returned, so a
// test can still alter it.
TFamilyBody SlotMachineOpenedBody(uint8_t result) {
  TFamilyBody body(96);
  body.Byte(result);
  return body;
}

TFamilyBody SlotMachinePrizeBody(uint16_t item) {
  TFamilyBody body(97);
  body.Word(item);
  return body;
}

TFamilyBody SlotMachineDrawBody(uint8_t result) {
  TFamilyBody body(98);
  body.Word(0).Byte(result);
  return body;
}

TFamilyBody PokeBoardBody(uint16_t value, int32_t serial, const std::string& squares) {
  TFamilyBody body(101);
  // The squares go in as given, with no length or padding, so a short string makes a short board.
  body.Word(value).Long(serial).Raw(squares);
  return body;
}

TFamilyBody PokeCountersBody(int32_t serial, uint8_t column, uint8_t row, uint8_t first, uint8_t second,
                             uint8_t third) {
  TFamilyBody body(102);
  // The third counter is sent ahead of the other two: first 1, second 2, third 3 become 3, 1, 2.
  body.Word(0).Long(serial).Byte(column).Byte(row).Byte(third).Byte(first).Byte(second);
  return body;
}

TFamilyBody PokeResultBody(int32_t serial, uint8_t column, uint8_t row, uint8_t result, uint16_t item,
                           uint8_t count) {
  TFamilyBody body(103);
  body.Word(0).Long(serial).Byte(column).Byte(row).Byte(result).Word(item).Byte(count);
  return body;
}

TFamilyBody PokeEndedBody() {
  return TFamilyBody(104);
}

TFamilyBody LottoExchangeCountsBody(const std::array<int32_t, 4>& counts) {
  TFamilyBody body(42);
  for (const int32_t count : counts) body.Long(count);
  return body;
}
