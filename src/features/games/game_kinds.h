// The table games that run as the scene's mini-game (scene mode 3): what the games service does with the
// game object of a kind. Each game family gives the operations of its kinds; an operation it leaves out
// (nullptr) does nothing for that kind. The object of a kind is made only while its slot is empty and
// freed when the game ends.
#pragma once

#include <cstdint>
#include <string>

struct TGameKindOps {
  void (*create)(int32_t first, int32_t second) = nullptr;
  void (*free)() = nullptr;
  // Once per main-loop tick, with the pointer the game aims at.
  void (*tick)(int32_t pointerX, int32_t pointerY) = nullptr;
  // Once per frame: the game pastes itself onto the work picture.
  void (*paint)() = nullptr;
  // A press of the button (mbLeft, mbRight) the scene controller hands to the kind.
  void (*mouseDown)(int32_t button, int32_t x, int32_t y) = nullptr;
  void (*mouseMove)(uint8_t shift, int32_t x, int32_t y) = nullptr;
  void (*mouseUp)(int32_t x, int32_t y) = nullptr;
  void (*keyDown)(uint16_t key, uint8_t shift) = nullptr;
  void (*keyUp)(uint16_t key, uint8_t shift) = nullptr;
  // In place of create, for a family whose one operation makes the objects of several kinds.
  void (*createKind)(int32_t kind, int32_t first, int32_t second) = nullptr;
};

// By family (game_live_<family>.cpp): the operations of a kind, nullptr for the kinds of other families.
const TGameKindOps* BoardGameOps(int32_t kind);    // Go 36, Chinese chess 37, Gobang 39
const TGameKindOps* MahjongGameOps(int32_t kind);  // mahjong 38
const TGameKindOps* ChipGameOps(int32_t kind);     // chess-piece mahjong 55, the card table 56
const TGameKindOps* DiceGameOps(int32_t kind);     // odd-or-even 21
const TGameKindOps* SharkGameOps(int32_t kind);    // shark training 57, shark catching 58, shark race 59
// The scene's skill games (features/minigames/scene_game_table.cpp), and the second paint of the running
// one, after the frame's light pass.
const TGameKindOps* SceneGameOps(int32_t kind);
void PaintSceneGameOverLight();

// The operations of a kind, whichever family owns it; nullptr when none does.
const TGameKindOps* GameKindOps(int32_t kind);

// The table objects by the leisure family's table kind (1 Go, 2 Chinese chess, 4 Gobang, 5 chess-piece
// mahjong, 6 cards): whether the kind's table exists, and a player leaving it (the data starts with the
// kind).
bool BoardTableExists(uint8_t kind);
void LeaveBoardTable(uint8_t kind, const std::string& data);
bool ChipTableExists(uint8_t kind);
void LeaveChipTable(uint8_t kind, const std::string& data);
