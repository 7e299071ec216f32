// The mahjong table's model: seats and their display places, the sort buffer through which tiles enter
// a hand, the river of discards, melds, offers, the resets and what the table sends.
#include "features/games/mahjong_table.h"

#include <algorithm>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"

// Keeps the client's picture of one mahjong table and sends the player's choices. Hands are lists
// of two-digit tile texts; to sort one, its codes pass through SortBuffer, where 0 marks a free
// place, and are written back as text. Table seats become screen places through OwnSeat, which
// RefreshSeats looks up in the scene controller's seat list. ResetTable clears the table-wide
// values and calls ResetHand, which clears what belongs to a single hand.
TZEB_Mj* ZEB_Mj = nullptr;

namespace {

// The own hand: at most this many of its tiles go back into the sort buffer when a tile is merged.
constexpr size_t kHandTilesMerged = 15;
constexpr uint8_t kChoiceSub = 51;

}  // namespace

// At least two digits, so 5 becomes "05". RemoveTile compares these texts, so entries in the tile
// lists must have the same padding.
std::string TZEB_Mj::TileText(int32_t code) {
  return Format("%.2d", code);
}

// Reads leading digits only; empty text gives 0. Stopping once the value passes 255 keeps long
// input from overflowing, but the result itself can still be above 255: "999" gives 999.
int32_t TZEB_Mj::TileCode(const std::string& text) {
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > 255) break;
  }
  return value;
}

int32_t TZEB_Mj::OwnPersonId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

int32_t TZEB_Mj::SeatPlayerId(int32_t seat) {
  if (qo_SceneCtrl == nullptr || seat < 1) return 0;
  const std::vector<int32_t>& seats = qo_SceneCtrl->TableSeats;
  return static_cast<size_t>(seat) <= seats.size() ? seats[static_cast<size_t>(seat - 1)] : 0;
}

// With the own seat at 3, seat 3 gives 0 + 1 = 1, seat 2 gives 3 + 1 = 4 and seat 1 gives 2 + 1 =
// 3.
int32_t TZEB_Mj::DisplaySeat(int32_t seat) const {
  return FloorMod<int32_t>(seat - OwnSeat + kSeats, kSeats) + 1;
}

// Scores, dealer and round wind are left alone, so they carry over from one hand to the next.
void TZEB_Mj::ResetHand() {
  ButtonDisabled.fill(0);
  ClaimOffers.fill(0);
  ClaimPressed.fill(0);
  for (size_t d = 0; d < kSeats; ++d) {
    Seats[d].BlinkTick = FrameTick;
    Seats[d].BlinkFrame = 0;
    Hands[d].clear();
    Exposed[d].clear();
    ConcealedKongs[d].clear();
  }
  ChowPick.clear();
  RaisedTiles.fill(0);
  Patterns.clear();
  Countdown = 0;
  ExposedCount = 0;
  ConcealedKongTiles = 0;
  HandCount = 0;
  ClearSortBuffer();
  RefreshSeats();
  TableNumber = qo_SceneCtrl != nullptr ? qo_SceneCtrl->TableNumber : 0;
  SecondsPerTurn = qo_SceneCtrl != nullptr ? qo_SceneCtrl->TableSetting1 : 0;
  SecondsLeft = SecondsPerTurn;
  WallLeft = kWallTiles;
  DiceRolling = 1;
  River.fill(MahjongRiverSlot{});
  MeldCount = 0;
  MeldKinds.fill(0);
  MeldTiles.fill(0);
  ClaimableDiscard = 0;
  OwnTai = 0;
  DrawCount = 0;
  PongCount = 0;
  DiscardClaimable = 0;
  DrawnTile = 0;
  StartSent = 0;
}

void TZEB_Mj::ResetTable() {
  DealerId = 0;
  RoundWind = 0;
  DealValue = 0;
  ResetHand();
  PreGameTimer = std::make_unique<TvoTime>();
  TableState = kPreGame;
  NextHandRequested = 0;
}

// The own seat is settled first because DisplaySeat in the second loop depends on it. The test for
// 0 keeps an unknown own id from matching an empty seat; without a match OwnSeat stays as it was.
void TZEB_Mj::RefreshSeats() {
  const int32_t own = OwnPersonId();
  for (int32_t s = 1; s <= kSeats; ++s) {
    if (SeatPlayerId(s) == own && own != 0) {
      OwnSeat = static_cast<uint8_t>(s);
      break;
    }
  }
  if (qo_PlayerManager == nullptr) return;
  for (int32_t s = 1; s <= kSeats; ++s) {
    const int32_t id = SeatPlayerId(s);
    const Tqo_Player* player = qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfId(id));
    if (id == 0 || player == nullptr) continue;
    MahjongSeatRecord& record = Seats[static_cast<size_t>(DisplaySeat(s) - 1)];
    record.PlayerId = id;
    record.Name = player->GetName();
    record.Score = SeatScores[static_cast<size_t>(s - 1)];
    record.Portrait = PortraitOfFigure(player->Profession);
    record.HandScore = SeatHandScores[static_cast<size_t>(s - 1)];
  }
}

uint8_t TZEB_Mj::PortraitOfFigure(uint8_t figure) {
  switch (figure) {
    case 2:
    case 3:
    case 12:
      return 3;
    case 4:
      return 4;
    case 128:
    case 138:
      return 5;
    case 129:
    case 139:
      return 6;
    case 130:
      return 7;
    case 131:
      return 8;
    case 132:
      return 9;
    default:
      return 1;
  }
}

void TZEB_Mj::ClearSortBuffer() {
  SortBuffer.fill(0);
}

void TZEB_Mj::PutInBuffer(int32_t code) {
  if (code == 0) return;
  for (int32_t& place : SortBuffer) {
    if (place != 0) continue;
    place = code;
    return;
  }
}

// Only copies; the hand list stays filled until BufferToSeatHand replaces it.
void TZEB_Mj::HandToBuffer() {
  const std::vector<std::string>& hand = Hands[0];
  for (size_t i = 0; i < hand.size() && i < kHandTilesMerged; ++i) PutInBuffer(TileCode(hand[i]));
}

// The free places, being 0, move to the front, which is why BufferToSeatHand skips zeros instead
// of stopping at the first.
void TZEB_Mj::SortTiles() {
  std::sort(SortBuffer.begin(), SortBuffer.end());
}

void TZEB_Mj::BufferToSeatHand(int32_t display) {
  SortTiles();
  std::vector<std::string>& hand = Hands[static_cast<size_t>(display - 1)];
  hand.clear();
  for (int32_t place : SortBuffer) {
    if (place != 0) hand.push_back(TileText(place));
  }
  ClearSortBuffer();
}

void TZEB_Mj::BufferToHand() {
  BufferToSeatHand(1);
}

// The buffer is cleared first so that no leftover tile gets into the hand. Hand 03 21 and new tile
// 12 fill it as 12, 3, 21 and come back as 03 12 21.
void TZEB_Mj::MergeIntoHand(std::span<const uint8_t> tiles) {
  ClearSortBuffer();
  for (uint8_t tile : tiles) PutInBuffer(tile);
  HandToBuffer();
  BufferToHand();
}

bool TZEB_Mj::RemoveTile(std::vector<std::string>& list, int32_t code) {
  const auto found = std::find(list.begin(), list.end(), TileText(code));
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

void TZEB_Mj::AddMeld(uint8_t kind, uint8_t tile) {
  if (MeldCount >= kMaxMelds) throw ERangeError();
  MeldKinds[MeldCount] = kind;
  MeldTiles[MeldCount] = tile;
  ++MeldCount;
}

void TZEB_Mj::AddToRiver(int32_t code) {
  const size_t slot = FirstEmptyRiverSlot();
  if (slot >= kRiverSlots) return;
  // Code 23 is stored as value 3, suit 2, and Code() rebuilds 3 + 10 * 2 = 23. Codes below 11 are
  // kept whole with suit 0.
  River[slot] = code < 11 ? MahjongRiverSlot{code, 0} : MahjongRiverSlot{code % 10, code / 10};
}

// Searches from the newest slot back, since the same tile may have been discarded earlier. If the
// claimed tile lay in slot 0, LastDiscard becomes 0.
void TZEB_Mj::ClaimFromRiver(int32_t code) {
  for (size_t i = kRiverSlots; i-- > 0;) {
    if (River[i].Empty() || River[i].Code() != code) continue;
    River[i] = MahjongRiverSlot{};
    LastDiscard = i == 0 ? 0 : River[i - 1].Code();
    return;
  }
}

int32_t TZEB_Mj::NewestRiverCode() const {
  for (size_t i = kRiverSlots; i-- > 0;) {
    if (!River[i].Empty()) return River[i].Code();
  }
  return 0;
}

size_t TZEB_Mj::FirstEmptyRiverSlot() const {
  for (size_t i = 0; i < kRiverSlots; ++i) {
    if (River[i].Empty()) return i;
  }
  return kRiverSlots;
}

// The win offer at kOfferWin is not in this list and stays; ClearAllOffers drops it too.
void TZEB_Mj::ClearClaimOffers() {
  for (size_t i : {kOfferOwnKong, kOfferPong, kOfferChow, size_t{5}, kOfferDiscardKong}) {
    ClaimOffers[i] = 0;
    ClaimPressed[i] = 0;
  }
  AddKongMark = 0;
}

void TZEB_Mj::ClearAllOffers() {
  ClaimOffers.fill(0);
  ClaimPressed.fill(0);
  AddKongMark = 0;
}

void TZEB_Mj::ClearPick() {
  ChowPick.clear();
  RaisedTiles.fill(0);
}

void TZEB_Mj::RequestNextHand() {
  NextHandRequested = 1;
  SendChoice(1);
}

// The range test also rejects kNoTurnSeat, which is 5.
bool TZEB_Mj::OwnTurn() const {
  return TurnSeat >= 1 && TurnSeat <= kSeats && SeatPlayerId(TurnSeat) == OwnPersonId();
}

bool TZEB_Mj::OwnIsHost() const {
  return SeatPlayerId(1) == OwnPersonId();
}

void TZEB_Mj::Send(uint8_t subCode, const std::string& bytes) const {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendMahjongCmd(subCode, TableNumber, OwnSeat, bytes);
}

// The choice travels as one raw byte, not as a digit character.
void TZEB_Mj::SendChoice(uint8_t choice) const {
  Send(kChoiceSub, std::string(1, static_cast<char>(choice)));
}
