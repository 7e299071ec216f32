// The event rules' services of the running client: the conditions read the own character's pets, state
// words and practised skills and the school directory; the encounter rules read the own ship's walk meter
// and class, the advanced-skill object's quick-encounter switch and the battle director's memory check.
#include "shell/event_rule_live.h"

#include "actors/directories/faction_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "features/kit/high_level_skill.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "shell/effect_services_live.h"

namespace {

// The own ship class that meets no encounters.
constexpr uint8_t kNoEncounterShipClass = 7;

int32_t OwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

// The own ship while it is shown and the own person is its captain (a ship's id is its captain's).
const TDox_Boat* OwnCaptainedShip() {
  if (Dox_BoatManager == nullptr || qo_Role == nullptr) return nullptr;
  const TDox_Boat* ship = Dox_BoatManager->ownShip;
  if (ship == nullptr || ship->shown == 0 || ship->id != OwnId()) return nullptr;
  return ship;
}

}  // namespace

int32_t TEventRuleLive::CurrentPetKind() {
  return qo_Role != nullptr ? qo_Role->EventPetKind() : 0;
}

// Select 1 counts the slots holding a pet, any other select the pets of that kind.
int32_t TEventRuleLive::CountPetSlots(int32_t select) {
  if (qo_Role == nullptr) return 0;
  return select == 1 ? qo_Role->CountPets() : qo_Role->CountPetsOfKind(select);
}

bool TEventRuleLive::TestCurPetAttribute(int32_t code, int32_t comparison, int32_t amount) {
  return qo_Role != nullptr && qo_Role->TestCurPetAttribute(code, comparison, amount);
}

// State word n is status value n; the events test words 1..20 only.
int32_t TEventRuleLive::RoleStateWord(int32_t number) {
  if (qo_Role == nullptr || number < 1 || number > 20) return 0;
  return qo_Role->Status[static_cast<size_t>(number)];
}

bool TEventRuleLive::IsSchoolLeader() {
  if (qo_Role == nullptr || qo_FactionManager == nullptr) return false;
  return qo_FactionManager->IsLeader(qo_Role->GetFactionId(), OwnId());
}

// The own person holds one of the posts of its school's record; which post is not told apart.
bool TEventRuleLive::IsPostHolder(int32_t /*post*/) {
  if (qo_Role == nullptr || qo_FactionManager == nullptr) return false;
  const Tqo_Faction* school = qo_FactionManager->FindFaction(qo_Role->GetFactionId());
  if (school == nullptr || OwnId() == 0) return false;
  for (int32_t holder : school->Officers) {
    if (holder == OwnId()) return true;
  }
  return false;
}

int32_t TEventRuleLive::SkillTableValue(int32_t tier, int32_t skillKind) {
  if (qo_Role == nullptr || tier < 0 || tier > 255 || skillKind < 0 || skillKind > 255) return 0;
  return qo_Role->SkillTableValue(static_cast<uint8_t>(tier), static_cast<uint8_t>(skillKind));
}

// No message sets the control panel's collection flags, so they are never all set.
bool TEventRuleLive::CollectionComplete() {
  return false;
}

// The own person keeps no travel byte: no animation of a teleport is known to be playing.
bool TEventRuleLive::TravelAnimation() {
  return false;
}

int32_t TEventRuleLive::EncounterState() {
  return encounterRole_ != nullptr && encounterRole_ == qo_Role ? encounterState_ : 0;
}

void TEventRuleLive::SetEncounterState(int32_t state) {
  encounterRole_ = qo_Role;
  encounterState_ = state;
}

// No message sets the own character's encounter mode.
int32_t TEventRuleLive::EncounterMode() {
  return 0;
}

// No message sets the own character's special-encounter flag.
bool TEventRuleLive::SpecialEncounterFlag() {
  return false;
}

bool TEventRuleLive::EncounterBoost() {
  return Tmav_HighLevelSkill::QuickEncounter != 0;
}

// The item table names no kind of item that repels encounters, nor where its encounter value lies.
int32_t TEventRuleLive::RepelItemValue() {
  return 0;
}

bool TEventRuleLive::OnOwnBoat() {
  return OwnCaptainedShip() != nullptr;
}

// The distance sailed since the meter was last reset (the ship manager keeps it within 0..800).
int32_t TEventRuleLive::BoatWalkMeter() {
  if (Dox_BoatManager == nullptr) return 0;
  const float meter = Dox_BoatManager->encounterDistance;
  return meter > 0 && meter <= TDox_BoatManager::kEncounterLimit ? static_cast<int32_t>(meter) : 0;
}

void TEventRuleLive::ResetBoatWalkMeter() {
  if (Dox_BoatManager != nullptr) Dox_BoatManager->encounterDistance = 0;
}

// The own ship's class: class 7 meets no encounters.
int32_t TEventRuleLive::BoatState() {
  const TDox_Boat* ship = OwnCaptainedShip();
  return ship != nullptr ? ship->shipClass : 0;
}

bool TEventRuleLive::BattleMemoryShort() {
  return DirectorMemoryShort();
}

// The NPC manager keeps no current NPC, so the developer's event runner has no subject.
void* TEventRuleLive::CurrentNpc() {
  return nullptr;
}

// A person of the scene gives its person id; the subject is only compared with the persons, never read
// before it is found among them.
int32_t TEventRuleLive::SubjectFirstField(void* subject) {
  if (subject == nullptr || qo_ManManager == nullptr) return 0;
  for (int32_t slot = 0; slot < Tqo_ManManager::kCapacity; ++slot) {
    const Tqo_Man* person = qo_ManManager->GetMan(slot);
    if (person != nullptr && static_cast<const void*>(person) == subject) return person->PersonId;
  }
  return 0;
}

bool TEventRuleLive::TickerHolds(const std::string& text) {
  return EffectServicesLive().TickerHolds(text);
}

TEventRuleLive& EventRuleLive() {
  static TEventRuleLive live;
  return live;
}

void InstallEventRuleServices() {
  EventRuleServices = &EventRuleLive();
}
