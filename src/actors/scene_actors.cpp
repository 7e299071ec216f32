// The lifetime of the world's actor managers and the hooks they fill while they exist.
#include "actors/scene_actors.h"

#include <memory>

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/own_role_state.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/person_services.h"
#include "actors/persons/walk_requests.h"
#include "link/game_state_hooks.h"
#include "link/sender_hooks.h"
#include "login/stage_hooks.h"
#include "ui/shell_services.h"

namespace {

std::unique_ptr<Tqo_PlayerManager> playersOwner;
std::unique_ptr<Tqo_ManManager> personsOwner;
std::unique_ptr<TPersonServices> servicesOwner;

// The stage hooks this module filled (slots that were empty when the managers were made).
bool filledStageHooks = false;

const Tqo_Man* Own() {
  return qo_ManManager != nullptr ? qo_ManManager->OwnPerson() : nullptr;
}

TMapPoint OwnPersonPoint() {
  const Tqo_Man* own = Own();
  return own != nullptr ? TMapPoint{own->X, own->Y} : TMapPoint{};
}

uint32_t OwnCharacterId() {
  return static_cast<uint32_t>(OwnRole.id);
}

// Another player left the game: out of the scene, then out of the player directory.
void RemovePerson(int32_t id) {
  if (qo_ManManager != nullptr) qo_ManManager->RemoveMan(id);
  if (qo_PlayerManager != nullptr) qo_PlayerManager->RemovePlayer(id);
}

}  // namespace

void CreateSceneActors(int32_t /*personCapacity*/) {
  FreeSceneActors();
  // The own character's id is the one the login named.
  OwnRole = TOwnRoleState{};
  if (ShellServices != nullptr) OwnRole.id = static_cast<int32_t>(ShellServices->LoginCharacterId());
  playersOwner = std::make_unique<Tqo_PlayerManager>();
  qo_PlayerManager = playersOwner.get();
  personsOwner = std::make_unique<Tqo_ManManager>();
  qo_ManManager = personsOwner.get();
  servicesOwner = std::make_unique<TPersonWalkServices>();
  ActorHooks.continuePendingWalk = [] { qo_ManManager->ContinueWalk(); };
  // Services someone installed before (a test's stand-in) stay in place.
  if (ActorServices == nullptr) ActorServices = servicesOwner.get();
  if (OwnPersonPositionHook == nullptr) OwnPersonPositionHook = &OwnPersonPoint;
  if (OwnRoleIdHook == nullptr) OwnRoleIdHook = &OwnCharacterId;
  if (!StageHooks.removePerson && !StageHooks.ownSceneId && !StageHooks.ownFacing) {
    StageHooks.removePerson = &RemovePerson;
    StageHooks.ownSceneId = [] { return Own() != nullptr ? Own()->SceneId : uint16_t{0}; };
    StageHooks.ownFacing = [] { return Own() != nullptr ? Own()->Facing : uint8_t{0}; };
    filledStageHooks = true;
  }
}

void FreeSceneActors() {
  if (OwnPersonPositionHook == &OwnPersonPoint) OwnPersonPositionHook = nullptr;
  if (OwnRoleIdHook == &OwnCharacterId) OwnRoleIdHook = nullptr;
  if (filledStageHooks) {
    StageHooks.removePerson = nullptr;
    StageHooks.ownSceneId = nullptr;
    StageHooks.ownFacing = nullptr;
    filledStageHooks = false;
  }
  if (servicesOwner && ActorServices == servicesOwner.get()) ActorServices = nullptr;
  servicesOwner.reset();
  ActorHooks.continuePendingWalk = nullptr;
  // The persons go first: they read their records from the directory until the end.
  qo_ManManager = nullptr;
  personsOwner.reset();
  qo_PlayerManager = nullptr;
  playersOwner.reset();
}

bool SceneActorsExist() {
  return qo_ManManager != nullptr;
}

void UpdateSceneActors() {
  if (qo_ManManager != nullptr) qo_ManManager->Update();
}
