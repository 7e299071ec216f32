// The running client's games services: the table games and dice tables behind the scene controller's
// mini-game and dice modes (TMiniGameServices), and the board games' and the pet shark's members of the
// table games' service (TTableGameServices). The game objects of the kinds are reached through their
// families' operations (game_kinds.h); each family defines its members in its own file
// (game_live_<family>.cpp). Members no family overrides answer the defaults.
#pragma once

#include "services/mini_game_services.h"
#include "services/table_game_services.h"

class TMiniGameLive : public TMiniGameServices {
 public:
  // The game object of a kind, through its family's operations (game_live.cpp).
  void CreateGame(int32_t kind, int32_t first, int32_t second) override;
  void FreeGame(int32_t kind) override;
  void StepGame(int32_t kind, int32_t pointerX, int32_t pointerY) override;
  void DrawGame(int32_t kind) override;
  void GameMouseDown(int32_t kind, int32_t button, int32_t x, int32_t y) override;
  void GameMouseMove(int32_t kind, uint8_t shift, int32_t x, int32_t y) override;
  void GameMouseUp(int32_t kind, int32_t x, int32_t y) override;
  void GameKeyDown(int32_t kind, uint16_t key, uint8_t shift) override;
  void GameKeyUp(int32_t kind, uint16_t key, uint8_t shift) override;

  // --- boards: Go, Gobang and Chinese chess (game_live_boards.cpp)
  // --- end boards

  // --- dice: the dice tables of scene mode 4, odd-or-even, and the windows and pointers around a game
  // (game_live_dice.cpp)
  // --- end dice
};

class TTableGameLive : public TTableGameServices {
 public:
  // The table objects by table kind, through their families (game_live.cpp).
  bool GameTableExists(uint8_t kind) override;
  void LeaveGameTable(uint8_t kind, const std::string& data) override;

  // --- boards: Go, Gobang and Chinese chess (game_live_boards.cpp)
  // --- end boards

  // --- chips: chess-piece mahjong and the card table (game_live_chips.cpp)
  // --- end chips

  // --- shark: the pet shark, its race lobby and race (game_live_shark.cpp)
  bool SharkMenuVisible() override;
  void SharkMenuMessage(uint8_t subCode, const std::string& data) override;
  void CloseSharkMenu() override;
  // --- end shark
};

TMiniGameLive& MiniGameLive();
TTableGameLive& TableGameLive();

// Sets MiniGameServices and TableGameServices to the running client's games.
void InstallGameServices();
