// The actors' hooks, empty until their owners fill them.
#include "actors/actor_hooks.h"
#include "actors/own_role_state.h"

TActorHooks ActorHooks;
TOwnRoleState OwnRole;
