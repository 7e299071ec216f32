// Game kinds whose game files are not in yet: no object is made for them.
#include "features/minigames/scene_game_table.h"

TSceneGameMaker BirdCatchMaker(int32_t /*kind*/) {
  return nullptr;
}
TSceneGameMaker FlapFlyMaker(int32_t /*kind*/) {
  return nullptr;
}
TSceneGameMaker PaperCutMaker(int32_t /*kind*/) {
  return nullptr;
}
