// Message 184, the mahjong table (51-65): the dice, the deal, flower replacements, the hand's end, the
// claims (kongs, pong, chow), draws and discards, the turn, the control codes, added kongs, the hand's
// scores and the server's request to pass. Every message does nothing while no mahjong table exists
// (62 ends the mini-game without one). A seat byte outside 1..4 or a pattern code outside 0..38 does not
// enter the table: the seat ends the message, the code is skipped.
#include <algorithm>
#include <string>
#include <vector>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/timers.h"
#include "features/games/mahjong_table.h"
#include "handlers/body_reader.h"
#include "handlers/leisure_rows.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "services/ticker.h"

namespace leisure {
namespace {

// Applies the server's mahjong messages to the one shared table, ZEB_Mj. The rows at the end pair
// each sub-code with a handler, which reads its fields in sent order and then updates hands,
// exposed tiles, river and claim offers. Seats arrive in the server's numbering, and DisplaySeat
// turns them so that the own seat comes first; Hands[0] is the own hand, with a freshly drawn tile
// kept apart in DrawnTile. Deal starts a hand and HandOver closes it, after which draws, discards,
// added kongs and pass requests are ignored. A few handlers also answer the server, with a flower
// or a pass.
constexpr int32_t kScoreShift = 60000;
constexpr uint8_t kMjDeclareFlower = 43;
// An outgoing code. The incoming 52 in the rows below is the deal, so the two directions are
// numbered separately.
constexpr uint8_t kMjPass = 52;
// Added to a display seat of 1..4 it gives the codes 51..54, the face-down middle tile of an
// exposed kong.
constexpr int32_t kFaceDownBase = 50;
constexpr uint8_t kChowPicture = 0;
constexpr uint8_t kPongPicture = 1;
constexpr uint8_t kKongPicture = 2;
constexpr uint8_t kNextHand = 1;

using Mj = TZEB_Mj;

// The check keeps DisplaySeat and the list index made from it in range. HandOver does not use this
// reader, because there a winner of 0 is valid.
uint8_t ReadMjSeat(TBodyReader& reader) {
  const uint8_t seat = reader.Named("seat").Byte();
  if (seat < 1 || seat > Mj::kSeats) throw ERangeError();
  return seat;
}

// A score as sent (score + 60,000); one that cannot be shifted back ends the message.
int32_t ReadMjScore(TBodyReader& reader) {
  // Sent 61,500 means 1,500 and sent 58,000 means -2,000. The subtraction is done in 64 bits, so a
  // value near the int32 minimum reaches the range check instead of overflowing first.
  return RangeChecked<int32_t>(int64_t{reader.Named("score").Long()} - kScoreShift);
}

// One byte is one tile. Copying into uint8_t keeps codes above 127 positive where char is signed.
std::vector<uint8_t> ReadMjTiles(TBodyReader& reader, size_t count) {
  const std::string bytes = reader.Named("tiles").Bytes(count);
  return {bytes.begin(), bytes.end()};
}

// The lists are ordered by display seat, not by the server's seat, so the own tiles are at index
// 0. The result is a reference into the table: what callers append is shown.
std::vector<std::string>& SeatList(std::array<std::vector<std::string>, Mj::kSeats>& lists, const Mj& table,
                                   uint8_t seat) {
  return lists[static_cast<size_t>(table.DisplaySeat(seat) - 1)];
}

// The table for a claim or a draw: a first byte other than 1 leaves the message unapplied.
Mj* TableWithResult(TBodyReader& reader) {
  // This consumes the result byte, so it must be the handler's first read. Without a table the
  // body stays unread.
  Mj* table = ZEB_Mj;
  if (table == nullptr || reader.Named("result").Byte() != 1) return nullptr;
  return table;
}

// The own seat's tile count for a meld: a ninth meld ends the message before anything changes.
void CheckMeldRoom(const Mj& table, uint8_t seat) {
  // AddMeld is called for the own seat alone; the other seats' melds are kept here just as tile
  // texts, so they need no room check.
  if (seat == table.OwnSeat && table.MeldCount >= Mj::kMaxMelds) throw ERangeError();
}

// The span points at the by-value parameter and is valid only during this call.
void MergeOne(Mj& table, uint8_t tile) {
  table.MergeIntoHand(std::span<const uint8_t>(&tile, 1));
}

void RemoveTimes(Mj& table, int32_t tile, int32_t times) {
  for (int32_t i = 0; i < times; ++i) Mj::RemoveTile(table.Hands[0], tile);
}

// The end of a claim on the newest discard: the discard leaves the river, the offers go.
void EndClaim(Mj& table, int32_t tile) {
  // Shared by the three claims that take a discard: kong, pong and chow. A concealed or added kong
  // takes nothing from the river and does its own clearing.
  table.ClaimFromRiver(tile);
  table.ClearClaimOffers();
  table.ClearPick();
}

void Dice(TBodyReader& reader) {
  Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  for (uint8_t& face : table->Dice) face = reader.Named("dice").Byte();
  table->DiceRolling = 0;
}

void Deal(TBodyReader& reader) {
  Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  // All fields go into locals first, so a negative id or an unusable score ends the message with
  // the old hand still intact.
  const int32_t dealer = reader.Named("dealer id").NonNegativeLong();
  const uint8_t wind = reader.Named("round wind").Byte();
  const int32_t value = reader.Named("deal value").NonNegativeLong();
  std::array<int32_t, Mj::kSeats> scores{};
  for (int32_t& score : scores) score = ReadMjScore(reader);
  const std::string tiles = reader.Rest();
  // The reset has to come before the new dealer, scores and tiles are written, or it could wipe
  // them.
  if (table->NextHandRequested != 0) {
    table->NextHandRequested = 0;
    table->ResetHand();
    table->TableState = Mj::kPlaying;
    table->TurnTimer = std::make_unique<TvoTime>();
  }
  table->DealerId = dealer;
  // Stays in force when the dealer's id is found at no seat.
  table->TurnSeat = Mj::kNoTurnSeat;
  for (int32_t s = 1; s <= Mj::kSeats; ++s) {
    if (Mj::SeatPlayerId(s) == dealer) {
      table->TurnSeat = static_cast<uint8_t>(s);
      table->DealerSeat = static_cast<uint8_t>(s);
      break;
    }
  }
  table->RoundWind = wind;
  table->DealValue = value;
  table->SeatScores = scores;
  table->RefreshSeats();
  // The sort buffer is also used by HandOver for every seat, so it must be emptied before tiles
  // are put in.
  table->ClearSortBuffer();
  for (char tile : tiles) table->PutInBuffer(static_cast<uint8_t>(tile));
  table->BufferToHand();
  table->DiscardClaimable = 0;
  table->ClaimableDiscard = 0;
  table->DrawCount = 0;
  table->PongCount = 0;
  // The argument names the occasion: 1 after the deal, 2 after another seat's discard, 3 after an
  // own draw, a flower replacement or an own added kong. At the deal just the dealer gets offers.
  if (table->OwnIsDealer()) table->UpdateClaimOffers(1);
  table->CheckWin();
}

void FlowersReplaced(TBodyReader& reader) {
  Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  const uint8_t seat = ReadMjSeat(reader);
  const uint8_t count = reader.Named("flower count").Byte();
  // One count covers both lists, replacements first: a count of 2 is followed by two new tiles,
  // then the two flowers. For another seat the replacements go unused, but must still be read to
  // reach the flowers.
  const std::vector<uint8_t> replacements = ReadMjTiles(reader, count);
  const std::vector<uint8_t> flowers = ReadMjTiles(reader, count);
  if (seat == table->OwnSeat) table->MergeIntoHand(replacements);
  std::vector<std::string>& exposed = SeatList(table->Exposed, *table, seat);
  for (uint8_t flower : flowers) exposed.push_back(Mj::TileText(flower));
  table->DiscardClaimable = 0;
  table->ClaimableDiscard = 0;
  table->UpdateClaimOffers(3);
  table->CheckWin();
}

// The person sitting at the winner's seat, null when that person is not in the scene.
const Tqo_Man* WinnerInScene(uint8_t winner) {
  if (qo_ManManager == nullptr) return nullptr;
  const int32_t slot = qo_ManManager->IndexOfId(Mj::SeatPlayerId(winner));
  return slot >= 0 ? qo_ManManager->GetMan(slot) : nullptr;
}

void HandOver(TBodyReader& reader) {
  Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  const uint8_t winner = reader.Named("winner seat").Byte();
  // 0 stands for a hand nobody won.
  if (winner > Mj::kSeats) throw ERangeError();
  table->Patterns.clear();
  table->ClearClaimOffers();
  // The claim picture is off, its place back at the own seat (display seat 1).
  table->PlaceClaimPicture(Mj::kNoClaimPicture, 1);
  if (winner == 0) {
    // A drawn hand shows this single pattern; no tai, patterns or hands are read, so the table's
    // hands stay as they were.
    table->Patterns.push_back("37");
    PostTicker(GB("流  局"), Mj::kMjNoticeColour);
    table->TableState = Mj::kHandOver;
    return;
  }
  const uint8_t tai = reader.Named("total tai").Byte();
  for (uint8_t code : ReadMjTiles(reader, reader.Named("pattern count").Byte())) {
    // A skipped code has already been consumed, so the hands that follow are still read from the
    // right place.
    if (code < Mj::kPatternCodes) table->Patterns.push_back(Mj::TileText(code));
  }
  for (uint8_t seat = 1; seat <= Mj::kSeats; ++seat) {
    table->ClearSortBuffer();
    // A pong is sent as one byte and expanded here: pong count 1 with tile 12, then single count 2
    // with tiles 5 and 5, puts three 12s and two 5s in the buffer.
    for (uint8_t tile : ReadMjTiles(reader, reader.Named("pong count").Byte())) {
      for (int32_t i = 0; i < 3; ++i) table->PutInBuffer(tile);
    }
    for (uint8_t tile : ReadMjTiles(reader, reader.Named("single count").Byte())) table->PutInBuffer(tile);
    table->BufferToSeatHand(table->DisplaySeat(seat));
  }
  if (const Tqo_Man* person = WinnerInScene(winner)) {
    PostTicker(person->GetName() + GB("胡牌,合计台数") + std::to_string(tai) + GB("台"), Mj::kMjNoticeColour);
  }
  // Set whether or not the winner is in the scene. Deal returns to kPlaying when the next hand was
  // requested.
  table->TableState = Mj::kHandOver;
}

void DiscardKong(TBodyReader& reader) {
  Mj* table = TableWithResult(reader);
  if (table == nullptr) return;
  const uint8_t seat = ReadMjSeat(reader);
  const uint8_t tile = reader.Named("tile").Byte();
  const int32_t display = table->DisplaySeat(seat);
  table->PlaceClaimPicture(kKongPicture, display);
  std::vector<std::string>& exposed = SeatList(table->Exposed, *table, seat);
  if (seat == table->OwnSeat) {
    // Sent for the own seat alone; for another seat the body holds no such byte to read.
    const uint8_t replacement = reader.Named("replacement tile").Byte();
    table->ClearClaimOffers();
    // Unlike the other claims, a kong from a discard with all eight melds used goes on without its meld.
    if (table->MeldCount < Mj::kMaxMelds) table->AddMeld(Mj::kDiscardKong, tile);
    // Three copies come from the hand; the fourth is the discard, which EndClaim takes from the
    // river.
    RemoveTimes(*table, tile, 3);
    MergeOne(*table, replacement);
  }
  // Three entries stand for the four tiles. At display seat 2 a kong of tile 12 is listed as 12,
  // 52, 12.
  exposed.insert(exposed.end(),
                 {Mj::TileText(tile), Mj::TileText(kFaceDownBase + display), Mj::TileText(tile)});
  EndClaim(*table, tile);
}

void ConcealedKong(TBodyReader& reader) {
  Mj* table = TableWithResult(reader);
  if (table == nullptr) return;
  const uint8_t seat = ReadMjSeat(reader);
  const uint8_t tile = reader.Named("tile").Byte();
  CheckMeldRoom(*table, seat);
  table->PlaceClaimPicture(kKongPicture, table->DisplaySeat(seat));
  if (seat == table->OwnSeat) {
    const uint8_t replacement = reader.Named("replacement tile").Byte();
    table->ClearClaimOffers();
    table->AddMeld(Mj::kConcealedKong, tile);
    // The fourth copy may be the drawn tile, which is not in the hand. With three 12s in hand and
    // a drawn 12, three removals succeed, the fourth fails and DrawnTile is cleared instead.
    for (int32_t i = 0; i < 4; ++i) {
      if (!Mj::RemoveTile(table->Hands[0], tile) && table->DrawnTile == tile) table->DrawnTile = 0;
    }
    MergeOne(*table, replacement);
  }
  // One entry per kong, for any seat, in a list separate from the exposed tiles.
  SeatList(table->ConcealedKongs, *table, seat).push_back(Mj::TileText(tile));
  table->ClearClaimOffers();
  table->ClearPick();
}

void Pong(TBodyReader& reader) {
  Mj* table = TableWithResult(reader);
  if (table == nullptr) return;
  const uint8_t seat = ReadMjSeat(reader);
  const uint8_t tile = reader.Named("tile").Byte();
  CheckMeldRoom(*table, seat);
  // Counts the pongs of all seats in this hand; Deal sets it back to 0.
  ++table->PongCount;
  table->PlaceClaimPicture(kPongPicture, table->DisplaySeat(seat));
  std::vector<std::string>& exposed = SeatList(table->Exposed, *table, seat);
  // The three equal texts stand side by side, and AddedKong finds the pong by such a pair.
  exposed.insert(exposed.end(), 3, Mj::TileText(tile));
  if (seat == table->OwnSeat) {
    RemoveTimes(*table, tile, 2);
    table->AddMeld(Mj::kPong, tile);
  }
  EndClaim(*table, tile);
}

void TileDrawn(TBodyReader& reader) {
  Mj* table = TableWithResult(reader);
  if (table == nullptr) return;
  const uint8_t seat = ReadMjSeat(reader);
  if (table->TableState == Mj::kHandOver) return;
  const bool own = seat == table->OwnSeat;
  // Another seat's draw does not reveal its tile, so none is read.
  const uint8_t tile = own ? reader.Named("tile").Byte() : 0;
  ++table->DrawCount;
  table->ClearClaimOffers();
  if (own) {
    if (Mj::IsFlower(tile)) {
      // A flower never becomes the drawn tile: it is declared at once, and FlowersReplaced later
      // merges the replacement into the hand.
      table->Send(kMjDeclareFlower, std::string(1, static_cast<char>(tile)));
    } else {
      table->DrawnTile = tile;
    }
    // The own draw ends any claim on the previous discard.
    table->DiscardClaimable = 0;
    table->ClaimableDiscard = 0;
    table->UpdateClaimOffers(3);
    table->CheckWin();
    PostTicker(GB("已摸牌"), Mj::kMjNoticeColour);
  } else {
    table->DrawnTile = 0;
    table->WinPossible = 0;
  }
  table->ClearPick();
}

void Discard(TBodyReader& reader) {
  Mj* table = TableWithResult(reader);
  if (table == nullptr) return;
  const uint8_t seat = ReadMjSeat(reader);
  const uint8_t tile = reader.Named("tile").Byte();
  if (table->TableState == Mj::kHandOver) return;
  const bool own = seat == table->OwnSeat;
  table->SecondsLeft = table->SecondsPerTurn;
  table->ClaimPicture = Mj::kClaimPictureUnset;
  // Kept as a display seat, unlike TurnSeat and DealerSeat, which hold the server's seat.
  table->LastDiscarderSeat = static_cast<uint8_t>(table->DisplaySeat(seat));
  if (own) {
    // The drawn tile discarded leaves the hand as it was; another tile leaves the hand and the drawn
    // one takes its sorted place.
    if (tile != table->DrawnTile) {
      // With 7 drawn and 12 discarded, 7 joins the hand and 12 leaves it. DrawnTile is 0 after a
      // pong or chow, and then there is nothing to merge.
      if (table->DrawnTile != 0) MergeOne(*table, table->DrawnTile);
      Mj::RemoveTile(table->Hands[0], tile);
    }
    table->DrawnTile = 0;
  }
  table->AddToRiver(tile);
  table->ClearPick();
  if (own) table->ClearClaimOffers();
  table->ClaimableDiscard = tile;
  // The own discard cannot be claimed by the own seat, so no offers are worked out and no pass is
  // sent.
  if (own) return;
  table->DiscardClaimable = 1;
  table->UpdateClaimOffers(2);
  table->CheckWin();
  bool offered = false;
  for (size_t offer :
       {Mj::kOfferWin, Mj::kOfferOwnKong, Mj::kOfferPong, Mj::kOfferChow, Mj::kOfferDiscardKong}) {
    offered = offered || table->ClaimOffers[offer] != 0;
  }
  // With nothing to claim, the pass goes out without asking the player. If an offer stands,
  // nothing is sent here.
  if (!offered) table->Send(kMjPass);
}

void Chow(TBodyReader& reader) {
  Mj* table = TableWithResult(reader);
  if (table == nullptr) return;
  const uint8_t seat = ReadMjSeat(reader);
  const std::vector<uint8_t> tiles = ReadMjTiles(reader, 3);
  // The first tile is the claimed discard; the other two come from the claimer's hand.
  const uint8_t a = tiles[0];
  const uint8_t b = tiles[1];
  const uint8_t c = tiles[2];
  CheckMeldRoom(*table, seat);
  table->PlaceClaimPicture(kChowPicture, table->DisplaySeat(seat));
  if (seat == table->OwnSeat) {
    // The run is recorded by its lowest tile. Claiming 5 with 4 and 6 gives a=5, b=4, c=6: the
    // meld is stored as 4, the hand loses 4 and 6, the river loses 5, and the tiles show as 4, 5,
    // 6.
    const uint8_t lowest = a < b && a < c ? a : (b < c && b < a ? b : c);
    table->AddMeld(Mj::kChow, lowest);
    Mj::RemoveTile(table->Hands[0], b);
    Mj::RemoveTile(table->Hands[0], c);
  }
  // The claimed tile shows between the two from the hand.
  std::vector<std::string>& exposed = SeatList(table->Exposed, *table, seat);
  exposed.insert(exposed.end(), {Mj::TileText(b), Mj::TileText(a), Mj::TileText(c)});
  EndClaim(*table, a);
}

void Turn(TBodyReader& reader) {
  Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  const uint8_t seat = ReadMjSeat(reader);
  const uint8_t left = reader.Named("tiles left").Byte();
  table->TurnSeat = seat;
  // Once the turn moves on, offers on the last discard have lapsed.
  table->ClearClaimOffers();
  table->WallLeft = left;
}

void Control(TBodyReader& reader) {
  const uint8_t code = reader.Named("code").Byte();
  if (code == kNextHand) {
    if (ZEB_Mj != nullptr) ZEB_Mj->RequestNextHand();
  } else if ((code == 2 || code == 3) && qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneMode == smMiniGame) {
    MiniGameResult = 0;
    qo_SceneCtrl->EndMiniGame();
  }
}

void AddedKong(TBodyReader& reader) {
  Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  const uint8_t seat = ReadMjSeat(reader);
  const uint8_t tile = reader.Named("tile").Byte();
  // Sent for every seat here, unlike the other kongs; it is used for the own seat alone.
  const uint8_t replacement = reader.Named("replacement tile").Byte();
  if (table->TableState == Mj::kHandOver) return;
  const bool own = seat == table->OwnSeat;
  if (own) {
    // The fourth tile is either in the hand or still the drawn one.
    if (!Mj::RemoveTile(table->Hands[0], tile) && table->DrawnTile == tile) table->DrawnTile = 0;
    MergeOne(*table, replacement);
  }
  const int32_t display = table->DisplaySeat(seat);
  std::vector<std::string>& exposed = SeatList(table->Exposed, *table, seat);
  const std::string text = Mj::TileText(tile);
  // Turns an exposed pong into a kong by putting a face-down tile after its first tile: at display
  // seat 3, 12, 12, 12 becomes 12, 53, 12, 12. Writing the bound as i + 1 keeps an empty list from
  // wrapping below zero, and the break stops after the first match.
  for (size_t i = 0; i + 1 < exposed.size(); ++i) {
    if (exposed[i] == text && exposed[i + 1] == text) {
      exposed.insert(exposed.begin() + static_cast<std::ptrdiff_t>(i + 1),
                     Mj::TileText(kFaceDownBase + display));
      break;
    }
  }
  table->ClearClaimOffers();
  if (own) table->UpdateClaimOffers(3);
  table->CheckWin();
}

void HandScores(TBodyReader& reader) {
  Mj* table = ZEB_Mj;
  if (table == nullptr) return;
  std::array<int32_t, Mj::kSeats> scores{};
  // Collected in a local array first, so one unusable score leaves the previous hand scores in
  // place.
  for (int32_t& score : scores) score = ReadMjScore(reader);
  table->SeatHandScores = scores;
  table->RefreshSeats();
}

void PassRequest(TBodyReader& /*reader*/) {
  Mj* table = ZEB_Mj;
  if (table != nullptr && table->TableState != Mj::kHandOver) table->Send(kMjPass);
}

// A new message needs a row here as well as its handler. The handler's reader starts behind the
// sub-code, at the first field of its own.
constexpr TSubCodeRow kMahjongRows[] = {
    {51, "MahjongDice", 0, AfterSubCode<Dice>},
    {52, "MahjongDeal", 0, AfterSubCode<Deal>},
    {53, "MahjongFlowersReplaced", 0, AfterSubCode<FlowersReplaced>},
    {54, "MahjongHandOver", 0, AfterSubCode<HandOver>},
    {55, "MahjongDiscardKong", 0, AfterSubCode<DiscardKong>},
    {56, "MahjongConcealedKong", 0, AfterSubCode<ConcealedKong>},
    {57, "MahjongPong", 0, AfterSubCode<Pong>},
    {58, "MahjongTileDrawn", 0, AfterSubCode<TileDrawn>},
    {59, "MahjongDiscard", 0, AfterSubCode<Discard>},
    {60, "MahjongChow", 0, AfterSubCode<Chow>},
    {61, "MahjongTurn", 0, AfterSubCode<Turn>},
    {62, "MahjongControl", 0, AfterSubCode<Control>},
    {63, "MahjongAddedKong", 0, AfterSubCode<AddedKong>},
    {64, "MahjongHandScores", 0, AfterSubCode<HandScores>},
    {65, "MahjongPassRequest", 0, AfterSubCode<PassRequest>},
};

}  // namespace
}  // namespace leisure

// The rows are a constant with static lifetime, so the returned view stays valid for the whole
// run.
std::span<const TSubCodeRow> MahjongRows() {
  return leisure::kMahjongRows;
}
