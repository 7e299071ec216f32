// What the handlers and the scene controller ask of the teams through the actor services: a person
// entering with its party, a leader leaving, the rebuild after a scene change, the members' scene change
// and the own person's place in its team; the making and freeing of the party directory and the teams.
#include <memory>

#include "actors/actor_hooks.h"
#include "actors/directories/party_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/followers/group.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/person_services.h"
#include "actors/persons/walk_requests.h"

namespace {

std::unique_ptr<Tqo_PartyManager> partiesOwner;
std::unique_ptr<Tqo_GroupManager> groupsOwner;

Tqo_Man* OwnLeader() {
  Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->IsLeader != 0 && own->Team != nullptr ? own : nullptr;
}

}  // namespace

void TPersonServices::JoinTeamGroup(int32_t personId) {
  if (qo_ManManager == nullptr || qo_GroupManager == nullptr || qo_PartyManager == nullptr) return;
  Tqo_Man* person = qo_ManManager->FindMan(personId);
  const Tqo_Player* record = person != nullptr ? person->Player() : nullptr;
  if (record == nullptr || record->PartyId == 0) return;
  const Tqo_Party* party = qo_PartyManager->FindParty(record->PartyId);
  if (party == nullptr || party->LeaderId == 0) return;
  Tqo_Group* team = qo_GroupManager->FindGroupByLeader(party->LeaderId);
  if (team == nullptr)
    team = qo_GroupManager->GetGroup(qo_GroupManager->AddGroup(party->LeaderId, party->Name));
  if (team != nullptr && personId != party->LeaderId) team->AddMember(*person);
}

void TPersonServices::RemoveGroupOfLeader(int32_t leaderId) {
  if (qo_GroupManager != nullptr) qo_GroupManager->RemoveGroup(leaderId);
}

void TPersonServices::RebuildGroupsFromTeams() {
  if (qo_GroupManager != nullptr) qo_GroupManager->Rebuild();
}

void TPersonServices::SendTeamSceneChange(bool rechange, uint16_t map, int32_t x, int32_t y, uint8_t facing) {
  if (const Tqo_Man* leader = OwnLeader()) leader->Team->SendSceneChange(map, x, y, facing, rechange);
}

bool TPersonServices::OwnTeamHasMembers() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->Team != nullptr && own->Team->MemberCount > 0;
}

bool TPersonServices::FollowsOtherLeader() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->Team != nullptr && own->IsLeader == 0;
}

void CreateTeamManagers() {
  FreeTeamManagers();
  partiesOwner = std::make_unique<Tqo_PartyManager>();
  qo_PartyManager = partiesOwner.get();
  groupsOwner = std::make_unique<Tqo_GroupManager>();
  qo_GroupManager = groupsOwner.get();
  FormationWalkHook = [](int32_t x, int32_t y, bool house) {
    Tqo_Man* leader = OwnLeader();
    if (leader == nullptr) {
      if (Tqo_Man* own = OwnPersonOrNull()) own->WalkTo(x, y);
    } else if (house) {
      leader->Team->WalkFormationInHouse(x, y);
    } else {
      leader->Team->WalkFormation(x, y);
    }
  };
  ActorHooks.sendTeamGather = [](int32_t x, int32_t y, uint8_t facing) {
    if (const Tqo_Man* leader = OwnLeader()) leader->Team->SendGather(x, y, facing);
  };
}

void FreeTeamManagers() {
  FormationWalkHook = nullptr;
  ActorHooks.sendTeamGather = nullptr;
  // The teams go before the parties; both before the persons, whose links they clear.
  qo_GroupManager = nullptr;
  groupsOwner.reset();
  qo_PartyManager = nullptr;
  partiesOwner.reset();
}
