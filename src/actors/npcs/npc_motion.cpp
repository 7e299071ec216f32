// An NPC's tick: animation, rest, wandering round its home point or walking to and fro, the speech
// bubble's end and the rotating speech lines.
#include <algorithm>
#include <cmath>

#include "actors/npcs/npc_manager.h"
#include "actors/npcs/npc_world.h"
#include "actors/persons/man.h"
#include "actors/view/map_ctrl.h"
#include "common/random_numbers.h"
#include "services/npc_services.h"

using namespace npc_world;

namespace {

// An axis difference is accepted from -3000 up to 2999, which also keeps the squared sum in Update
// far below the int32_t limit.
constexpr int32_t kFarAxis = 3000;
constexpr int32_t kFreeSpotRings = 50;

// The wander radius of move modes 2..5.
int32_t WanderRadius(int32_t moveMode, int32_t sceneMode) {
  static constexpr int32_t kTileMap[] = {75, 110, 150, 190};
  static constexpr int32_t kSceneMap[] = {100, 150, 200, 250};
  // The move mode becomes the table index, so it must be 2..5 here; ChooseMoveTarget returns early
  // for other modes.
  const size_t i = static_cast<size_t>(moveMode - 2);
  if (sceneMode == smTileMap) return kTileMap[i];
  if (sceneMode == smSceneMap) return kSceneMap[i];
  return 75;
}

// The figure of the board-game NPC of scene 2885 by the board kind.
void TakeBoardFigure(Tqo_NPC& npc) {
  static constexpr uint16_t kFigures[] = {44091, 44086, 44082, 44088, 44079, 44090};
  const uint8_t kind = Services().BoardKind();
  if (kind < std::size(kFigures)) npc.Definition.Figure = kFigures[kind];
}

bool Blocked(int32_t x, int32_t y) {
  if (SceneServices == nullptr) return false;
  const int32_t mode = SceneServices->SceneMode();
  // Cells are 16 pixels wide on tile maps and 20 on scene maps, where the y cell is passed first.
  if (mode == smTileMap) return SceneServices->IsTileCellBlocked(x / 16, y / 16);
  if (mode == smSceneMap) return SceneServices->IsSceneCellBlocked(y / 20, x / 20);
  return false;
}

// One axis of a walk step: where the NPC stands after `elapsed` ms, truncated toward zero.
int32_t StepAxis(int32_t start, int32_t delta, int32_t speed, uint32_t elapsed, float distance) {
  // Speed counts pixels per 2,000 ms along the straight path: with delta 300, distance 500, speed
  // 100 and 1,000 ms elapsed, this axis moves 30 of the 50 pixels walked. The distance must not be
  // 0.
  const double moved = static_cast<double>(delta) / 2000.0 * speed * elapsed / distance;
  return static_cast<int32_t>(std::trunc(std::clamp(start + moved, -1e9, 1e9)));
}

// A step never goes past the target.
int32_t NotPast(int32_t value, int32_t start, int32_t target) {
  // An axis whose target equals its start yields the target for every value: start 100, target 100
  // and value 101 give 100.
  if ((target >= start && value >= target) || (target <= start && value <= target)) return target;
  return value;
}

}  // namespace

uint8_t Tqo_NPC::FacingTowards(int32_t x, int32_t y, int32_t targetX, int32_t targetY) {
  return Tqo_Man::FacingTowards(x, y, targetX, targetY);
}

void Tqo_NPC::StopMove() {
  // Equal start and target leave no path to walk. StopTime is not touched, so the pause before the
  // next walk still counts from the earlier time.
  TargetX = StartX = X;
  TargetY = StartY = Y;
  MoveClock = Now();
  MoveState = 0;
}

void Tqo_NPC::Say(const std::string& text) {
  const int32_t viewX = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
  BubbleOffsetX = X - viewX > 400 ? -40 : 40;
  BubbleOffsetY = -200;
  BubbleShown = 1;
  BubbleTime = Now();
  BubbleText = text;
}

void Tqo_NPC::ChooseMoveTarget() {
  if (MoveMode == 1) {
    // Only the exact home point leads to the second point; from anywhere else, such as where a
    // blocked walk ended, the NPC goes home first.
    const bool home = X == HomeX && Y == HomeY;
    TargetX = home ? SecondX : HomeX;
    TargetY = home ? SecondY : HomeY;
    return;
  }
  if (MoveMode < 2 || MoveMode > 5) return;
  const int32_t mode = Mode();
  const int32_t r = WanderRadius(MoveMode, mode);
  // The lower bound of 0 also keeps the 16-bit casts below from wrapping.
  int32_t x = std::max(0, static_cast<int32_t>(Random(static_cast<uint32_t>(2 * r))) + HomeX - r);
  int32_t y = std::max(0, static_cast<int32_t>(Random(static_cast<uint32_t>(2 * r))) + HomeY - r);
  if ((x + y) % 2 != 0) ++x;
  // The free spot is a wish: a target left on a blocked cell ends the walk at the last free point.
  if ((mode == smTileMap || mode == smSceneMap) && qo_MapCtrl != nullptr && x <= UINT16_MAX &&
      y <= UINT16_MAX) {
    uint16_t spotX = static_cast<uint16_t>(x);
    uint16_t spotY = static_cast<uint16_t>(y);
    qo_MapCtrl->FindFreeSpotNear(spotX, spotY, kFreeSpotRings);
    x = spotX;
    y = spotY;
  }
  TargetX = x;
  TargetY = y;
}

void Tqo_NPC::Update() {
  // A hidden NPC's clocks stand still, which is why Show(true) restarts MoveClock and StopTime.
  if (Visible == 0) return;
  if (SceneId() == 2885 && NpcId == 56666) TakeBoardFigure(*this);
  const uint32_t now = Now();
  const uint32_t elapsed = now - MoveClock;
  const auto rest = [&] {
    StopTime = now;
    MoveState = 0;
  };
  if (MoveState == 0) {
    // At rest MoveClock times the animation frames; during a walk it keeps the walk's start time
    // and must not be advanced.
    if (elapsed > FrameTime) {
      Frame = static_cast<uint8_t>((Frame + 1) % 8);
      MoveClock = now;
    }
    if (MoveMode != 0 && now - StopTime > static_cast<uint32_t>(Pause)) {
      MoveState = 1;
      ChooseMoveTarget();
      StartX = X;
      StartY = Y;
      MoveClock = now;
      StopTime = now;
      Facing = FacingTowards(X, Y, TargetX, TargetY);
    }
  } else {
    const int32_t dx = TargetX - StartX;
    const int32_t dy = TargetY - StartY;
    // StepAxis divides by the distance, so a walk without length has to end before it. The bubble
    // and speech steps then wait for the next tick.
    if (dx == 0 && dy == 0) {
      rest();
      X = StartX;
      Y = StartY;
      return;
    }
    if (dx < -kFarAxis || dx >= kFarAxis || dy < -kFarAxis || dy >= kFarAxis) {
      rest();
      StartX = X;
      StartY = Y;
      return;
    }
    const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    // Each position is computed from the fixed start and the whole elapsed time, so truncation
    // does not add up over the ticks.
    int32_t nx = StepAxis(StartX, dx, Speed, elapsed, distance);
    int32_t ny = StepAxis(StartY, dy, Speed, elapsed, distance);
    if ((nx + ny) % 2 != 0 && nx + ny > 0) ++nx;
    nx = NotPast(nx, StartX, TargetX);
    ny = NotPast(ny, StartY, TargetY);
    // X and Y are not written yet, so the NPC rests at its last free point.
    if (Blocked(nx, ny)) {
      rest();
      StartX = X;
      StartY = Y;
      return;
    }
    X = nx;
    Y = ny;
    if (X == TargetX && Y == TargetY) {
      rest();
      StartX = X;
      StartY = Y;
    }
    if (FrameTime != 0 && now - WalkFrameClock > FrameTime) {
      WalkFrameClock = now;
      Frame = static_cast<uint8_t>((Frame + 1) % 8);
    }
  }
  if (BubbleShown != 0 && now - BubbleTime > kBubbleMs) {
    BubbleShown = 0;
    BubbleText.clear();
  }
  // The index belongs to the manager and is shared by the NPCs, so one NPC's change moves the next
  // one's line on. It stands at 10 after the last line, hence the range check before use.
  if (!SpeechLines[0].empty() && now - SpeechTime > kSpeechMs && qo_NPCManager != nullptr) {
    int32_t& index = qo_NPCManager->SpeechIndex;
    if (index > 9 || index < 0) index = 0;
    SpeechTime = now;
    Speech = SpeechLines[static_cast<size_t>(index)];
    ++index;
  }
}
