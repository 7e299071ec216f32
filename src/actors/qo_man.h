// The chief header of the actors: the player directory, the persons of the scene and the person actor,
// and the shared actor operations.
#pragma once

#include "actors/directories/player_manager.h"
#include "actors/followers/actor_operations.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
