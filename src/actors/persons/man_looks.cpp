// A person's looks as the server describes them (the own entry block, the appearance records), its
// three worn-item records, its followers (four carts, a horse, a pet, a following child) with their
// places in the following line, mounting and dismounting, and the carried light.
#include <memory>
#include <string>

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/followers/car.h"
#include "actors/followers/horse.h"
#include "actors/persons/appearance_records.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/timers.h"
#include "services/actor_services.h"
#include "services/companion_services.h"

namespace {

// Persons in this scene are drawn as a special figure.
constexpr uint16_t kSpecialFigureScene = 3345;
constexpr uint16_t kSpecialFigure = 10102;
// The lamp whose presence in the third bag renews the own person's light when it runs out.
constexpr uint16_t kRenewingLamp = 40333;
constexpr int32_t kLampBag = 3;
// The speed level of a person on foot.
constexpr uint8_t kWalkingSpeedLevel = 20;

// The worn-item record of an equipment slot: slots 1, 3 and 6 are records 1 to 3 (0..2 here); -1 for
// the slots that do not change the look.
int32_t WornRecordOfSlot(int32_t slot) {
  switch (slot) {
    case 1:
      return 0;
    case 3:
      return 1;
    case 6:
      return 2;
    default:
      return -1;
  }
}

std::string CleanedName(const ShortString<16>& name) {
  return Tqo_ManManager::CleanName(name.str());
}

// Body models whose horses are drawn with the second row of horse figures.
bool RidesSecondHorseRow(uint8_t model) {
  return model == 6 || model == 7 || model == 8 || model == 132 || model == 133 || model == 134;
}

// Whether the own character's third bag holds the renewing lamp in a slot that is free to use.
bool HoldsRenewingLamp() {
  if (ActorServices == nullptr) return false;
  const int32_t count = ActorServices->BagSlotCount(kLampBag);
  for (int32_t i = 0; i < count; ++i) {
    const TBagSlotView slot = ActorServices->BagSlotAt(kLampBag, i);
    const uint8_t state = slot.state & 0x7F;
    if (slot.item == kRenewingLamp && (state == 0 || state >= 16)) return true;
  }
  return false;
}

}  // namespace

void Tqo_Man::LoadOwnEntry(std::string_view record) {
  const TOwnEntryRecord entry = TakeLooksRecord<TOwnEntryRecord>(record);
  if (Tqo_Player* player = Player()) {
    player->SetName(CleanedName(entry.name));
    player->SetSecondName(entry.secondName.str());
  }
  X = entry.x;
  Y = entry.y;
  SceneId = entry.sceneId;
  if (SceneId == kSpecialFigureScene) {
    SpecialFigure = 1;
    FigureId = kSpecialFigure;
  }
  Facing = 4;
  SetAction(kActionStand, 0, 8, 100);
}

void Tqo_Man::LoadAppearance(std::string_view& text) {
  const TAppearanceRecord record = TakeLooksRecord<TAppearanceRecord>(text);
  X = record.x;
  Y = record.y;
  Facing = record.facing;
  if (Tqo_Player* player = Player()) {
    player->SetName(CleanedName(record.name));
    player->SetSecondName(record.secondName.str());
    player->FactionId = record.schoolId;
    player->SetFactionName(qo_ManManager != nullptr ? qo_ManManager->FactionNameOf(record.schoolId) : "");
    player->OrgId = record.guildId;
    player->SetOrgName(qo_ManManager != nullptr ? qo_ManManager->OrgNameOf(record.guildId) : "");
    player->PartyId = static_cast<int16_t>(record.partyId);
    player->FactionRank = record.firstRank;
    player->Profession = record.secondRank;
  }
  ApplyLooks(record.looks);
}

void Tqo_Man::LoadShortAppearance(std::string_view& text) {
  const TShortAppearanceRecord record = TakeLooksRecord<TShortAppearanceRecord>(text);
  Transformed = 0;
  X = record.x;
  Y = record.y;
  Facing = record.facing;
  ApplyLooks(record.looks);
}

void Tqo_Man::ApplyLooks(const TLooksFields& record) {
  for (size_t i = 0; i < WornItems.size(); ++i) WornItems[i].item = record.lookCodes[i];
  MoralValue = int32_t{record.moralPlus2000} - 2000;
  CrimeValue = record.crime;
  PoolValue = 100;
  KindAndStatus = record.kindAndStatus;
  StatusFlags = record.statusFlags;
  LookVariant = record.lookVariant;
  TitleNumber = record.titleNumber;
  if (record.firstCartKind != 0) SetFirstCart(record.firstCartKind);
  // The own person's light comes only from its lamps.
  if (!IsOwnPerson()) SetLightFromCode(record.lightCode);
  if (record.secondCartKind != 0) SetSecondCart(record.secondCartKind, record.secondCartName.str());
  if (record.petKind != 0 && CompanionServices != nullptr) {
    CompanionServices->AttachPetToMan(*this, record.petKind, record.petName.str());
  }
  SetSpeedLevel(record.speedLevel);
  SetAction(kActionStand, 0, 8, 100);
}

void Tqo_Man::SetWornItem(int32_t slot, uint16_t item, uint8_t uses, uint16_t valueWord) {
  const int32_t index = WornRecordOfSlot(slot);
  if (index < 0) return;
  // Only the own person's equipment has rules of its own (a stranger's item must not change this
  // client's battle).
  if (ActorHooks.wornItemChanged && IsOwnPerson()) ActorHooks.wornItemChanged(item, 0, uses);
  WornItems[index] = {item, valueWord, uses};
}

void Tqo_Man::ClearWornItem(int32_t slot) {
  const int32_t index = WornRecordOfSlot(slot);
  if (index < 0) return;
  TWornItem& worn = WornItems[index];
  if (ActorHooks.wornItemChanged && IsOwnPerson()) ActorHooks.wornItemChanged(worn.item, 1, worn.uses);
  worn = {};
}

void Tqo_Man::ClearWornItems() {
  // The third record (equipment slot 6) keeps its item.
  WornItems[0] = {};
  WornItems[1] = {};
}

namespace {

// A light code or lamp restarts the light's clock; one that gives a light also sets kind and duration.
void StartLight(Tqo_Man& person, bool lit, const TCarriedLight& light) {
  person.LightStart = FrameTick;
  if (!lit) return;
  person.LightKind = light.kind;
  person.LightDuration = light.duration;
}

}  // namespace

void Tqo_Man::SetLightFromCode(uint8_t code) {
  TCarriedLight light;
  StartLight(*this, LightOfCode(code, light), light);
}

void Tqo_Man::StartLightByItem(uint16_t item) {
  TCarriedLight light;
  StartLight(*this, LightOfItem(item, light), light);
}

void Tqo_Man::ClearLight() {
  LightKind = 0;
}

void Tqo_Man::CheckCarriedLight() {
  if (LightKind == 0 || FrameTick - LightStart <= LightDuration) return;
  if (HoldsRenewingLamp()) {
    LightStart = FrameTick;
  } else {
    LightKind = 0;
  }
}

namespace {

// The cart slot emptied, then given a new cart of the kind owned by the person, standing where the
// person stands.
Tqo_Car& ReplaceCart(std::unique_ptr<Tqo_Car>& slot, Tqo_Man& owner, int32_t kind) {
  slot.reset();
  slot = std::make_unique<Tqo_Car>(owner);
  slot->SetKind(kind);
  slot->X = slot->TargetX = owner.X;
  slot->Y = slot->TargetY = owner.Y;
  return *slot;
}

}  // namespace

void Tqo_Man::SetFirstCart(int32_t kind) {
  ReplaceCart(FirstCart, *this, kind);
}
void Tqo_Man::SetSecondCart(int32_t kind, const std::string& name) {
  ReplaceCart(SecondCart, *this, kind).SetLabel(name);
}
void Tqo_Man::SetThirdCart(int32_t kind) {
  ReplaceCart(ThirdCart, *this, kind);
}
void Tqo_Man::SetFourthCart(int32_t kind) {
  ReplaceCart(FourthCart, *this, kind);
}

void Tqo_Man::RemoveFirstCart() {
  FirstCart.reset();
}
void Tqo_Man::RemoveSecondCart() {
  SecondCart.reset();
}
void Tqo_Man::RemoveThirdCart() {
  ThirdCart.reset();
}
void Tqo_Man::RemoveFourthCart() {
  FourthCart.reset();
}

void Tqo_Man::SetHorse(int32_t kind) {
  RemoveHorse();
  // A kind outside the horse kind table means no horse.
  if (!IsHorseKind(kind)) return;
  auto horse = std::make_unique<Tqo_Horse>(*this);
  horse->SetKind(kind);
  if (RidesSecondHorseRow(GetProfession())) horse->Figure += 6;
  horse->X = horse->TargetX = X;
  horse->Y = horse->TargetY = Y;
  Horse = std::move(horse);
}

void Tqo_Man::RemoveHorse() {
  Horse.reset();
  if (Riding != 0) {
    UpdateStepClock();
    SetSpeedLevel(kWalkingSpeedLevel);
  }
  Riding = 0;
}

void Tqo_Man::Mount() {
  if (!Horse) return;
  StartX = X;
  StartY = Y;
  WalkClock = FrameTick;
  Riding = 1;
  Horse->SetRidden();
}

void Tqo_Man::Dismount() {
  Riding = 0;
  StartX = X;
  StartY = Y;
  WalkClock = FrameTick;
  UpdateStepClock();
  SetSpeedLevel(kWalkingSpeedLevel);
  if (Horse) Horse->Stop();
}

void Tqo_Man::ReleaseChild() {
  if (ChildFollows == 0 || IsOwnPerson() || CompanionServices == nullptr) return;
  CompanionServices->RemoveChild(CheckedAdd(PersonId, kChildIdOffset));
}

TFollowerPresence Tqo_Man::FollowersPresent() const {
  TFollowerPresence present;
  present.firstCart = FirstCart != nullptr;
  present.secondCart = SecondCart != nullptr;
  present.thirdCart = ThirdCart != nullptr;
  present.fourthCart = FourthCart != nullptr;
  present.horse = Horse != nullptr;
  return present;
}

void Tqo_Man::CountFollowers(TFollowerAsking asking, int32_t& count, int32_t& place) const {
  const TFollowerPlace result = FollowerPlaceOf(FollowersPresent(), asking);
  count = result.count;
  place = result.place;
}
