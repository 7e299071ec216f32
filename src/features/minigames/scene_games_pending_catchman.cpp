// Game kinds whose game files are not in yet: no object is made for them.
#include "features/minigames/scene_game_table.h"

TSceneGameMaker FireToadMaker(int32_t /*kind*/) {
  return nullptr;
}
