// The table of the scene's skill games: the maker of each kind and the one running game object that the
// games service's operations reach.
#include "features/minigames/scene_game_table.h"

#include "features/games/game_kinds.h"

namespace {

// Keeps the one running scene game in a slot and turns the games service's calls into calls on it.
// SceneGameMaker finds the maker of a kind, the maker fills the slot, and ticks, paints and input
// then reach the object through RunningSceneGame. While the slot is empty these calls are dropped.
std::unique_ptr<TSceneMiniGame>& SceneGameSlot() {
  static std::unique_ptr<TSceneMiniGame> slot;
  return slot;
}

// The maker gets the slot itself, so it can leave a running game in place. A kind without a maker
// leaves the slot as it was.
void CreateSceneGame(int32_t kind, int32_t first, int32_t second) {
  if (TSceneGameMaker make = SceneGameMaker(kind)) make(kind, first, second, SceneGameSlot());
}

void FreeSceneGame() {
  SceneGameSlot().reset();
}

// A game may end itself inside Tick and be destroyed there, so the pointer must not be used after
// the call.
void TickSceneGame(int32_t x, int32_t y) {
  if (TSceneMiniGame* game = RunningSceneGame()) game->Tick(x, y);
}

void PaintSceneGame() {
  if (TSceneMiniGame* game = RunningSceneGame()) game->Paint();
}

void SceneGameMouseDown(int32_t button, int32_t x, int32_t y) {
  if (TSceneMiniGame* game = RunningSceneGame()) game->MouseDown(button, x, y);
}

void SceneGameMouseMove(uint8_t shift, int32_t x, int32_t y) {
  if (TSceneMiniGame* game = RunningSceneGame()) game->MouseMove(shift, x, y);
}

void SceneGameMouseUp(int32_t x, int32_t y) {
  if (TSceneMiniGame* game = RunningSceneGame()) game->MouseUp(x, y);
}

void SceneGameKeyDown(uint16_t key, uint8_t shift) {
  if (TSceneMiniGame* game = RunningSceneGame()) game->KeyDown(key, shift);
}

void SceneGameKeyUp(uint16_t key, uint8_t shift) {
  if (TSceneMiniGame* game = RunningSceneGame()) game->KeyUp(key, shift);
}

const TGameKindOps kSceneGameOps = [] {
  TGameKindOps ops;
  ops.createKind = CreateSceneGame;
  ops.free = FreeSceneGame;
  ops.tick = TickSceneGame;
  ops.paint = PaintSceneGame;
  ops.mouseDown = SceneGameMouseDown;
  ops.mouseMove = SceneGameMouseMove;
  ops.mouseUp = SceneGameMouseUp;
  ops.keyDown = SceneGameKeyDown;
  ops.keyUp = SceneGameKeyUp;
  return ops;
}();

}  // namespace

// Asks the game files in the listed order and takes the first maker offered. Kind 15 ends at
// nullptr, as FireToadMaker offers none.
TSceneGameMaker SceneGameMaker(int32_t kind) {
  for (TSceneGameMaker (*file)(int32_t) :
       {DrinkWineMaker, HitLightMaker,  ArrowDodgeMaker,    RisingStonesMaker, BirdCatchMaker,
        FlapFlyMaker,   PaperCutMaker,  CreatureCatchMaker, EagleRideMaker,    HospitalMaker,
        JigsawMaker,    CatchFishMaker, FruitCatchMaker,    BeeCatchMaker,     WantCakeMaker,
        FindErrorMaker, FastBladeMaker, CatchManMaker,      FireToadMaker,     CarveBeeMaker,
        MagicBallMaker, DirtDollMaker,  PassRiverMaker,     InterForceMaker,   KillAssassinMaker}) {
    if (TSceneGameMaker make = file(kind)) return make;
  }
  return nullptr;
}

// All kinds share one operations table; nullptr tells the caller that no maker takes the kind.
const TGameKindOps* SceneGameOps(int32_t kind) {
  return SceneGameMaker(kind) != nullptr ? &kSceneGameOps : nullptr;
}

TSceneMiniGame* RunningSceneGame() {
  return SceneGameSlot().get();
}

void PaintSceneGameOverLight() {
  if (TSceneMiniGame* game = RunningSceneGame()) game->PaintOverLight();
}
