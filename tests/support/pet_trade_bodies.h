// Server bodies of message 183's pet trade sub-codes 27-31, every field 0 unless set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/companion_services.h"
#include "support/family_body.h"

// 27: the trade starts: the offering player, the partner, the pet's values and its kind.
struct PetTradeStartFields {
  int32_t offering = 0;
  int32_t partner = 0;
  TPetValues values;
  uint16_t kind = 0;
};
TFamilyBody PetTradeStartBody(const PetTradeStartFields& fields);

// An entry of 28: item id, second value, grade (the sixth byte is 1).
struct PetTradeItem {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};
// 28: the person, the mode (1 added, 2 removed), the entries.
TFamilyBody PetTradeItemsBody(int32_t person, uint8_t mode, const std::vector<PetTradeItem>& items);
// 29: the person and the trade money.
TFamilyBody PetTradeMoneyBody(int32_t person, uint32_t amount);
// 30: the trade done.
TFamilyBody PetTradeDoneBody();
// 31: the state and, for states 0-3, the person.
TFamilyBody PetTradeStateBody(uint8_t state, int32_t person = 0);
