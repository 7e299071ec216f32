// The lifetime of the world's actor managers.
#include "actors/scene_actors.h"

namespace {
bool actorsMade = false;
}  // namespace

void CreateSceneActors(int32_t /*personCapacity*/) { actorsMade = true; }
void FreeSceneActors() { actorsMade = false; }
bool SceneActorsExist() { return actorsMade; }
