// What the map events' conditions and encounter rules read of the subsystems that hold those facts
// (companions, school directory, control panel, high-level skills, boats, the battle presentation,
// the NPC manager, the chat ticker): one interface behind a global that those subsystems fill.
// Waiting for the companions, organisations and growth features: nothing sets EventRuleServices in
// the running client yet.
#pragma once

#include <cstdint>
#include <string>

#include "services/battle_services.h"

class TEventRuleServices {
 public:
  virtual ~TEventRuleServices() = default;

  // --- Companions: the current pet and the pet slots.
  virtual int32_t CurrentPetKind() { return 0; }
  // Pet slots in state 1 (select 1), or of the pet kind `select`.
  virtual int32_t CountPetSlots(int32_t /*select*/) { return 0; }
  virtual bool TestCurPetAttribute(int32_t /*code*/, int32_t /*comparison*/, int32_t /*amount*/) {
    return false;
  }
  // --- The role's state words 1..20.
  virtual int32_t RoleStateWord(int32_t /*number*/) { return 0; }
  // --- School directory: the own person leads its school; holds post 1..7; the skill table's value.
  virtual bool IsSchoolLeader() { return false; }
  virtual bool IsPostHolder(int32_t /*post*/) { return false; }
  virtual int32_t SkillTableValue(int32_t /*tier*/, int32_t /*skillKind*/) { return 0; }
  // --- The control panel's collection flags 1..18 are all set.
  virtual bool CollectionComplete() { return false; }
  // --- The own person plays a travel animation.
  virtual bool TravelAnimation() { return false; }

  // --- Encounters: the role's encounter state (0 fresh, 1 after a miss) and mode, the special
  // encounter flag, the high-level skill's encounter boost, the repelling item's encounter value.
  virtual int32_t EncounterState() { return 0; }
  virtual void SetEncounterState(int32_t /*state*/) {}
  virtual int32_t EncounterMode() { return 0; }
  virtual bool SpecialEncounterFlag() { return false; }
  virtual bool EncounterBoost() { return false; }
  virtual int32_t RepelItemValue() { return 0; }
  // The own person is on a boat of the boat manager (boat shown, owned by the own person), with the
  // boat's walk meter and state.
  virtual bool OnOwnBoat() { return false; }
  virtual int32_t BoatWalkMeter() { return 0; }
  virtual void ResetBoatWalkMeter() {}
  virtual int32_t BoatState() { return 0; }

  // --- The battle presentation reports too little memory for a scripted battle (TQM.MemoryShort with
  // the report on; by default the battle director's answer through BattleServices).
  virtual bool BattleMemoryShort();
  // --- The NPC manager's current NPC (the subject of the developer's event runner).
  virtual void* CurrentNpc() { return nullptr; }
  // --- The first field of an NPC or person that is an event's subject.
  virtual int32_t SubjectFirstField(void* /*subject*/) { return 0; }
  // --- The ticker's list already holds the text.
  virtual bool TickerHolds(const std::string& /*text*/) { return false; }
};

extern TEventRuleServices* EventRuleServices;
