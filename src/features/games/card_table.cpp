// The card table: cards and plays, the round's states and messages, the own selection and play check,
// and the drawing of table, pile, hands and plays.
#include "features/games/card_table.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "features/games/board_game_objects.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/text_renderer.h"
#include "services/events.h"
#include "services/ticker.h"
#include "ui/strip_animation.h"
#include "ui/window_manager.h"

// The destructor sets this back to null, but only if it still points at the table being destroyed.
TMox_Poker* Mox_Poker = nullptr;
// Nonzero makes Draw print the kind, value and suit of the play to beat over the picture.
uint8_t TestModeFlag = 0;

namespace {

constexpr uint8_t kCardWashCode = 189;
constexpr uint8_t kCardPlayCode = 190;
constexpr uint8_t kCardEmoteCode = 192;
constexpr uint8_t kCardPlayed = 1;
// The first byte of an own 190 message says what it is: 1 a play, 2 a pass, 4 a received play or
// pass now shown, 5 the same when it emptied the own hand.
constexpr uint8_t kCardPass = 2;
constexpr uint8_t kCardShown = 4;
constexpr uint8_t kCardHandEmptied = 5;
constexpr uint8_t kCardPassKind = 7;
constexpr uint8_t kCardPassMarker = 9;
constexpr int32_t kCardThreeOfClubs = 3;
constexpr uint32_t kCardTurnedCardMs = 3000;
constexpr uint32_t kCardFreshMs = 1000;
constexpr size_t kCardSeatRecord = 26;
constexpr size_t kCardIdRecord = 4;
// The picture rows of the suits in the card strips.
constexpr int32_t kCardSuitRows[5] = {0, 180, 0, 90, 270};
// Offsets from the table's (x, y) for seats 1 to 4 in order. The shift functions below move a play
// left from here so that it is centred on the place.
constexpr int32_t kCardPlayPlaces[TMox_ChipTable::kSeats][2] = {
    {267, 254}, {391, 196}, {267, 108}, {144, 196}};

// Zero marks an empty slot and fails this test, as do bytes above 52, so card numbers from
// messages are filtered with it before they index `cardRects`.
bool CardValidCard(int32_t card) {
  return card >= 1 && card <= TMox_Poker::kDeck;
}

// The hand order: by rank (aces and twos first), equal ranks by suit.
bool CardByRankThenSuit(uint8_t a, uint8_t b) {
  return CardRank(a) != CardRank(b) ? CardRank(a) < CardRank(b) : CardSuit(a) < CardSuit(b);
}

// Where the shown play of m cards starts left of the seat's play place: small and large cards.
int32_t CardSmallPlayShift(int32_t m) {
  // Half the width of the fanned play: cards are 68 wide and 14 apart, so one card gives 34, two
  // give (68 + 14) / 2 = 41 and five give (68 + 56) / 2 = 62. The large cards double each number.
  return m == 1 ? 34 : m == 2 ? 41 : 62;
}

int32_t CardLargePlayShift(int32_t m) {
  return m == 1 ? 68 : m == 2 ? 82 : 124;
}

}  // namespace

// Cards 1 to 52 run suit by suit, thirteen ranks each: clubs 1, diamonds 2, hearts 3, spades 4.
// Card 16 is (15 / 13) + 1 = suit 2 and 15 % 13 + 1 = rank 3, the three of diamonds.
int32_t CardSuit(int32_t card) {
  return (card - 1) / 13 + 1;
}

int32_t CardRank(int32_t card) {
  return (card - 1) % 13 + 1;
}

// Turns a rank into its playing strength, where the three is lowest and the two highest: 3 gives
// 13 % 13 + 1 = 1, the king gives 11, the ace 12 and the two 13.
int32_t RankValue(int32_t rank) {
  return (rank + 10) % 13 + 1;
}

// Recognises a play and finds its key card, whose value and suit are what PokerPlayAllowed
// compares. Kinds are 1 single, 2 pair, 3 straight, 4 full house, 5 four of a kind with a fifth
// card and 6 straight flush. Kind 0 means no valid play: a wrong count, a card outside the deck or
// cards that do not combine.
TPokerPlay ClassifyPokerPlay(const std::vector<uint8_t>& cards) {
  for (uint8_t card : cards) {
    if (!CardValidCard(card)) return {};
  }
  uint8_t kind = 0;
  uint8_t key = 0;
  if (cards.size() == 1) {
    kind = 1;
    key = cards[0];
  } else if (cards.size() == 2) {
    if (CardRank(cards[0]) != CardRank(cards[1])) return {};
    kind = 2;
    // The higher suit stands for the pair, so a pair holding the spade beats the other pair of
    // that rank.
    key = CardSuit(cards[0]) > CardSuit(cards[1]) ? cards[0] : cards[1];
  } else if (cards.size() == 5) {
    std::vector<uint8_t> sorted = cards;
    std::sort(sorted.begin(), sorted.end(), CardByRankThenSuit);
    std::array<int32_t, 5> ranks{};
    for (size_t i = 0; i < 5; ++i) ranks[i] = CardRank(sorted[i]);
    // Sorting puts equal ranks together, so counting the first and the last rank is enough to find
    // a group of four or a three with a two. The key is taken from the larger group: 5 5 9 9 9 has
    // a = 2 and b = 3, so the key is a nine.
    const auto a = std::count(ranks.begin(), ranks.end(), ranks[0]);
    const auto b = std::count(ranks.begin(), ranks.end(), ranks[4]);
    if (a == 4 || b == 4) {
      kind = 5;
      key = a == 4 ? sorted[0] : sorted[4];
    } else if ((a == 3 && b == 2) || (a == 2 && b == 3)) {
      kind = 4;
      key = a == 3 ? sorted[0] : sorted[4];
    } else {
      // Ten to ace sorts as 1 10 11 12 13 and would fail the plain run test, so it is checked
      // apart, with the ace as key (value 12).
      if (ranks[0] == 1 && ranks[1] == 10) {
        for (size_t i = 2; i < 5; ++i) {
          if (ranks[i] != ranks[i - 1] + 1) return {};
        }
        key = sorted[0];
      } else {
        for (size_t i = 1; i < 5; ++i) {
          if (ranks[i] != ranks[i - 1] + 1) return {};
        }
        // In 2 3 4 5 6 the two is the key, which makes it the highest straight with value 13. Ace
        // to five is rated by its five, value 3, which puts it below 3 4 5 6 7 with value 5. A run
        // such as J Q K A 2 is not consecutive after sorting and was refused above.
        key = ranks[0] == 2 ? sorted[0] : sorted[4];
      }
      bool flush = true;
      for (uint8_t card : sorted) flush = flush && CardSuit(card) == CardSuit(sorted[0]);
      kind = flush ? 6 : 3;
    }
  } else {
    return {};
  }
  return {kind, static_cast<uint8_t>(RankValue(CardRank(key))), static_cast<uint8_t>(CardSuit(key))};
}

// Decides whether `play` may go on `table`, where table kind 0 means a free lead. Four of a kind
// and the straight flush go on lower kinds whatever their card count; the other kinds need a table
// play of the same kind.
bool PokerPlayAllowed(const TPokerPlay& play, const TPokerPlay& table) {
  const int32_t v = play.value;
  const int32_t u = play.suit;
  const int32_t K = table.kind;
  const int32_t V = table.value;
  const int32_t U = table.suit;
  switch (play.kind) {
    case 5:
      return !(K == 6 || (K == 5 && v < V));
    case 6:
      return !(K == 6 && (v < V || (v == V && U > u)));
    case 1:
    case 2:
    case 3:
    case 4:
      if (K == 0) return true;
      if (K != play.kind) return false;
      if (V == 0) return true;
      // The suit is left out for full houses, since two of them cannot share the rank of their
      // three cards in one deck. For kinds 1 to 3 it breaks ties: value 5 in hearts is refused on
      // value 5 in spades.
      if (play.kind == 4) return V <= v;
      return !(V > v || (V == v && U > u));
    default:
      return false;
  }
}

TMox_Poker::TMox_Poker() : TMox_ChipTable(kCardPlayCode, kCardEmoteCode) {
  Tqo_MrgFile* source = archive.get();
  playButton = std::make_unique<TB_SGameBtn>(source, MoxSimplifiedName("Btn_pork"));
  passButton = std::make_unique<TB_SGameBtn>(source, "Btn_pass");
  recButton = std::make_unique<TB_SGameBtn>(source, MoxSimplifiedName("Btn_Rec"));
  leaveButton = std::make_unique<TB_SGameBtn>(source, MoxSimplifiedName("Btn_bleave"));
  int32_t left = x + 164;
  // The four buttons stand 60 apart, at x + 164, 224, 284 and 344.
  for (TB_SGameBtn* button : {playButton.get(), passButton.get(), recButton.get(), leaveButton.get()}) {
    button->SetBounds(left, y + 438, 55, 34);
    button->kind = TB_SGameBtn::kHighlight;
    left += 60;
  }
  playButton->onClick = [this](TObject*, int32_t, int32_t) { PlayClick(); };
  passButton->onClick = [this](TObject*, int32_t, int32_t) { PassClick(); };
  recButton->onClick = [this](TObject*, int32_t, int32_t) { ClearSelection(); };
  leaveButton->onClick = [this](TObject*, int32_t, int32_t) { LeaveClick(); };
  centrePicture = MoxPicture(source, "F_Desk");
  smallCards = MoxPicture(source, "F_poker");
  largeCards = MoxPicture(source, "F_Bpoker");
  const char* backNames[4] = {"F_porkU", "F_porkR", "F_porkU", "F_porkL"};
  for (size_t i = 0; i < backs.size(); ++i) backs[i] = MoxPicture(source, backNames[i]);
  for (int32_t card = 1; card <= kDeck; ++card) {
    const int32_t j = CardRank(card);
    const int32_t row = kCardSuitRows[CardSuit(card)];
    // Entries 1 to 52 cut the small strip, 53 to 104 the large one at twice the scale; entry 0
    // stays unused. Card 16 has j = 3 and row 0, so its small rectangle runs from 136 to 204, its
    // large one from 272 to 408.
    cardRects[static_cast<size_t>(card)] = TRect{68 * (j - 1), row, 68 * j, row + 90};
    cardRects[static_cast<size_t>(card + kDeck)] = TRect{136 * (j - 1), 2 * row, 136 * j, 2 * row + 180};
  }
  const auto strip = [source](const std::string& name, int32_t frames) {
    return MoxStrip(source, name, frames);
  };
  wash = strip("A_PWash", 12);
  wash->endMode = TMox_Ani::kEndsAtLastColumn;
  wash->onEnd = [this](TObject*) { WashDone(); };
  winMark = strip(MoxSimplifiedName("A_win"), 4);
  four = strip(MoxSimplifiedName("A_four"), 8);
  fourSlow = strip(MoxSimplifiedName("A_four2"), 53);
  same = strip(MoxSimplifiedName("A_same"), 8);
  sameSlow = strip(MoxSimplifiedName("A_same2"), 53);
  CreateCommonParts([this](TObject*) { TurnTimeout(); });
  // An existing score form is shared and keeps its owner; otherwise this table makes one and
  // registers it. `scoreBox` is the plain pointer used from here on, whichever case applies.
  if (Mox_PScoreForm == nullptr) {
    ownScoreBox = std::make_unique<TMox_PScoreForm>(source);
    ownScoreBox->SetBounds(x + 82, y + 108, 370, 270);
    ownScoreBox->CreateButtons(source);
    ownScoreBox->onOver = [this] { RequestEnd(false); };
    Mox_PScoreForm = ownScoreBox.get();
  }
  scoreBox = Mox_PScoreForm;
  LayoutSlots();
  // ResetRound uses `winMark` and the turn arrow, so it has to come after the parts are created.
  ResetRound();
}

TMox_Poker::~TMox_Poker() {
  // A score form that belongs to someone else stays registered; the pointer is cleared only if it
  // refers to the form about to be destroyed with this table.
  if (Mox_PScoreForm == ownScoreBox.get()) Mox_PScoreForm = nullptr;
  if (Mox_Poker == this) Mox_Poker = nullptr;
}

TMox_TableSeat& TMox_Poker::SeatAt(int32_t seat) {
  return Seat(seat);
}

std::string TMox_Poker::LeaveNotice() const {
  // The stake is per card and a full hand has thirteen, so a stake of 1000 warns of 13000. The
  // 64-bit product cannot overflow for a 32-bit stake.
  return GB("现在离开会损失") + std::to_string(int64_t{13} * stakePerCard) + GB("两");
}

void TMox_Poker::SendEmote(int32_t emote) {
  const TMox_Ani* passMarker = feeling != nullptr ? feeling->Animation(2, kCardPassMarker) : nullptr;
  // The pass marker is played through the same `feeling` object as the emotes, so no emote is sent
  // while this marker animation runs.
  if (passMarker != nullptr && passMarker->running) return;
  TMox_ChipTable::SendEmote(emote);
}

// --- messages --------------------------------------------------------------------------------------

void TMox_Poker::HandleMessage(uint8_t subCode, std::string_view data) {
  switch (subCode) {
    case 199:
      SetSeats(data);
      break;
    case 200:
      SetState(data);
      break;
    case 201:
      SetChips(data);
      break;
    case 202:
      DealHand(data);
      break;
    case 203:
      SetTurn(data);
      break;
    case 204:
      ShowResult(data);
      break;
    case 205:
      ShowPlay(data);
      break;
    case 206:
      ShowEmotes(data);
      break;
    default:
      break;
  }
}

void TMox_Poker::SetSeats(std::string_view data) {
  // Each 26-byte record holds four ids at 0, 4, 8 and 12, the turn time at 16, the coin kind at
  // 20, the stake at 21 and the table number at 25. A later record overwrites an earlier one, and
  // a shorter remainder is ignored.
  for (size_t at = 0; at + kCardSeatRecord <= data.size(); at += kCardSeatRecord) {
    const std::string_view record = data.substr(at, kCardSeatRecord);
    dealStartSeat = 1;
    std::array<int32_t, kSeats> ids{};
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = ByteStringToInt(record.substr(4 * i));
    // When the seats cannot be turned, the rest of the record, the score box and the players are
    // left as they were.
    if (!TurnSeats(ids)) return;
    turnTime = ByteStringToInt(record.substr(16));
    coinKind = static_cast<uint8_t>(record[20]);
    stakePerCard = ByteStringToInt(record.substr(21));
    tableNumber = static_cast<uint8_t>(record[25]);
  }
  if (scoreBox != nullptr) scoreBox->tableNumber = tableNumber;
  LoadSeatPlayers();
}

void TMox_Poker::SetState(std::string_view data) {
  if (data.empty()) throw ERangeError();
  switch (static_cast<uint8_t>(data[0])) {
    case 1:
      ResetRound();
      state = kWashing;
      // A repeated message resets the round but lets a running wash play on instead of starting it
      // over.
      if (!wash->running) wash->Start(x + 82, y + 108, 150, 900);
      break;
    case 2:
      state = kPlaying;
      break;
    case 3:
      RequestEnd(true);
      break;
    default:
      break;
  }
}

void TMox_Poker::DealHand(std::string_view data) {
  if (data.empty()) throw ERangeError();
  wash->running = false;
  // A turned card outside the deck moves nobody.
  turnedCard = static_cast<uint8_t>(data[0]);
  if (CardValidCard(turnedCard)) {
    // The turned card's rank moves the first seat to be dealt. For card 20 and start seat 3, 19 %
    // 13 % 4 = 2, and (2 + 3 - 1) mod 4 + 1 gives seat 1. An ace, five, nine or king adds 0 and
    // leaves the seat alone.
    dealStartSeat = FloorMod((turnedCard - 1) % 13 % 4 + dealStartSeat - 1, kSeats) + 1;
  } else {
    turnedCard = 0;
  }
  // Thirteen cards at most; bytes outside the deck are not cards.
  std::vector<uint8_t> hand;
  for (size_t i = 1; i < data.size() && hand.size() < TMox_PokerMan::kCards; ++i) {
    if (CardValidCard(static_cast<uint8_t>(data[i]))) hand.push_back(static_cast<uint8_t>(data[i]));
  }
  std::sort(hand.begin(), hand.end(), CardByRankThenSuit);
  TMox_PokerMan& own = Seat(1);
  own.cards = {};
  own.selected = {};
  // The hand is packed from slot 0, and `cardsLeft` says how many slots are in use. Drawing,
  // clicking and playing all rely on there being no gaps.
  std::copy(hand.begin(), hand.end(), own.cards.begin());
  own.cardsLeft = static_cast<uint8_t>(hand.size());
  state = kTurnedCard;
  stateTick = FrameTick;
}

void TMox_Poker::SetTurn(std::string_view data) {
  if (data.size() < kCardIdRecord) return;
  const int32_t seat =
      SeatOfId(ByteStringToInt(data.substr((data.size() / kCardIdRecord - 1) * kCardIdRecord)));
  if (seat == 0) return;
  SetTurnArrow(seat);
  ownTurn = seat == 1;
  if (!ownTurn) return;
  // If the last play shown was the own one and the turn is back here, nobody has beaten it, so the
  // table is opened for a play of a new kind.
  if (lastPlayerId == ChipTableOwnId()) tablePlay.kind = 0;
  if (!countdown->running) countdown->Start(turnTime);
}

void TMox_Poker::ShowResult(std::string_view data) {
  if (data.size() >= kCardIdRecord) {
    if (const int32_t seat = SeatOfId(ByteStringToInt(data))) {
      // The seat named first in the result becomes the base from which the next round's turned
      // card counts.
      dealStartSeat = seat;
      winMark->Start(MarkX(seat), MarkY(seat), 200, 2000);
    }
  }
  state = kResult;
  if (scoreBox != nullptr) scoreBox->ShowScore(data);
  ownTurn = false;
  countdown->running = false;
}

void TMox_Poker::ShowPlay(std::string_view data) {
  // The data is the id in bytes 0 to 3, the kind in 4, the animation choice in 5, value and suit
  // in 6 and 7, then the cards. A pass ends after the kind, so the longer length is demanded only
  // further down.
  if (data.size() < kCardIdRecord + 1) throw ERangeError();
  const int32_t id = ByteStringToInt(data);
  const int32_t seat = SeatOfId(id);
  if (seat == 0) return;
  const auto kind = static_cast<uint8_t>(data[4]);
  if (kind == 0 || kind > kCardPassKind) return;
  TMox_PokerMan& place = Seat(seat);
  if (seat == 1) countdown->running = false;
  if (kind == kCardPassKind) {
    // A pass clears just this seat's shown cards. `tablePlay` and `lastPlayerId` stay, because the
    // next seat still has to beat the earlier play.
    place.lastPlay = {};
    place.lastPlayCount = 0;
    SendTable(kCardPlayCode, {kCardShown});
    if (feeling != nullptr) feeling->ShowFeeling(seat, kCardPassMarker);
    return;
  }
  if (data.size() < 8) throw ERangeError();
  const auto choice = static_cast<uint8_t>(data[5]);
  lastPlayerId = id;
  tablePlay.kind = kind;
  if (kind == 5) {
    if (choice != 0) {
      StartSlide(*four, x + 329, 132, 100, x + 59);
    } else {
      StartSlide(*fourSlow, x + 269, 120, 20, x - 31);
    }
  } else if (kind == 6) {
    if (choice != 0) {
      StartSlide(*same, x + 329, 132, 100, x + 59);
    } else {
      StartSlide(*sameSlow, x + 269, 120, 20, x - 31);
    }
  }
  tablePlay.value = static_cast<uint8_t>(data[6]);
  tablePlay.suit = static_cast<uint8_t>(data[7]);
  place.lastPlay = {};
  place.lastPlayCount = 0;
  for (size_t i = 8; i < data.size() && place.lastPlayCount < place.lastPlay.size(); ++i) {
    const auto card = static_cast<uint8_t>(data[i]);
    if (CardValidCard(card)) place.lastPlay[place.lastPlayCount++] = card;
  }
  if (seat == 1) {
    int32_t used = std::min<int32_t>(place.cardsLeft, TMox_PokerMan::kCards);
    // Each played card is taken out of the own hand by moving the later ones down, together with
    // their selection marks. Hand 3, 16, 29 after playing 16 becomes 3, 29, 0. A card that is not
    // in the hand is skipped.
    for (size_t k = 0; k < place.lastPlayCount; ++k) {
      const auto end = place.cards.begin() + used;
      const auto found = std::find(place.cards.begin(), end, place.lastPlay[k]);
      if (found == end) continue;
      const auto slot = static_cast<size_t>(found - place.cards.begin());
      for (size_t s = slot; s + 1 < static_cast<size_t>(used); ++s) {
        place.cards[s] = place.cards[s + 1];
        place.selected[s] = place.selected[s + 1];
      }
      place.cards[static_cast<size_t>(used - 1)] = 0;
      place.selected[static_cast<size_t>(used - 1)] = false;
      --used;
    }
  }
  // The other seats' cards are not known here, so for them this count is all that changes; it
  // never falls below zero.
  place.cardsLeft = static_cast<uint8_t>(std::max(place.cardsLeft - place.lastPlayCount, 0));
  freshPlay = true;
  newestPlaySeat = seat;
  // From here `stateTick` times the enlarged play, no longer the turned card.
  stateTick = FrameTick;
  SendTable(kCardPlayCode, {seat == 1 && place.cardsLeft == 0 ? kCardHandEmptied : kCardShown});
}

// --- round and input -------------------------------------------------------------------------------

void TMox_Poker::ResetRound() {
  pileCount = kDeck;
  state = kIdle;
  // Despite its name, true means the report that dealing has ended is still to be sent; Tick sends
  // it and sets false.
  dealDone = true;
  tablePlay = {};
  SetTurnArrow(0);
  winMark->running = false;
  lastPlayerId = 0;
  ownTurn = false;
  for (TMox_PokerMan& place : seats) {
    place.cards = {};
    place.selected = {};
    place.lastPlay = {};
    place.lastPlayCount = 0;
    // Every seat starts at thirteen, so the other hands can be drawn as backs although their cards
    // never arrive; DealHand replaces the own count with the real one.
    place.cardsLeft = TMox_PokerMan::kCards;
  }
}

void TMox_Poker::LayoutSlots() {
  for (int32_t seat = 1; seat <= kSeats; ++seat) {
    const int32_t ox = OriginX(seat);
    const int32_t oy = OriginY(seat);
    TMox_PokerMan& place = Seat(seat);
    for (int32_t j = 1; j <= TMox_PokerMan::kCards; ++j) {
      int32_t left = ox;
      int32_t top = oy;
      switch (seat) {
        case 1:
          // Seat 1 fans to the right 15 apart, seat 2 upward 12 apart, seat 3 to the left and seat
          // 4 downward. For the own hand the 16 pixel width covers just the visible strip of an
          // overlapped card; for the other seats only the left and top are used.
          left = ox + 60 + 15 * j;
          top = oy - 33;
          break;
        case 2:
          left = ox - 14;
          top = oy - 56 - 12 * j;
          break;
        case 3:
          left = ox - 71 - 15 * j;
          top = oy + 3;
          break;
        default:
          top = oy + 88 + 12 * j;
          break;
      }
      place.cardRects[static_cast<size_t>(j - 1)] = TRect{left, top, left + 16, top + 90};
    }
  }
}

// The state does not change here: the wash stays on until DealHand or another message moves the
// round on.
void TMox_Poker::WashDone() {
  SendTable(kCardWashCode, {1});
}

void TMox_Poker::PlayClick() {
  if (!ownTurn) return;
  TMox_PokerMan& own = Seat(1);
  const size_t used = std::min<size_t>(own.cardsLeft, TMox_PokerMan::kCards);
  bool holdsThree = false;
  std::vector<uint8_t> chosen;
  for (size_t slot = 0; slot < used; ++slot) {
    if (own.cards[slot] == kCardThreeOfClubs) holdsThree = true;
    if (!own.selected[slot]) continue;
    // This is reached by a sixth selected card, since five is the largest play.
    if (chosen.size() == 5) {
      PostTicker(GB("错误牌组"), 0);
      ClearSelection();
      return;
    }
    chosen.push_back(own.cards[slot]);
  }
  if (chosen.empty()) return;
  // While the own hand holds the three of clubs, a play must include it.
  if (holdsThree && std::find(chosen.begin(), chosen.end(), kCardThreeOfClubs) == chosen.end()) {
    PostTicker(GB("要先出梅花3"), 0);
    ClearSelection();
    return;
  }
  if (chosen.size() == 3 || chosen.size() == 4) {
    PostTicker(GB("错误牌组"), 0);
    ClearSelection();
    return;
  }
  // A refused play of one, two or five cards keeps its selection so that it can be corrected.
  // After a sent one the cards stay in the hand until ShowPlay confirms them.
  if (CheckAndSendPlay(chosen)) ClearSelection();
}

bool TMox_Poker::CheckAndSendPlay(const std::vector<uint8_t>& cards) {
  const TPokerPlay play = ClassifyPokerPlay(cards);
  // An invalid play and one too weak for the table give the same result: false, with nothing sent.
  if (play.kind == 0 || !PokerPlayAllowed(play, tablePlay)) return false;
  std::string bytes{static_cast<char>(kCardPlayed), static_cast<char>(play.kind)};
  for (uint8_t card : cards) bytes.push_back(static_cast<char>(card));
  SendTable(kCardPlayCode, bytes);
  return true;
}

void TMox_Poker::PassClick() {
  SendTable(kCardPlayCode, {kCardPass});
}

void TMox_Poker::ClearSelection() {
  Seat(1).selected = {};
}

void TMox_Poker::TurnTimeout() {
  if (!ownTurn) return;
  // Another player's play is on the table, so running out of time means passing. With no play yet,
  // or with the own play unbeaten, a card has to be led instead.
  if (lastPlayerId != 0 && lastPlayerId != ChipTableOwnId()) {
    PassClick();
    return;
  }
  const TMox_PokerMan& own = Seat(1);
  int32_t weakest = 0;
  for (size_t slot = 0; slot < std::min<size_t>(own.cardsLeft, TMox_PokerMan::kCards); ++slot) {
    const int32_t card = own.cards[slot];
    if (!CardValidCard(card)) continue;
    const bool weaker =
        weakest == 0 || RankValue(CardRank(card)) < RankValue(CardRank(weakest)) ||
        (RankValue(CardRank(card)) == RankValue(CardRank(weakest)) && CardSuit(card) < CardSuit(weakest));
    // Lowest strength wins, then lowest suit: between card 1 (an ace, 12) and card 16 (a three, 1)
    // it is 16. The three of clubs has the lowest value and suit of all, so a hand holding it
    // leads it, as PlayClick demands.
    if (weaker) weakest = card;
  }
  if (weakest != 0) SendTable(kCardPlayCode, {kCardPlayed, 1, static_cast<uint8_t>(weakest)});
}

void TMox_Poker::Tick() {
  switch (state) {
    case kWashing:
      if (wash->running) wash->Advance();
      break;
    case kTurnedCard:
      if (FrameTick - stateTick > kCardTurnedCardMs) state = kDealing;
      break;
    case kDealing:
      if (pileCount > 0) {
        // One card leaves the pile per frame, so the deal takes 52 frames. The next frame reports
        // its end once, and the state then waits for the message that starts play.
        --pileCount;
      } else if (dealDone) {
        SendTable(kCardWashCode, {2});
        dealDone = false;
      }
      break;
    case kPlaying:
      countdown->Tick();
      break;
    case kResult:
      if (scoreBox != nullptr) scoreBox->Tick();
      break;
    default:
      break;
  }
}

void TMox_Poker::PaintFrame(Tqo_MenuHandler& manager) {
  // The state is advanced before drawing, so a change shows in the same frame. The boxes are
  // painted after the buttons and slides and therefore lie over them.
  Tick();
  Draw(manager);
  wash->Tick();
  for (TB_SGameBtn* button : {playButton.get(), passButton.get(), recButton.get(), leaveButton.get()}) {
    button->PaintAndHitTest(manager);
  }
  PaintArrowsAndCountdown(manager);
  winMark->Tick();
  for (TMox_Ani* slide : {four.get(), fourSlow.get(), same.get(), sameSlow.get()}) slide->Tick();
  feeling->PaintFrame(manager);
  if (scoreBox != nullptr) scoreBox->PaintAndHitTest(manager);
  if (leaveBox != nullptr) leaveBox->PaintAndHitTest(manager);
  TrackSeatHovers(manager);
}

void TMox_Poker::MouseDown(int32_t button, int32_t mx, int32_t my, Tqo_MenuHandler& manager) {
  if (button != mbLeft) return;
  if (PressObjectUnderMouse(manager) || state != kPlaying) return;
  TMox_PokerMan& own = Seat(1);
  const int32_t used = std::min<int32_t>(own.cardsLeft, TMox_PokerMan::kCards);
  // The cards overlap with the later one on top, so the search runs from the last slot down and
  // stops at the first hit.
  for (int32_t slot = used - 1; slot >= 0; --slot) {
    TRect rect = own.cardRects[static_cast<size_t>(slot)];
    // `rect` is a copy, so widening the last card's area from 16 to 66 pixels does not alter the
    // stored layout.
    if (slot == used - 1) rect.Right += 50;  // the top card shows whole
    if (own.cards[static_cast<size_t>(slot)] != 0 && rect.Contains(mx, my)) {
      own.selected[static_cast<size_t>(slot)] = !own.selected[static_cast<size_t>(slot)];
      return;
    }
  }
}

void TMox_Poker::StartSlide(TMox_Ani& ani, int32_t atX, int32_t atY, uint32_t interval, int32_t endX) {
  // The strip travels left from `atX` and ends at `endX`; both are set on each start because the
  // table can move between plays.
  ani.endMode = TMox_Ani::kMovesLeft;
  ani.endX = endX;
  ani.Start(atX, atY, interval, 2000);
}

// --- drawing ---------------------------------------------------------------------------------------

void TMox_Poker::PasteCard(int32_t card, int32_t px, int32_t py, bool large) {
  // Empty slots hold 0 and are skipped here, so the callers can pass slot contents without
  // checking them.
  if (!CardValidCard(card)) return;
  PasteMoxPicturePart(large ? largeCards.get() : smallCards.get(), px, py,
                      cardRects[static_cast<size_t>(large ? card + kDeck : card)]);
}

void TMox_Poker::Draw(const Tqo_MenuHandler& manager) {
  DrawTableAndHeads(centrePicture.get(), x + 82, y + 108);
  switch (state) {
    case kWashing:
      // Four backs, each one pixel higher, give the pile its thickness. With a turned card three
      // backs are drawn, and the card lies one pixel above them at y + 194.
      for (int32_t i = 1; i <= 4; ++i) PasteMoxPicture(backs[0].get(), x + 233, y + 198 - i);
      break;
    case kDealing:
      DrawDealing();
      break;
    case kPlaying:
      DrawOtherHands();
      DrawLastPlays();
      DrawOwnCards();
      if (freshPlay) DrawFreshPlay();
      break;
    case kResult:
      DrawOtherHands();
      DrawOwnCards();
      break;
    case kTurnedCard:
      for (int32_t i = 1; i <= 3; ++i) PasteMoxPicture(backs[0].get(), x + 233, y + 198 - i);
      PasteCard(turnedCard, x + 233, y + 194, false);
      break;
    default:
      break;
  }
  DrawSeatHints(manager);
  if (TestModeFlag == 0 || qo_Chinese == nullptr || FrameCanvas == nullptr) return;
  static const std::string* const kKindNames[7] = {&GB("随意"), &GB("单张"), &GB("一对"),  &GB("顺子"),
                                                   &GB("葫芦"), &GB("四条"), &GB("同花顺")};
  static const std::string* const kSuitNames[5] = {&GB("无"), &GB("梅花"), &GB("方块"), &GB("红心"),
                                                   &GB("黑桃")};
  // The suit byte is stored as it arrived, so the bound matters: a value outside the table of
  // names prints an empty line.
  const std::string lines[3] = {tablePlay.kind <= 6 ? *kKindNames[tablePlay.kind] : std::string(),
                                std::to_string(tablePlay.value),
                                tablePlay.suit <= 4 ? *kSuitNames[tablePlay.suit] : std::string()};
  for (int32_t i = 0; i < 3; ++i) {
    qo_Chinese->DrawTextOnPicture(20, 180 + 20 * i, 0, 0x0841, 0xFFE0, 120, 20, lines[i], *FrameCanvas,
                                  false);
  }
}

void TMox_Poker::DrawOwnCards() {
  const TMox_PokerMan& own = Seat(1);
  for (size_t slot = 0; slot < std::min<size_t>(own.cardsLeft, TMox_PokerMan::kCards); ++slot) {
    const TRect& rect = own.cardRects[slot];
    // A selected card is drawn 10 pixels higher.
    PasteCard(own.cards[slot], rect.Left, rect.Top - (own.selected[slot] ? 10 : 0), false);
  }
}

void TMox_Poker::DrawOtherHands() {
  for (int32_t seat = 2; seat <= kSeats; ++seat) {
    const TMox_PokerMan& place = Seat(seat);
    for (size_t slot = 0; slot < std::min<size_t>(place.cardsLeft, TMox_PokerMan::kCards); ++slot) {
      PasteMoxPicture(backs[static_cast<size_t>(seat - 1)].get(), place.cardRects[slot].Left,
                      place.cardRects[slot].Top);
    }
  }
}

void TMox_Poker::DrawDealing() {
  // The remaining pile is at most four layers high, one pixel for each thirteen cards: k = 0 to 12
  // lie at y + 198, k = 39 to 51 at y + 195.
  for (int32_t k = 0; k < pileCount; ++k) PasteMoxPicture(backs[0].get(), x + 233, y + 198 - k / 13);
  for (int32_t i = 0; i < kDeck - pileCount; ++i) {
    // Cards go round the table from the starting seat. With start seat 3, cards 0, 1, 2 and 3 go
    // to seats 3, 4, 1 and 2, and card 4 is seat 3's second.
    const int32_t seat = (dealStartSeat - 1 + i) % kSeats + 1;
    const int32_t slot = i / kSeats;  // this card makes slots 1 .. slot + 1 show
    const TRect& rect = Seat(seat).cardRects[static_cast<size_t>(std::min(slot, TMox_PokerMan::kCards - 1))];
    PasteMoxPicture(backs[static_cast<size_t>(seat - 1)].get(), rect.Left, rect.Top);
  }
}

void TMox_Poker::DrawLastPlays() {
  for (int32_t seat = 1; seat <= kSeats; ++seat) {
    // The newest play is left out while DrawFreshPlay shows it enlarged, so it does not appear
    // twice.
    if (freshPlay && seat == newestPlaySeat) continue;
    const TMox_PokerMan& place = Seat(seat);
    const int32_t shift = CardSmallPlayShift(place.lastPlayCount);
    for (int32_t j = 0; j < place.lastPlayCount; ++j) {
      PasteCard(place.lastPlay[static_cast<size_t>(j)], x + kCardPlayPlaces[seat - 1][0] - shift + 14 * j,
                y + kCardPlayPlaces[seat - 1][1], false);
    }
  }
}

void TMox_Poker::DrawFreshPlay() {
  if (newestPlaySeat >= 1 && newestPlaySeat <= kSeats) {
    const TMox_PokerMan& place = Seat(newestPlaySeat);
    const int32_t shift = CardLargePlayShift(place.lastPlayCount);
    for (int32_t i = 1; i <= place.lastPlayCount; ++i) {
      PasteCard(place.lastPlay[static_cast<size_t>(i - 1)],
                x + kCardPlayPlaces[newestPlaySeat - 1][0] - shift - 28 + 28 * i,
                y + kCardPlayPlaces[newestPlaySeat - 1][1] - 50, true);
    }
  }
  // Once the second is over the flag drops, and from the next frame DrawLastPlays shows this play
  // at the small size.
  if (FrameTick - stateTick > kCardFreshMs) freshPlay = false;
}
