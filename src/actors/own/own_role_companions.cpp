// The own role's companions: the current mercenary's values (each mirrored into the own player's
// record) and the removal of a mercenary slot; the current Q-pet's values (each copied to the pet that
// follows the own person), the emotion a mood gives, the queries over the pet slots, the skill levels,
// the load and the map-event test, and the removal of a pet slot.
#include <algorithm>
#include <cmath>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "services/companion_services.h"

namespace {

// Keeps the own role's mercenaries and pets in slot arrays and passes changes of the current one
// outward. CurrentMercenary and CurrentPet are slot numbers counted from 1, which CurMercenary and
// CurPet turn into a record, or null when the number names no slot. Mercenary setters write the
// slot and then the own person's player record; pet changes are copied to the following pet
// through CompanionServices. Pet kinds lie apart in PetKinds, which must keep the order of Pets.
// The other methods derive emotion, skill levels and load from the stored numbers.
constexpr size_t kCompanionNameRoom = 10;
// What the pet backpack adds to the current pet's load.
constexpr int32_t kCompanionBackpackLoad = 20;
// Errand skill levels: 20 stages of 5 levels, a level of stage i costing i points.
constexpr int32_t kCompanionErrandStages = 20;
constexpr int32_t kCompanionLevelsPerStage = 5;

// The own person's player record, whose mercenary numbers follow the current mercenary's.
Tqo_Player* CompanionOwnPlayer() {
  // Without an own person the result is null, and the setters then change only the slot.
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->Player() : nullptr;
}

// Points needed to reach the end of errand stage i: 5 * i * (i + 1) / 2.
constexpr int32_t CompanionStageEnd(int32_t stage) {
  // Stage 1 ends at 5 points, stage 2 at 15 and stage 3 at 30. Stage 0 gives 0, which
  // PetErrandSkillLevel needs as the start of stage 1. One of stage and stage + 1 is even, so the
  // halving is exact.
  return kCompanionLevelsPerStage * stage * (stage + 1) / 2;
}

}  // namespace

// The range test comes before the subtraction, so number 0 gives null instead of a wrapped index.
// The pointer names a slot, not a mercenary: after RemoveMercenary it may show another record, so
// do not keep it across that call.
Tqo_Role::MercenaryRecord* Tqo_Role::CurMercenary() {
  if (CurrentMercenary < 1 || CurrentMercenary > Mercenaries.size()) return nullptr;
  return &Mercenaries[CurrentMercenary - 1u];
}

// Each setter writes the current slot and the same number into the own player's record.
void Tqo_Role::SetCurMercenaryLevel(uint16_t level) {
  // Without a current mercenary neither the slot nor the player record is written; the four
  // setters below keep to the same order and rule.
  MercenaryRecord* mercenary = CurMercenary();
  if (mercenary == nullptr) return;
  mercenary->level = level;
  if (Tqo_Player* player = CompanionOwnPlayer()) player->MercenaryLevel = level;
}

void Tqo_Role::SetCurMercenaryExp(int32_t experience) {
  MercenaryRecord* mercenary = CurMercenary();
  if (mercenary == nullptr) return;
  mercenary->experience = experience;
  if (Tqo_Player* player = CompanionOwnPlayer()) player->MercenaryExp = experience;
}

void Tqo_Role::SetCurMercenaryQi(int32_t qi) {
  MercenaryRecord* mercenary = CurMercenary();
  if (mercenary == nullptr) return;
  mercenary->qi = qi;
  if (Tqo_Player* player = CompanionOwnPlayer()) player->MercenaryQi = qi;
}

void Tqo_Role::SetCurMercenaryMaxQi(int32_t maxQi) {
  MercenaryRecord* mercenary = CurMercenary();
  if (mercenary == nullptr) return;
  mercenary->maxQi = maxQi;
  if (Tqo_Player* player = CompanionOwnPlayer()) player->MercenaryMaxQi = maxQi;
}

void Tqo_Role::SetCurMercenaryMode(uint8_t mode) {
  MercenaryRecord* mercenary = CurMercenary();
  if (mercenary == nullptr) return;
  mercenary->mode = mode;
  if (Tqo_Player* player = CompanionOwnPlayer()) player->MercenaryMode = mode;
}

bool Tqo_Role::AllMercenarySlotsUsed() const {
  return std::all_of(Mercenaries.begin(), Mercenaries.end(),
                     [](const MercenaryRecord& mercenary) { return mercenary.used != 0; });
}

// Gives 0 when no mercenary is current, which a caller cannot tell from a stored 0. The other
// mercenary getters fall back to 0 or an empty text in the same way.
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

// Slots count from 1. Removing slot 2 moves slot 3 and those after it down by one, so records
// before the freed last slot stay in order without a gap. CurrentMercenary is not changed here.
void Tqo_Role::RemoveMercenary(int32_t slot) {
  if (slot < 1 || slot > static_cast<int32_t>(Mercenaries.size())) return;
  // Because slot counts from 1, begin() + slot is already the record after the removed one. For
  // the last slot the range is empty and only the reset below takes effect.
  std::move(Mercenaries.begin() + slot, Mercenaries.end(), Mercenaries.begin() + (slot - 1));
  Mercenaries.back() = MercenaryRecord{};
}

// Follows the rule of CurMercenary: null for 0 or a number past the array, otherwise a pointer to
// the slot, which RemovePet may fill with another pet.
TPetRecord* Tqo_Role::CurPet() {
  if (CurrentPet < 1 || CurrentPet > Pets.size()) return nullptr;
  return &Pets[CurrentPet - 1u];
}

// Passes the whole record, not single fields, and does nothing without a current pet or without
// CompanionServices.
void Tqo_Role::CopyCurPetToFollower() {
  if (const TPetRecord* pet = CurPet(); pet != nullptr && CompanionServices != nullptr)
    CompanionServices->CopyToOwnPet(*pet);
}

// The slot keeps 10 bytes; the following pet shows the whole text.
void Tqo_Role::SetCurPetName(const std::string& name) {
  TPetRecord* pet = CurPet();
  if (pet == nullptr) return;
  pet->name = name.substr(0, kCompanionNameRoom);
  if (CompanionServices == nullptr) return;
  // The full text goes out in a copy, so the slot itself keeps the cut one: of a 12-byte name the
  // slot holds the first 10 bytes.
  TPetRecord copy = *pet;
  copy.name = name;
  CompanionServices->CopyToOwnPet(copy);
}

void Tqo_Role::SetCurPetMoney(int32_t amount) {
  // The setter only names the field to change; ChangeCurPet applies it, as in the setters further
  // down.
  ChangeCurPet([&](TPetRecord& pet) { pet.money = amount; });
}

void Tqo_Role::SetCurPetKind(int32_t kind) {
  if (CurPet() == nullptr) return;
  // The kind is no member of the pet record, so it is stored under the same index in PetKinds and
  // reaches the following pet by a call of its own. The null test above guards the subtraction.
  PetKinds[CurrentPet - 1u] = kind;
  if (CompanionServices != nullptr) CompanionServices->SetOwnPetKind(kind);
}

void Tqo_Role::SetCurPetTameness(uint8_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.tameness = value; });
}
void Tqo_Role::SetCurPetGrowth(int32_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.growth = value; });
}
void Tqo_Role::SetCurPetFullness(uint8_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.fullness = value; });
}
void Tqo_Role::SetCurPetFatigue(uint8_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.fatigue = value; });
}
void Tqo_Role::SetCurPetLearning(uint8_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.learning = value; });
}
void Tqo_Role::SetCurPetStrength(uint8_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.strength = value; });
}
void Tqo_Role::SetCurPetStamina(uint8_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.stamina = value; });
}
void Tqo_Role::SetCurPetSpeed(uint8_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.speed = value; });
}
// Stores the mood alone. The emotion is not derived here, unlike in SetPetMood.
void Tqo_Role::SetCurPetMood(uint8_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.mood = value; });
}
void Tqo_Role::SetCurPetEmotion(uint8_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.emotion = value; });
}
void Tqo_Role::SetCurPetGrowthPoints(uint8_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.growthPoints = value; });
}
void Tqo_Role::SetCurPetSkillExp(int32_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.skillExperience = value; });
}
// The errand skills share one array by position: 0 sell, 1 buy, 2 deposit, 3 repair, 4 deliver and
// 5 find. The getters read the same positions, so a change of order must be made in both.
void Tqo_Role::SetCurPetSellSkill(int32_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.skillValues[0] = value; });
}
void Tqo_Role::SetCurPetBuySkill(int32_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.skillValues[1] = value; });
}
void Tqo_Role::SetCurPetDepositSkill(int32_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.skillValues[2] = value; });
}
void Tqo_Role::SetCurPetRepairSkill(int32_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.skillValues[3] = value; });
}
void Tqo_Role::SetCurPetDeliverSkill(int32_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.skillValues[4] = value; });
}
void Tqo_Role::SetCurPetFindSkill(int32_t value) {
  ChangeCurPet([&](TPetRecord& pet) { pet.skillValues[5] = value; });
}

// Both ends of the bands count: 24 gives 3, 25 gives 4, 50 to 75 give 0 and 76 to 100 give 2. A
// mood above 100 has no band and hands back the emotion passed in.
uint8_t Tqo_Role::EmotionOfMood(uint8_t mood, uint8_t emotion) {
  if (mood <= 24) return 3;
  if (mood <= 49) return 4;
  if (mood <= 75) return 0;
  if (mood <= 100) return 2;
  return emotion;
}

// The old emotion goes in as the fallback, so a mood of 120 is stored while the emotion stays as
// it was.
void Tqo_Role::SetPetMood(TPetRecord& pet, uint8_t mood) {
  pet.mood = mood;
  pet.emotion = EmotionOfMood(mood, pet.emotion);
}

// The flag is 0 or 1; a larger value is ignored and the old flag stays.
void Tqo_Role::SetPetSickness(TPetRecord& pet, uint8_t value) {
  if (value <= 1) pet.sickness = value;
}

// Only the emotion changes; the mood given here is not stored in the record. A slot outside the
// array is ignored.
void Tqo_Role::SetPetEmotionFromMood(int32_t slot, uint8_t mood) {
  if (slot < 1 || slot > static_cast<int32_t>(Pets.size())) return;
  TPetRecord& pet = Pets[static_cast<size_t>(slot - 1)];
  pet.emotion = EmotionOfMood(mood, pet.emotion);
}

void Tqo_Role::SetPetSickFlag(int32_t slot, uint8_t flag) {
  if (slot < 1 || slot > static_cast<int32_t>(Pets.size())) return;
  SetPetSickness(Pets[static_cast<size_t>(slot - 1)], flag);
}

// Any nonzero inUse makes a slot used here, whereas CountPets asks for exactly 1. A slot with
// another nonzero value is therefore taken but not counted there.
bool Tqo_Role::AllPetSlotsUsed() const {
  return std::all_of(Pets.begin(), Pets.end(), [](const TPetRecord& pet) { return pet.inUse != 0; });
}

bool Tqo_Role::HasBoardedPet() const {
  return CountPets() > 0;
}

int32_t Tqo_Role::CountPets() const {
  return static_cast<int32_t>(
      std::count_if(Pets.begin(), Pets.end(), [](const TPetRecord& pet) { return pet.inUse == 1; }));
}

int32_t Tqo_Role::CountPetsOfKind(int32_t kind) const {
  int32_t count = 0;
  for (size_t i = 0; i < Pets.size(); ++i) {
    // One index serves both arrays, which is why RemovePet has to shift them together.
    if (Pets[i].inUse == 1 && PetKinds[i] == kind) ++count;
  }
  return count;
}

bool Tqo_Role::CurPetHasItems() const {
  return CompanionServices != nullptr && CompanionServices->PetPackHoldsItems();
}

// Level n begins at 150 * (n - 1) * (n - 1) points: 1 to 149 give level 1, 150 gives 2, and 600
// gives sqrt(4) + 1 = 3. The early return makes 0 points level 0 instead of 1 and keeps negative
// numbers from the square root.
int32_t Tqo_Role::PetSkillLevelOfExp(int32_t experience) {
  if (experience <= 0) return 0;
  return static_cast<int32_t>(std::sqrt(static_cast<double>(experience) / 150.0)) + 1;
}

// The points past the former stage's end are divided by this stage's price per level. With 20
// points, stage 3 runs from 15 to 30, so the level is 5 * 2 + (20 - 15) / 3 = 11; the division
// drops an unfinished level.
int32_t Tqo_Role::PetErrandSkillLevel(int32_t proficiency) {
  if (proficiency <= 0) return 0;
  // Stages are tried upwards, so the first whose end is not below the points is the right one.
  // Stage 20 ends at 1050 points, where level 100 is reached.
  for (int32_t stage = 1; stage <= kCompanionErrandStages; ++stage) {
    const int32_t end = CompanionStageEnd(stage);
    if (proficiency == end) return kCompanionLevelsPerStage * stage;
    if (proficiency < end)
      return kCompanionLevelsPerStage * (stage - 1) + (proficiency - CompanionStageEnd(stage - 1)) / stage;
  }
  // Past the last stage the level stays at its top.
  return kCompanionLevelsPerStage * kCompanionErrandStages;
}

int32_t Tqo_Role::CurPetLoadCapacity() {
  const TPetRecord* pet = CurPet();
  if (pet == nullptr) return 0;
  // The sum is divided as a whole: 5 and 5 give 10 / 6 = 1, while dividing each alone would give
  // 0. Strength 100 and stamina 50 give 25, or 45 with the backpack.
  int32_t load = (pet->strength + pet->stamina) / 6;
  if (CompanionServices != nullptr && CompanionServices->CurPetBackpackCounts())
    load += kCompanionBackpackLoad;
  return load;
}

// No current pet, an attribute outside 1 to 11 or a comparison outside 1 to 4 gives false, so even
// a test for being different fails without a pet.
bool Tqo_Role::TestCurPetAttribute(int32_t attribute, int32_t comparison, int32_t operand) {
  const TPetRecord* pet = CurPet();
  if (pet == nullptr) return false;
  int32_t value = 0;
  switch (attribute) {
    case 1:
      value = pet->tameness;
      break;
    case 2:
      value = pet->growth;
      break;
    case 3:
      value = pet->fullness;
      break;
    case 4:
      value = pet->fatigue;
      break;
    case 5:
      value = pet->learning;
      break;
    case 6:
      value = pet->strength;
      break;
    case 7:
      value = pet->stamina;
      break;
    case 8:
      value = pet->speed;
      break;
    case 9:
      value = pet->sickness;
      break;
    case 10:
      value = pet->growthPoints;
      break;
    case 11:
      value = pet->mood;
      break;
    default:
      return false;
  }
  // The sick flag is only ever equal or not equal.
  if (attribute == 9 && comparison >= 1 && comparison <= 3) comparison = 3;
  switch (comparison) {
    case 1:
      return value >= operand;
    case 2:
      return value < operand;
    case 3:
      return value == operand;
    case 4:
      return value != operand;
    default:
      return false;
  }
}

void Tqo_Role::RemovePet(int32_t slot) {
  // Slot 0 stands for the current pet; if none is current the number stays 0 and the range test
  // below ends the call.
  if (slot == 0) slot = CurrentPet;
  if (slot < 1 || slot > static_cast<int32_t>(Pets.size())) return;
  std::move(Pets.begin() + slot, Pets.end(), Pets.begin() + (slot - 1));
  // The kinds must move by the same step as the records, or each later pet would take on its
  // neighbour's kind.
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
  // The getter passes a pointer to the member and leaves finding the current pet to CurPetField,
  // as the plain getters below do.
  return CurPetField(&TPetRecord::name);
}
int32_t Tqo_Role::CurPetKind() {
  // Read from PetKinds because the record has no kind; without a current pet the result is 0.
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

// No current pet and a position past the array both give 0, so the index is tested before it is
// used.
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
