// The two dice tables of scene mode 4: the single dice table, a wager against the house on 26 bet areas,
// and the team dice table, on which the members of one team throw two dice each for one stake. Each is
// made when the server opens it and kept in a global until it is freed; the scene controller draws the
// table of its dice kind every frame and hands it the mouse. The server messages (154, 155, 171) fill the
// state kept here; the tables draw it, take the player's input and send the stakes and throws.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/timers.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

// One bet area of the single table: its rectangle (left ≤ x < right, top ≤ y < bottom), whether the
// pointer lies on it, its odds of one to the multiplier and the stake on it.
struct DiceBetArea {
  TRect rect;
  uint8_t hover = 0;
  int32_t multiplier = 0;
  int32_t stake = 0;
};

// A picture button of the tables: its rectangle, its pressed flag and its two pictures.
struct DiceButton {
  TRect rect;
  uint8_t pressed = 0;
  std::unique_ptr<Tqo_Mem8bit> normal;
  std::unique_ptr<Tqo_Mem8bit> down;

  DiceButton();
  ~DiceButton();
  DiceButton(DiceButton&&) noexcept;
  DiceButton& operator=(DiceButton&&) noexcept;
  // The pressed picture while pressed, else the normal one, at the rectangle's corner.
  void Paint() const;
};

// DiceTableState: 0 the cup is shaken, 1 betting, 2 the result has arrived (cup lifting, then the
// result), 3 the play-again question is open.
enum DiceTableState : uint8_t { dtsShaking = 0, dtsBetting = 1, dtsResult = 2, dtsQuestion = 3 };

// The single dice table (TVO_DiceHandle).
class TVO_DiceHandle {
 public:
  static constexpr int32_t kAreas = 26;
  // Stakes above this are refused with a notice (so the 2-byte stake field of the bet always holds one).
  static constexpr int32_t kMostStake = 10000;

  // Create: the background and pictures, the text places, the areas (InitAreas), the timers; state 0
  // with the cup down.
  TVO_DiceHandle();
  ~TVO_DiceHandle();
  TVO_DiceHandle(const TVO_DiceHandle&) = delete;
  TVO_DiceHandle& operator=(const TVO_DiceHandle&) = delete;

  // The areas' rectangles and multipliers; no hover, no remembered stakes, area 0 chosen.
  void InitAreas();
  // Once per frame: draws the table and advances its state machine.
  void DrawFrame();
  // A press: the right button (button ≠ 0) takes a stake back in state 1; the left one leaves, bets,
  // repeats the last bets or opens the stake input of an area.
  void MouseDown(int32_t button, uint8_t shift, int32_t x, int32_t y);
  // Releases the bet and repeat buttons.
  void MouseUp();
  // Keeps the pointer; in state 1 the areas' hover flags follow it.
  void MouseMove(int32_t x, int32_t y);
  // The stake typed for the chosen area (-1 for a text that is no number).
  void AnswerStake(bool ok, int32_t value);
  // The play-again question: OK shakes the cup again, Cancel leaves the table.
  void AnswerPlayAgain(bool ok);
  // A new round: the repeat button usable again, the cup down and shaken from frame 0, no stakes (the
  // remembered ones stay).
  void ResetRound();

  // The area under the point, -1 for none.
  int32_t AreaAt(int32_t x, int32_t y) const;
  // "你赢了" + N + "元", or "你输了" + N + "元" for a loss.
  std::string ResultText() const;

  // --- The state the server's messages also reach (154/1 makes the table, 155 the result).
  uint8_t State = dtsShaking;  // DiceTableState
  uint8_t SavedMode = 0;       // the scene mode on entry
  std::array<uint8_t, 3> Dice{};
  int32_t Stake = 0;       // the total stake on the table (taken off the own money)
  int64_t LastWin = 0;     // the round result: the money won, negative when lost
  int64_t MoneyAfter = 0;  // the own money the result reported

  std::array<DiceBetArea, kAreas> Areas{};
  std::array<int32_t, kAreas> RememberedStakes{};  // the stakes of the last bet message
  DiceButton BetButton;
  DiceButton RepeatButton;
  DiceButton LeaveButton;
  int32_t Frame = 0;   // shaking: the cup frame 0..5; lifting: the cup's offset, 0 and below
  int32_t Cycles = 0;  // shaking cycles done
  uint8_t CupDown = 1;
  int32_t PointerX = 0;
  int32_t PointerY = 0;
  int32_t ChosenArea = 0;
  uint8_t InputOpen = 0;
  uint8_t RepeatUsed = 0;

 private:
  // One step of the shaking; true at the end of the third cycle (nothing drawn then).
  bool ShakeCup();
  // The cup goes up 3 pixels; once above -80 it stays and the result delay starts.
  void LiftCup();
  void DrawStatus();
  void ShowResultText();
  void DrawChips();
  void DrawDice();
  void DrawHoverTexts();
  // The leave button's work and Cancel's: the scene mode back, 125/0 sent, the table freed, the panels
  // shown again and the current effect finished. The object is gone afterwards.
  void Leave();

  std::unique_ptr<Tqo_PlainPic> background_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 6> faces_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 6> cupFrames_;
  std::unique_ptr<Tqo_Mem8bit> cup_;
  std::unique_ptr<Tqo_Mem8bit> cupBase_;
  std::unique_ptr<Tqo_Mem8bit> chip_;
  TvoTime shakeTimer_;
  TvoTime promptShownTimer_;   // 1500 ms
  TvoTime promptHiddenTimer_;  // 500 ms
  TvoTime resultTimer_;
};

// One seat of the team dice table; seat 0 is the leader of the own team.
struct TDiceMember {
  int32_t Id = 0;  // 0: an empty seat
  uint8_t Byte = 0;
  uint8_t Confirmed = 0;
  int32_t Points = 0;  // the sum of the seat's two dice
};

// TeamDiceState: 0 the leader sets the stake, 1 a member waits for it, 2 a member confirms it, 3 waiting
// for the start, 4 waiting for the others' throws, 5 the own turn (15 s), 6 another player's throw
// animated, 7 the own throw animated, 8 round over.
enum TeamDiceState : uint8_t {
  tdsSetStake = 0,
  tdsAwaitStake = 1,
  tdsConfirm = 2,
  tdsAwaitStart = 3,
  tdsAwaitThrows = 4,
  tdsOwnTurn = 5,
  tdsOtherThrow = 6,
  tdsOwnThrow = 7,
  tdsRoundOver = 8,
};

// The team dice table (TVO_MultiDiceHandle).
class TVO_MultiDiceHandle {
 public:
  static constexpr int32_t kMembers = 7;
  static constexpr int32_t kTurnSeconds = 15;

  // Create: a new round, the pictures, then state 0 for the own team's leader, else 1.
  TVO_MultiDiceHandle();
  ~TVO_MultiDiceHandle();
  TVO_MultiDiceHandle(const TVO_MultiDiceHandle&) = delete;
  TVO_MultiDiceHandle& operator=(const TVO_MultiDiceHandle&) = delete;

  // The slot of a member id, or -1.
  int32_t SlotOf(int32_t id) const;
  // The member of a slot leaves: the members behind it move up one slot and the last slot is cleared.
  void RemoveSlot(int32_t slot);

  // The round's money, flags, seats, dice, pot and stake from the start; the seats from the own team.
  void NewRound();
  // 171/6: the own turn to throw begins (state 5) and its countdown runs from now.
  void StartOwnTurn();
  void DrawFrame();
  // A press of either button.
  void MouseDown(int32_t x, int32_t y);
  void MouseUp();
  // The stake the leader typed (sent; the stake changes when the server answers).
  void AnswerStake(bool ok, int32_t value);
  // The prompt of the state, empty for none; and the result text of state 8.
  std::string Prompt() const;
  std::string ResultText() const;

  // --- The state the server's messages also reach (154/3 makes the table, 171 drives it).
  uint8_t State = tdsSetStake;  // TeamDiceState
  uint8_t SavedMode = 0;
  int32_t Stake = 0;
  std::array<TDiceMember, kMembers> Members{};
  std::array<uint8_t, 2> LastDice{1, 1};
  int64_t MoneyAfter = 0;  // the own money reported after the round
  int64_t Pot = 0;         // the stakes confirmed so far (64 bits: every confirmation adds a stake)
  TvoTime GameTimer;       // the own turn's countdown

  int64_t StartMoney = 0;  // the own money at the round's start
  uint8_t DoneSent = 0;    // 135/4 went out this round
  int32_t Frame = 0;       // the throw animation's frame 0..12
  int32_t Countdown = 1;   // the own turn's seconds 1..15
  DiceButton ConfirmButton;
  DiceButton ThrowButton;
  DiceButton LeaveButton;

 private:
  void DrawTexts();
  void DrawDice();
  // One step of the throw animation; true when it reached its last frame (the frame is then 0 again).
  bool Animate();
  void PressConfirm();
  void PressThrow();
  // The own seat, -1 when the own id holds none.
  int32_t OwnSlot() const;
  bool NoMemberConfirmed() const;
  void AskStake();

  std::unique_ptr<Tqo_PlainPic> background_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 6> faces_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 13> frames_;
  std::unique_ptr<Tqo_Mem8bit> betLabel_;
  std::unique_ptr<Tqo_Mem8bit> totalLabel_;
  std::unique_ptr<Tqo_Mem8bit> moneyLabel_;
  std::unique_ptr<Tqo_Mem8bit> valueBox_;
  TvoTime stepTimer_;
  TvoTime promptShownTimer_;
  TvoTime promptHiddenTimer_;
  TvoTime pauseTimer_;
};

extern std::unique_ptr<TVO_DiceHandle> vo_DiceHandle;
extern std::unique_ptr<TVO_MultiDiceHandle> vo_MultiDiceHandle;

// The team table closes (the leave button, or the server's end or call-off): the scene mode back, the
// panels shown again, the table freed. Nothing without a table.
void CloseTeamDiceTable();
// Both tables go without a message when the world ends (the scene whose mode they set aside goes too).
void FreeDiceTables();
