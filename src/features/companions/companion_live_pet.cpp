// The companion service's following pets: a person's pet made, freed, walking after its owner, stopped,
// ticked and put in the frame's draw list; the own pet's copy of the current pet slot and its errand
// marks; and the current pet's pack as the own role asks about it.
#include <algorithm>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "features/companions/pet.h"
#include "features/companions/pet_pack.h"
#include "features/kit/companion_live.h"

namespace {

constexpr uint16_t kLivePetBackpack = 58205;

}  // namespace

void TCompanionLive::AttachPetToMan(Tqo_Man& person, int32_t kind, const std::string& name) {
  const bool made = person.Pet == nullptr;
  if (made) person.Pet = new Tfy_Pet(&person);
  Tfy_Pet& pet = *person.Pet;
  // The own person's new pet (a scene change makes it anew) carries the current slot's values at once.
  if (const TPetRecord* slot = qo_Role != nullptr ? qo_Role->CurPet() : nullptr;
      made && slot != nullptr && person.IsOwnPerson()) {
    CopyToOwnPet(*slot);
  }
  pet.SetKind(kind);
  if (!name.empty()) pet.Name = name;
  pet.X = person.GetX();
  pet.Y = person.GetY();
  // A new pet steps out to its place beside the person at once: standing on the person until it first
  // walks, its name and status would cover the person's name plate.
  if (made) pet.PickTarget(person.GetX(), person.GetY());
}

void TCompanionLive::DetachPetFromMan(Tqo_Man& person) {
  delete person.Pet;
  person.Pet = nullptr;
}

void TCompanionLive::PetFollowOwnerTo(Tqo_Man& person, int32_t x, int32_t y) {
  if (person.Pet != nullptr) person.Pet->PickTarget(x, y);
}

void TCompanionLive::StopPet(Tqo_Man& person) {
  if (person.Pet != nullptr) person.Pet->Stop();
}

void TCompanionLive::TickPet(Tqo_Man& person) {
  if (person.Pet != nullptr && person.Pet->Kind >= 1) person.Pet->Tick();
}

// The pet out on an errand and out of sight does not come back to its walking owner.
bool TCompanionLive::PetResting(Tqo_Man& person) {
  return person.Pet != nullptr && person.Pet->Out == 1 && person.Pet->Lost == 1;
}

int32_t TCompanionLive::PetKind(Tqo_Man& person) {
  return person.Pet != nullptr ? person.Pet->Kind : 0;
}

void TCompanionLive::AddPetToDrawList(Tqo_Man& person) {
  if (person.Pet != nullptr && qo_MapCtrl != nullptr)
    qo_MapCtrl->AddToDrawList(person.Pet, 0, person.Pet->X, person.Pet->Y);
}

void TCompanionLive::CopyToOwnPet(const TPetRecord& record) {
  Tfy_Pet* pet = OwnFollowingPet();
  if (pet == nullptr) return;
  pet->Name = record.name;
  pet->Money = record.money;
  pet->Tameness = record.tameness;
  pet->Growth = record.growth;
  pet->Fullness = record.fullness;
  pet->Fatigue = record.fatigue;
  pet->Learning = record.learning;
  pet->Strength = record.strength;
  pet->Stamina = record.stamina;
  pet->Speed = record.speed;
  pet->Mood = record.mood;
  pet->Emotion = record.emotion;
  pet->Sick = record.sickness;
  pet->GrowthPoints = record.growthPoints;
  pet->SkillExp = record.skillExperience;
  pet->SellSkill = record.skillValues[0];
  pet->BuySkill = record.skillValues[1];
  pet->DepositSkill = record.skillValues[2];
  pet->RepairSkill = record.skillValues[3];
  pet->DeliverSkill = record.skillValues[4];
  pet->FindSkill = record.skillValues[5];
}

void TCompanionLive::MarkOwnPetBackpack() {
  if (Tfy_Pet* pet = OwnFollowingPet()) pet->Backpack = 1;
}

void TCompanionLive::SetOwnPetReturnMood(uint8_t mood) {
  if (Tfy_Pet* pet = OwnFollowingPet()) pet->GoodSpirits = mood;
}

// The errand bytes and both outing marks cleared: the pet comes back.
void TCompanionLive::EndOwnPetOuting() {
  Tfy_Pet* pet = OwnFollowingPet();
  if (pet == nullptr) return;
  pet->ClearErrands();
  pet->Wandering = 0;
  pet->WanderTimed = 0;
}

void TCompanionLive::SetOwnPetKind(int32_t kind) {
  Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr) return;
  if (own->Pet == nullptr) AttachPetToMan(*own, kind, std::string());
  own->Pet->SetKind(kind);
}

bool TCompanionLive::PetPackHoldsItems() {
  return std::any_of(PetPack.bankPages.begin(), PetPack.bankPages.end(), [](const auto& page) {
    return std::any_of(page.begin(), page.end(), [](const TPetPackSlot& slot) { return slot.item != 0; });
  });
}

bool TCompanionLive::CurPetBackpackCounts() {
  if (PetPackWindowHolds(kLivePetBackpack)) return true;
  const Tfy_Pet* pet = OwnFollowingPet();
  return PetErrandWindowPresent() && pet != nullptr && pet->Backpack != 0;
}
