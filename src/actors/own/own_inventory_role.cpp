// The own character's answers to the inventory window and its item cells.
#include "actors/own/own_inventory_role.h"

#include <algorithm>

#include "actors/jail_scenes.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/ground_items.h"
#include "items/item_table.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/world_object_services.h"

namespace {

// Answers the inventory window by forwarding calls to the global own record qo_Role, and to
// service pointers for facts the record does not hold. Each pointer is tested before use, so a
// call made while it is null reads 0, false or an empty view, or does nothing. The object keeps no
// state of its own, so an answer reflects the record at the time of the call. Bags count from 1
// and slots from 0; IsBag admits bags 1 to 4 although the record has five.
bool IsBag(int32_t bag) {
  return bag >= 1 && bag <= 4;
}

// Bag slots, equipment slots and waist-pack entries are three separate types sharing these four
// fields; this gives them one common view, made by value.
TBagSlotView View(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t state) {
  return TBagSlotView{item, valueWord, uses, state};
}

}  // namespace

// The instance is built on the first call and lives until the program ends. It stores no pointer
// to the record, so the reference stays valid across CreateOwnRole and FreeOwnRole.
TOwnInventoryRole& OwnInventoryRole() {
  static TOwnInventoryRole role;
  return role;
}

// Reads BagLength, the used length, and not BagFilled, the number of filled slots; the two differ
// when an empty slot lies below the used length. Bag 3 reads index 2.
int32_t TOwnInventoryRole::SlotsInUse(int32_t bag) {
  if (qo_Role == nullptr || !IsBag(bag)) return 0;
  return qo_Role->BagLength[static_cast<size_t>(bag - 1)];
}

// The range tests must come first, because BagAt subtracts 1 and indexes without a check: bag 0
// would reach far outside the array.
TBagSlotView TOwnInventoryRole::BagSlot(int32_t bag, int32_t slot) {
  if (qo_Role == nullptr || !IsBag(bag) || slot < 0 || slot >= kBagSlots) return {};
  // The leading :: is needed: inside this class the plain name BagSlot finds the method, not the
  // record's slot type.
  const ::BagSlot& s = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
  return View(s.item, s.valueWord, s.uses, s.state);
}

bool TOwnInventoryRole::IsSlotUsable(int32_t bag, int32_t slot) {
  return qo_Role != nullptr && IsBag(bag) && slot >= 0 && slot < kBagSlots &&
         qo_Role->IsSlotUsable(bag, slot);
}

// Positions count from 1 to kEquipSlots, as EquipAt expects; position 0 is refused, not treated as
// the first slot.
TBagSlotView TOwnInventoryRole::EquipEntry(int32_t position) {
  if (qo_Role == nullptr || position < 1 || position > kEquipSlots) return {};
  const EquipSlot& e = qo_Role->EquipAt(position);
  return View(e.item, e.valueWord, e.uses, e.state);
}

// Unlike equipment positions, waist-pack entries count from 0 and index the array directly.
TBagSlotView TOwnInventoryRole::PocketEntry(int32_t entry) {
  if (qo_Role == nullptr || entry < 0 || entry >= kWaistPackEntries) return {};
  const WaistPackEntry& e = qo_Role->WaistPack[static_cast<size_t>(entry)];
  return View(e.item, e.valueWord, e.uses, e.state);
}

// Comparison code 0 means "at least", so this asks for one usable piece or more. The count behind
// it takes in worn pieces as well as those in the bag.
bool TOwnInventoryRole::HoldsItem(uint16_t item) {
  return qo_Role != nullptr && qo_Role->TestItemCount(item, 0, 1);
}

int32_t TOwnInventoryRole::CountItemVariant(uint16_t item, uint16_t valueWord, uint8_t uses) {
  return qo_Role != nullptr ? qo_Role->CountItemVariant(item, valueWord, uses) : 0;
}

int32_t TOwnInventoryRole::CountFreeItem(uint16_t item) {
  return qo_Role != nullptr ? qo_Role->CountFreeItem(item) : 0;
}

bool TOwnInventoryRole::Riding() {
  return ActorServices != nullptr && ActorServices->HorseFlag();
}

bool TOwnInventoryRole::InCarriage() {
  return ActorServices != nullptr && ActorServices->RidesCart();
}

bool TOwnInventoryRole::OnShip() {
  return ActorServices != nullptr && ActorServices->Aboard();
}

bool TOwnInventoryRole::InJailScene() {
  return SceneServices != nullptr && IsJailScene(SceneServices->SceneId());
}

int32_t TOwnInventoryRole::GroundItemCount() {
  return qo_GdItemManager != nullptr ? qo_GdItemManager->Count() : 0;
}

bool TOwnInventoryRole::AllowAction() {
  return qo_Role != nullptr && qo_Role->AllowAction();
}

// The mode selects the bag, which is why no bag number is passed: mode 3 uses bag 3, mode 8 uses
// bag 4.
void TOwnInventoryRole::UseBagItem(int32_t mode, int32_t slot, uint32_t targetId) {
  if (qo_Role != nullptr) qo_Role->UseBagItem(mode, slot, targetId);
}

void TOwnInventoryRole::WearItem(int32_t position, int32_t bag, int32_t slot) {
  if (qo_Role != nullptr) qo_Role->PutOnEquipment(position, bag, slot);
}

void TOwnInventoryRole::TakeOffEquipment(int32_t position) {
  if (qo_Role != nullptr) qo_Role->TakeOffEquipment(position);
}

void TOwnInventoryRole::PutInWaistPack(int32_t entry, int32_t bag, int32_t slot) {
  if (qo_Role != nullptr) qo_Role->PutIntoWaistPack(entry, bag, slot);
}

void TOwnInventoryRole::TakeFromWaistPack(int32_t entry) {
  if (qo_Role != nullptr) qo_Role->TakeFromWaistPack(entry);
}

void TOwnInventoryRole::DropBagItem(int32_t bag, int32_t slot) {
  if (qo_Role != nullptr) qo_Role->DropBagItem(bag, slot);
}

// Works without an own record, since the bag follows from the item's kind byte alone. The answer
// can be 5 (kind 41) or 0 (kind 48), and IsBag refuses both.
int32_t TOwnInventoryRole::BagOfItem(uint16_t item) {
  return BagOfKind(ItemDefinitionOfId(item).ItemKind);
}

// The record answers the entry it used, or 0 when every page is full; that answer is dropped here.
void TOwnInventoryRole::PutOnQuickBar(int32_t bag, int32_t slot) {
  if (qo_Role != nullptr && IsBag(bag) && slot >= 0 && slot < kBagSlots) qo_Role->PutOnQuickBar(bag, slot);
}

void TOwnInventoryRole::PutOnShortcut(int32_t entry, int32_t bag, int32_t slot) {
  if (qo_Role != nullptr) qo_Role->SetQuickBarEntry(entry, bag, slot);
}

bool TOwnInventoryRole::ChildFollows() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->ChildFollows != 0;
}

bool TOwnInventoryRole::CarriesRestrictedItem() {
  return qo_Role != nullptr && qo_Role->CarriesRestrictedItem();
}

// Tests run from left to right: the own person and the services must exist before they are used,
// and the footprint test is skipped while no object is placed.
bool TOwnInventoryRole::CoveredByMapObject() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && WorldObjectServices != nullptr && WorldObjectServices->PlacedObjectsExist() &&
         WorldObjectServices->IsPointBlocked(own->GetX(), own->GetY());
}

void TOwnInventoryRole::SortFirstBag() {
  if (qo_Role != nullptr) qo_Role->SortBag(1);
}

// The school id comes through OwnPersonLink, so this is also 0 when the record exists but the own
// person does not.
int32_t TOwnInventoryRole::SchoolNumber() {
  return qo_Role != nullptr ? qo_Role->GetFactionId() : 0;
}

int32_t TOwnInventoryRole::LearningPoints() {
  return qo_Role != nullptr ? qo_Role->LearningPoints : 0;
}

// The field has 16 bits, so the value is clamped before the cast: 70000 is stored as 65535 and -5
// as 0. A bare cast would wrap 70000 to 4464.
void TOwnInventoryRole::SetLearningPoints(int32_t value) {
  if (qo_Role != nullptr) qo_Role->LearningPoints = static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF));
}

int32_t TOwnInventoryRole::KillingAura() {
  return qo_Role != nullptr ? qo_Role->KillingAura : 0;
}

// The field is a 32-bit signed number, so the value is stored as given, without a clamp.
void TOwnInventoryRole::SetKillingAura(int32_t value) {
  if (qo_Role != nullptr) qo_Role->KillingAura = value;
}

// Collects a snapshot by value from the record, the battle services and the HUD. Art 0 stands for
// no art: level and name then keep their initial values, while the other facts are still filled.
TStudyFacts TOwnInventoryRole::StudyFacts(uint16_t art) {
  TStudyFacts facts;
  if (qo_Role == nullptr) return facts;
  const Tqo_Role& role = *qo_Role;
  facts.learningPoints = role.LearningPoints;
  facts.vitality = role.Energy;
  facts.maxVitality = role.MaxEnergy;
  facts.spirit = role.Spirit;
  facts.maxSpirit = role.MaxSpirit;
  facts.maxQi = role.MaxHealth;
  facts.readingLevel = role.ReadingArtLevel;
  facts.combatExperience = role.CombatExperience;
  // FindArtRecord gives null for an art that is not held, which leaves artLevel at its initial
  // value.
  if (const ArtRecord* record = art != 0 ? role.FindArtRecord(art) : nullptr) facts.artLevel = record->level;
  if (art != 0 && BattleServices != nullptr) facts.artName = BattleServices->ArtName(art);
  // The basic inner art, the basic lightness art, parrying and dodging.
  constexpr size_t kStudyBasicSkills[] = {5, 7, 13, 12};
  // The table is in the order of the target: basicSkills[2] takes BasicSkills[13] and
  // basicSkills[3] takes BasicSkills[12]. The target's size bounds the loop, so enlarging
  // basicSkills needs more table entries too.
  for (size_t i = 0; i < facts.basicSkills.size(); ++i)
    facts.basicSkills[i] = role.BasicSkills[kStudyBasicSkills[i]].level;
  facts.schoolSkillLevel = role.SchoolSkillLevel;
  facts.npcSchoolMember = role.NpcSchoolMember != 0;
  facts.activeState = HudServices != nullptr && HudServices->HasActiveState();
  // A true activeState already proves that HudServices is not null, so no second test is needed.
  if (facts.activeState) facts.stateText = HudServices->StatusText();
  // A battle, unconsciousness or a carriage stops study.
  facts.studyBlocked =
      (BattleServices != nullptr && BattleServices->InBattle()) || role.Status[9] != 0 || InCarriage();
  facts.oilAccepted = HudServices != nullptr && HudServices->OilAccepted();
  return facts;
}

// Vitality is the record's Energy. Both values are clamped to 16 bits only; MaxEnergy and
// MaxSpirit are not consulted.
void TOwnInventoryRole::SetVitalityAndSpirit(int32_t vitality, int32_t spirit) {
  if (qo_Role == nullptr) return;
  qo_Role->Energy = static_cast<uint16_t>(std::clamp(vitality, 0, 0xFFFF));
  qo_Role->Spirit = static_cast<uint16_t>(std::clamp(spirit, 0, 0xFFFF));
}

void TOwnInventoryRole::SetPendingItem(uint16_t item) {
  if (qo_Role != nullptr) qo_Role->PendingItem = item;
}

int32_t TOwnInventoryRole::CommandPendingSlot() {
  return HudServices != nullptr ? HudServices->CommandPendingSlot() : 0;
}
