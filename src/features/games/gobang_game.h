// TB_GoBang: the Gobang table of the game hall (mini-game 39), one while a Gobang table is open
// (B_GoBang). Two players on the 19 × 19 board of the Go table, each move on a countdown of the table's
// time setting in seconds. The table shows an own stone and hands the move over at once, finds five in a
// row itself and reports it, and lets a finished five blink for five seconds; the server relays the
// moves, decides the winner and ends the game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/games/board_game_objects.h"
#include "features/games/board_tables.h"
#include "features/games/game_hall_panel.h"

class TB_GoBang {
 public:
  static constexpr uint8_t kNoResult = 0;
  static constexpr uint8_t kResigned = 1;
  static constexpr uint8_t kDraw = 2;
  static constexpr uint8_t kPlayAgain = 3;
  static constexpr uint8_t kTimeOut = 4;
  static constexpr uint32_t kResultDelayMs = 3000;
  static constexpr int32_t kFlashHundredths = 500;

  TB_GoBang();
  ~TB_GoBang();

  // Every frame: the timers, the blinking five, the pending result, the table and its widgets.
  void PaintFrame();
  void MouseDown(int32_t button);

  // The server's messages (seats 0..1).
  void StartGame(uint8_t firstMover, int32_t seat0Score, int32_t seat1Score);
  void ApplyMove(uint8_t seat, uint8_t column, uint8_t colour, uint8_t row);
  void SetUsedTime(uint8_t seat, uint16_t seconds);
  void GameWon(uint8_t seat);
  void HandleState(uint8_t seat, uint8_t kind, uint8_t answer);
  void ShowResult();
  static void PlayerNotice(int32_t playerId, uint8_t reason);

  // Five of the colour through the point: the direction (0 vertical, 1 rising, 2 horizontal, 3 falling)
  // of the first line, in that order, with five in a window; -1 when none. A five found starts blinking.
  int32_t FindFive(int32_t column, int32_t row, uint8_t colour);
  void SetTurn(uint8_t seat);
  void SeatTimeOut(int32_t seat);
  void ResignClick();
  void DrawRequestClick();
  void AnswerBox(bool ok, int32_t tag);

  struct TSeat {
    int32_t moves = 0;
    uint8_t result = kNoResult;
    TB_Timer timer;
    std::string moveText;
    std::string scoreLabel;
  };

  uint8_t drawRequests = 0;
  uint8_t ownSeat = 0;
  uint8_t ownColour = 1;
  std::array<TSeat, 2> seats{};
  uint8_t active = 0;
  bool pendingResult = false;
  uint32_t pendingTick = 0;
  uint8_t winner = 0;
  bool simplified = false;
  bool leaving = false;
  TStoneBoard board;
  // The blinking stones of a finished five; a slot may be empty.
  std::vector<std::unique_ptr<TB_Timer>> flashes;
  std::unique_ptr<TB_SGameBtn> resignButton;
  std::unique_ptr<TB_SGameBtn> drawButton;
  TB_SGameLabel turnLabel;
  TGameHallPanel panel;
  TB_SGameMsgForm* box = nullptr;

 private:
  void Ask(const std::string& text, int32_t tag);
  void EndPlay();
  void ClearResults();
  void SendRequest(uint8_t kind, uint8_t answer);
  void StartFlash(int32_t column, int32_t row);
  void UpdateFlashes();
  void ResetPanel();
  void DrawPanel() const;
  uint8_t OtherSeat() const { return static_cast<uint8_t>(1 - ownSeat); }
};

extern TB_GoBang* B_GoBang;
