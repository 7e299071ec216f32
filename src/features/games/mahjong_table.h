// The mahjong table (TZEB_Mj): the state that the server's mahjong messages write and that the table's
// drawing and input read. One global instance exists while the player sits at a mahjong table; the
// messages do nothing without it. Seats are numbered 1..4 as in the scene controller's seat list; view
// positions 1..4 place them on the screen, 1 being the own seat at the bottom.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TZEB_Mj {
 public:
  static constexpr size_t kBufferTiles = 30;
  static constexpr size_t kDiscardEntries = 70;
  static constexpr size_t kMaxMelds = 8;
  static constexpr size_t kClaimOptionBytes = 17;
  // Of the claim-option bytes, the first five are the claims that the player can choose.
  static constexpr size_t kOpenClaimOptions = 5;
  static constexpr int32_t kSeats = 4;
  static constexpr uint8_t kFirstFlower = 41;
  static constexpr uint8_t kLastFlower = 49;
  static constexpr uint8_t kPhaseHandOver = 5;
  static constexpr uint8_t kPhaseDiscarded = 255;
  static constexpr uint8_t kFinished = 2;
  // A seat that is not in the seat list (the dealer's, when the dealer does not sit at the table).
  static constexpr uint8_t kNoSeat = 5;

  struct TMeld {
    uint8_t type = 0;  // 2 pong, 3 chow, 4 exposed kong, 5 concealed kong
    uint8_t tile = 0;
  };
  // A discard as the table keeps it: tiles below 11 as (tile, 0), the others as (tile mod 10, tile div 10).
  struct TDiscard {
    uint8_t first = 0;
    uint8_t second = 0;
    uint8_t Tile() const { return static_cast<uint8_t>(first + 10 * second); }
    bool Empty() const { return first == 0 && second == 0; }
  };
  struct TPoint {
    int32_t x = 0;
    int32_t y = 0;
  };

  static bool IsFlower(uint8_t tile) { return tile >= kFirstFlower && tile <= kLastFlower; }
  static std::string TileText(uint8_t tile);

  // The screen position of seat 1..4 seen from the own seat (1 own, then round the table).
  int32_t ViewPosition(int32_t seat) const;
  // Lays the seats out around the own seat: the own seat is the place of `ownId` in the seat list
  // (seat 1 when the list does not hold it).
  void ArrangeSeats(const std::vector<int32_t>& seats, int32_t ownId);

  // The tile buffer: a tile that does not fit into its 30 entries is dropped (false).
  bool AddToBuffer(uint8_t tile);
  // The hand's tiles join the buffer (as many as fit: a hand is never longer than the buffer).
  void CopyHandToBuffer();
  // The buffer sorted becomes the hand; the buffer is emptied.
  void RebuildHandFromBuffer();
  // The buffer sorted is shown in the concealed list of view position 1..4; the buffer is emptied.
  void ShowBufferAt(int32_t view);
  // The tiles join the hand, which stays sorted (through the buffer: what does not fit is dropped).
  void AddTilesToHand(std::span<const uint8_t> tiles);
  void AddTileToHand(uint8_t tile);
  // Removes one tile of that number from the hand; false when the hand holds none.
  bool RemoveFromHand(uint8_t tile);

  // A meld of the own seat; a ninth raises ERangeError.
  void AddMeld(uint8_t type, uint8_t tile);
  // The tile takes the first free discard entry; with all 70 taken ERangeError is raised.
  void AddDiscard(uint8_t tile);
  // The discard entry of the claimed tile, searched from the last, is cleared; the last discard becomes
  // the tile of the entry before it (0 for the first entry). Nothing when no entry holds the tile.
  void TakeBackDiscard(uint8_t tile);

  void Refresh() { ++Refreshes; }
  void SetTurnPhase(uint8_t phase) { OwnTurn = phase; }
  void PointArrowAt(int32_t view);
  void ResetHand();
  void ClearClaims();
  void ClearClaimOptions() { ClaimOptions.fill(0); }
  void CloseClaimOptions();
  bool AnyClaimOpen() const;

  // Seats.
  uint8_t OwnSeat = 1;
  uint8_t CurrentSeat = 0;
  uint8_t DiscarderView = 0;
  uint8_t PreviousDiscarderView = 0;
  // Tiles: the own hand ("%.2d" texts, sorted), the buffer, the lists of each view position (index 0 =
  // position 1), melds, discards, the tile drawn this turn and the last discard.
  std::vector<std::string> Hand;
  std::array<uint8_t, kBufferTiles> Buffer{};
  size_t BufferCount = 0;
  std::array<std::vector<std::string>, kSeats> Exposed;
  std::array<std::vector<std::string>, kSeats> Concealed;
  std::vector<TMeld> Melds;
  std::array<TDiscard, kDiscardEntries> Discards{};
  std::vector<std::string> Results;
  uint8_t DrawnTile = 0;
  uint8_t LastDiscard = 0;
  // The hand.
  int32_t DealerId = 0;
  uint8_t DealerSeat = 0;
  uint8_t HandByte = 0;
  int32_t HandValue = 0;
  std::array<int32_t, kSeats> Scores{};
  std::array<uint8_t, 3> Settings{};
  uint8_t TurnValue = 0;
  // Claims: the 17 option bytes and the claim state.
  std::array<uint8_t, kClaimOptionBytes> ClaimOptions{};
  uint8_t ClaimState = 0;
  bool ClaimOffered = false;
  bool OwnClaim = false;
  bool OwnDiscardMark = false;
  bool WaitingForClaims = false;
  bool OwnMayAct = false;
  bool DrewThisTurn = false;
  std::vector<std::string> TurnStates;
  // Turn and hand state.
  uint8_t TurnPhase = 0;
  uint8_t OwnTurn = 0;
  uint8_t FinishedFlag = 0;
  bool WaitingToStart = false;
  uint32_t TurnTimerStart = 0;
  int32_t ArrowPosition = 0;
  TPoint Arrow{};
  int32_t PongCount = 0;
  int32_t DrawnCount = 0;
  int32_t Refreshes = 0;
  // Ready sent: the table waits for the others.
  bool ReadySent = false;
};

// The mahjong table while the player sits at one; null otherwise.
extern TZEB_Mj* ZEB_Mj;
