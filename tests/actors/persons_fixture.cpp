// The world of persons shared by the actor tests.
#include "actors/persons_fixture.h"

#include "actors/actor_hooks.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "common/timers.h"
#include "services/companion_services.h"

PersonsWorld::PersonsWorld() {
  CreateOwnRole(0);
  ActorHooks = TActorHooks{};
  // Each world starts from the same tick, whatever an earlier test left in the global.
  FrameTick = 100000;
  players = std::make_unique<Tqo_PlayerManager>();
  qo_PlayerManager = players.get();
  persons = std::make_unique<Tqo_ManManager>();
  qo_ManManager = persons.get();
  SceneServices = &scene;
  CompanionServices = &companions;
  HudServices = &hud;
}

PersonsWorld::~PersonsWorld() {
  // The global is cleared before its manager is destroyed, so code run by that destructor finds
  // null there; the service globals stay set until both managers are gone.
  qo_ManManager = nullptr;
  persons.reset();
  qo_PlayerManager = nullptr;
  players.reset();
  SceneServices = nullptr;
  CompanionServices = nullptr;
  HudServices = nullptr;
  FreeOwnRole();
  EnterWorldValues = {};
  ActorHooks = TActorHooks{};
}

Tqo_Man& PersonsWorld::Person(int32_t id) {
  // FindOrAddMan returns a slot, not the id, and GetMan looks up by slot.
  return *persons->GetMan(persons->FindOrAddMan(id));
}
