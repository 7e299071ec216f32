// Server bodies of the pet slots and the following pet (message 183).
#include "support/pet_bodies.h"

namespace {

// Writes 14 bytes in one fixed order. The list and the status share it, so a change of order here
// changes both messages.
void PutPetValues(TFamilyBody& body, const TPetBodyRecord& pet) {
  body.Byte(pet.tameness).Long(pet.growth).Byte(pet.fullness).Byte(pet.fatigue).Byte(pet.learning);
  body.Byte(pet.strength).Byte(pet.stamina).Byte(pet.speed).Byte(pet.mood).Byte(pet.sickness);
  body.Byte(pet.growthPoints);
}

void PutPetSkills(TFamilyBody& body, const TPetBodyRecord& pet) {
  body.Long(pet.skillExp);
  for (int32_t skill : pet.skills) body.Long(skill);
}

}  // namespace

TFamilyBody PetListBody(uint8_t subCode, const std::vector<TPetBodyRecord>& pets) {
  TFamilyBody body(subCode);
  // The count is a single byte, so a list should hold at most 255 pets.
  body.Byte(static_cast<uint32_t>(pets.size()));
  for (const TPetBodyRecord& pet : pets) {
    body.Byte(0).Word(pet.kind).Counted(pet.name);
    PutPetValues(body, pet);
    body.Long(pet.boardingTime);
    PutPetSkills(body, pet);
  }
  return body;
}

TFamilyBody CurrentPetBody(uint8_t slot) {
  TFamilyBody body(14);
  body.Byte(slot);
  return body;
}

// Differs from a list record: the kind follows the values, the boarding time is left out, and the
// name goes last because it carries no count.
TFamilyBody CurrentPetStatusBody(const TPetBodyRecord& pet) {
  TFamilyBody body(24);
  PutPetValues(body, pet);
  body.Word(pet.kind);
  PutPetSkills(body, pet);
  body.Text(pet.name);
  return body;
}
