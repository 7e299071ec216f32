// The chess-piece mahjong table: the winning test, the round's states and messages, the own input and
// the drawing of table, wall, discards and hands.
#include "features/games/chess_mahjong_table.h"

#include <algorithm>

#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "features/games/board_game_objects.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "services/events.h"
#include "ui/strip_animation.h"
#include "ui/window_manager.h"

// Runs one round of chess-piece mahjong at the own seat's side of the table: it takes the server's
// messages, answers with claims and discards, and draws the result. Seats are turned so that 1 is
// the own player, and 0 means an id that is not seated. HandleMessage changes the round's fields,
// PaintFrame advances the timers and draws from them, and clicks or the countdown only send
// requests. The own hand changes when the server's message comes back, not when the request goes
// out. A round moves from washing to dealing, playing and revealed, and ResetRound returns it to
// idle.
TMox_ChessMJ* Mox_ChessMJ = nullptr;

namespace {

constexpr uint8_t kChessMoveCode = 184;
constexpr uint8_t kChessDiscardCode = 185;
// Codes sent and sub codes received are numbered apart: 187 goes out as the emote code, while an
// incoming 187 starts a new round in HandleMessage.
constexpr uint8_t kChessEmoteCode = 187;
constexpr uint8_t kChessWallDoneCode = 183;
// The values 1, 2, 4, 5 and 6 are the single data byte sent with kChessMoveCode: the two button
// requests, the two kinds of win claim and the answer that passes on a discard.
constexpr uint8_t kChessEat = 1;
constexpr uint8_t kChessGet = 2;
constexpr uint8_t kChessWinOnOther = 4;
constexpr uint8_t kChessWinSelfDrawn = 5;
constexpr uint8_t kChessNoClaim = 6;
constexpr int32_t kChessSlotWidth = 45;
constexpr int32_t kChessSlotHeight = 47;
constexpr uint32_t kChessDealStepMs = 150;
constexpr uint32_t kChessFreshMs = 1000;
// The record sizes must match the offsets read in the handlers. A seat record, for example, is
// four ids in bytes 0 to 15, the turn time at 16, the coin kind at 20, the two stakes at 21 and 25
// and the table number at 29, 30 bytes in all. A trailing part shorter than a record is ignored.
constexpr size_t kChessSeatRecord = 30;
constexpr size_t kChessIdRecord = 4;
constexpr size_t kChessResultRecord = 10;
constexpr size_t kChessByteRecord = 5;
constexpr size_t kChessHandRecord = 9;

// The groups of the winning test in their order: a side's king, advisor and elephant, then a side's
// chariot, horse and cannon.
constexpr uint8_t kChessGroups[4][3] = {{1, 2, 3}, {8, 9, 10}, {4, 5, 6}, {11, 12, 13}};
constexpr uint8_t kChessSoldiers[2] = {7, 14};
// Offsets from the table's corner for the enlarged new discard, by seat: bottom, right, top, left.
constexpr int32_t kChessFreshPlaces[TMox_ChipTable::kSeats][2] = {
    {224, 284}, {366, 196}, {224, 108}, {82, 196}};

bool ChessValidPiece(int32_t piece) {
  return piece >= 1 && piece <= 14;
}

// Group numbers start at 1, so the 0 that stands for no group found matches no piece.
bool ChessInGroup(int32_t group, int32_t piece) {
  if (group < 1 || group > 4) return false;
  const uint8_t* codes = kChessGroups[group - 1];
  return piece == codes[0] || piece == codes[1] || piece == codes[2];
}

}  // namespace

// Tests the four hand pieces plus one more for a set of three and a pair. A set is a complete
// group or three equal soldiers; a pair is two equal pieces or the two kings 1 and 8. Five equal
// soldiers also win. Codes outside 1..14, such as the 0 of an empty slot, count as no piece, and a
// hand with such gaps falls through to false.
bool ChessMahjongWins(const std::array<uint8_t, 4>& hand, int32_t piece) {
  if (!ChessValidPiece(piece)) return false;
  std::array<bool, 15> present{};
  present[static_cast<size_t>(piece)] = true;
  for (uint8_t h : hand) {
    if (ChessValidPiece(h)) present[h] = true;
  }
  int32_t distinct = 0;
  for (int32_t code = 1; code <= 14; ++code) distinct += present[static_cast<size_t>(code)] ? 1 : 0;

  int32_t found = 0;
  bool complete = false;
  for (int32_t group = 1; group <= 4; ++group) {
    int32_t held = 0;
    // Counts different codes, not pieces: 1, 1, 2 gives 2 held, so a duplicate cannot complete a
    // group.
    for (uint8_t code : kChessGroups[group - 1]) held += present[code] ? 1 : 0;
    if (held == 3) {
      found = group;
      complete = true;
      break;
    }
    if (held == 2) found = group;
  }

  bool soldierPair = false;
  for (uint8_t soldier : kChessSoldiers) {
    // Soldiers are counted with duplicates, because the presence table cannot tell a pair from a
    // triple.
    int32_t n = piece == soldier ? 1 : 0;
    for (uint8_t h : hand) n += h == soldier ? 1 : 0;
    if (n == 2) {
      // The set is already there, so the two soldiers are its pair: 4, 5, 6, 7, 7 wins here.
      if (complete) return true;
      soldierPair = true;
    } else if (n == 3) {
      complete = true;
    } else if (n == 4) {
      // Four equal soldiers leave one odd piece: 7, 7, 7, 7, 14 has a set but no pair.
      return false;
    } else if (n == 5) {
      return true;
    }
  }
  // Needed for a pair of 7 with three of 14: the pair is met first, while no set is known yet. In
  // the opposite case, three of 7 and a pair of 14, the loop has already returned true.
  if (soldierPair && complete) return true;
  if (!complete) return false;

  // Kings 1 and 8 pair up only if neither is used by the group: 4, 5, 6, 1, 8 wins, but 1, 2, 3,
  // 8, 9 does not, since king 1 belongs to the set. With three soldiers no group is found and the
  // kings win directly.
  if (present[1] && present[8]) return found == 0 || (!ChessInGroup(found, 1) && !ChessInGroup(found, 8));
  // Four different codes among five pieces mean one duplicate, and the set can only be a group, as
  // a soldier triple leaves at most three codes. The duplicate must lie outside that group: 4, 5,
  // 6, 2, 2 wins, while 1, 2, 3, 3, 9 fails because the second 3 pairs with a piece the set needs.
  if (distinct == 4) {
    if (found == 0) return false;
    if (std::find(hand.begin(), hand.end(), piece) != hand.end()) return !ChessInGroup(found, piece);
    for (size_t a = 0; a < 4; ++a) {
      for (size_t b = a + 1; b < 4; ++b) {
        if (hand[a] == hand[b] && ChessValidPiece(hand[a])) return !ChessInGroup(found, hand[a]);
      }
    }
    // Reached when the hand has an empty slot, so that four codes are present without a duplicate.
    return false;
  }
  // What is left is a soldier triple with two other pieces, and they are a pair only when they
  // share one code: 7, 7, 7, 2, 2 has two codes and wins, 7, 7, 7, 2, 3 has three and fails.
  return distinct == 2;
}

// Loads the pictures and connects the controls, then resets the round. ResetRound comes last
// because it uses the win and loss marks created here.
TMox_ChessMJ::TMox_ChessMJ() : TMox_ChipTable(kChessMoveCode, kChessEmoteCode) {
  Tqo_MrgFile* source = archive.get();
  eatButton = std::make_unique<TB_SGameBtn>(source, MoxSimplifiedName("Btn_Eat"));
  getButton = std::make_unique<TB_SGameBtn>(source, MoxSimplifiedName("Btn_Get"));
  leaveButton = std::make_unique<TB_SGameBtn>(source, MoxSimplifiedName("Btn_Leave"));
  eatButton->SetBounds(x + 162, y + 438, 70, 34);
  getButton->SetBounds(x + 247, y + 438, 70, 34);
  leaveButton->SetBounds(x + 332, y + 438, 70, 34);
  for (TB_SGameBtn* button : {eatButton.get(), getButton.get(), leaveButton.get()}) {
    button->kind = TB_SGameBtn::kHighlight;
  }
  eatButton->onClick = [this](TObject*, int32_t, int32_t) { EatClick(); };
  getButton->onClick = [this](TObject*, int32_t, int32_t) { GetClick(); };
  leaveButton->onClick = [this](TObject*, int32_t, int32_t) { LeaveClick(); };
  centrePicture = MoxPicture(source, "F_back2");
  dealerMark = MoxPicture(source, MoxSimplifiedName("F_master"));
  smallPieces = MoxPicture(source, "F_Chess");
  largePieces = MoxPicture(source, "F_ChessB");
  const char* backNames[4] = {"F_ChessC", "F_ChessR", "F_ChessU", "F_ChessL"};
  for (size_t i = 0; i < backs.size(); ++i) backs[i] = MoxPicture(source, backNames[i]);
  for (int32_t k = 1; k <= 14; ++k) {
    const int32_t column = k <= 7 ? k - 1 : k - 8;
    const int32_t row = k <= 7 ? 0 : 1;
    // Entries 1..14 cut the small picture, seven to a row, and 15..28 the large one, so a piece's
    // large rectangle is its code plus 14. Piece 10 is column 2 of the second row: small 86, 47 to
    // 129, 93 and large 172, 94 to 258, 187. The second row is one pixel lower in height in both.
    pieceRects[static_cast<size_t>(k)] = TRect{43 * column, 47 * row, 43 * (column + 1), row == 0 ? 47 : 93};
    pieceRects[static_cast<size_t>(k + 14)] =
        TRect{86 * column, 94 * row, 86 * (column + 1), row == 0 ? 94 : 187};
  }
  const auto strip = [source](const std::string& name, int32_t frames) {
    return MoxStrip(source, name, frames);
  };
  wash = strip("A_wash", 6);
  wash->endMode = TMox_Ani::kEndsAtLastColumn;
  wash->onEnd = [this](TObject*) { WashDone(); };
  winMark = strip("A_fu", 4);
  lossMark = strip("A_Gun", 4);
  CreateCommonParts([this](TObject*) { TurnTimeout(); });
  // The score box is shared through Mox_ScoreForm: a table creates one only if none exists and
  // otherwise uses the existing one through scoreBox.
  if (Mox_ScoreForm == nullptr) {
    ownScoreBox = std::make_unique<TMox_ScoreForm>(source);
    ownScoreBox->SetBounds(x + 82, y + 108, 370, 270);
    ownScoreBox->CreateButtons(source);
    ownScoreBox->onAgain = [this] { state = kWaiting; };
    ownScoreBox->onOver = [this] { RequestEnd(false); };
    Mox_ScoreForm = ownScoreBox.get();
  }
  scoreBox = Mox_ScoreForm;
  dealerSeat = 0;
  arrowSeat = 0;
  ResetRound();
}

TMox_ChessMJ::~TMox_ChessMJ() {
  // The shared pointer is cleared only when it refers to the box this table owns; a box owned
  // elsewhere stays registered.
  if (Mox_ScoreForm == ownScoreBox.get()) Mox_ScoreForm = nullptr;
  if (Mox_ChessMJ == this) Mox_ChessMJ = nullptr;
}

TMox_TableSeat& TMox_ChessMJ::SeatAt(int32_t seat) {
  return Seat(seat);
}

std::string TMox_ChessMJ::LeaveNotice() const {
  return GB("现在离开会损失一底筹码，选择离开则扣除一底筹码");
}

// --- messages --------------------------------------------------------------------------------------

void TMox_ChessMJ::HandleMessage(uint8_t subCode, std::string_view data) {
  switch (subCode) {
    case 186:
      SetSeats(data);
      break;
    case 187:
      NewRound();
      break;
    case 188:
      SetDealer(data);
      break;
    case 189:
      SetChips(data);
      break;
    case 190:
      DealHand(data);
      break;
    case 191:
      SetTurn(data);
      break;
    case 192:
      ShowResult(data);
      break;
    case 193:
      ApplyActions(data);
      break;
    case 194:
      TakeDrawnPiece(data);
      break;
    case 195:
      ApplyDiscard(data);
      break;
    case 196:
      RevealHands(data);
      break;
    case 197:
      ShowEmotes(data);
      break;
    default:
      break;
  }
}

// With several records the last one's settings remain. If TurnSeats refuses the ids, the method
// stops before the score box and the players are updated.
void TMox_ChessMJ::SetSeats(std::string_view data) {
  for (size_t at = 0; at + kChessSeatRecord <= data.size(); at += kChessSeatRecord) {
    const std::string_view record = data.substr(at, kChessSeatRecord);
    std::array<int32_t, kSeats> ids{};
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = ByteStringToInt(record.substr(4 * i));
    if (!TurnSeats(ids)) return;
    turnTime = ByteStringToInt(record.substr(16));
    coinKind = static_cast<uint8_t>(record[20]);
    baseStake = ByteStringToInt(record.substr(21));
    stakePerPoint = ByteStringToInt(record.substr(25));
    tableNumber = static_cast<uint8_t>(record[29]);
  }
  if (scoreBox != nullptr) {
    scoreBox->tableNumber = tableNumber;
    scoreBox->baseStake = baseStake;
    scoreBox->stakePerPoint = stakePerPoint;
  }
  LoadSeatPlayers();
}

void TMox_ChessMJ::NewRound() {
  ResetRound();
  // Must follow ResetRound, which sets the state to idle.
  state = kWashing;
  if (!wash->running) wash->Start(x + 82, y + 108, 150, 900);
}

void TMox_ChessMJ::SetDealer(std::string_view data) {
  if (data.size() < kChessIdRecord) return;
  // Takes the last whole id in the data: with 8 or 11 bytes it is the one at offset 4.
  dealerSeat = SeatOfId(ByteStringToInt(data.substr((data.size() / kChessIdRecord - 1) * kChessIdRecord)));
}

// Ends washing or dealing at once, whatever step the animation has reached, and sets the wall to
// its dealt size. Missing bytes become 0, which is drawn as a piece's back.
void TMox_ChessMJ::DealHand(std::string_view data) {
  state = kPlaying;
  wash->running = false;
  wallCount = kDealtWall;
  // Four pieces at most: a longer deal is read as its first four.
  TMox_ChessMjMan& own = Seat(1);
  for (size_t i = 0; i < own.hand.size(); ++i)
    own.hand[i] = i < data.size() ? static_cast<uint8_t>(data[i]) : 0;
  SortHand(1);
}

void TMox_ChessMJ::SetTurn(std::string_view data) {
  if (data.size() < kChessIdRecord) return;
  const int32_t seat =
      SeatOfId(ByteStringToInt(data.substr((data.size() / kChessIdRecord - 1) * kChessIdRecord)));
  if (seat == 0) return;
  SetTurnArrow(seat);
  ownTurn = seat == 1;
  // A countdown already running is left alone, so a repeated turn message does not give the player
  // more time.
  if (ownTurn && !countdown->running) countdown->Start(turnTime);
}

// Starts the marks for each record, but the score box shows only the last one. A loser who is not
// seated means that the winner drew the piece himself. The state is left as it is; RevealHands
// switches it, and only then does Tick advance the score box.
void TMox_ChessMJ::ShowResult(std::string_view data) {
  if (data.size() < kChessResultRecord) return;
  int32_t winner = 0;
  int32_t loser = 0;
  uint8_t bits = 0;
  uint8_t total = 0;
  for (size_t at = 0; at + kChessResultRecord <= data.size(); at += kChessResultRecord) {
    winner = ByteStringToInt(data.substr(at));
    loser = ByteStringToInt(data.substr(at + 4));
    bits = static_cast<uint8_t>(data[at + 8]);
    total = static_cast<uint8_t>(data[at + 9]);
    if (const int32_t seat = SeatOfId(winner)) {
      winMark->Start(MarkX(seat), MarkY(seat), 200, 2000);
    }
    if (const int32_t seat = SeatOfId(loser)) {
      lossMark->Start(MarkX(seat), MarkY(seat), 200, 2000);
    }
  }
  if (scoreBox != nullptr) {
    scoreBox->ClearLines();
    for (int32_t id : {winner, loser}) {
      if (const int32_t seat = SeatOfId(id)) scoreBox->AddLine(Seat(seat).name, "", 1);
    }
    const uint8_t kind = SeatOfId(loser) == 0 ? TMox_ScoreForm::kSelfDrawn : TMox_ScoreForm::kWonOnDiscard;
    scoreBox->ShowScore(kind, total, bits);
  }
  ownTurn = false;
  countdown->running = false;
}

void TMox_ChessMJ::ApplyActions(std::string_view data) {
  // Tells TakeDrawnPiece which win to claim, so this message has to come before the piece itself:
  // set for an own draw from the wall, clear when the piece was eaten.
  drawnFromWall = false;
  for (size_t at = 0; at + kChessByteRecord <= data.size(); at += kChessByteRecord) {
    const int32_t seat = SeatOfId(ByteStringToInt(data.substr(at)));
    switch (static_cast<uint8_t>(data[at + 4])) {
      case 1:
        lastDiscard = 0;
        if (discardCount > 0) {
          // Discards are stored from index 1, so the count is also the index of the newest one,
          // which the eating player takes away.
          discards[discardCount] = 0;
          --discardCount;
        }
        // Another player's new piece is not known, so 1 merely marks the slot as occupied and a
        // back is drawn there. RevealHands later puts the real code in. The own piece arrives
        // through TakeDrawnPiece.
        if (seat > 1) Seat(seat).fifth = 1;
        break;
      case 2:
        if (wallCount > 0) --wallCount;
        if (seat == 1) drawnFromWall = true;
        if (seat > 1) Seat(seat).fifth = 1;
        break;
      case 3:
        if (scoreBox != nullptr) scoreBox->ShowScore(TMox_ScoreForm::kDrawnGame, 0, 0);
        return;
      case 4:
        RequestEnd(true);
        return;
      default:
        break;
    }
  }
}

// Stores the own fifth piece, then either claims a win or starts the time for a discard. After a
// claim no countdown starts, and winClaimed keeps further pieces from claiming again until
// ResetRound clears it. Empty data raises ERangeError.
void TMox_ChessMJ::TakeDrawnPiece(std::string_view data) {
  if (data.empty()) throw ERangeError();
  const auto piece = static_cast<uint8_t>(data[0]);
  Seat(1).fifth = piece;
  if (winClaimed) return;
  if (!CanWinWith(piece)) {
    if (!countdown->running) countdown->Start(turnTime);
    return;
  }
  SendTable(kChessMoveCode, {drawnFromWall ? kChessWinSelfDrawn : kChessWinOnOther});
  winClaimed = true;
}

void TMox_ChessMJ::ApplyDiscard(std::string_view data) {
  drawnFromWall = false;
  for (size_t at = 0; at + kChessByteRecord <= data.size(); at += kChessByteRecord) {
    const auto piece = static_cast<uint8_t>(data[at + 4]);
    lastDiscard = piece;
    const int32_t seat = SeatOfId(ByteStringToInt(data.substr(at)));
    if (seat == 0) return;
    lastDiscarder = static_cast<uint8_t>(seat);
    if (seat == 1) {
      TMox_ChessMjMan& own = Seat(1);
      // The fifth piece fills the gap of the discarded one. With hand 2, 5, 7, 9, fifth piece 3
      // and slot 2 chosen, the hand becomes 2, 3, 7, 9. For slot 5 the hand stays as it is and
      // only the fifth piece goes.
      if (chosenSlot >= 1 && chosenSlot <= 4) own.hand[chosenSlot - 1] = own.fifth;
      own.fifth = 0;
      SortHand(1);
      countdown->running = false;
    }
    chosenSlot = 0;
    freshDiscard = true;
    // A round holds 16 discards; more stop at the last slot.
    if (discardCount < kDiscardSlots) {
      ++discardCount;
      discards[discardCount] = piece;
    }
    stepTick = FrameTick;
    if (seat != 1) {
      Seat(seat).fifth = 0;
      if (CanWinWith(piece)) {
        SendTable(kChessMoveCode, {kChessWinOnOther});
        winClaimed = true;
        // Returns before the no-claim answer, so a discard gets one reply: a win claim or a pass.
        // The own discard is answered with the pass too.
        return;
      }
    }
    SendTable(kChessMoveCode, {kChessNoClaim});
  }
}

// Each record is an id, four hand pieces and the fifth. An id that is not seated ends the method
// before the state changes, so the hands stay face down.
void TMox_ChessMJ::RevealHands(std::string_view data) {
  for (size_t at = 0; at + kChessHandRecord <= data.size(); at += kChessHandRecord) {
    const int32_t seat = SeatOfId(ByteStringToInt(data.substr(at)));
    if (seat == 0) return;
    TMox_ChessMjMan& place = Seat(seat);
    for (size_t i = 0; i < place.hand.size(); ++i) place.hand[i] = static_cast<uint8_t>(data[at + 4 + i]);
    place.fifth = static_cast<uint8_t>(data[at + 8]);
  }
  state = kRevealed;
}

// --- round -----------------------------------------------------------------------------------------

void TMox_ChessMJ::ResetRound() {
  pieceRaised = false;
  raisedSlot = 0;
  chosenSlot = 0;
  ownTurn = false;
  freshDiscard = false;
  state = kIdle;
  winClaimed = false;
  winMark->running = false;
  lossMark->running = false;
  discards = {};
  discardCount = 0;
  wallCount = kDealtWall;
  SetTurnArrow(0);
  lastDiscard = 0;
  // The slot rectangles are rebuilt together with clearing pieceRaised above. If the flag stayed
  // set, the next MouseMove could lower a slot that is no longer raised.
  LayoutSlots();
  for (TMox_ChessMjMan& place : seats) {
    place.portraitHover = false;
    place.infoHover = false;
  }
  if (leaveBox != nullptr) leaveBox->Hide();
}

// Empties the hands and places the slots from each seat's origin: seat 1 runs to the right, 2
// upwards, 3 to the left and 4 downwards. The fifth slot stands 18 pixels apart: for seat 1 the
// fourth ends at ox + 260 and the fifth begins at ox + 278.
void TMox_ChessMJ::LayoutSlots() {
  for (int32_t seat = 1; seat <= kSeats; ++seat) {
    TMox_ChessMjMan& place = Seat(seat);
    const int32_t ox = OriginX(seat);
    const int32_t oy = OriginY(seat);
    place.hand = {};
    place.fifth = 0;
    for (int32_t j = 0; j <= 4; ++j) {
      int32_t left = 0;
      int32_t top = 0;
      switch (seat) {
        case 1:
          left = j < 4 ? ox + 80 + 45 * j : ox + 278;
          top = oy + 3;
          break;
        case 2:
          left = ox;
          top = j < 4 ? oy - 56 - 47 * j : oy - 262;
          break;
        case 3:
          left = j < 4 ? ox - 71 - 45 * j : ox - 269;
          top = oy + 27;
          break;
        default:
          left = ox + 28;
          top = j < 4 ? oy + 108 + 47 * j : oy + 314;
          break;
      }
      const TRect rect{left, top, left + kChessSlotWidth, top + kChessSlotHeight};
      if (j < 4) {
        place.handRects[static_cast<size_t>(j)] = rect;
      } else {
        place.fifthRect = rect;
      }
    }
  }
}

void TMox_ChessMJ::SortHand(int32_t seat) {
  std::array<uint8_t, 4>& hand = Seat(seat).hand;
  for (size_t i = 0; i + 1 < hand.size(); ++i) {
    for (size_t j = i + 1; j < hand.size(); ++j) {
      if (hand[j] < hand[i]) std::swap(hand[i], hand[j]);
    }
  }
}

// Runs when the washing strip ends; the wall starts full and Tick then takes pieces off it.
void TMox_ChessMJ::WashDone() {
  state = kDealing;
  wallCount = kFullWall;
  stepTick = FrameTick;
}

// Plays for a player who let the time run out: discards the fifth piece if there is one, otherwise
// asks for a piece from the wall.
void TMox_ChessMJ::TurnTimeout() {
  if (!ownTurn) return;
  if (Seat(1).fifth != 0) {
    DiscardSlot(5);
  } else {
    GetClick();
  }
}

// Slots 1..4 are the hand and 5 the extra piece. A discard needs that fifth piece, or the hand
// would fall below four. Only the request is sent here; chosenSlot is kept for ApplyDiscard, which
// changes the hand. Clearing ownTurn stops a second click from sending another discard.
void TMox_ChessMJ::DiscardSlot(int32_t slot) {
  if (!ownTurn || slot < 1 || slot > 5) return;
  chosenSlot = static_cast<uint8_t>(slot);
  const TMox_ChessMjMan& own = Seat(1);
  if (own.fifth == 0) return;
  SendTable(kChessDiscardCode, {slot == 5 ? own.fifth : own.hand[static_cast<size_t>(slot - 1)]});
  ownTurn = false;
  countdown->running = false;
}

// Allowed only before a fifth piece is held. ownTurn stays set, because the same turn goes on with
// a discard once the piece has come; TakeDrawnPiece then starts the countdown again.
void TMox_ChessMJ::EatClick() {
  if (!ownTurn || Seat(1).fifth != 0) return;
  SendTable(kChessMoveCode, {kChessEat});
  countdown->running = false;
}

void TMox_ChessMJ::GetClick() {
  if (!ownTurn || Seat(1).fifth != 0) return;
  SendTable(kChessMoveCode, {kChessGet});
  countdown->running = false;
}

// --- tick and input --------------------------------------------------------------------------------

void TMox_ChessMJ::Tick() {
  switch (state) {
    case kDealing:
      if (FrameTick - stepTick > kChessDealStepMs) {
        stepTick = FrameTick;
        // Tested before the wall is lowered, so the last dealt piece stays in view for one more
        // step before the server is told and play begins.
        if (wallCount == kDealtWall) {
          SendTable(kChessWallDoneCode, {});
          state = kPlaying;
        } else if (wallCount > 0) {
          --wallCount;
        }
      }
      break;
    case kPlaying:
      countdown->Tick();
      break;
    case kRevealed:
      if (scoreBox != nullptr) scoreBox->Tick();
      break;
    default:
      break;
  }
}

void TMox_ChessMJ::PaintFrame(Tqo_MenuHandler& manager) {
  Tick();
  Draw(manager);
  wash->Tick();
  eatButton->PaintAndHitTest(manager);
  getButton->PaintAndHitTest(manager);
  leaveButton->PaintAndHitTest(manager);
  PaintArrowsAndCountdown(manager);
  if (scoreBox != nullptr) scoreBox->PaintAndHitTest(manager);
  winMark->Tick();
  lossMark->Tick();
  feeling->PaintFrame(manager);
  if (leaveBox != nullptr) leaveBox->PaintAndHitTest(manager);
  TrackSeatHovers(manager);
}

void TMox_ChessMJ::MouseDown(int32_t button, int32_t mx, int32_t my, Tqo_MenuHandler& manager) {
  if (button != mbLeft) return;
  PressObjectUnderMouse(manager);
  // Checked after the press was passed to the controls; pieces react only in the own turn.
  if (!ownTurn) return;
  if (const int32_t slot = OwnSlotAt(mx, my)) DiscardSlot(slot);
}

void TMox_ChessMJ::MouseMove(int32_t mx, int32_t my) {
  // At most one own piece is raised. Its rectangle itself is moved up by 10 pixels, so drawing and
  // hit test agree, and it is moved back once the mouse leaves it. The next piece can rise only
  // with a later mouse move.
  if (pieceRaised) {
    TRect& rect = OwnSlotRect(raisedSlot);
    if (rect.Contains(mx, my)) return;
    rect.Top += 10;
    rect.Bottom += 10;
    pieceRaised = false;
    raisedSlot = 0;
    return;
  }
  if (const int32_t slot = OwnSlotAt(mx, my)) {
    TRect& rect = OwnSlotRect(slot);
    rect.Top -= 10;
    rect.Bottom -= 10;
    pieceRaised = true;
    raisedSlot = static_cast<uint8_t>(slot);
  }
}

int32_t TMox_ChessMJ::OwnSlotAt(int32_t mx, int32_t my) const {
  const TMox_ChessMjMan& own = seats[0];
  for (size_t j = 0; j < own.handRects.size(); ++j) {
    if (own.handRects[j].Contains(mx, my)) return static_cast<int32_t>(j) + 1;
  }
  return own.fifthRect.Contains(mx, my) ? 5 : 0;
}

TRect& TMox_ChessMJ::OwnSlotRect(int32_t slot) {
  TMox_ChessMjMan& own = Seat(1);
  return slot >= 1 && slot <= 4 ? own.handRects[static_cast<size_t>(slot - 1)] : own.fifthRect;
}

// --- drawing ---------------------------------------------------------------------------------------

void TMox_ChessMJ::PasteSmallPiece(int32_t piece, int32_t px, int32_t py) {
  if (ChessValidPiece(piece))
    PasteMoxPicturePart(smallPieces.get(), px, py, pieceRects[static_cast<size_t>(piece)]);
}

void TMox_ChessMJ::PasteBack(int32_t seat, const TRect& place) {
  PasteMoxPicture(backs[static_cast<size_t>(seat - 1)].get(), place.Left, place.Top);
}

void TMox_ChessMJ::Draw(const Tqo_MenuHandler& manager) {
  DrawTableAndHeads(centrePicture.get(), x + 82, y + 108);
  if (dealerSeat >= 1 && dealerSeat <= kSeats) {
    PasteMoxPicture(dealerMark.get(), OriginX(dealerSeat) + 42, OriginY(dealerSeat) - 2);
  }
  if (state == kDealing) {
    DrawDealing();
  } else if (state == kPlaying || state == kRevealed || state == kWaiting) {
    DrawHands();
    DrawWall(wallCount);
    DrawDiscards();
    if (state == kPlaying && freshDiscard) DrawFreshDiscard();
  }
  DrawSeatHints(manager);
}

void TMox_ChessMJ::DrawWall(int32_t count) {
  for (int32_t i = 1; i <= count; ++i) {
    // Pieces lie in stacks of two, the even one drawn 10 pixels higher over the odd one. Numbers
    // 1..16 fill the upper row and the rest the lower: 18 is the top piece of column 0 in the
    // lower row, at y + 263.
    const bool odd = i % 2 == 1;
    const int32_t column = i <= 16 ? (i - 1) / 2 : (i - 17) / 2;
    const int32_t top = i <= 16 ? (odd ? 162 : 152) : (odd ? 273 : 263);
    PasteMoxPicture(backs[0].get(), x + 94 + 43 * column, y + top);
  }
}

void TMox_ChessMJ::DrawDiscards() {
  // The newest discard is left out while it is shown enlarged, so it is not seen twice. Eight
  // pieces make a row; the ninth starts the second one at y + 286.
  const int32_t shown = discardCount - (freshDiscard ? 1 : 0);
  for (int32_t i = 1; i <= shown && i <= kDiscardSlots; ++i) {
    const int32_t piece = discards[static_cast<size_t>(i)];
    if (piece != 0) PasteSmallPiece(piece, x + 94 + 43 * ((i - 1) % 8), y + (i <= 8 ? 220 : 286));
  }
}

void TMox_ChessMJ::DrawFreshDiscard() {
  if (discardCount <= kDiscardSlots && ChessValidPiece(lastDiscard) && lastDiscarder >= 1 &&
      lastDiscarder <= kSeats) {
    PasteMoxPicturePart(largePieces.get(), x + kChessFreshPlaces[lastDiscarder - 1][0],
                        y + kChessFreshPlaces[lastDiscarder - 1][1],
                        pieceRects[static_cast<size_t>(lastDiscard + 14)]);
  }
  // The enlarged piece ends here, in drawing, measured from the stepTick that ApplyDiscard set;
  // from the next frame DrawDiscards includes it.
  if (FrameTick - stepTick > kChessFreshMs) freshDiscard = false;
}

void TMox_ChessMJ::DrawHands() {
  const TMox_ChessMjMan& own = Seat(1);
  for (size_t j = 0; j < own.hand.size(); ++j) {
    if (own.hand[j] != 0) {
      PasteSmallPiece(own.hand[j], own.handRects[j].Left, own.handRects[j].Top);
    } else {
      // An own slot without a known piece shows a back instead of a gap.
      PasteBack(1, own.handRects[j]);
    }
  }
  if (own.fifth != 0) PasteSmallPiece(own.fifth, own.fifthRect.Left, own.fifthRect.Top);
  for (int32_t seat = 2; seat <= kSeats; ++seat) {
    const TMox_ChessMjMan& place = Seat(seat);
    for (size_t j = 0; j < place.hand.size(); ++j) {
      if (state == kRevealed) {
        PasteSmallPiece(place.hand[j], place.handRects[j].Left, place.handRects[j].Top);
      } else {
        PasteBack(seat, place.handRects[j]);
      }
    }
    // The fifth slot is drawn only when occupied, whereas the four hand slots of the other seats
    // always show backs until the reveal.
    if (place.fifth == 0) continue;
    if (state == kRevealed) {
      PasteSmallPiece(place.fifth, place.fifthRect.Left, place.fifthRect.Top);
    } else {
      PasteBack(seat, place.fifthRect);
    }
  }
}

void TMox_ChessMJ::DrawDealing() {
  DrawWall(wallCount);
  const int32_t dealt = kFullWall - wallCount;
  for (int32_t seat = 1; seat <= kSeats; ++seat) {
    // Deals four pieces to one seat before the next begins: with 6 dealt, seat 1 shows 4, seat 2
    // shows 2 and the others none.
    const int32_t shown = std::min(std::max(dealt - 4 * (seat - 1), 0), 4);
    for (int32_t j = 0; j < shown; ++j) PasteBack(seat, Seat(seat).handRects[static_cast<size_t>(j)]);
  }
}
