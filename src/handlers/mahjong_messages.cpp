// Message 184, the mahjong table: the table's settings, a new hand, tiles dealt to a seat, the hand's
// end, the claims (kongs, pong, chow), draws and discards, the turn, the ready and leave answers and the
// scores. Every message does nothing while no mahjong table exists. Seat bytes outside 1..4 end the
// message; results other than 1 leave the table as it is.
#include <algorithm>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "features/games/mahjong_table.h"
#include "handlers/body_reader.h"
#include "handlers/leisure_rows.h"
#include "link/msg_sender.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "services/ticker.h"

namespace leisure {
namespace {

constexpr int32_t kScoreShift = 60000;
constexpr uint8_t kDeclareFlower = 43;
constexpr uint8_t kPass = 52;
constexpr uint8_t kReady = 51;
constexpr uint8_t kSeatMarkerBase = 50;
constexpr int32_t kNoticeColour = 2;
constexpr uint8_t kMeldPong = 2;
constexpr uint8_t kMeldChow = 3;
constexpr uint8_t kMeldExposedKong = 4;
constexpr uint8_t kMeldConcealedKong = 5;

int32_t MahjongOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

const std::vector<int32_t>& SeatList() {
  static const std::vector<int32_t> kNone;
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->TableSeats : kNone;
}

uint8_t TableNumber() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->TableNumber : 0;
}

void SendMahjong(uint8_t subCode, uint8_t seat = 0, uint8_t tile = 0) {
  if (qo_MsgSender == nullptr) return;
  qo_MsgSender->SendMahjongCmd(subCode, TableNumber(), seat,
                               tile != 0 ? std::string(1, static_cast<char>(tile)) : std::string());
}

uint8_t ReadSeat(TBodyReader& reader) {
  const uint8_t seat = reader.Named("seat").Byte();
  if (seat < 1 || seat > TZEB_Mj::kSeats) throw ERangeError();
  return seat;
}

// A score as sent (score + 60,000); one that cannot be shifted back ends the message.
int32_t ReadScore(TBodyReader& reader) {
  return RangeChecked<int32_t>(int64_t{reader.Named("score").Long()} - kScoreShift);
}

bool HandFinished(const TZEB_Mj& table) {
  return table.FinishedFlag == TZEB_Mj::kFinished;
}

std::vector<std::string>& ExposedAt(TZEB_Mj& table, uint8_t seat) {
  return table.Exposed[static_cast<size_t>(table.ViewPosition(seat) - 1)];
}

std::vector<uint8_t> ReadTiles(TBodyReader& reader, size_t count) {
  const std::string bytes = reader.Named("tiles").Bytes(count);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void RemoveTimes(TZEB_Mj& table, uint8_t tile, int32_t times) {
  for (int32_t i = 0; i < times; ++i) table.RemoveFromHand(tile);
}

void TableSettings(TBodyReader& reader) {
  TZEB_Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  for (uint8_t& setting : table->Settings) setting = reader.Named("setting").Byte();
  table->ClaimOffered = false;
}

void NewHand(TBodyReader& reader) {
  TZEB_Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  const int32_t dealer = reader.NonNegativeLong();
  const uint8_t handByte = reader.Named("hand byte").Byte();
  const int32_t handValue = reader.NonNegativeLong();
  std::array<int32_t, TZEB_Mj::kSeats> scores{};
  for (int32_t& score : scores) score = ReadScore(reader);
  const std::string tiles = reader.Rest();
  if (table->WaitingToStart) {
    table->WaitingToStart = false;
    table->ResetHand();
    table->FinishedFlag = 0;
    table->TurnTimerStart = GetTickCount();
  }
  const std::vector<int32_t>& seats = SeatList();
  table->DealerId = dealer;
  table->DealerSeat = TZEB_Mj::kNoSeat;
  for (size_t i = 0; i < seats.size() && i < static_cast<size_t>(TZEB_Mj::kSeats); ++i) {
    if (seats[i] == dealer) {
      table->DealerSeat = static_cast<uint8_t>(i + 1);
      break;
    }
  }
  table->HandByte = handByte;
  table->HandValue = handValue;
  table->Scores = scores;
  table->ArrangeSeats(seats, MahjongOwnId());
  table->AddTilesToHand(std::span(reinterpret_cast<const uint8_t*>(tiles.data()), tiles.size()));
  table->DrawnTile = 0;
  table->LastDiscard = 0;
  table->PongCount = 0;
  table->DrawnCount = 0;
  if (dealer == MahjongOwnId()) table->SetTurnPhase(1);
  table->Refresh();
}

void SeatTiles(TBodyReader& reader) {
  TZEB_Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  const uint8_t seat = ReadSeat(reader);
  const uint8_t count = reader.Named("tile count").Byte();
  const std::vector<uint8_t> handTiles = ReadTiles(reader, count);
  const std::vector<uint8_t> shown = ReadTiles(reader, count);
  if (seat == table->OwnSeat) table->AddTilesToHand(handTiles);
  std::vector<std::string>& exposed = ExposedAt(*table, seat);
  for (uint8_t tile : shown) exposed.push_back(TZEB_Mj::TileText(tile));
  table->TurnPhase = 0;
  table->LastDiscard = 0;
  table->SetTurnPhase(3);
  table->Refresh();
}

// The person sitting at the winner's seat, null when that person is not in the scene.
const Tqo_Man* WinnerInScene(uint8_t winner) {
  const std::vector<int32_t>& seats = SeatList();
  if (qo_ManManager == nullptr || winner > seats.size()) return nullptr;
  const int32_t slot = qo_ManManager->IndexOfId(seats[winner - 1]);
  return slot >= 0 ? qo_ManManager->GetMan(slot) : nullptr;
}

void HandOver(TBodyReader& reader) {
  TZEB_Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  const uint8_t winner = reader.Named("winner seat").Byte();
  if (winner > TZEB_Mj::kSeats) throw ERangeError();
  const uint8_t tai = reader.Named("tai count").Byte();
  table->Results.clear();
  table->ClearClaims();
  table->TurnPhase = TZEB_Mj::kPhaseHandOver;
  table->PointArrowAt(1);
  if (winner == 0) {
    table->Results.push_back("37");
    PostTicker(GB("流  局"), kNoticeColour);
    table->FinishedFlag = TZEB_Mj::kFinished;
    return;
  }
  for (uint8_t tile : ReadTiles(reader, reader.Named("winning tile count").Byte())) {
    table->Results.push_back(TZEB_Mj::TileText(tile));
  }
  for (uint8_t seat = 1; seat <= TZEB_Mj::kSeats; ++seat) {
    table->BufferCount = 0;
    for (uint8_t tile : ReadTiles(reader, reader.Named("melded tile count").Byte())) {
      for (int32_t i = 0; i < 3; ++i) table->AddToBuffer(tile);
    }
    for (uint8_t tile : ReadTiles(reader, reader.Named("single tile count").Byte())) table->AddToBuffer(tile);
    table->ShowBufferAt(table->ViewPosition(seat));
  }
  if (const Tqo_Man* person = WinnerInScene(winner)) {
    PostTicker(person->GetName() + GB("胡牌,合计台数") + Format("%u", static_cast<uint32_t>(tai)) + GB("台"),
               kNoticeColour);
  }
  table->FinishedFlag = TZEB_Mj::kFinished;
}

// The seat marker of an exposed kong: 50 + the view position, as two digits.
std::string SeatMarker(const TZEB_Mj& table, uint8_t seat) {
  return TZEB_Mj::TileText(static_cast<uint8_t>(kSeatMarkerBase + table.ViewPosition(seat)));
}

// The head of a claim (55, 56, 57): nothing unless the result is 1 and a table exists; then the seat
// and the tile are read, and the turn phase is set with the arrow at the seat.
TZEB_Mj* ReadClaim(TBodyReader& reader, uint8_t phase, uint8_t& seat, uint8_t& tile) {
  TZEB_Mj* table = ZEB_Mj;
  if (table == nullptr || reader.Named("result").Byte() != 1) return nullptr;
  seat = ReadSeat(reader);
  tile = reader.Named("tile").Byte();
  table->TurnPhase = phase;
  table->PointArrowAt(table->ViewPosition(seat));
  return table;
}

// A claim of the last discard ends: the discard is taken back, the own claim options closed.
void EndDiscardClaim(TZEB_Mj& table, uint8_t tile) {
  table.TakeBackDiscard(tile);
  table.CloseClaimOptions();
  table.TurnStates.clear();
}

void ExposedKong(TBodyReader& reader) {
  uint8_t seat = 0;
  uint8_t tile = 0;
  TZEB_Mj* table = ReadClaim(reader, 2, seat, tile);
  if (table == nullptr) return;
  if (seat == table->OwnSeat) {
    const uint8_t replacement = reader.Named("replacement tile").Byte();
    table->ClearClaims();
    if (table->Melds.size() < TZEB_Mj::kMaxMelds) table->AddMeld(kMeldExposedKong, tile);
    RemoveTimes(*table, tile, 3);
    table->AddTileToHand(replacement);
  }
  std::vector<std::string>& exposed = ExposedAt(*table, seat);
  exposed.insert(exposed.end(), {TZEB_Mj::TileText(tile), SeatMarker(*table, seat), TZEB_Mj::TileText(tile)});
  EndDiscardClaim(*table, tile);
}

void ConcealedKong(TBodyReader& reader) {
  uint8_t seat = 0;
  uint8_t tile = 0;
  TZEB_Mj* table = ReadClaim(reader, 2, seat, tile);
  if (table == nullptr) return;
  if (seat == table->OwnSeat) {
    const uint8_t replacement = reader.Named("replacement tile").Byte();
    table->ClearClaims();
    table->AddMeld(kMeldConcealedKong, tile);
    RemoveTimes(*table, tile, 4);
    table->AddTileToHand(replacement);
  }
  table->Concealed[static_cast<size_t>(table->ViewPosition(seat) - 1)].push_back(TZEB_Mj::TileText(tile));
  table->ClearClaimOptions();
  table->TurnStates.clear();
  table->ClearClaims();
}

void Pong(TBodyReader& reader) {
  uint8_t seat = 0;
  uint8_t tile = 0;
  TZEB_Mj* table = ReadClaim(reader, 1, seat, tile);
  if (table == nullptr) return;
  ++table->PongCount;
  std::vector<std::string>& exposed = ExposedAt(*table, seat);
  exposed.insert(exposed.end(), 3, TZEB_Mj::TileText(tile));
  if (seat == table->OwnSeat) {
    RemoveTimes(*table, tile, 2);
    table->AddMeld(kMeldPong, tile);
    table->ClearClaims();
  }
  EndDiscardClaim(*table, tile);
}

void Draw(TBodyReader& reader) {
  TZEB_Mj* table = ZEB_Mj;
  if (table == nullptr || reader.Named("result").Byte() != 1) return;
  const uint8_t seat = ReadSeat(reader);
  if (HandFinished(*table)) return;
  ++table->DrawnCount;
  table->ClearClaims();
  if (seat != table->OwnSeat) {
    table->DrawnTile = 0;
    table->OwnMayAct = false;
  } else {
    const uint8_t tile = reader.Named("tile").Byte();
    table->DrewThisTurn = true;
    if (TZEB_Mj::IsFlower(tile)) {
      SendMahjong(kDeclareFlower, seat, tile);
    } else {
      table->DrawnTile = tile;
    }
    table->TurnPhase = 0;
    table->LastDiscard = 0;
    table->SetTurnPhase(3);
    table->Refresh();
    PostTicker(GB("已摸牌"), kNoticeColour);
  }
  table->TurnStates.clear();
  table->ClearClaimOptions();
}

void Discard(TBodyReader& reader) {
  TZEB_Mj* table = ZEB_Mj;
  if (table == nullptr || reader.Named("result").Byte() != 1) return;
  const uint8_t seat = ReadSeat(reader);
  const uint8_t tile = reader.Named("tile").Byte();
  if (HandFinished(*table)) return;
  const bool own = seat == table->OwnSeat;
  table->PreviousDiscarderView = table->DiscarderView;
  table->TurnPhase = TZEB_Mj::kPhaseDiscarded;
  table->DiscarderView = static_cast<uint8_t>(table->ViewPosition(seat));
  if (own) {
    // The tile just drawn leaves the hand as it was; any other leaves the hand, the drawn tile joining it.
    if (tile != table->DrawnTile) {
      if (table->DrawnTile != 0) table->AddTileToHand(table->DrawnTile);
      table->RemoveFromHand(tile);
    }
    table->DrawnTile = 0;
    table->TurnStates.clear();
  }
  table->AddDiscard(tile);
  if (own) {
    table->ClearClaims();
  } else {
    table->OwnClaim = false;
  }
  table->LastDiscard = tile;
  if (own) return;
  table->OwnDiscardMark = false;
  table->WaitingForClaims = true;
  table->SetTurnPhase(2);
  if (!table->AnyClaimOpen()) SendMahjong(kPass);
}

void Chow(TBodyReader& reader) {
  TZEB_Mj* table = ZEB_Mj;
  if (table == nullptr || reader.Named("result").Byte() != 1) return;
  const uint8_t seat = ReadSeat(reader);
  const std::vector<uint8_t> tiles = ReadTiles(reader, 3);
  const uint8_t a = tiles[0];
  const uint8_t b = tiles[1];
  const uint8_t c = tiles[2];
  table->TurnPhase = 0;
  table->PointArrowAt(table->ViewPosition(seat));
  if (seat == table->OwnSeat) {
    table->AddMeld(kMeldChow, std::min({a, b, c}));
    table->RemoveFromHand(b);
    table->RemoveFromHand(c);
  }
  // The claimed tile shows between the two from the hand.
  std::vector<std::string>& exposed = ExposedAt(*table, seat);
  exposed.insert(exposed.end(), {TZEB_Mj::TileText(b), TZEB_Mj::TileText(a), TZEB_Mj::TileText(c)});
  EndDiscardClaim(*table, a);
  table->ClearClaimOptions();
  table->ClearClaims();
}

void Turn(TBodyReader& reader) {
  TZEB_Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  const uint8_t seat = ReadSeat(reader);
  const uint8_t value = reader.Named("value").Byte();
  table->CurrentSeat = seat;
  table->OwnClaim = true;
  table->ClearClaims();
  if (seat != table->OwnSeat) {
    table->OwnClaim = false;
    table->OwnDiscardMark = false;
  }
  table->TurnValue = value;
}

void ReadyOrLeave(TBodyReader& reader) {
  TZEB_Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  const uint8_t value = reader.Byte();
  if (value == 1) {
    table->WaitingToStart = true;
    SendMahjong(kReady, table->OwnSeat);
  } else if ((value == 2 || value == 3) && qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneMode == smMiniGame) {
    qo_SceneCtrl->EndMiniGame();
  }
}

void KongOnPong(TBodyReader& reader) {
  TZEB_Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  const uint8_t seat = ReadSeat(reader);
  const uint8_t tile = reader.Named("tile").Byte();
  const uint8_t replacement = reader.Named("replacement tile").Byte();
  if (HandFinished(*table)) return;
  const bool own = seat == table->OwnSeat;
  if (own) {
    if (tile == table->DrawnTile) {
      table->DrawnTile = 0;
    } else {
      table->RemoveFromHand(tile);
    }
    table->AddTileToHand(replacement);
    if (TZEB_Mj::IsFlower(replacement)) SendMahjong(kDeclareFlower, seat, replacement);
  }
  std::vector<std::string>& exposed = ExposedAt(*table, seat);
  const std::string text = TZEB_Mj::TileText(tile);
  for (size_t i = 0; i + 1 < exposed.size(); ++i) {
    if (exposed[i] == text && exposed[i + 1] == text) {
      exposed.insert(exposed.begin() + static_cast<std::ptrdiff_t>(i + 2), text);
      break;
    }
  }
  table->ClearClaims();
  if (own) table->SetTurnPhase(3);
  table->Refresh();
}

void Scores(TBodyReader& reader) {
  TZEB_Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  std::array<int32_t, TZEB_Mj::kSeats> scores{};
  for (int32_t& score : scores) score = ReadScore(reader);
  table->Scores = scores;
  table->ArrangeSeats(SeatList(), MahjongOwnId());
}

void PassNow(TBodyReader& /*reader*/) {
  TZEB_Mj* table = ZEB_Mj;
  if (table != nullptr && !HandFinished(*table)) SendMahjong(kPass);
}

constexpr TSubCodeRow kMahjongRows[] = {
    {51, "TableSettings", 0, AfterSubCode<TableSettings>},
    {52, "NewHand", 0, AfterSubCode<NewHand>},
    {53, "SeatTiles", 0, AfterSubCode<SeatTiles>},
    {54, "HandOver", 0, AfterSubCode<HandOver>},
    {55, "ExposedKong", 0, AfterSubCode<ExposedKong>},
    {56, "ConcealedKong", 0, AfterSubCode<ConcealedKong>},
    {57, "Pong", 0, AfterSubCode<Pong>},
    {58, "Draw", 0, AfterSubCode<Draw>},
    {59, "Discard", 0, AfterSubCode<Discard>},
    {60, "Chow", 0, AfterSubCode<Chow>},
    {61, "Turn", 0, AfterSubCode<Turn>},
    {62, "ReadyOrLeave", 0, AfterSubCode<ReadyOrLeave>},
    {63, "KongOnPong", 0, AfterSubCode<KongOnPong>},
    {64, "Scores", 0, AfterSubCode<Scores>},
    {65, "PassNow", 0, AfterSubCode<PassNow>},
};

}  // namespace
}  // namespace leisure

std::span<const TSubCodeRow> MahjongRows() {
  return leisure::kMahjongRows;
}
