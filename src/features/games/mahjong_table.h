// The four-player mahjong table (TZEB_Mj, mini-game 38): the tiles of every seat as far as the server
// tells them, the river of discards, the table's states, the claims the own hand allows, the win test
// with its patterns and tai, the drawing and the pointer input. One global instance exists while the
// player sits at a mahjong table; the server's mahjong messages do nothing without it.
//
// Tile codes: 1-9 characters, 11-19 bamboo, 21-29 dots, 31-34 winds, 35-37 dragons, 41-48 flowers,
// 51-54 a face-down tile of an exposed kong (50 + the display seat owning it). Table seats are 1-4 in
// the scene controller's seat list; display seats 1-4 place them on the screen, 1 the own seat at the
// bottom, then right, top and left. Lists by display seat are indexed display seat - 1.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/rect.h"

class TvoTime;
struct TMahjongPictures;

// One seat as the table shows it (by display seat).
struct MahjongSeatRecord {
  int32_t PlayerId = 0;  // 0 nobody
  std::string Name;
  int32_t Score = 0;     // before this hand
  uint8_t Portrait = 1;  // 1-9
  uint32_t BlinkTick = 0;
  uint8_t BlinkFrame = 0;
  int32_t HandScore = 0;  // change of the last hand
};

// A river slot: the discard's value (code mod 10, or the code itself below 11) and suit; value 0 is an
// empty slot.
struct MahjongRiverSlot {
  int32_t Value = 0;
  int32_t Suit = 0;
  bool Empty() const { return Value == 0; }
  int32_t Code() const { return Value + 10 * Suit; }
};

class TZEB_Mj {
 public:
  static constexpr int32_t kSeats = 4;
  static constexpr size_t kSortPlaces = 30;
  static constexpr size_t kRiverSlots = 70;
  static constexpr size_t kMaxMelds = 8;
  static constexpr size_t kRaisedTiles = 17;
  static constexpr size_t kOffers = 9;
  static constexpr size_t kButtonMarks = 7;
  static constexpr uint8_t kWallTiles = 70;
  // Table states.
  static constexpr uint8_t kPlaying = 0;
  static constexpr uint8_t kPreGame = 1;
  static constexpr uint8_t kHandOver = 2;
  // Offers and presses.
  static constexpr size_t kOfferWin = 1;
  static constexpr size_t kOfferOwnKong = 2;
  static constexpr size_t kOfferPong = 3;
  static constexpr size_t kOfferChow = 4;
  static constexpr size_t kOfferDiscardKong = 8;
  // Meld kinds (also the group kinds of the scoring).
  static constexpr uint8_t kPair = 1;
  static constexpr uint8_t kPong = 2;
  static constexpr uint8_t kChow = 3;
  static constexpr uint8_t kDiscardKong = 4;
  static constexpr uint8_t kConcealedKong = 5;
  // Claim pictures: 0 chow, 1 pong, 2 kong; these two show none.
  static constexpr uint8_t kNoClaimPicture = 5;
  static constexpr uint8_t kClaimPictureUnset = 255;
  // A dealer who does not sit at the table: no turn arrow is drawn.
  static constexpr uint8_t kNoTurnSeat = 5;
  static constexpr int32_t kPatternCodes = 39;
  static constexpr int32_t kHandTiles = 14;
  // The ticker colour of the table's notices.
  static constexpr int32_t kMjNoticeColour = 2;

  // Makes the table for the scene controller's table fields: the pictures (when `withPictures`), the
  // lists, and a reset table in the pre-game state.
  explicit TZEB_Mj(bool withPictures = true);
  ~TZEB_Mj();
  TZEB_Mj(const TZEB_Mj&) = delete;
  TZEB_Mj& operator=(const TZEB_Mj&) = delete;

  // --- the model (mahjong_table.cpp)
  static std::string TileText(int32_t code);
  static int32_t TileCode(const std::string& text);
  static bool IsFlower(int32_t code) { return code >= 41 && code <= 49; }
  // Own id, and the player id of table seat 1-4 (0 beyond the seat list).
  static int32_t OwnPersonId();
  static int32_t SeatPlayerId(int32_t seat);

  // Display seat of table seat s: ((s - OwnSeat + 4) mod 4) + 1 taken as a positive modulo.
  int32_t DisplaySeat(int32_t seat) const;
  void ResetTable();
  void ResetHand();
  void RefreshSeats();
  static uint8_t PortraitOfFigure(uint8_t figure);
  // The sort buffer: a tile goes into the first free place (none free: dropped).
  void ClearSortBuffer();
  void PutInBuffer(int32_t code);
  void HandToBuffer();
  void SortTiles();
  void BufferToHand();
  void BufferToSeatHand(int32_t display);
  // Merges the tiles into the own hand through the buffer.
  void MergeIntoHand(std::span<const uint8_t> tiles);
  // Deletes the first entry of the code from the list; false when there is none.
  static bool RemoveTile(std::vector<std::string>& list, int32_t code);
  // A meld of the own seat; a ninth raises ERangeError.
  void AddMeld(uint8_t kind, uint8_t tile);
  // The discard goes into the first empty river slot (none: not recorded).
  void AddToRiver(int32_t code);
  // The newest river slot holding the claimed tile is emptied; LastDiscard becomes the slot before it.
  void ClaimFromRiver(int32_t code);
  // Code of the last non-empty river slot, 0 when the river is empty.
  int32_t NewestRiverCode() const;
  // Index of the first empty river slot (kRiverSlots when all are used).
  size_t FirstEmptyRiverSlot() const;
  void ClearClaimOffers();
  void ClearAllOffers();
  void ClearPick();
  void RequestNextHand();
  bool OwnTurn() const;
  bool OwnIsDealer() const { return DealerId == OwnPersonId(); }
  bool OwnIsHost() const;
  // 152/<sub> with the bytes behind the table number, through the mahjong builder.
  void Send(uint8_t subCode, const std::string& bytes = {}) const;
  void SendChoice(uint8_t choice) const;

  // --- claims and the win test (mahjong_claims.cpp)
  void RecountTiles();
  void UpdateClaimOffers(int32_t occasion);
  void CheckWin();
  bool IsChowWithDiscard(size_t slot) const;
  struct KongRange {
    int32_t first = 0;
    int32_t last = 0;
  };
  std::vector<KongRange> FindKongCandidates() const;
  // The press of state 0 (playing): claim buttons, the chow pick, kongs, discards and the leave button.
  void PlayingMouseDown();

  // --- scoring (mahjong_scoring.cpp)
  bool ScoreHand(std::span<const uint8_t> tiles, int32_t count, const std::array<uint8_t, kMaxMelds>& kinds,
                 const std::array<uint8_t, kMaxMelds>& meldTiles, int32_t& tai, uint8_t flags);
  bool DecomposeTiles(std::span<const uint8_t> tiles, int32_t count, int32_t group);
  void AddPattern(int32_t code, int32_t points, int32_t& tai);
  // The 13-byte name of a pattern code; a code outside 0..38 raises ERangeError.
  static const std::string& PatternName(int32_t code);

  // --- drawing and input (mahjong_draw.cpp)
  // The cell of a tile value (0 taken as 1) on a display seat's tile sheet.
  static TRect TileCellRect(int32_t display, int32_t value);
  // The red digits of the turn's last seconds (3 and below), drawn under the yellow label: the number as
  // it stands, nine blanks before it and two after.
  static std::string LastSecondsDigits(uint8_t seconds);
  // The claim picture (0 chow, 1 pong, 2 kong) shown at the claimer's display seat.
  void PlaceClaimPicture(uint8_t kind, int32_t display);
  void Draw();
  void MouseDown(int32_t button, int32_t x, int32_t y);
  void MouseMove(int32_t x, int32_t y);
  void MouseUp();
  void DeclareFlowers();
  void StepTurnCountdown();
  void StepPreGame();

  // The group list of the last ScoreHand: (kind, tile) pairs.
  struct Group {
    uint8_t kind = 0;
    uint8_t tile = 0;
  };
  std::array<Group, 7> Groups{};

  int32_t PointerX = 0;
  int32_t PointerY = 0;
  int32_t ExposedCount = 0;
  int32_t ConcealedKongTiles = 0;
  int32_t HandCount = 0;
  int32_t DrawnTileX = 0;
  int32_t Countdown = 0;
  uint8_t ScorePage = 0;
  uint8_t PageUpPressed = 0;
  uint8_t PageDownPressed = 0;
  uint8_t OwnTai = 0;
  std::unique_ptr<TvoTime> PreGameTimer;
  std::array<uint8_t, kOffers> ClaimPressed{};
  uint8_t AddKongMark = 0;
  uint8_t StartSent = 0;
  std::array<uint8_t, kButtonMarks> ButtonDisabled{};
  uint8_t WinPossible = 0;
  uint8_t OwnSeat = 1;
  uint8_t DealerSeat = 0;
  uint8_t LastDiscarderSeat = 0;
  uint8_t ClaimPicture = kClaimPictureUnset;
  int32_t ClaimPictureX = 0;
  int32_t ClaimPictureY = 0;
  uint8_t TableState = kPreGame;
  int32_t DealerId = 0;
  int32_t LastDiscard = 0;
  int32_t ClaimableDiscard = 0;
  uint8_t RoundWind = 0;
  uint8_t TurnSeat = 0;
  std::array<uint8_t, 3> Dice{};
  uint8_t ArrowFrame = 0;
  uint8_t DrawnTile = 0;
  uint8_t TableNumber = 0;
  uint8_t SecondsPerTurn = 0;
  uint8_t WallLeft = kWallTiles;
  uint8_t SecondsLeft = 0;
  uint8_t NextHandRequested = 0;
  uint8_t DiceRolling = 1;
  std::unique_ptr<TvoTime> TurnTimer;
  int32_t DrawCount = 0;
  int32_t PongCount = 0;
  std::vector<std::string> Patterns;
  std::vector<std::string> ChowPick;
  std::array<uint8_t, kMaxMelds> MeldKinds{};
  std::array<uint8_t, kMaxMelds> MeldTiles{};
  uint8_t DiscardClaimable = 0;
  uint8_t MeldCount = 0;
  uint8_t AddKongTile = 0;
  std::array<int32_t, kSeats> SeatScores{};
  std::array<int32_t, kSeats> SeatHandScores{};
  std::array<uint8_t, kOffers> ClaimOffers{};
  std::array<MahjongRiverSlot, kRiverSlots> River{};
  std::array<uint8_t, kRaisedTiles> RaisedTiles{};
  std::array<std::vector<std::string>, kSeats> ConcealedKongs;
  std::array<std::vector<std::string>, kSeats> Exposed;
  std::array<std::vector<std::string>, kSeats> Hands;
  std::array<MahjongSeatRecord, kSeats> Seats{};
  std::array<int32_t, kSortPlaces> SortBuffer{};
  // The 32-bit value of the deal after the round wind: kept, not used.
  int32_t DealValue = 0;

 private:
  void PlacePick(int32_t index);
  void DrawPreGame();
  void DrawHands();
  void DrawRiver();
  void DrawRevealedHands();
  void DrawScoreSheet();
  void DrawButtons();
  void DrawPlayers(bool afterHand);
  void DrawTile(int32_t display, int32_t code, int32_t x, int32_t y);
  void DrawText(int32_t x, int32_t y, const std::string& text, int32_t wrap, uint16_t colour, uint8_t style,
                bool large = false);
  bool PointerIn(int32_t left, int32_t top, int32_t right, int32_t bottom) const;

  std::unique_ptr<TMahjongPictures> pictures_;
};

// The mahjong table while the player sits at one; null otherwise.
extern TZEB_Mj* ZEB_Mj;
