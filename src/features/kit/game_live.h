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

  // What the scene's skill games report beside the global result, one block per game file
  // (defined in features/minigames/<game>.cpp).
  // --- fish
  // The running fish game's catches of the first and of the second kind (catch_fish.cpp).
  int32_t CatchValue() override;
  int32_t CatchCount() override;
  // --- end fish
  // --- fruit
  // The fruit-catching game's score (features/minigames/fruit_catch.cpp).
  int32_t FruitScore() override;
  // --- end fruit
  // --- catchman
  // The falling-people game's weather overlay (level 1's snow) freed at its end (catch_man.cpp).
  void FreeWeatherOverlay() override;
  // --- end catchman
  // --- carve
  // The needle-carving game ended with all its checkpoints reached; one life more for its needle
  // (features/minigames/carve_needle.cpp).
  bool CarvingMarkIsX() override;
  void RaiseNeedleCount() override;
  // --- end carve
  // --- ball
  // True unless the ball duel's player won (features/minigames/magic_ball.cpp).
  bool BallGameMissed() override;
  // --- end ball

  // --- boards: Go, Gobang and Chinese chess (game_live_boards.cpp)
  // The shared message box of the board tables is freed with a Go or Gobang table.
  void FreeGameMessageWindow() override;
  // --- end boards

  // --- dice: the dice tables of scene mode 4, odd-or-even, and the windows and pointers around a game
  // (game_live_dice.cpp)
  void DrawDice(int32_t diceKind) override;
  void DiceMouseDown(int32_t diceKind, int32_t button, uint8_t shift, int32_t x, int32_t y) override;
  void DiceMouseUp(int32_t diceKind, int32_t button, uint8_t shift, int32_t x, int32_t y) override;
  void DiceMouseMove(int32_t diceKind, uint8_t shift, int32_t x, int32_t y) override;
  void HideScenePanels() override;
  void ShowScenePanels() override;
  bool CommandGameFlag() override;
  void ClearCommandGameFlag() override;
  bool HousingGameFlag() override;
  void ClearHousingGameFlag() override;
  // --- end dice

  // --- scene games: the pointers and keys around the scene's skill games, and the names of the arts
  // they practise (features/minigames/scene_game_live.cpp)
  void LoadBirdPointers() override;
  void HideSystemPointer() override;
  void ResetSystemPointer() override;
  void ResumePointerWork(int32_t workState) override;
  std::string PractisedArtName(int32_t kind, int32_t school) override;
  void PassKeyToFocusedEditor(uint16_t key, uint8_t shift) override;
  // --- end scene games
  // --- quiz: the stitch quiz's window goes with mini-game 17 (features/minigames/amusement_live_quiz.cpp)
  void RemoveQuizWindow() override;
  // --- end quiz
};

class TTableGameLive : public TTableGameServices {
 public:
  // The table objects by table kind, through their families (game_live.cpp).
  bool GameTableExists(uint8_t kind) override;
  void LeaveGameTable(uint8_t kind, const std::string& data) override;

  // --- boards: Go, Gobang and Chinese chess (game_live_boards.cpp)
  // Chinese chess: a new game handed to the open table; the waiting clock's text.
  void NewChessGame(int32_t firstPlayerId, int32_t seat0Score, int32_t seat1Score) override;
  std::string FormatChessClock(int64_t elapsedMs, int32_t timeLimit) override;
  // Go: the server's messages handed to the open table (seats 0..1; the pass takes the seat as sent).
  void GoNewGame(uint8_t firstMove, int32_t seat0Score, int32_t seat1Score) override;
  void GoPlaceStone(uint8_t seat, uint8_t column, uint8_t colour, uint8_t row) override;
  void GoSetClock(uint8_t seat, uint16_t seconds) override;
  void GoRemoveStones(const std::vector<std::pair<uint8_t, uint8_t>>& points, bool whole) override;
  void GoPass(uint8_t seat) override;
  void GoShowRequest(uint8_t seat, uint8_t kind, bool hasAnswer, uint8_t answer) override;
  void GoGameOver() override;
  void GoSetKoPoint(uint8_t column, uint8_t row) override;
  // Gobang: the same for the open Gobang table.
  void GobangNewGame(uint8_t firstMove, int32_t seat0Score, int32_t seat1Score) override;
  void GobangPlaceStone(uint8_t seat, uint8_t column, uint8_t colour, uint8_t row) override;
  void GobangSetClock(uint8_t seat, uint16_t seconds) override;
  void GobangRoundWon(uint8_t seat) override;
  void GobangShowRequest(uint8_t seat, uint8_t kind, bool hasAnswer, uint8_t answer) override;
  void GobangGameOver() override;
  // --- end boards

  // --- chips: chess-piece mahjong and the card table (game_live_chips.cpp)
  // The tables' messages of family 184 (186..197 and 199..206), while their table exists.
  void ChessMahjongMessage(uint8_t subCode, const std::string& data) override;
  void CardTableMessage(uint8_t subCode, const std::string& data) override;
  // --- end chips

  // --- lobby: the game-table lobby and its menu (features/minigames/game_lobby_live.cpp)
  bool IsGameTableWindow(const TObject* object) override;
  bool GameTableLobbyExists() override;
  void FillLobbyTables(const std::string& data) override;
  void OpenLobbyTable(const std::string& data) override;
  void LobbyMessage(uint8_t subCode, const std::string& data) override;
  void EnableLobbyInput() override;
  void LobbySeatTaken(uint8_t seat) override;
  void LobbyJoinRefused() override;
  void ShowLobbyMenu(int32_t kind) override;
  // --- end lobby

  // --- shark: the pet shark, its race lobby and race (game_live_shark.cpp)
  bool SharkMenuVisible() override;
  void SharkMenuMessage(uint8_t subCode, const std::string& data) override;
  void CloseSharkMenu() override;
  // The race (mini-game 59) and its lobby and table window.
  bool SharkRaceExists() override;
  void SharkRaceMessage(uint8_t subCode, const std::string& data) override;
  void MarkSharkRaceLobbyStarted() override;
  void SharkRaceLobbyMessage(uint8_t subCode, const std::string& data) override;
  void CloseSharkRace() override;
  bool SharkRaceMenuShown() override;
  // --- end shark
 public:
  // The shark menu, when it exists, shows the record the server changed.
  void RefreshSharkMenu() override;
  void ShowSharkAbilities() override;
};

TMiniGameLive& MiniGameLive();
TTableGameLive& TableGameLive();

// Sets MiniGameServices and TableGameServices to the running client's games.
void InstallGameServices();
