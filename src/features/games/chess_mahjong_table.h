// TMox_ChessMJ, the chess-piece mahjong table (mini-game 55): four players hold four of the 32 Chinese
// chess pieces each, take the last discard or draw from the wall, and win with a set of three and a pair.
// The server deals and rules; the table draws itself on the work picture, turns presses into messages,
// tests the own hand for a win and answers every discard.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "features/games/chip_table.h"

class TB_SGameBtn;

// One seat: four pieces and the fifth (for the other seats only a mark that one is held).
struct TMox_ChessMjMan : TMox_TableSeat {
  std::array<uint8_t, 4> hand{};
  std::array<TRect, 4> handRects{};
  uint8_t fifth = 0;
  TRect fifthRect;
};

// Whether four hand pieces and a fifth make a set of three and a pair: a side's king, advisor and
// elephant, a side's chariot, horse and cannon or three soldiers of a side, with two equal pieces or the
// two kings; five soldiers of a side win, four never do. Codes outside 1..14 count for nothing.
bool ChessMahjongWins(const std::array<uint8_t, 4>& hand, int32_t piece);

class TMox_ChessMJ : public TMox_ChipTable {
 public:
  static constexpr uint8_t kIdle = 0;
  static constexpr uint8_t kWashing = 1;
  static constexpr uint8_t kDealing = 2;
  static constexpr uint8_t kPlaying = 3;
  static constexpr uint8_t kRevealed = 4;
  static constexpr uint8_t kWaiting = 5;
  static constexpr int32_t kDiscardSlots = 16;
  static constexpr int32_t kFullWall = 32;
  static constexpr int32_t kDealtWall = 16;

  TMox_ChessMJ();
  ~TMox_ChessMJ() override;

  TMox_TableSeat& SeatAt(int32_t seat) override;
  TMox_ChessMjMan& Seat(int32_t seat) { return seats[static_cast<size_t>(seat - 1)]; }
  std::string LeaveNotice() const override;

  // Message 184 sub-codes 186..197, the data after the sub-code.
  void HandleMessage(uint8_t subCode, std::string_view data);
  void SetSeats(std::string_view data);
  void NewRound();
  void SetDealer(std::string_view data);
  void DealHand(std::string_view data);
  void SetTurn(std::string_view data);
  void ShowResult(std::string_view data);
  void ApplyActions(std::string_view data);
  void TakeDrawnPiece(std::string_view data);
  void ApplyDiscard(std::string_view data);
  void RevealHands(std::string_view data);

  bool CanWinWith(int32_t piece) const { return ChessMahjongWins(seats[0].hand, piece); }
  void ResetRound();
  void LayoutSlots();
  void SortHand(int32_t seat);
  void WashDone();
  void TurnTimeout();
  void DiscardSlot(int32_t slot);
  void EatClick();
  void GetClick();

  // Twice per main-loop tick (the scene's tick and the frame).
  void Tick();
  void PaintFrame(Tqo_MenuHandler& manager);
  void MouseDown(int32_t button, int32_t mx, int32_t my, Tqo_MenuHandler& manager);
  void MouseMove(int32_t mx, int32_t my);

  void Draw(const Tqo_MenuHandler& manager);
  void DrawWall(int32_t count);
  void DrawDiscards();
  void DrawFreshDiscard();
  void DrawHands();
  void DrawDealing();

  std::unique_ptr<TB_SGameBtn> eatButton;
  std::unique_ptr<TB_SGameBtn> getButton;
  std::unique_ptr<TB_SGameBtn> leaveButton;
  std::unique_ptr<Tqo_Mem8bit> centrePicture;
  std::unique_ptr<Tqo_Mem8bit> dealerMark;
  std::unique_ptr<Tqo_Mem8bit> smallPieces;
  std::unique_ptr<Tqo_Mem8bit> largePieces;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 4> backs;  // own seat and wall, seat 2, seat 3, seat 4
  std::array<TRect, 29> pieceRects{};                 // 1..14 small, 15..28 large
  std::unique_ptr<TMox_Ani> wash;
  std::unique_ptr<TMox_Ani> winMark;
  std::unique_ptr<TMox_Ani> lossMark;
  std::unique_ptr<TMox_ScoreForm> ownScoreBox;  // the shared score box when this table made it
  TMox_ScoreForm* scoreBox = nullptr;
  uint8_t state = kIdle;
  int32_t dealerSeat = 0;
  bool drawnFromWall = false;
  bool winClaimed = false;
  uint8_t chosenSlot = 0;
  bool freshDiscard = false;
  uint8_t lastDiscarder = 0;
  uint32_t stepTick = 0;
  std::array<int32_t, kDiscardSlots + 1> discards{};  // 1..16
  uint8_t discardCount = 0;
  int32_t lastDiscard = 0;
  uint8_t wallCount = kDealtWall;
  std::array<TMox_ChessMjMan, kSeats> seats{};
  bool pieceRaised = false;
  uint8_t raisedSlot = 0;
  int32_t baseStake = 0;
  int32_t stakePerPoint = 0;

 private:
  // The own slot (1..4, 5 the fifth) whose rectangle holds the point, 0 none.
  int32_t OwnSlotAt(int32_t mx, int32_t my) const;
  TRect& OwnSlotRect(int32_t slot);
  void PasteSmallPiece(int32_t piece, int32_t px, int32_t py);
  void PasteBack(int32_t seat, const TRect& place);
};

// The running chess-piece mahjong table; null while none exists.
extern TMox_ChessMJ* Mox_ChessMJ;
