// The pet pack sub-codes' server bodies.
#include "support/pet_pack_bodies.h"

namespace {

// Writes no count, so the number of items shows only in the length left: two items add 10 bytes.
void AddPetPackRecords(TFamilyBody& body, const std::vector<TPetPackItem>& items) {
  for (const TPetPackItem& item : items) body.Word(item.item).Word(item.secondValue).Byte(item.grade);
}

}  // namespace

TFamilyBody PetPackItemsBody(uint8_t subCode, const std::vector<TPetPackItem>& items) {
  TFamilyBody body(subCode);
  AddPetPackRecords(body, items);
  return body;
}

TFamilyBody PetErrandResultBody(uint8_t errand, uint8_t result, int32_t petMoney,
                                const std::vector<TPetPackItem>& items) {
  TFamilyBody body(38);
  body.Byte(errand).Byte(result);
  // The money is present only for a succeeded errand 1 to 4, so the items start at a different
  // place otherwise. With one item, errand 2 and result 1 give 1+1+4+5 = 11 bytes after the
  // sub-code; result 0 gives 7.
  if (errand >= 1 && errand <= 4 && result == 1) body.Long(petMoney);
  AddPetPackRecords(body, items);
  return body;
}

TFamilyBody PetMoneyBody(int32_t ownMoney, int32_t petMoney) {
  TFamilyBody body(39);
  body.Long(ownMoney).Long(petMoney);
  return body;
}
