// Server bodies of message 183's pet pack sub-codes, every field zero unless given: the item replies
// (35 the whole pack, 36 put, 37 taken: 5-byte records), the errand result (38) and the money moved (39).
#pragma once

#include <cstdint>
#include <vector>

#include "features/companions/pet_pack.h"
#include "support/family_body.h"

// The sub-code, then item id (2), second value (2) and grade (1) of each item.
TFamilyBody PetPackItemsBody(uint8_t subCode, const std::vector<TPetPackItem>& items = {});
// 38: the errand byte, the result byte, the pet's money (errands 1-4 that succeeded), then the items.
TFamilyBody PetErrandResultBody(uint8_t errand = 0, uint8_t result = 0, int32_t petMoney = 0,
                                const std::vector<TPetPackItem>& items = {});
// 39: the own money, then the pet's money.
TFamilyBody PetMoneyBody(int32_t ownMoney = 0, int32_t petMoney = 0);
