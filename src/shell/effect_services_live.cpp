// The running client's effect services: the one instance, its installation, and the facts that the
// scene's effect executor reads of the NPCs, the ticker, the own person and the own character.
#include "shell/effect_services_live.h"

#include "actors/followers/group.h"
#include "actors/npcs/npc.h"
#include "actors/npcs/npc_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "features/organisations/talk_form.h"
#include "hud/note_form.h"
#include "services/actor_services.h"

// Reads the scene's facts from the global managers and the own person anew at each call, so an
// answer holds only for the moment it is asked. When the manager or person behind a question does
// not exist, the answer is false or 0 and a command does nothing, so callers need no checks of
// their own. The scene reaches these members through the EffectServices pointer, which
// InstallEffectServices must set first. The instance is built on the first call and stays the same
// one afterwards.
TEffectServicesLive& EffectServicesLive() {
  static TEffectServicesLive live;
  return live;
}

void InstallEffectServices() {
  EffectServices = &EffectServicesLive();
}

// --- effect facts ----------------------------------------------------------------------------------------

bool TEffectServicesLive::DescribeSubject(const void* subject, int32_t& npcNumber, std::string& name) {
  if (subject == nullptr) return false;
  // Only the scene's own NPCs and persons are told: a pointer is compared, never read before it is found.
  if (const Tqo_Man* person = ScenePersonAt(subject)) {
    // Persons are told with number 0 and their name, NPCs with their own NpcId.
    npcNumber = 0;
    name = person->GetName();
    return true;
  }
  if (qo_NPCManager == nullptr) return false;
  for (int32_t slot = 0; slot < qo_NPCManager->SlotCount(); ++slot) {
    const Tqo_NPC* npc = qo_NPCManager->At(slot);
    if (npc == nullptr || static_cast<const void*>(npc) != subject) continue;
    npcNumber = npc->NpcId;
    name = npc->Name;
    return true;
  }
  // Neither output has been written here, so the caller must look at the result before using them.
  return false;
}

bool TEffectServicesLive::TickerHolds(const std::string& text) {
  if (qo_NoteForm == nullptr) return false;
  for (const Tqo_NoteForm::TTickerEntry& entry : qo_NoteForm->tickerQueue) {
    // The whole text must match: an entry that merely contains it does not count.
    if (entry.text == text) return true;
  }
  return false;
}

bool TEffectServicesLive::OwnInTeam() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->Team != nullptr;
}

bool TEffectServicesLive::OwnLeadsTeam() {
  const Tqo_Man* own = OwnPersonOrNull();
  // The leader flag counts only together with a team; left set on a person without one, it still
  // gives false.
  return own != nullptr && own->Team != nullptr && own->IsLeader != 0;
}

bool TEffectServicesLive::OwnInGroup() {
  // Asks the group manager, not the person's Team, so this answer and OwnInTeam can differ.
  return qo_GroupManager != nullptr && qo_GroupManager->OwnTeam != nullptr;
}

bool TEffectServicesLive::OwnHasHorse() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->Horse != nullptr;
}

bool TEffectServicesLive::OwnRidesHorse() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->Horse != nullptr && own->Riding != 0;
}

bool TEffectServicesLive::CarriesPet() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->Pet != nullptr;
}

bool TEffectServicesLive::HasMercenary() {
  return qo_Role != nullptr && qo_Role->CurrentMercenary != 0;
}

bool TEffectServicesLive::CarriesRestrictedItem() {
  return qo_Role != nullptr && qo_Role->GetEscortItem() != 0;
}

bool TEffectServicesLive::SceneNeedsStabledHorse(int32_t scene) {
  return qo_Role != nullptr && qo_Role->MustStableHorse(scene);
}

// Attribute 66 of the own character.
int32_t TEffectServicesLive::TitleNpcId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->Master) : 0;
}

void TEffectServicesLive::ResetOwnBattleState() {
  if (qo_Role == nullptr) return;
  qo_Role->BattleByte = 0;
  qo_Role->BattleValue = 0;
}

void TEffectServicesLive::PlaceOwnPerson(int32_t x, int32_t y, uint8_t facing) {
  Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr) return;
  own->PlaceAt(x, y, facing);
  // The camera and the path index are guarded separately, so a missing service for one does not
  // keep the other at its old value.
  if (ActorServices != nullptr) ActorServices->SetCameraTarget(x, y);
  if (qo_ManManager != nullptr) qo_ManManager->PathIndex = -1;
}

void TEffectServicesLive::StartOwnAura() {
  Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr) return;
  // Loaded before the flag is set, so that the aura is not switched on ahead of its pictures.
  own->LoadAuraPictures();
  own->AuraOn = 1;
}

void TEffectServicesLive::PlaceTeamMembers(int32_t x, int32_t y, uint8_t facing) {
  Tqo_Man* own = OwnPersonOrNull();
  // Only a leader's call sends anything; for an ordinary member it does nothing.
  if (own != nullptr && own->Team != nullptr && own->IsLeader != 0) own->Team->SendGather(x, y, facing);
}

void TEffectServicesLive::RememberHorseForArrival() {
  if (ActorServices != nullptr) ActorServices->RememberRide();
}
