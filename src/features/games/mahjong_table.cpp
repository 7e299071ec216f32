#include "features/games/mahjong_table.h"

#include <algorithm>

#include "common/errors.h"
#include "common/format.h"

TZEB_Mj* ZEB_Mj = nullptr;

namespace {

// Where the arrow of the current player stands for view positions 1..4.
constexpr std::array<TZEB_Mj::TPoint, TZEB_Mj::kSeats> kArrowPoints{
    {{567, 295}, {620, 130}, {466, 105}, {410, 96}}};

uint8_t TileOfText(const std::string& text) {
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return static_cast<uint8_t>(value);
}

}  // namespace

std::string TZEB_Mj::TileText(uint8_t tile) {
  return Format("%.2d", static_cast<int32_t>(tile));
}

int32_t TZEB_Mj::ViewPosition(int32_t seat) const {
  const int32_t own = OwnSeat >= 1 && OwnSeat <= kSeats ? OwnSeat : 1;
  return ((seat - own) % kSeats + kSeats) % kSeats + 1;
}

void TZEB_Mj::ArrangeSeats(const std::vector<int32_t>& seats, int32_t ownId) {
  OwnSeat = 1;
  for (size_t i = 0; i < seats.size() && i < static_cast<size_t>(kSeats); ++i) {
    if (seats[i] == ownId) {
      OwnSeat = static_cast<uint8_t>(i + 1);
      return;
    }
  }
}

bool TZEB_Mj::AddToBuffer(uint8_t tile) {
  if (BufferCount >= kBufferTiles) return false;
  Buffer[BufferCount++] = tile;
  return true;
}

void TZEB_Mj::CopyHandToBuffer() {
  for (const std::string& tile : Hand) AddToBuffer(TileOfText(tile));
}

void TZEB_Mj::RebuildHandFromBuffer() {
  std::sort(Buffer.begin(), Buffer.begin() + static_cast<std::ptrdiff_t>(BufferCount));
  Hand.clear();
  for (size_t i = 0; i < BufferCount; ++i) Hand.push_back(TileText(Buffer[i]));
  BufferCount = 0;
}

void TZEB_Mj::ShowBufferAt(int32_t view) {
  std::sort(Buffer.begin(), Buffer.begin() + static_cast<std::ptrdiff_t>(BufferCount));
  if (view >= 1 && view <= kSeats) {
    std::vector<std::string>& list = Concealed[static_cast<size_t>(view - 1)];
    for (size_t i = 0; i < BufferCount; ++i) list.push_back(TileText(Buffer[i]));
  }
  BufferCount = 0;
}

void TZEB_Mj::AddTilesToHand(std::span<const uint8_t> tiles) {
  BufferCount = 0;
  CopyHandToBuffer();
  for (uint8_t tile : tiles) AddToBuffer(tile);
  RebuildHandFromBuffer();
}

void TZEB_Mj::AddTileToHand(uint8_t tile) {
  AddTilesToHand(std::span<const uint8_t>(&tile, 1));
}

bool TZEB_Mj::RemoveFromHand(uint8_t tile) {
  const auto found = std::find(Hand.begin(), Hand.end(), TileText(tile));
  if (found == Hand.end()) return false;
  Hand.erase(found);
  return true;
}

void TZEB_Mj::AddMeld(uint8_t type, uint8_t tile) {
  if (Melds.size() >= kMaxMelds) throw ERangeError();
  Melds.push_back(TMeld{type, tile});
}

void TZEB_Mj::AddDiscard(uint8_t tile) {
  for (TDiscard& entry : Discards) {
    if (!entry.Empty()) continue;
    entry = tile < 11 ? TDiscard{tile, 0}
                      : TDiscard{static_cast<uint8_t>(tile % 10), static_cast<uint8_t>(tile / 10)};
    return;
  }
  throw ERangeError();
}

void TZEB_Mj::TakeBackDiscard(uint8_t tile) {
  for (size_t i = kDiscardEntries; i-- > 0;) {
    if (Discards[i].Empty() || Discards[i].Tile() != tile) continue;
    LastDiscard = i == 0 ? 0 : Discards[i - 1].Tile();
    Discards[i] = TDiscard{};
    return;
  }
}

void TZEB_Mj::PointArrowAt(int32_t view) {
  if (view < 1 || view > kSeats) return;
  ArrowPosition = view;
  Arrow = kArrowPoints[static_cast<size_t>(view - 1)];
}

void TZEB_Mj::ResetHand() {
  Hand.clear();
  BufferCount = 0;
  for (auto& list : Exposed) list.clear();
  for (auto& list : Concealed) list.clear();
  Melds.clear();
  Discards.fill(TDiscard{});
  Results.clear();
  TurnStates.clear();
  DrawnTile = 0;
  LastDiscard = 0;
  ClaimOptions.fill(0);
  ClaimState = 0;
  OwnClaim = false;
  OwnDiscardMark = false;
  WaitingForClaims = false;
  OwnMayAct = false;
  DrewThisTurn = false;
  TurnPhase = 0;
  OwnTurn = 0;
  CurrentSeat = 0;
}

void TZEB_Mj::ClearClaims() {
  CloseClaimOptions();
  ClaimState = 0;
}

void TZEB_Mj::CloseClaimOptions() {
  std::fill(ClaimOptions.begin(), ClaimOptions.begin() + kOpenClaimOptions, uint8_t{0});
}

bool TZEB_Mj::AnyClaimOpen() const {
  return std::any_of(ClaimOptions.begin(), ClaimOptions.begin() + kOpenClaimOptions,
                     [](uint8_t option) { return option != 0; });
}
