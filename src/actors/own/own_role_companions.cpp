// The own role's companions: the current mercenary's values and the removal of a mercenary slot; the
// current Q-pet's values (each copied to the pet that follows the own person), the emotion a mood gives
// and the removal of a pet slot.
#include <algorithm>
#include <string>

#include "actors/own/own_role.h"
#include "services/companion_services.h"

namespace {

constexpr size_t kCompanionNameRoom = 10;

}  // namespace

Tqo_Role::MercenaryRecord* Tqo_Role::CurMercenary() {
  if (CurrentMercenary < 1 || CurrentMercenary > Mercenaries.size()) return nullptr;
  return &Mercenaries[CurrentMercenary - 1u];
}

void Tqo_Role::SetCurMercenaryLevel(uint16_t level) {
  if (MercenaryRecord* mercenary = CurMercenary()) mercenary->level = level;
}

void Tqo_Role::SetCurMercenaryExp(int32_t experience) {
  if (MercenaryRecord* mercenary = CurMercenary()) mercenary->experience = experience;
}

void Tqo_Role::SetCurMercenaryQi(int32_t qi) {
  if (MercenaryRecord* mercenary = CurMercenary()) mercenary->qi = qi;
}

void Tqo_Role::SetCurMercenaryMaxQi(int32_t maxQi) {
  if (MercenaryRecord* mercenary = CurMercenary()) mercenary->maxQi = maxQi;
}

void Tqo_Role::SetCurMercenaryMode(uint8_t mode) {
  if (MercenaryRecord* mercenary = CurMercenary()) mercenary->mode = mode;
}

uint16_t Tqo_Role::CurMercenaryLevel() {
  const MercenaryRecord* mercenary = CurMercenary();
  return mercenary != nullptr ? mercenary->level : 0;
}

int32_t Tqo_Role::CurMercenaryExp() {
  const MercenaryRecord* mercenary = CurMercenary();
  return mercenary != nullptr ? mercenary->experience : 0;
}

int32_t Tqo_Role::CurMercenaryQi() {
  const MercenaryRecord* mercenary = CurMercenary();
  return mercenary != nullptr ? mercenary->qi : 0;
}

int32_t Tqo_Role::CurMercenaryMaxQi() {
  const MercenaryRecord* mercenary = CurMercenary();
  return mercenary != nullptr ? mercenary->maxQi : 0;
}

void Tqo_Role::RemoveMercenary(int32_t slot) {
  if (slot < 1 || slot > static_cast<int32_t>(Mercenaries.size())) return;
  std::move(Mercenaries.begin() + slot, Mercenaries.end(), Mercenaries.begin() + (slot - 1));
  Mercenaries.back() = MercenaryRecord{};
}

TPetRecord* Tqo_Role::CurPet() {
  if (CurrentPet < 1 || CurrentPet > Pets.size()) return nullptr;
  return &Pets[CurrentPet - 1u];
}

void Tqo_Role::CopyCurPetToFollower() {
  if (const TPetRecord* pet = CurPet(); pet != nullptr && CompanionServices != nullptr)
    CompanionServices->CopyToOwnPet(*pet);
}

void Tqo_Role::SetCurPetName(const std::string& name) {
  ChangeCurPet([&](TPetRecord& pet) { pet.name = name.substr(0, kCompanionNameRoom); });
}

void Tqo_Role::SetCurPetMoney(int32_t amount) {
  ChangeCurPet([&](TPetRecord& pet) { pet.money = amount; });
}

void Tqo_Role::SetCurPetKind(int32_t kind) {
  if (CurPet() == nullptr) return;
  PetKinds[CurrentPet - 1u] = kind;
  CopyCurPetToFollower();
}

void Tqo_Role::SetPetMood(TPetRecord& pet, uint8_t mood) {
  pet.mood = mood;
  if (mood <= 24) {
    pet.emotion = 3;
  } else if (mood <= 49) {
    pet.emotion = 4;
  } else if (mood <= 75) {
    pet.emotion = 0;
  } else if (mood <= 100) {
    pet.emotion = 2;
  }
}

void Tqo_Role::SetPetSickness(TPetRecord& pet, uint8_t value) {
  if (value <= 1) pet.sickness = value;
}

void Tqo_Role::RemovePet(int32_t slot) {
  if (slot == 0) slot = CurrentPet;
  if (slot < 1 || slot > static_cast<int32_t>(Pets.size())) return;
  std::move(Pets.begin() + slot, Pets.end(), Pets.begin() + (slot - 1));
  std::move(PetKinds.begin() + slot, PetKinds.end(), PetKinds.begin() + (slot - 1));
  Pets.back() = TPetRecord{};
  PetKinds.back() = 0;
}

int32_t Tqo_Role::CurMercenaryId() {
  const MercenaryRecord* mercenary = CurMercenary();
  return mercenary != nullptr ? mercenary->id : 0;
}

std::string Tqo_Role::CurMercenaryName() {
  const MercenaryRecord* mercenary = CurMercenary();
  return mercenary != nullptr ? mercenary->name : std::string();
}

uint8_t Tqo_Role::CurMercenaryMode() {
  const MercenaryRecord* mercenary = CurMercenary();
  return mercenary != nullptr ? mercenary->mode : 0;
}

std::string Tqo_Role::CurPetName() {
  return CurPetField(&TPetRecord::name);
}
int32_t Tqo_Role::CurPetKind() {
  return CurPet() != nullptr ? PetKinds[CurrentPet - 1u] : 0;
}
uint8_t Tqo_Role::CurPetLearning() {
  return CurPetField(&TPetRecord::learning);
}
uint8_t Tqo_Role::CurPetStamina() {
  return CurPetField(&TPetRecord::stamina);
}
uint8_t Tqo_Role::CurPetStrength() {
  return CurPetField(&TPetRecord::strength);
}
uint8_t Tqo_Role::CurPetSpeed() {
  return CurPetField(&TPetRecord::speed);
}
uint8_t Tqo_Role::CurPetTameness() {
  return CurPetField(&TPetRecord::tameness);
}
int32_t Tqo_Role::CurPetGrowth() {
  return CurPetField(&TPetRecord::growth);
}
uint8_t Tqo_Role::CurPetFullness() {
  return CurPetField(&TPetRecord::fullness);
}
uint8_t Tqo_Role::CurPetFatigue() {
  return CurPetField(&TPetRecord::fatigue);
}
uint8_t Tqo_Role::CurPetMood() {
  return CurPetField(&TPetRecord::mood);
}
uint8_t Tqo_Role::CurPetEmotion() {
  return CurPetField(&TPetRecord::emotion);
}
uint8_t Tqo_Role::CurPetSick() {
  return CurPetField(&TPetRecord::sickness);
}
uint8_t Tqo_Role::CurPetGrowthPoints() {
  return CurPetField(&TPetRecord::growthPoints);
}
int32_t Tqo_Role::CurPetMoney() {
  return CurPetField(&TPetRecord::money);
}
int32_t Tqo_Role::CurPetSkillExp() {
  return CurPetField(&TPetRecord::skillExperience);
}

int32_t Tqo_Role::CurPetErrandSkill(size_t errand) {
  const TPetRecord* pet = CurPet();
  return pet != nullptr && errand < pet->skillValues.size() ? pet->skillValues[errand] : 0;
}

int32_t Tqo_Role::CurPetSellSkill() {
  return CurPetErrandSkill(0);
}
int32_t Tqo_Role::CurPetBuySkill() {
  return CurPetErrandSkill(1);
}
int32_t Tqo_Role::CurPetDepositSkill() {
  return CurPetErrandSkill(2);
}
int32_t Tqo_Role::CurPetRepairSkill() {
  return CurPetErrandSkill(3);
}
int32_t Tqo_Role::CurPetDeliverSkill() {
  return CurPetErrandSkill(4);
}
int32_t Tqo_Role::CurPetFindSkill() {
  return CurPetErrandSkill(5);
}
