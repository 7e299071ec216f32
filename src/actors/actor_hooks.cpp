// The actors' hooks, empty until their owners fill them.
#include "actors/actor_hooks.h"

TActorHooks ActorHooks;
