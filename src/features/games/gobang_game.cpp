// The Gobang table: a new game, the own stone handed over at once, the echoes, five in a row and its
// blinking, the move timers, the questions and answers, the winner and the results, the panel.
#include "features/games/gobang_game.h"

#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "services/events.h"
#include "ui/window_manager.h"

// Keeps one game going between server messages, the player's clicks and the frame step. SetTurn
// lets one seat's countdown run, and the own countdown also serves as permission to place a stone,
// because OwnMoveOpen reads it. An own stone is on the board before its echo arrives, so ApplyMove
// skips points already taken. Both ways of placing a stone end in FindFive, which fills the
// flashes that StepFrame then advances along with the seat timers. GameWon only notes the winner,
// and StepFrame asks about another game later.
TB_GoBang* B_GoBang = nullptr;

namespace {

constexpr uint8_t kGobangRequestResign = 1;
constexpr uint8_t kGobangRequestDraw = 2;
constexpr uint8_t kGobangRequestTimeOut = 3;
constexpr int32_t kGobangTagResign = 1;
constexpr int32_t kGobangTagDraw = 2;
constexpr int32_t kGobangTagPlayAgain = 3;
constexpr int32_t kGobangTagOpponentLeft = 4;
constexpr int32_t kGobangTagDrawAsked = 12;
// Four points on either side plus the stone itself. A window of five can start at 0..4, so each of
// the five windows contains the stone at index 4.
constexpr int32_t kGobangLine = 9;  // the points of a line around the stone
constexpr int32_t kGobangRun = 5;
constexpr TStoneTableLayout kGobangLayout = {"BWBG2", 186, 250, 719, 235, 382};
// Two numberings meet here: a time-out is 4 among the written results but 3 among the requests.
// The order inside each list therefore matters, and 3 in the results, play again, gives None.
constexpr TStoneTableCodes kGobangCodes = {
    .written = {TB_GoBang::kResigned, TB_GoBang::kDraw, TB_GoBang::kPlayAgain, TB_GoBang::kTimeOut},
    .requests = {kGobangRequestResign, kGobangRequestDraw},
    .tags = {kGobangTagResign, kGobangTagDraw, kGobangTagPlayAgain, kGobangTagOpponentLeft,
             kGobangTagDrawAsked},
    .results = {TStoneResult::None, TStoneResult::Resigned, TStoneResult::Draw, TStoneResult::None,
                TStoneResult::TimeOut},
    .states = {TStoneState::Other, TStoneState::Resigned, TStoneState::DrawAsked, TStoneState::TimeOut,
               TStoneState::Leave, TStoneState::OpponentLeft},
};

std::string GobangMoveText(int32_t moves) {
  return GB("材") + Format("%d", moves) + GB("手");
}

}  // namespace

TB_GoBang::TB_GoBang() : TStoneTable(kGobangLayout, kGobangCodes) {
  // The timer's tag is its seat, so one handler serves both countdowns and SeatTimeOut can tell
  // them apart.
  for (uint8_t s = 0; s < 2; ++s) {
    seats[s].timer.tag = s;
    seats[s].timer.onExpiry = [this](TObject*, int32_t tag) { SeatTimeOut(tag); };
  }
  B_GoBang = this;
}

TB_GoBang::~TB_GoBang() {
  // Clears the global only while it still names this table, so destroying an older table leaves a
  // newer one reachable.
  if (B_GoBang == this) B_GoBang = nullptr;
}

// The game stops: no move for anybody.
void TB_GoBang::EndPlay() {
  active = 0;
  turnLabel.SetVisible(false);
  for (TSeat& seat : seats) seat.timer.SetRunning(false);
}

void TB_GoBang::SendRequest(uint8_t kind, uint8_t answer) {
  // The builder adds 1 to the seat and puts its last two arguments the other way round.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGobangCmd111(BoardTableNumber(), ownSeat, answer, kind);
}

void TB_GoBang::ResetPanel() {
  for (TSeat& seat : seats) seat.moveText = GobangMoveText(0);
}

void TB_GoBang::DrawSeatTexts() const {
  for (uint8_t s = 0; s < 2; ++s) {
    const TSeat& seat = seats[s];
    // The own seat is drawn at the bottom whichever number it has, so the same seat sits at
    // different heights for the two players.
    const bool bottom = s == ownSeat;
    const std::string left = GB("剩余") + Format("%u", seat.timer.seconds) + GB("秒");
    DrawBoardText(seat.scoreLabel, MakeBox(712, bottom ? 403 : 43, 80, 16));
    DrawBoardText(seat.moveText, MakeBox(712, bottom ? 325 : 125, 80, 16));
    DrawBoardText(left, MakeBox(712, bottom ? 345 : 145, bottom && ownSeat == 0 ? 80 : 100, 16));
  }
}

void TB_GoBang::StartGame(uint8_t firstMover, int32_t seat0Score, int32_t seat1Score) {
  pendingResult = false;
  // An own id that is not in seat 0 counts as seat 1.
  ownSeat = BoardSeatId(0) == BoardGameOwnId() ? 0 : 1;
  for (TSeat& seat : seats) {
    seat.moves = 0;
    seat.result = kNoResult;
    seat.timer.SetTime(0, 0, BoardTableTime(), 0);
  }
  flashes.clear();
  BeginGame(firstMover, seat0Score, seat1Score);
}

void TB_GoBang::SetTurn(uint8_t seat) {
  if (seat > 1) return;
  if (seat == ownSeat) turnLabel.SetVisible(true);
  // Both countdowns are refilled to the full move time before one is started, so unused time is
  // not carried over to the next move.
  for (TSeat& each : seats) each.timer.SetRemaining(each.timer.reload);
  seats[seat].timer.SetRunning(true);
  seats[1 - seat].timer.SetRunning(false);
}

void TB_GoBang::PlaceOwnStone(int32_t column, int32_t row) {
  TSeat& own = seats[ownSeat];
  board.At(column, row).state = ownColour;
  // Stopping the countdown makes OwnMoveOpen false, so a further click cannot place a second stone
  // in the same turn.
  own.timer.SetRunning(false);
  turnLabel.SetVisible(false);
  own.moves += 1;
  own.moveText = GobangMoveText(own.moves);
  const uint8_t table = BoardTableNumber();
  const auto c = static_cast<uint8_t>(column);
  const auto r = static_cast<uint8_t>(row);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGobangMove(table, ownSeat, ownColour, c, r);
  const int32_t direction = FindFive(column, row, ownColour);
  if (direction >= 0) {
    // The builder adds 1 to the seat and sends its last four arguments in reverse order.
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendGobangCmd113(table, ownSeat, static_cast<uint8_t>(direction), r, c, ownColour);
    // With a five the turn is not handed over, so the opponent's countdown is not started while
    // the server settles the winner.
    return;
  }
  SetTurn(OtherSeat());
}

void TB_GoBang::ApplyMove(uint8_t seat, uint8_t column, uint8_t colour, uint8_t row) {
  if (seat > 1 || column >= TStoneBoard::kSize || row >= TStoneBoard::kSize) return;
  TStonePoint& point = board.At(column, row);
  // The echo of an own stone finds its point taken.
  if (point.state != 0) return;
  // From here on the stone is new to this board. An own stone never gets this far, so its move is
  // not counted twice.
  board.MarkLastMove(column, row);
  point.state = colour;
  TSeat& mover = seats[seat];
  mover.moves += 1;
  mover.moveText = GobangMoveText(mover.moves);
  SetTurn(static_cast<uint8_t>(1 - seat));
  // Must follow SetTurn, which starts the next seat's countdown: EndPlay stops it again when the
  // stone completes five.
  if (FindFive(column, row, colour) >= 0) EndPlay();
}

void TB_GoBang::SetUsedTime(uint8_t seat, uint16_t seconds) {
  if (seat > 1) return;
  TB_Timer& timer = seats[seat].timer;
  // Timers count in hundredths of a second: with a reload of 3000 and 12 seconds used, 3000 - 1200
  // leaves 1800. More time used than the reload gives 0.
  const int32_t left = timer.reload - 100 * seconds;
  timer.SetRemaining(left < 0 ? 0 : left);
}

int32_t TB_GoBang::FindFive(int32_t column, int32_t row, uint8_t colour) {
  // Per direction the column and row steps from the first point of the line.
  constexpr int32_t kSteps[4][4] = {{0, -4, 0, 1}, {4, -4, -1, 1}, {-4, 0, 1, 0}, {-4, -4, 1, 1}};
  // The stone must already be on the board, since its own point is tested like the others. For a
  // stone at row 10, direction 0 reads rows 6..14, and points off the board count as not held.
  for (int32_t direction = 0; direction < 4; ++direction) {
    const int32_t* step = kSteps[direction];
    std::array<bool, kGobangLine> holds{};
    for (int32_t k = 0; k < kGobangLine; ++k) {
      const int32_t c = column + step[0] + step[2] * k;
      const int32_t r = row + step[1] + step[3] * k;
      holds[static_cast<size_t>(k)] = c >= 0 && c < TStoneBoard::kSize && r >= 0 && r < TStoneBoard::kSize &&
                                      board.At(c, r).state == colour;
    }
    // The first full window wins, so a longer run also counts but only five of its stones blink:
    // with rows 8..13 held and the stone at row 10, start 2 flashes rows 8..12.
    for (int32_t start = 0; start + kGobangRun <= kGobangLine; ++start) {
      bool five = true;
      for (int32_t k = start; k < start + kGobangRun; ++k) five = five && holds[static_cast<size_t>(k)];
      if (!five) continue;
      for (int32_t k = start; k < start + kGobangRun; ++k)
        StartFlash(column + step[0] + step[2] * k, row + step[1] + step[3] * k);
      return direction;
    }
  }
  return -1;
}

void TB_GoBang::StartFlash(int32_t column, int32_t row) {
  // Packs the point into one number, which also spots a stone already blinking: column 3, row 12
  // gives 312, and UpdateFlashes splits it by 100 again. This works because rows stay below 100.
  const int32_t code = row + 100 * column;
  for (const auto& flash : flashes) {
    if (flash != nullptr && flash->tag == code) return;
  }
  auto timer = std::make_unique<TB_Timer>();
  timer->SetRemainingAndReload(kFlashHundredths);
  timer->tag = code;
  timer->SetRunning(true);
  for (auto& slot : flashes) {
    if (slot == nullptr) {
      slot = std::move(timer);
      return;
    }
  }
  flashes.push_back(std::move(timer));
}

void TB_GoBang::UpdateFlashes() {
  // A timer that runs out ends its stone's blinking: the stone stays shown and the slot is emptied.
  for (auto& slot : flashes) {
    if (slot == nullptr) continue;
    bool ended = false;
    // The handler refers to a local variable, so it is attached only for this one Tick. It just
    // sets a flag, because emptying the slot inside it would destroy the timer while its Tick is
    // still running.
    slot->onExpiry = [&ended](TObject*, int32_t) { ended = true; };
    slot->Tick();
    slot->onExpiry = nullptr;
    TStonePoint& point = board.At(slot->tag / 100, slot->tag % 100);
    if (ended) {
      point.shown = 1;
      slot.reset();
    } else {
      // Shown in the upper half of each hundred and hidden in the lower: 499..450 is below 500 by
      // less than a second and shows the stone, 449..400 hides it, half a second each.
      point.shown = slot->remaining % 100 >= 50 ? 1 : 0;
    }
  }
}

void TB_GoBang::SeatTimeOut(int32_t seat) {
  // Each client reports only its own time-out; the opponent's countdown running out here has no
  // effect.
  if (seat != ownSeat) return;
  SendRequest(kGobangRequestTimeOut, 0);
  Ask(GB("时间到！是否再玩一局？"), 1, kGobangTagPlayAgain);
  EndPlay();
}

void TB_GoBang::SendPlayAgain(uint8_t answer) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGobangAnswer(BoardTableNumber(), answer);
}

// The answer to the opponent's draw request.
void TB_GoBang::AnswerOwnQuestion(bool ok, int32_t tag) {
  // Accepting goes out as 1 and refusing as 2. Other tags are ignored here.
  if (tag == kGobangTagDrawAsked) SendRequest(kGobangRequestDraw, ok ? 1 : 2);
}

void TB_GoBang::GameWon(uint8_t seat) {
  EndPlay();
  ClearResults();
  pendingResult = true;
  // The question waits for StepFrame, which leaves time to see the finished five. StartGame clears
  // the pending flag, so an old result cannot ask its question in a new game.
  pendingTick = FrameTick;
  winner = seat;
}

void TB_GoBang::PlayerNotice(int32_t playerId, uint8_t reason) {
  StoneTablePlayerNotice(B_GoBang != nullptr ? &B_GoBang->panel : nullptr, playerId, reason);
}

// The seat timers, the blinking five and the winner's question once its delay has passed.
void TB_GoBang::StepFrame() {
  for (TSeat& seat : seats) seat.timer.Tick();
  UpdateFlashes();
  if (pendingResult && FrameTick - pendingTick > kResultDelayMs) {
    // Cleared before asking, so the question comes up once and not on every following frame.
    pendingResult = false;
    Ask(winner == ownSeat ? GB("你赢了！是否再玩一局？") : GB("你输了！是否再玩一局？"), 1,
        kGobangTagPlayAgain);
  }
}
