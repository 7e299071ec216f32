// Bodies of message 172's pet shark sub-codes (tests, seeds and the end-to-end runs): the 74-byte record
// (14), the training and play counts (15, 19), satiety (16, 18), the shark gone (17, 21), the name (20),
// the attributes (22), an item's result (38) and the two values (39, 40). Every field defaults to zero.
// Cut gives the broken forms.
#pragma once

#include <cstdint>
#include <string>

#include "support/family_body.h"
#include "support/horse_records.h"

TFamilyBody SharkRecordBody(const TSharkRecordFields& fields = {});
// 15 with the trainings of today, 19 with the games of today.
TFamilyBody SharkTrainedBody(uint8_t subCode = 15, uint16_t degree = 0, uint8_t today = 0,
                             uint8_t points = 0);
TFamilyBody SharkSatietyBody(uint8_t satiety = 0);
TFamilyBody SharkFedBody(uint8_t satiety = 0, double value = 0);
// 17 or 21.
TFamilyBody SharkGoneBody(uint8_t subCode = 17);
TFamilyBody SharkNameBody(const std::string& name = {});
TFamilyBody SharkAttributesBody(uint8_t strength = 0, uint8_t speed = 0, uint8_t stamina = 0,
                                uint8_t burst = 0, uint8_t points = 0);
TFamilyBody SharkItemResultBody(uint8_t result = 0);
// 39 or 40.
TFamilyBody SharkValueBody(uint8_t subCode = 39, double value = 0);
