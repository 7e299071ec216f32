// The ball duel (scene game 20).
#include "features/minigames/magic_ball.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/kit/game_live.h"
#include "features/minigames/game_timing.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/sound_player.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"

namespace {

// Plays two fields of falling balls against each other, with side 1 moved by the computer when
// ComputerOn is set. Tick does the work in a fixed order: place the falling balls, let the
// computer act, adjust speed, raise the floor, drop, then step each side through falling, matched
// and landed. MatchGroup is the core: it finds a group, removes it, starts bursts and sends stones
// to the other side. Paint draws from the same state and also keeps the elapsed seconds that the
// floor rise depends on.
constexpr int32_t kBallGame = 20;
constexpr int32_t kLastRow = Tfy_MagicBall::kRows - 1;
constexpr uint16_t kKeyLeft = 37;
constexpr uint16_t kKeyRight = 39;
constexpr uint16_t kKeyDown = 40;
constexpr int32_t kDownPush = 10;
constexpr int32_t kComputerPush = 9;
constexpr uint8_t kPlayingColours = 7;

std::string DigitsOf(int64_t value) {
  return std::to_string(value);
}

int32_t TextWidth(const std::string& digits) {
  return 14 * static_cast<int32_t>(digits.size());
}

uint8_t RandomColour() {
  // Colours run from 1 to 7, so the stone colour 10 is never dealt as a falling ball.
  return static_cast<uint8_t>(GameRandom(kPlayingColours) + 1);
}

// The ball's colour, occupancy and look move from one cell to another.
void CarryBall(Tfy_Ball& to, const Tfy_Ball& from) {
  // X and Y are not copied, because they belong to the cell: they are set once in the constructor
  // and must stay when balls move through the grid. The blink state and the search mark also stay
  // with the cell.
  to.Colour = from.Colour;
  to.Occupied = from.Occupied;
  to.Shown = from.Shown;
  to.Look = from.Look;
  to.Picture = from.Picture;
}

void MakeMagicBall(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                   std::unique_ptr<TSceneMiniGame>& slot) {
  // A ball duel already in the slot is kept with its state; any other game there is replaced.
  auto* running = dynamic_cast<Tfy_MagicBall*>(slot.get());
  if (running == nullptr) {
    slot = std::make_unique<Tfy_MagicBall>(0);
    running = static_cast<Tfy_MagicBall*>(slot.get());
  }
  // Set after construction because Reset turns the computer off.
  running->ComputerOn = 1;
}

}  // namespace

// The picture holds two looks, one above the other. Look 2 shows the lower half, Look 3 alternates
// between the halves, and any other value shows the upper half.
void Tfy_Ball::Draw() {
  if (Shown == 0 || Picture == nullptr) return;
  const int32_t half = Picture->height / 2;
  bool lower = Look == 2;
  if (Look == 3) {
    if (MsSince(BlinkTime) > BlinkInterval) {
      BlinkFrame = BlinkFrame == 1 ? 2 : 1;
      BlinkTime = FrameTick;
    }
    lower = BlinkFrame == 2;
  }
  const int32_t top = lower ? half : 0;
  PasteGameSprite(Picture, X, Y, TRect{0, top, Picture->width, top + half});
}

// Six frames lie one below the other. For a picture 600 high each is 100, and frame 3 starts at
// 200.
void Tfy_BallBoom::Draw() {
  if (Active == 0) return;
  // Time advances before the picture is checked, so a burst without a picture still runs out and
  // turns itself off.
  if (MsSince(FrameTime) > FrameInterval) {
    FrameTime = FrameTick;
    if (++Frame > 6) {
      Frame = 1;
      Active = 0;
      return;
    }
  }
  if (Picture == nullptr || Picture->pixels == nullptr || FrameCanvas == nullptr) return;
  const int32_t sixth = Picture->height / 6;
  const int32_t top = sixth * (Frame - 1);
  FrameCanvas->PasteAdditivePart(X, Y, *Picture, TRect{0, top, Picture->width, top + sixth}, true);
}

// Pictures are loaded first because TakeColour looks them up, and Reset comes before the cells
// because their positions use the origins and sizes it sets.
Tfy_MagicBall::Tfy_MagicBall(uint8_t playerSide) : PlayerSide(playerSide) {
  background_ = LoadGameBackground(kDoxBackground3Archive, "MB000");
  {
    std::unique_ptr<Tqo_MrgFile> game3 = OpenGameArchive(kDoxGame3Archive);
    std::unique_ptr<Tqo_MrgFile> game4 = OpenGameArchive(kDoxGame4Archive);
    // Index 0 stays empty. Number 3 is skipped in the first archive, so colour 2 is MB002, colour
    // 3 is MB004 and colour 9 is MB0010, while colour 10 is MB010 from the second archive.
    for (uint8_t colour = 1; colour < ballPictures_.size(); ++colour) {
      if (colour <= 9) {
        const int32_t number = colour <= 2 ? colour : colour + 1;
        ballPictures_[colour] = LoadSpriteSheet(game3.get(), "MB00" + std::to_string(number));
      } else {
        ballPictures_[colour] = LoadSpriteSheet(game4.get(), "MB0" + std::to_string(colour));
      }
    }
    for (int32_t k = 1; k < static_cast<int32_t>(boomPictures_.size()); ++k)
      boomPictures_[static_cast<size_t>(k)] = LoadSpriteSheet(game3.get(), "MB01" + std::to_string(k));
  }
  Reset();
  for (int32_t side = 0; side < 2; ++side) {
    for (int32_t r = 0; r < kRows; ++r) {
      for (int32_t c = 0; c < kColumns; ++c) {
        Tfy_Ball& ball = Cell(side, r, c);
        TakeColour(ball, 1);
        // Column 3 of side 0 lies at OriginX + 70 + 75.
        ball.X = OriginX + FieldX[static_cast<size_t>(side)] + CellSize * c;
        ball.Y = OriginY + FieldY + CellSize * r;
        ball.BlinkTime = FrameTick;
      }
    }
  }
  for (Tfy_BallBoom& boom : Booms) {
    boom.Colour = 1;
    boom.Picture = BoomPicture(1);
  }
  for (Tfy_Ball& ball : FallingBall) {
    TakeColour(ball, RandomColour());
    ball.Look = 2;
    ball.Occupied = 1;
    ball.Shown = 1;
  }
  for (size_t side = 0; side < NextBallOf.size(); ++side) {
    Tfy_Ball& ball = NextBallOf[side];
    TakeColour(ball, RandomColour());
    ball.Look = 2;
    ball.Occupied = 1;
    ball.Shown = 1;
    ball.X = OriginX + (side == 0 ? 12 : 601);
    ball.Y = OriginY + 67;
  }
  PlayBackgroundMusic(MusicName);
}

Tfy_MagicBall::~Tfy_MagicBall() {
  // The duel's music stops first, then the scene's choice is started and noted in MusicKind.
  // Without a scene controller there is nothing to restore.
  StopBackgroundMusic(MusicName);
  if (qo_SceneCtrl == nullptr) return;
  if (qo_SceneCtrl->ChooseSceneMusic() == 2) {
    PlayBackgroundMusic("SCENE1");
    qo_SceneCtrl->MusicKind = 2;
  } else {
    PlayBackgroundMusic("BAK001");
    qo_SceneCtrl->MusicKind = 1;
  }
}

// Sets rules, timers and counters but leaves the cells alone; the constructor fills those
// afterwards.
void Tfy_MagicBall::Reset() {
  MaxColumn = 7;
  MinColumn = 0;
  CellSize = 25;
  // Equals 14 cells of 25 pixels and is the drop at which a ball rests in the last row, so it must
  // follow any change of the cell size or row count.
  FloorOffset = 350;
  FieldX = {70, 367};
  FieldY = 38;
  Column = {3, 3};
  Drop = {0, 0};
  FallInterval = {150, 150};
  FallStep = {1, 1};
  LastFallTime = {FrameTick, FrameTick};
  GameState = kRunning;
  Winner = kNoWinner;
  // Both thresholds are compared with greater-than: a group vanishes from four, and stones are
  // sent from six.
  GroupThreshold = 3;
  AttackThreshold = 5;
  for (size_t side = 0; side < 2; ++side) {
    Queue[side] = {};
    PendingCount[side] = 1;
    ReadIndex[side] = 0;
    LastIndex[side] = 0;
    ColumnFlags[side] = {};
    Score[side] = 0;
    BurstCount[side] = 0;
    LastMatchTime[side] = FrameTick;
    SideState[side] = kFalling;
  }
  StartTime = FrameTick;
  ElapsedSeconds = 0;
  ComputerOn = 0;
  ComputerMoveTime = FrameTick;
  ComputerSpeedUpTime = FrameTick;
  ComputerMoveInterval = 500;
  ComputerSpeedUpInterval = 100;
  ComputerTarget = 0;
  LastRiseTime = FrameTick;
  RiseInterval = 60000;
  // Counted in seconds, while RiseInterval is in milliseconds. The floor first rises when 121
  // seconds are shown, and then after each further minute.
  RiseStart = 120;
  MusicName = "Fight";
  PendingSound.clear();
  PendingSoundCount = 0;
  SoundsAllowed = 1;
  EndCounter = 0;
  StoneColour = 10;
  ChainDelay = 300;
}

const Tqo_Mem8bit* Tfy_MagicBall::BallPicture(uint8_t colour) {
  return colour < ballPictures_.size() ? ballPictures_[colour].get() : nullptr;
}

const Tqo_Mem8bit* Tfy_MagicBall::BoomPicture(uint8_t colour) {
  // Colours 1 and 2 have their own burst and the others share the four by remainder: 3 gives 4, 4
  // gives 1, 7 gives 4 and the stone colour 10 gives 3. Colour 0 gives null.
  const int32_t k = colour <= 2 ? colour : colour % 4 + 1;
  return k >= 1 && k < static_cast<int32_t>(boomPictures_.size())
             ? boomPictures_[static_cast<size_t>(k)].get()
             : nullptr;
}

void Tfy_MagicBall::TakeColour(Tfy_Ball& ball, uint8_t colour) {
  // Colour and picture are set together here so that they cannot disagree.
  ball.Colour = colour;
  ball.Picture = BallPicture(colour);
}

Tfy_Ball& Tfy_MagicBall::Cell(int32_t side, int32_t row, int32_t column) {
  return Fields[static_cast<size_t>(side)][static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void Tfy_MagicBall::SetCell(int32_t side, int32_t row, int32_t column, uint8_t colour) {
  Tfy_Ball& ball = Cell(side, row, column);
  TakeColour(ball, colour);
  ball.Occupied = 1;
  ball.Shown = 1;
  ball.Look = 1;
}

// Gives -1 while the game runs, 1 if side 0 lost and 0 otherwise. Winner holds the side whose top
// row filled up, so a value of 0 means that side 0 lost. When both filled up, the higher score
// decides, and equal scores count as not lost.
int32_t Tfy_MagicBall::PlayerLost() const {
  if (GameState == kRunning) return -1;
  if (Winner == 0) return 1;
  if (Winner == 1) return 0;
  return Score[1] > Score[0] ? 1 : 0;
}

void Tfy_MagicBall::Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  // The falling balls' screen places are derived from Column and Drop at the start of the tick, so
  // moves made later in the same tick show from the next one.
  for (size_t side = 0; side < 2; ++side) {
    FallingBall[side].X = OriginX + FieldX[side] + CellSize * Column[side];
    FallingBall[side].Y = OriginY + FieldY + Drop[side];
  }
  if (ComputerOn != 0) ComputerMove();
  UpdateSpeed();
  RaiseFloor();
  DropBalls();
  StepSides();
  PlayPendingSound();
  if (GameState == kOver) {
    // The final state stays for 31 more ticks before the game ends.
    if (EndCounter > 30) {
      qo_SceneCtrl->EndMiniGame();
      return;
    }
    ++EndCounter;
  }
}

void Tfy_MagicBall::UpdateSpeed() {
  const uint32_t t = FrameTick - StartTime;
  // The first minute keeps the values from Reset, 1 pixel per 150 ms. The second minute has 5 per
  // 100 ms, the third 10 per 70 ms, and after that 12 per 50 ms.
  if (t <= 60000) return;
  uint16_t interval = 50;
  uint8_t step = 12;
  uint16_t computer = 190;
  if (t <= 120000) {
    interval = 100;
    step = 5;
    computer = 300;
  } else if (t <= 180000) {
    interval = 70;
    step = 10;
    computer = 200;
  }
  FallInterval = {interval, interval};
  FallStep = {step, step};
  ComputerMoveInterval = computer;
}

void Tfy_MagicBall::PushStoneRow(int32_t side, int32_t column) {
  // Rows are copied from the top down, so each source is read before it is overwritten. Whatever
  // was in row 0 is lost, and a ball pushed up into row 0 ends the game at the next landing check.
  for (int32_t r = 0; r < kLastRow; ++r) CarryBall(Cell(side, r, column), Cell(side, r + 1, column));
  SetCell(side, kLastRow, column, StoneColour);
}

void Tfy_MagicBall::RaiseFloor() {
  if (GameState != kRunning || ElapsedSeconds <= RiseStart || MsSince(LastRiseTime) <= RiseInterval) return;
  for (int32_t side = 0; side < 2; ++side)
    for (int32_t c = 0; c < kColumns; ++c) PushStoneRow(side, c);
  LastRiseTime = FrameTick;
}

void Tfy_MagicBall::DropBalls() {
  for (size_t side = 0; side < 2; ++side) {
    if (MsSince(LastFallTime[side]) <= FallInterval[side]) continue;
    // The last step may pass the floor, for example from 345 to 357. LandBalls tests for at least
    // the resting offset and puts the ball into a cell, so the excess has no effect.
    if (Drop[side] < FloorOffset) Drop[side] += FallStep[side];
    LastFallTime[side] = FrameTick;
  }
}

// A landing leads to kMatched if a group vanished, otherwise to kLanded. kMatched waits for
// ChainDelay, so the collapse can be seen, and then looks for further groups; kLanded deals the
// next ball and returns to kFalling.
void Tfy_MagicBall::StepSides() {
  for (int32_t side = 0; side < 2; ++side) {
    const size_t s = static_cast<size_t>(side);
    switch (SideState[s]) {
      case kFalling:
        LandBalls(side);
        break;
      case kMatched:
        if (MsSince(LastMatchTime[s]) > ChainDelay) CheckChains(side);
        break;
      case kLanded:
        NextBall(side);
        break;
      default:
        break;
    }
  }
}

void Tfy_MagicBall::LandBalls(int32_t side) {
  const size_t s = static_cast<size_t>(side);
  Tfy_Ball& falling = FallingBall[s];
  if (GameState == kOver) {
    falling.Occupied = 0;
    falling.Shown = 0;
    if (SoundsAllowed != 0) {
      PendingSound = Winner == 1 ? "sg17" : "800901";
      PendingSoundCount = 1;
    }
    return;
  }
  // A ball in row 0 on either side ends the game for both. Columns are scanned from the left and
  // the first one found decides; Winner is 2 only when both sides hold a ball in that same column.
  for (int32_t c = 0; c < kColumns; ++c) {
    if (Cell(0, 0, c).Holds()) {
      Winner = Cell(1, 0, c).Holds() ? 2 : 0;
      GameState = kOver;
      return;
    }
    if (Cell(1, 0, c).Holds()) {
      Winner = 1;
      GameState = kOver;
      return;
    }
  }
  const int32_t column = Column[s];
  // The ball rests just above the highest held cell. With row 10 the highest held, it stops in row
  // 9 at a drop of 225; in an empty column it goes to the last row.
  int32_t row = kLastRow;
  for (int32_t r = 1; r < kRows; ++r) {
    if (Cell(side, r, column).Holds()) {
      row = r - 1;
      break;
    }
  }
  const int32_t restingOffset = row == kLastRow ? FloorOffset : CellSize * row;
  if (Drop[s] < restingOffset) return;
  // The falling ball is hidden and its colour is written into the cell, so the grid owns it from
  // here until NextBall reuses the falling one.
  falling.Occupied = 0;
  SetCell(side, row, column, falling.Colour);
  PendingSound = "sg19";
  PendingSoundCount = 1;
  // The argument order is row, column, side, unlike Cell, which takes the side first.
  if (MatchGroup(row, column, side)) {
    SideState[s] = kMatched;
    LastMatchTime[s] = FrameTick;
  } else {
    SideState[s] = kLanded;
  }
}

void Tfy_MagicBall::NextBall(int32_t side) {
  const size_t s = static_cast<size_t>(side);
  Column[s] = static_cast<uint8_t>(GameRandom(kColumns));
  Drop[s] = 0;
  Tfy_Ball& falling = FallingBall[s];
  // The announced colour is taken before a new one is drawn; the other order would deal a ball the
  // player had not been shown.
  TakeColour(falling, NextBallOf[s].Colour);
  falling.Occupied = 1;
  falling.Shown = 1;
  TakeColour(NextBallOf[s], RandomColour());
  SideState[s] = kFalling;
}

void Tfy_MagicBall::CheckChains(int32_t side) {
  const size_t s = static_cast<size_t>(side);
  for (int32_t c = 0; c < kColumns; ++c) {
    for (int32_t r = 0; r < kRows; ++r) {
      const Tfy_Ball& ball = Cell(side, r, c);
      if (!ball.Holds() || ball.Colour == StoneColour) continue;
      // The search stops at the first group that vanishes, because the collapse has moved the
      // cells. The rest is checked after another delay.
      if (MatchGroup(r, c, side)) {
        SideState[s] = kMatched;
        LastMatchTime[s] = FrameTick;
        return;
      }
    }
  }
  SideState[s] = kLanded;
}

// Searches breadth-first from the given ball through equal colours to the left, right, above and
// below, then removes the group if it is large enough. Returns whether it vanished, which decides
// whether the side waits for a chain.
bool Tfy_MagicBall::MatchGroup(int32_t row, int32_t column, int32_t side) {
  const size_t s = static_cast<size_t>(side);
  auto& queue = Queue[s];
  queue[0] = {static_cast<uint8_t>(row), static_cast<uint8_t>(column)};
  PendingCount[s] = 1;
  ReadIndex[s] = 0;
  LastIndex[s] = 0;
  int32_t groupCount = 1;
  // Reached balls are queued until their own turn; the queue holds at most kQueueSize pairs, and a
  // neighbour that finds it full is left out of the group.
  while (PendingCount[s] > 0 && ReadIndex[s] < static_cast<uint32_t>(kQueueSize)) {
    const int32_t r = queue[ReadIndex[s]][0];
    const int32_t c = queue[ReadIndex[s]][1];
    Tfy_Ball& current = Cell(side, r, c);
    const uint8_t k = current.Colour;
    if (k != StoneColour) {
      // The first number of each entry tells whether the step stays within the field. The upward
      // step stops at row 1, so a group is not extended up into row 0.
      const std::array<std::array<int32_t, 3>, 4> neighbours{{
          {c > MinColumn ? 1 : 0, r, c - 1},
          {c < MaxColumn ? 1 : 0, r, c + 1},
          {r > 1 ? 1 : 0, r - 1, c},
          {r < kLastRow ? 1 : 0, r + 1, c},
      }};
      for (const auto& [allowed, nr, nc] : neighbours) {
        if (allowed == 0) continue;
        Tfy_Ball& next = Cell(side, nr, nc);
        if (!next.Holds() || next.Unvisited == 0 || next.Colour != k) continue;
        if (LastIndex[s] + 1 >= static_cast<uint32_t>(kQueueSize)) continue;
        ++LastIndex[s];
        queue[LastIndex[s]] = {static_cast<uint8_t>(nr), static_cast<uint8_t>(nc)};
        // Look 3 marks the ball as part of a group and makes it blink. In groups too small to
        // vanish the mark stays, so linked balls go on blinking; a lone ball is not marked.
        next.Look = 3;
        current.Look = 3;
        ++PendingCount[s];
        ++groupCount;
      }
    }
    current.Unvisited = 0;
    --PendingCount[s];
    ++ReadIndex[s];
  }
  // The marks are restored for each queued cell, up to and including LastIndex. Without this, the
  // next search would take those balls for visited.
  for (uint32_t i = 0; i <= LastIndex[s]; ++i) Cell(side, queue[i][0], queue[i][1]).Unvisited = 1;

  const bool vanished = groupCount > GroupThreshold;
  if (vanished) {
    PendingSound = "sg16";
    PendingSoundCount = 2;
    ColumnFlags[s] = {};
    BurstCount[s] = 0;
    for (uint32_t i = 0; i <= LastIndex[s]; ++i) {
      const int32_t c = queue[i][1];
      Tfy_Ball& ball = Cell(side, queue[i][0], c);
      // A cell that appears in the queue a second time no longer holds a ball by then, so it gets
      // no second burst.
      if (!ball.Holds() || ball.Look != 3) continue;
      ball.Occupied = 0;
      ball.Shown = 0;
      // Both sides share one array, with side 1 starting at kBursts.
      Tfy_BallBoom& boom = Booms[s * kBursts + BurstCount[s]];
      boom.Colour = ball.Colour;
      boom.Picture = BoomPicture(ball.Colour);
      boom.X = ball.X - 58;
      boom.Y = ball.Y - 76;
      boom.Frame = 1;
      boom.FrameTime = FrameTick;
      boom.InUse = 1;
      boom.Active = 1;
      // The count stops at the last slot, which is then reused, so side 0 cannot run into the
      // slots of side 1.
      if (BurstCount[s] < static_cast<uint32_t>(kBursts - 1)) ++BurstCount[s];
      ColumnFlags[s][static_cast<size_t>(c)] = 1;
    }
    for (int32_t c = 0; c < kColumns; ++c) {
      if (ColumnFlags[s][static_cast<size_t>(c)] == 0) continue;
      int32_t r = kLastRow;
      while (r >= 1) {
        const Tfy_Ball& ball = Cell(side, r, c);
        // Look 3 with Occupied 0 identifies a cell emptied just now. The column above moves down
        // one row and r stays, because the cell that arrived may be an emptied one too. With rows
        // 10 and 11 emptied, row 11 is handled twice before r moves up.
        if (ball.Look == 3 && ball.Occupied == 0) {
          for (int32_t up = r; up >= 1; --up) CarryBall(Cell(side, up, c), Cell(side, up - 1, c));
          Tfy_Ball& top = Cell(side, 0, c);
          top.Occupied = 0;
          top.Shown = 0;
          // Look 2 keeps the new empty top from being taken for a removed ball, so the loop comes
          // to an end.
          top.Look = 2;
        } else {
          --r;
        }
      }
      Tfy_Ball& top = Cell(side, 0, c);
      top.Occupied = 0;
      top.Shown = 0;
      top.Look = 2;
    }
  }
  if (groupCount > AttackThreshold) {
    PendingSound = "390903b";
    PendingSoundCount = 2;
    const int32_t other = 1 - side;
    // One stone is sent per counted ball, filling a row from the left before the next begins. A
    // count of six raises the first six columns by one.
    for (int32_t n = groupCount; n > 0;) {
      const int32_t m = std::min(n, kColumns);
      n -= m;
      for (int32_t c = 0; c < m; ++c) PushStoneRow(other, c);
    }
  }
  if (groupCount == 4) {
    Score[s] += 300;
  } else if (groupCount == 5) {
    Score[s] += 500;
  } else if (groupCount >= 6) {
    Score[s] += static_cast<int32_t>(1.5 * groupCount);
  }
  return vanished;
}

// A ball may not slip sideways into a column if it already hangs below the cell above a held one.
// With row 10 held, the limit is 25 * 9 = 225: a drop of 225 may still enter, 226 may not.
bool Tfy_MagicBall::SideBlocked(int32_t side, int32_t column) const {
  const int32_t drop = Drop[static_cast<size_t>(side)];
  const TField& field = Fields[static_cast<size_t>(side)];
  for (int32_t r = 1; r < kRows; ++r) {
    const Tfy_Ball& ball = field[static_cast<size_t>(r)][static_cast<size_t>(column)];
    const int32_t above =
        field[static_cast<size_t>(r - 1)][static_cast<size_t>(column)].Y - (OriginY + FieldY);
    if (ball.Holds() && above < drop) return true;
  }
  return false;
}

void Tfy_MagicBall::KeyDown(uint16_t key, uint8_t /*shift*/) {
  const size_t s = PlayerSide;
  const int32_t column = Column[s];
  if (key == kKeyLeft) {
    if (column > MinColumn && !SideBlocked(PlayerSide, column - 1))
      Column[s] = static_cast<uint8_t>(column - 1);
  } else if (key == kKeyRight) {
    if (column < MaxColumn && !SideBlocked(PlayerSide, column + 1))
      Column[s] = static_cast<uint8_t>(column + 1);
  } else if (key == kKeyDown) {
    if (Drop[s] < FloorOffset) {
      // Each press of the down key moves the ball 10 pixels and earns one point.
      Drop[s] += kDownPush;
      ++Score[s];
    }
  }
}

void Tfy_MagicBall::ComputerMove() {
  if (GameState != kRunning) return;
  constexpr int32_t side = 1;
  // Picks a target column from the current ball's colour, then moves at most one column towards
  // it. The choice is made anew at each interval, so it follows changes in the field.
  if (MsSince(ComputerMoveTime) > ComputerMoveInterval) {
    const uint8_t colour = FallingBall[side].Colour;
    auto holds = [this](int32_t r, int32_t c) { return Cell(side, r, c).Holds(); };
    auto holdsColour = [&](int32_t r, int32_t c) { return holds(r, c) && Cell(side, r, c).Colour == colour; };
    int32_t target = -1;
    for (int32_t i = 0; i < kColumns && target < 0; ++i) {
      for (int32_t f = kLastRow; f >= 0 && target < 0; --f) {
        if (!holdsColour(f, i)) continue;
        // For a ball of the same colour, the preferences are the gap between two such balls in one
        // row, then the free cell to its left, then the one to its right, and last its own column
        // if nothing lies above it. With matches in columns 2 and 4 of a row and column 3 free
        // there, the target is 3.
        if (i >= 2 && holdsColour(f, i - 2) && !holds(f, i - 1)) {
          target = i - 1;
        } else if (i <= 5 && holdsColour(f, i + 2) && !holds(f, i + 1)) {
          target = i + 1;
        } else if (i >= 1 && !holds(f, i - 1)) {
          target = i - 1;
        } else if (i <= 6 && !holds(f, i + 1)) {
          target = i + 1;
        } else {
          bool clearAbove = true;
          for (int32_t up = 0; up < f; ++up) clearAbove = clearAbove && !holds(up, i);
          if (clearAbove) target = i;
        }
      }
    }
    // Without a usable match, the lowest free cell is taken, the leftmost first. A full field
    // leaves the ball in its column.
    for (int32_t f = kLastRow; f >= 0 && target < 0; --f)
      for (int32_t i = 0; i < kColumns && target < 0; ++i)
        if (!holds(f, i)) target = i;
    if (target < 0) target = Column[side];
    const int32_t column = Column[side];
    if (column < target && !SideBlocked(side, column + 1)) {
      Column[side] = static_cast<uint8_t>(column + 1);
    } else if (column > target && !SideBlocked(side, column - 1)) {
      Column[side] = static_cast<uint8_t>(column - 1);
    }
    ComputerMoveTime = FrameTick;
    ComputerTarget = static_cast<uint8_t>(target);
  }
  // The ball is pushed down only in its target column, 9 pixels at a time with one point each. The
  // target starts at 0 and the column at 3, so nothing is pushed before the first decision.
  if (MsSince(ComputerSpeedUpTime) > ComputerSpeedUpInterval && ComputerTarget == Column[side]) {
    Drop[side] += kComputerPush;
    ++Score[side];
    ComputerSpeedUpTime = FrameTick;
  }
}

void Tfy_MagicBall::PlayPendingSound() {
  // The count says how many times the sound is started in this tick. It also runs down for an
  // empty name, so nothing is carried over to the next tick.
  for (; PendingSoundCount > 0; --PendingSoundCount)
    if (!PendingSound.empty()) PlaySoundEffect(PendingSound, true);
  if (GameState == kOver) SoundsAllowed = 0;
}

void Tfy_MagicBall::Paint() {
  PasteGamePicture(background_.get(), OriginX, OriginY);
  DrawBalls();
  DrawBursts();
  DrawTexts();
}

void Tfy_MagicBall::DrawBalls() {
  for (TField& field : Fields)
    for (auto& row : field)
      for (Tfy_Ball& ball : row)
        if (ball.Occupied != 0) ball.Draw();
  for (Tfy_Ball& ball : FallingBall)
    if (ball.Occupied != 0) ball.Draw();
  for (Tfy_Ball& ball : NextBallOf)
    if (ball.Occupied != 0) ball.Draw();
}

void Tfy_MagicBall::DrawBursts() {
  for (size_t side = 0; side < 2; ++side)
    for (uint32_t i = 0; i <= BurstCount[side] && i < static_cast<uint32_t>(kBursts); ++i) {
      Tfy_BallBoom& boom = Booms[side * kBursts + i];
      if (boom.InUse != 0) boom.Draw();
    }
}

void Tfy_MagicBall::DrawTexts() {
  // RaiseFloor reads this value, so the floor rise follows the seconds last painted. The clock
  // stands still once the game is over.
  if (GameState == kRunning) ElapsedSeconds = (FrameTick - StartTime) / 1000;
  const std::string seconds = DigitsOf(ElapsedSeconds);
  // The number is centred in a box 101 wide: 125 is 42 wide, so it starts 29 pixels in.
  DrawLargeGameText(OriginX + 275 + (101 - TextWidth(seconds)) / 2, OriginY + 443, seconds, 14,
                    TextWidth(seconds), kGameYellow, kGameBlack, 0);
  for (size_t side = 0; side < 2; ++side) {
    const std::string score = DigitsOf(Score[side]);
    const int32_t left = side == 0 ? 235 : 536;
    DrawLargeGameText(OriginX + left - 12 * static_cast<int32_t>(score.size()), OriginY + 450, score, 14,
                      TextWidth(score), kGameCyan, kGameBlack, 0);
  }
  DrawGameText(OriginX + 100, OriginY, GB("请使用键盘的左右键控制球的方向，向下键加速球的落下速度"), 12, 648,
               kGameYellow, kGameBlack, 0);
  if (GameState != kOver) return;
  const auto lose = [this] {
    DrawLargeGameText(OriginX + 263, OriginY + 120, "You Lose!", 14, 126, kGameRed, kGameBlack, 0);
  };
  const auto win = [this](const std::string& text) {
    DrawLargeGameText(OriginX + 270, OriginY + 113, text, 14, 112, kGameYellow, kGameBlack, 0);
  };
  // Winner again names the side that filled up, so 0 is a loss for side 0. When both filled up,
  // the scores decide, and equal scores show the draw text.
  if (Winner == 0 || (Winner == 2 && Score[0] < Score[1])) {
    lose();
  } else if (Winner == 1 || (Winner == 2 && Score[1] < Score[0])) {
    win("You Win!");
  } else if (Winner == 2) {
    win(GB("不分胜负"));
  }
}

bool TMiniGameLive::BallGameMissed() {
  const Tfy_MagicBall* game = RunningSceneGameAs<Tfy_MagicBall>();
  // A duel still running gives -1 and so counts as missed, just as when no duel exists.
  return game == nullptr || game->PlayerLost() != 0;
}

TSceneGameMaker MagicBallMaker(int32_t kind) {
  return kind == kBallGame ? MakeMagicBall : nullptr;
}
