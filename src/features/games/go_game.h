// TB_GoGame: the Go table of the game hall (mini-game 36), one while a Go table is open (B_GoGame). Two
// players on a 19 × 19 board; the server referees (legality, captures, ko, the end of a game) and echoes
// every move. The table draws the board, stones, both clocks and the players' panel, turns the player's
// clicks and buttons into messages 152/80..83, asks and answers the game's questions in the table games'
// message box and reports its own time-out. What it shares with the Gobang table is TStoneTable's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/games/stone_table.h"

class TB_GoGame : public TStoneTable {
 public:
  static constexpr uint8_t kResigned = 1;
  static constexpr uint8_t kDraw = 2;
  static constexpr uint8_t kAbort = 4;
  static constexpr uint8_t kPlayAgain = 5;
  static constexpr uint8_t kTimeOut = 6;
  static constexpr uint8_t kFullBoard = 7;  // 181 stones reached

  TB_GoGame();
  ~TB_GoGame() override;

  // The server's messages (seats 0..1).
  void StartGame(uint8_t firstMover, int32_t seat0Score, int32_t seat1Score);
  void ApplyMove(uint8_t seat, uint8_t column, uint8_t colour, uint8_t row);
  void SetRemainingTime(uint8_t seat, uint16_t secondsUsed);
  // The points are emptied and counted; the capture texts follow only a whole list (`whole`).
  void RemoveCaptured(const std::vector<std::pair<uint8_t, uint8_t>>& points, bool whole);
  // The seat as sent, 1..2.
  void OpponentPassed(uint8_t sentSeat);
  void SetKoPoint(uint8_t column, uint8_t row);
  // 184/198 for Go: the player's name and what happened on the ticker; then the table is left.
  static void PlayerNotice(int32_t playerId, uint8_t reason);

  void SetTurn(uint8_t seat) override;
  void UpdateClocks();
  void PassClick();
  void AbortClick();
  // The time text of a seat's remaining milliseconds: minutes, ":" and two-digit seconds.
  static std::string ClockText(int32_t remainingMs);

  struct TSeat : TStoneSeat {
    int32_t captures = 0;
    uint8_t toMove = 0;
    int32_t remaining = 0;  // ms
    uint32_t stamp = 0;
    std::string clockText;
    std::string captureText;
  };

  uint8_t abortRequests = 0;
  std::array<TSeat, 2> seats{};
  uint8_t ko = 0;
  uint8_t koColumn = 0;
  uint8_t koRow = 0;

 private:
  TStoneSeat& Seat(uint8_t seat) override { return seats[seat]; }
  void EndPlay() override { active = 0; }
  void SendRequest(uint8_t kind, uint8_t answer) override;
  void SendPlayAgain(uint8_t answer) override;
  void HandleOwnState(uint8_t seat, uint8_t kind, uint8_t answer) override;
  void AnswerOwnQuestion(bool ok, int32_t tag) override;
  void StepFrame() override { UpdateClocks(); }
  void DrawSeatTexts() const override;
  bool OwnMoveOpen() const override { return seats[ownSeat].toMove != 0 && active != 0; }
  void PlaceOwnStone(int32_t column, int32_t row) override;
  void ResetPanel() override;
  void ConfirmPass();
};

// The Go table while one is open; null otherwise (its messages are then dropped).
extern TB_GoGame* B_GoGame;
