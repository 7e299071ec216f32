// TB_GoBang: the Gobang table of the game hall (mini-game 39), one while a Gobang table is open
// (B_GoBang). Two players on the 19 × 19 board of the Go table, each move on a countdown of the table's
// time setting in seconds. The table shows an own stone and hands the move over at once, finds five in a
// row itself and reports it, and lets a finished five blink for five seconds; the server relays the
// moves, decides the winner and ends the game. What it shares with the Go table is TStoneTable's.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/games/stone_table.h"

class TB_GoBang : public TStoneTable {
 public:
  static constexpr uint8_t kResigned = 1;
  static constexpr uint8_t kDraw = 2;
  static constexpr uint8_t kPlayAgain = 3;
  static constexpr uint8_t kTimeOut = 4;
  static constexpr uint32_t kResultDelayMs = 3000;
  static constexpr int32_t kFlashHundredths = 500;

  TB_GoBang();
  ~TB_GoBang() override;

  // The server's messages (seats 0..1).
  void StartGame(uint8_t firstMover, int32_t seat0Score, int32_t seat1Score);
  void ApplyMove(uint8_t seat, uint8_t column, uint8_t colour, uint8_t row);
  void SetUsedTime(uint8_t seat, uint16_t seconds);
  void GameWon(uint8_t seat);
  static void PlayerNotice(int32_t playerId, uint8_t reason);

  // Five of the colour through the point: the direction (0 vertical, 1 rising, 2 horizontal, 3 falling)
  // of the first line, in that order, with five in a window; -1 when none. A five found starts blinking.
  int32_t FindFive(int32_t column, int32_t row, uint8_t colour);
  void SetTurn(uint8_t seat) override;
  void SeatTimeOut(int32_t seat);

  struct TSeat : TStoneSeat {
    TB_Timer timer;
  };

  std::array<TSeat, 2> seats{};
  bool pendingResult = false;
  uint32_t pendingTick = 0;
  uint8_t winner = 0;
  // The blinking stones of a finished five; a slot may be empty.
  std::vector<std::unique_ptr<TB_Timer>> flashes;

 private:
  TStoneSeat& Seat(uint8_t seat) override { return seats[seat]; }
  void EndPlay() override;
  void SendRequest(uint8_t kind, uint8_t answer) override;
  void SendPlayAgain(uint8_t answer) override;
  void HandleOwnState(uint8_t, uint8_t, uint8_t) override {}
  void AnswerOwnQuestion(bool ok, int32_t tag) override;
  void StepFrame() override;
  void DrawSeatTexts() const override;
  bool OwnMoveOpen() const override { return seats[ownSeat].timer.running; }
  void PlaceOwnStone(int32_t column, int32_t row) override;
  void ResetPanel() override;
  void StartFlash(int32_t column, int32_t row);
  void UpdateFlashes();
};

extern TB_GoBang* B_GoBang;
