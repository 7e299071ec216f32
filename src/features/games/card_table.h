// TMox_Poker, the card table (mini-game 56): four players shed a 52-card deck in plays of one kind that
// must beat the table's. The server deals and rules; the table draws itself on the work picture, lets the
// player select cards, classifies and checks a play before sending it, answers every play it is shown
// and acts for the player when the turn countdown runs out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/games/chip_table.h"

class TB_SGameBtn;

// While set, the card table shows the play on the table in its corner.
extern uint8_t TestModeFlag;

// Cards are 1..52: suit (c - 1) / 13 + 1 (clubs, diamonds, hearts, spades), rank (c - 1) % 13 + 1 (ace
// 1 .. king 13); the value of a rank runs 3 (1) .. king (11), ace (12), two (13).
int32_t CardSuit(int32_t card);
int32_t CardRank(int32_t card);
int32_t RankValue(int32_t rank);

// A play's kind (1 single, 2 pair, 3 straight, 4 full house, 5 four of a kind, 6 straight flush; 0 the
// cards make none) and the value and suit of its key card.
struct TPokerPlay {
  uint8_t kind = 0;
  uint8_t value = 0;
  uint8_t suit = 0;
};
// The kind of 1, 2 or 5 cards; any other selection makes none.
TPokerPlay ClassifyPokerPlay(const std::vector<uint8_t>& cards);
// Whether the play may go on the table's play (kind 0: the player leads).
bool PokerPlayAllowed(const TPokerPlay& play, const TPokerPlay& table);

struct TMox_PokerMan : TMox_TableSeat {
  static constexpr int32_t kCards = 13;
  std::array<uint8_t, kCards> cards{};
  std::array<TRect, kCards> cardRects{};
  std::array<bool, kCards> selected{};
  std::array<uint8_t, 5> lastPlay{};
  uint8_t lastPlayCount = 0;
  uint8_t cardsLeft = kCards;  // for the own seat also the slots in use
};

class TMox_Poker : public TMox_ChipTable {
 public:
  static constexpr uint8_t kIdle = 0;
  static constexpr uint8_t kWashing = 1;
  static constexpr uint8_t kDealing = 2;
  static constexpr uint8_t kPlaying = 3;
  static constexpr uint8_t kResult = 4;
  static constexpr uint8_t kTurnedCard = 5;
  static constexpr int32_t kDeck = 52;

  TMox_Poker();
  ~TMox_Poker() override;

  TMox_TableSeat& SeatAt(int32_t seat) override;
  TMox_PokerMan& Seat(int32_t seat) { return seats[static_cast<size_t>(seat - 1)]; }
  std::string LeaveNotice() const override;
  void SendEmote(int32_t emote) override;

  // Message 184 sub-codes 199..206, the data after the sub-code.
  void HandleMessage(uint8_t subCode, std::string_view data);
  void SetSeats(std::string_view data);
  void SetState(std::string_view data);
  void DealHand(std::string_view data);
  void SetTurn(std::string_view data);
  void ShowResult(std::string_view data);
  void ShowPlay(std::string_view data);

  void ResetRound();
  void LayoutSlots();
  void WashDone();
  void PlayClick();
  // Classifies the selected cards (own slot order) and sends them when they may go on the table.
  bool CheckAndSendPlay(const std::vector<uint8_t>& cards);
  void PassClick();
  void ClearSelection();
  void TurnTimeout();

  // Twice per main-loop tick (the scene's tick and the frame).
  void Tick();
  void PaintFrame(Tqo_MenuHandler& manager);
  void MouseDown(int32_t button, int32_t mx, int32_t my, Tqo_MenuHandler& manager);

  void Draw(const Tqo_MenuHandler& manager);
  void DrawOwnCards();
  void DrawOtherHands();
  void DrawDealing();
  void DrawLastPlays();
  void DrawFreshPlay();

  std::unique_ptr<TB_SGameBtn> playButton;
  std::unique_ptr<TB_SGameBtn> passButton;
  std::unique_ptr<TB_SGameBtn> recButton;
  std::unique_ptr<TB_SGameBtn> leaveButton;
  std::unique_ptr<Tqo_Mem8bit> centrePicture;
  std::unique_ptr<Tqo_Mem8bit> smallCards;
  std::unique_ptr<Tqo_Mem8bit> largeCards;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 4> backs;  // own seat and pile "F_porkU", seats 2, 3, 4
  std::array<TRect, 2 * kDeck + 1> cardRects{};       // 1..52 small, 53..104 large
  std::unique_ptr<TMox_Ani> wash;
  std::unique_ptr<TMox_Ani> winMark;
  std::unique_ptr<TMox_Ani> four;
  std::unique_ptr<TMox_Ani> fourSlow;
  std::unique_ptr<TMox_Ani> same;
  std::unique_ptr<TMox_Ani> sameSlow;
  std::unique_ptr<TMox_PScoreForm> ownScoreBox;  // the shared score box when this table made it
  TMox_PScoreForm* scoreBox = nullptr;
  uint8_t state = kIdle;
  int32_t dealStartSeat = 1;
  int32_t pileCount = kDeck;
  bool dealDone = true;
  uint32_t stateTick = 0;
  int32_t lastPlayerId = 0;
  bool freshPlay = false;
  int32_t newestPlaySeat = 0;
  TPokerPlay tablePlay;
  int32_t turnedCard = 0;
  std::array<TMox_PokerMan, kSeats> seats{};
  int32_t stakePerCard = 0;

 private:
  void PasteCard(int32_t card, int32_t px, int32_t py, bool large);
  void StartSlide(TMox_Ani& ani, int32_t atX, int32_t atY, uint32_t interval, int32_t endX);
};

// The running card table; null while none exists.
extern TMox_Poker* Mox_Poker;
