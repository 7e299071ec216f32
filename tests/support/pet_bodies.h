// Server bodies of the pet slots and the pet that follows the own person (message 183): the pet list
// (12, 22) of whole records, the current pet (14) and the current pet's status (24), every value 0
// unless a test gives it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/family_body.h"

struct TPetBodyRecord {
  uint16_t kind = 0;
  std::string name;
  uint8_t tameness = 0;
  int32_t growth = 0;
  uint8_t fullness = 0;
  uint8_t fatigue = 0;
  uint8_t learning = 0;
  uint8_t strength = 0;
  uint8_t stamina = 0;
  uint8_t speed = 0;
  uint8_t mood = 0;
  uint8_t sickness = 0;
  uint8_t growthPoints = 0;
  int32_t boardingTime = 0;
  int32_t skillExp = 0;
  std::array<int32_t, 6> skills{};  // sell, buy, deposit, repair, deliver, find
};

// 12 or 22: the count, then each record (a spare byte, kind, counted name, values, boarding time,
// skill experience, six proficiencies).
TFamilyBody PetListBody(uint8_t subCode, const std::vector<TPetBodyRecord>& pets);
// 14: the slot of the pet that follows the own person.
TFamilyBody CurrentPetBody(uint8_t slot);
// 24: the values, the kind, the skill experience and proficiencies, the name as the rest.
TFamilyBody CurrentPetStatusBody(const TPetBodyRecord& pet);
