// TStoneTable: what the Go and Gobang tables share. The stone board, the own seat and colour, the
// game-active flag, the resign and draw buttons and the turn label, the players' panel and the table
// games' message box; the questions both ask and the answers both give, the common steps of a new game,
// the frame's drawing and the press on the board. The wire codes differ between the two games: each
// table gives its own (TStoneTableCodes), mapping its result codes and state kinds onto their meanings
// here, and handles the state kinds and questions only it has.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/games/board_game_objects.h"
#include "features/games/board_tables.h"
#include "features/games/game_hall_panel.h"

// Where a table puts its own pieces.
struct TStoneTableLayout {
  const char* boardPicture;
  int32_t resignY;  // the buttons stand at x 705
  int32_t drawY;
  int32_t turnX;  // the turn label
  int32_t turnY;
  int32_t ownNameTop;  // the own side's name box; its score box 1 higher, its portrait 27 lower
};

// What a state message (Go 184/104, Gobang 184/113) says; Other for a kind the table handles itself.
enum class TStoneState : uint8_t { Other, Resigned, DrawAsked, TimeOut, Leave, OpponentLeft };

// The codes a table gives the shared steps: its result codes, request kinds and the box's tags, and the
// meaning of its result codes and state kinds.
struct TStoneTableCodes {
  static constexpr size_t kMapped = 8;
  // The result codes the shared steps write.
  struct TWritten {
    uint8_t resigned;
    uint8_t draw;
    uint8_t playAgain;
    uint8_t timeOut;
  };
  // The request kinds sent.
  struct TRequests {
    uint8_t resign;
    uint8_t draw;
  };
  // The tags of the shared questions.
  struct TTags {
    int32_t resign;
    int32_t draw;
    int32_t playAgain;
    int32_t opponentLeft;
    int32_t drawAsked;
  };
  TWritten written;
  TRequests requests;
  TTags tags;
  // By result code (the end-of-game question) and by state kind; a code beyond them means nothing.
  std::array<TStoneResult, kMapped> results;
  std::array<TStoneState, kMapped> states;
};

class TStoneTable {
 public:
  static constexpr uint8_t kNoResult = 0;
  // The draw requests (and Go's abort requests) a player may make in one game.
  static constexpr uint8_t kRequestLimit = 3;

  // What every seat of both tables holds; each table's seat adds its clock.
  struct TStoneSeat {
    int32_t moves = 0;
    uint8_t result = kNoResult;
    std::string moveText;
    std::string scoreLabel;
  };

  virtual ~TStoneTable();
  TStoneTable(const TStoneTable&) = delete;
  TStoneTable& operator=(const TStoneTable&) = delete;

  // Every frame: the table's own clocks, then the board, the turn label, the panel, the buttons and the
  // box; a leave the box asked for ends the table here.
  void PaintFrame();
  // A left press: to the button or box under the mouse, else, while the own move is open and the box is
  // hidden, an own stone on the first empty point under the mouse.
  void MouseDown(int32_t button);
  // While the game is active: "确定要认输？" (OK and Cancel).
  void ResignClick();
  // While the game is active: "确定要求和？", or the limit's text once three were made this game.
  void DrawRequestClick();
  // The game's end: play stops; the play-again question by the own seat's result, replaced by the other
  // seat's.
  void ShowResult();
  // A state message (seat 0..1): the shared kinds act here, the others go to the table.
  void HandleState(uint8_t seat, uint8_t kind, uint8_t answer);
  // The answer of every question the table asks: the shared tags here, the others go to the table.
  void AnswerBox(bool ok, int32_t tag);

  // The seat (0 or 1) gets the move; the turn label is shown when it is the own seat.
  virtual void SetTurn(uint8_t seat) = 0;

  uint8_t drawRequests = 0;
  uint8_t ownSeat = 0;
  uint8_t ownColour = 1;
  uint8_t active = 0;
  bool simplified = false;
  bool leaving = false;  // the box asked to leave: done at the end of the frame or press
  TStoneBoard board;
  // Painted and hit-tested in this order: resign, draw request, then the table's own.
  std::vector<std::unique_ptr<TB_SGameBtn>> buttons;
  TB_SGameLabel turnLabel;
  TGameHallPanel panel;
  TB_SGameMsgForm* box = nullptr;

 protected:
  // Makes the message box, the board, the resign and draw buttons and the hidden turn label.
  TStoneTable(const TStoneTableLayout& layout, const TStoneTableCodes& codes);

  virtual TStoneSeat& Seat(uint8_t seat) = 0;
  // Play stops: the game-active flag cleared (Gobang also stops its timers and hides the turn label).
  virtual void EndPlay() = 0;
  virtual void SendRequest(uint8_t kind, uint8_t answer) = 0;
  virtual void SendPlayAgain(uint8_t answer) = 0;
  // A state kind and a question's tag of the table's own.
  virtual void HandleOwnState(uint8_t seat, uint8_t kind, uint8_t answer) = 0;
  virtual void AnswerOwnQuestion(bool ok, int32_t tag) = 0;
  // The frame's first step: the table's clocks and timers.
  virtual void StepFrame() = 0;
  // The table's own panel texts, drawn between the names and scores and the frames.
  virtual void DrawSeatTexts() const = 0;
  // Whether a press on the board may place an own stone now.
  virtual bool OwnMoveOpen() const = 0;
  // An own stone on the empty point (column, row) under the mouse.
  virtual void PlaceOwnStone(int32_t column, int32_t row) = 0;
  // The seats' panel texts of a new game.
  virtual void ResetPanel() = 0;

  // A button of the table at (705, y), painted after those before it.
  void AddButton(const std::string& picture, int32_t y, std::function<void()> click);
  // The question in the box with the table's answer method.
  void Ask(const std::string& text, uint8_t mode, int32_t tag);
  void ClearResults();
  // The end of a new game, after the table's own resets and the own seat: active, no draw requests, the
  // markers hidden, the board emptied, the colour and the first move by the first-mover code (1 seat 0,
  // 2 seat 1; any other changes neither), the panel reset, the scores and the players loaded.
  void BeginGame(uint8_t firstMover, int32_t seat0Score, int32_t seat1Score);
  // An own request that a game allows three times: the question, or the limit's text without buttons.
  void AskLimitedRequest(uint8_t count, const std::string& question, int32_t tag,
                         const std::string& limitText);

  // The seat's game ended (a time-out, Go's full board): its result alone.
  void SeatEnded(uint8_t seat, uint8_t result);
  // The other seat's request (`asked`: its result code) or its answer to the own one (1 agreed, 2
  // refused); nothing for the own seat.
  void SeatRequest(uint8_t seat, uint8_t answer, uint8_t asked, const std::string& question, int32_t tag);
  // The opponent left: play stops and the box says so (OK only).
  void OpponentLeft(int32_t tag);

  uint8_t OtherSeat() const { return static_cast<uint8_t>(1 - ownSeat); }

 private:
  void PlacePanel(int32_t ownNameTop);
  void AnswerResign(bool ok);
  void AnswerDraw(bool ok);
  void AnswerPlayAgain(bool ok);
  TStoneResult StoneResult(uint8_t code) const;

  TStoneTableCodes codes_;
  int32_t ownNameTop_ = 0;
};
