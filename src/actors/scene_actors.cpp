// The lifetime of the world's actor managers and the hooks they fill while they exist.
#include "actors/scene_actors.h"

#include <memory>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/actor_hooks.h"
#include "actors/persons/person_services.h"
#include "actors/persons/walk_requests.h"
#include "link/sender_hooks.h"

namespace {

std::unique_ptr<Tqo_PlayerManager> playersOwner;
std::unique_ptr<Tqo_ManManager> personsOwner;
std::unique_ptr<TPersonServices> servicesOwner;

TMapPoint OwnPersonPoint() {
  const Tqo_Man* own = qo_ManManager != nullptr ? qo_ManManager->OwnPerson() : nullptr;
  return own != nullptr ? TMapPoint{own->X, own->Y} : TMapPoint{};
}

}  // namespace

void CreateSceneActors(int32_t /*personCapacity*/) {
  FreeSceneActors();
  playersOwner = std::make_unique<Tqo_PlayerManager>();
  qo_PlayerManager = playersOwner.get();
  personsOwner = std::make_unique<Tqo_ManManager>();
  qo_ManManager = personsOwner.get();
  servicesOwner = std::make_unique<TPersonWalkServices>();
  ActorHooks.continuePendingWalk = [] { qo_ManManager->ContinueWalk(); };
  // Services someone installed before (a test's stand-in) stay in place.
  if (ActorServices == nullptr) ActorServices = servicesOwner.get();
  if (OwnPersonPositionHook == nullptr) OwnPersonPositionHook = &OwnPersonPoint;
}

void FreeSceneActors() {
  if (OwnPersonPositionHook == &OwnPersonPoint) OwnPersonPositionHook = nullptr;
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
