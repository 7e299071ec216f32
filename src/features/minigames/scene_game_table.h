// The scene's skill games behind the games service: the table that makes the game object of a kind, the
// one running object, and the operations the scene controller's mini-game mode hands it (a game family
// of game_kinds.h). Only one scene game runs at a time; a game kind whose maker finds its own class
// already running may keep that object.
#pragma once

#include <cstdint>
#include <memory>

#include "features/games/game_kinds.h"
#include "features/minigames/scene_mini_game.h"

// Makes (or keeps) the game object of `kind` in `slot`, with the two arguments the scene controller
// chose for it.
using TSceneGameMaker = void (*)(int32_t kind, int32_t first, int32_t second,
                                 std::unique_ptr<TSceneMiniGame>& slot);

// By game file: the maker of a kind, nullptr for the kinds of other files.
TSceneGameMaker DrinkWineMaker(int32_t kind);      // drinking contest 1, 62 (drink_wine.cpp)
TSceneGameMaker HitLightMaker(int32_t kind);       // acupoint memory 2, 18, 46 (hit_light.cpp)
TSceneGameMaker ArrowDodgeMaker(int32_t kind);     // arrow dodging 3 (arrow_dodge.cpp)
TSceneGameMaker RisingStonesMaker(int32_t kind);   // rising stones 4 (rising_stones.cpp)
TSceneGameMaker BirdCatchMaker(int32_t kind);      // bird catching 5, 25, 64 (bird_catch.cpp)
TSceneGameMaker FlapFlyMaker(int32_t kind);        // fly stabbing 27 (flap_fly.cpp)
TSceneGameMaker PaperCutMaker(int32_t kind);       // paper cutting 6, 26, 51, 63 (paper_cut.cpp)
TSceneGameMaker CreatureCatchMaker(int32_t kind);  // creature catching 7, 49 (creature_catch.cpp)
TSceneGameMaker EagleRideMaker(int32_t kind);      // eagle riding 8 (eagle_ride.cpp)
TSceneGameMaker HospitalMaker(int32_t kind);       // hospital 16 (hospital_game.cpp)
TSceneGameMaker JigsawMaker(int32_t kind);         // jigsaw 24, 33, 34, 35, 50 (jigsaw_game.cpp)
TSceneGameMaker CatchFishMaker(int32_t kind);      // fish catching 11, 53 (catch_fish.cpp)
TSceneGameMaker FruitCatchMaker(int32_t kind);     // fruit catching 12, 54 (fruit_catch.cpp)
TSceneGameMaker BeeCatchMaker(int32_t kind);       // bee catching 13 (bee_catch.cpp)
TSceneGameMaker WantCakeMaker(int32_t kind);       // cake finding 22 (want_cake.cpp)
TSceneGameMaker FindErrorMaker(int32_t kind);      // spot the difference 32 (find_error.cpp)
TSceneGameMaker FastBladeMaker(int32_t kind);      // quick-blade duel 28 (fast_blade.cpp)
TSceneGameMaker CatchManMaker(int32_t kind);       // falling people 14, 47, 48, 52, 60 (catch_man.cpp)
TSceneGameMaker FireToadMaker(int32_t kind);       // fire-toad maze 15 (fire_toad.cpp)
TSceneGameMaker CarveBeeMaker(int32_t kind);       // needle carving 9, 19 (carve_needle.cpp)
TSceneGameMaker MagicBallMaker(int32_t kind);      // ball duel 20 (magic_ball.cpp)
TSceneGameMaker DirtDollMaker(int32_t kind);       // dirt dolls 23 (dirt_dolls.cpp)
TSceneGameMaker PassRiverMaker(int32_t kind);      // river crossing 31 (pass_river.cpp)
TSceneGameMaker InterForceMaker(int32_t kind);     // internal-force circles 29 (inter_force.cpp)
TSceneGameMaker KillAssassinMaker(int32_t kind);   // assassins on the road 30, 61 (kill_assassin.cpp)

// The maker of a kind, whichever game file owns it; nullptr when none does.
TSceneGameMaker SceneGameMaker(int32_t kind);

// The running scene game, nullptr while none runs.
TSceneMiniGame* RunningSceneGame();
template <class Game>
Game* RunningSceneGameAs() {
  return dynamic_cast<Game*>(RunningSceneGame());
}
