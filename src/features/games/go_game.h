// TB_GoGame: the Go table of the game hall (mini-game 36), one while a Go table is open (B_GoGame). Two
// players on a 19 × 19 board; the server referees (legality, captures, ko, the end of a game) and echoes
// every move. The table draws the board, stones, both clocks and the players' panel, turns the player's
// clicks and buttons into messages 152/80..83, asks and answers the game's questions in the table games'
// message box and reports its own time-out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/games/board_game_objects.h"
#include "features/games/board_tables.h"
#include "features/games/game_hall_panel.h"

class TB_GoGame {
 public:
  static constexpr uint8_t kNoResult = 0;
  static constexpr uint8_t kResigned = 1;
  static constexpr uint8_t kDraw = 2;
  static constexpr uint8_t kAbort = 4;
  static constexpr uint8_t kPlayAgain = 5;
  static constexpr uint8_t kTimeOut = 6;
  static constexpr uint8_t kFullBoard = 7;  // 181 stones reached

  TB_GoGame();
  ~TB_GoGame();

  // Every frame: the clocks, the table, the widgets; a leave asked for by the box ends the table here.
  void PaintFrame();
  // A left press: to the button or box under the mouse, else a stone on the point under the mouse.
  void MouseDown(int32_t button);

  // The server's messages (seats 0..1).
  void StartGame(uint8_t firstMover, int32_t seat0Score, int32_t seat1Score);
  void ApplyMove(uint8_t seat, uint8_t column, uint8_t colour, uint8_t row);
  void SetRemainingTime(uint8_t seat, uint16_t secondsUsed);
  void RemoveCaptured(const std::vector<std::pair<uint8_t, uint8_t>>& points);
  // The seat as sent, 1..2.
  void OpponentPassed(uint8_t sentSeat);
  void HandleState(uint8_t seat, uint8_t kind, uint8_t answer);
  void ShowResult();
  void SetKoPoint(uint8_t column, uint8_t row);
  // 184/198 for Go: the player's name and what happened on the ticker; then the table is left.
  static void PlayerNotice(int32_t playerId, uint8_t reason);

  void SetTurn(uint8_t seat);
  void UpdateClocks();
  void ResetPanel();
  void ResignClick();
  void DrawRequestClick();
  void PassClick();
  void AbortClick();
  void AnswerBox(bool ok, int32_t tag);
  // The time text of a seat's remaining milliseconds: minutes, ":" and two-digit seconds.
  static std::string ClockText(int32_t remainingMs);

  struct TSeat {
    int32_t moves = 0;
    int32_t captures = 0;
    uint8_t result = kNoResult;
    uint8_t toMove = 0;
    int32_t remaining = 0;  // ms
    uint32_t stamp = 0;
    std::string moveText;
    std::string clockText;
    std::string captureText;
    std::string scoreLabel;
  };

  uint8_t drawRequests = 0;
  uint8_t abortRequests = 0;
  uint8_t ownSeat = 0;
  uint8_t ownColour = 1;
  std::array<TSeat, 2> seats{};
  uint8_t active = 0;
  uint8_t ko = 0;
  uint8_t koColumn = 0;
  uint8_t koRow = 0;
  bool simplified = false;
  bool leaving = false;  // the box asked to leave: done at the end of the frame or press
  TStoneBoard board;
  std::unique_ptr<TB_SGameBtn> resignButton;
  std::unique_ptr<TB_SGameBtn> drawButton;
  std::unique_ptr<TB_SGameBtn> passButton;
  std::unique_ptr<TB_SGameBtn> abortButton;
  TB_SGameLabel turnLabel;
  TGameHallPanel panel;
  TB_SGameMsgForm* box = nullptr;

 private:
  void Ask(const std::string& text, uint8_t mode, int32_t tag);
  void ClearResults();
  void SendRequest(uint8_t kind, uint8_t answer);
  void SendPlayAgain(uint8_t answer);
  void ConfirmPass();
  void PlacePanel();
  void DrawPanel() const;
  uint8_t OtherSeat() const { return static_cast<uint8_t>(1 - ownSeat); }
};

// The Go table while one is open; null otherwise (its messages are then dropped).
extern TB_GoGame* B_GoGame;
