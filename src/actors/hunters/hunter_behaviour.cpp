// The hunter's tick: resting, wandering around its home, watching for the own person, asking for leave
// to chase, chasing along waypoints of the walk grid, catching the own person and giving up.
#include <cmath>
#include <cstdlib>

#include "actors/hunters/hunter.h"
#include "actors/hunters/hunter_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "media/path_finder.h"
#include "services/actor_services.h"
#include "services/growth_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"

namespace {

// Runs a hunter as a state machine: Update is the tick, and its state picks the step. Resting
// leads to wandering, both look for the own person, and a sighting asks the server; the chase
// itself begins in ApplyServerState. A chase walks from waypoint to waypoint, planned on a window
// of map cells by path finders that the manager lends to its hunters. Positions are worked out
// from a move's start, target and clock, so these three must be renewed together whenever a new
// leg begins.
constexpr int32_t kQuickRestCut = 600;
constexpr int32_t kCatchDistance = 60;
constexpr int32_t kEscapeDistance = 800;
constexpr int32_t kFarAway = 5000;
// Compared with a squared distance, so the chase is planned anew once the person is about 173
// units from where it was planned for.
constexpr int64_t kReplanSquared = 30000;
constexpr uint32_t kSpotGateMs = 2000;
constexpr uint32_t kRespotMs = 10000;
constexpr uint32_t kQuickRespotMs = 300;
constexpr int32_t kMoveRange = 3000;
constexpr int32_t kWanderRings = 50;
// The masked look of the night-walker's gear: no hunter sees it before period 3.
constexpr int16_t kNightLook = 27068;
constexpr int32_t kNightPeriods = 3;

// The lower edge belongs to the range and the upper does not: with 110, -110 is inside and 110 is
// outside. Callers subtract in 64 bits so that far apart coordinates cannot overflow.
bool InsideRange(int64_t d, int32_t range) {
  return d >= -range && d < range;
}

bool InsideBox(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t rx, int32_t ry) {
  return InsideRange(static_cast<int64_t>(x) - cx, rx) && InsideRange(static_cast<int64_t>(y) - cy, ry);
}

bool IsMerchant(uint8_t profession) {
  return (profession >= 11 && profession <= 18) || (profession >= 138 && profession <= 145);
}

void SendChase(int16_t number) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendHunterCmd130({static_cast<uint16_t>(number)});
}

void SendGiveUp(int16_t number) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendHunterCmd131({static_cast<uint16_t>(number)});
}

// An unset hook counts as a refusal, so no hunter then spots the own person, and a catch by
// contact turns into giving up.
bool CanObjectHappen(int32_t objectNo) {
  return HunterHooks.canObjectHappen && HunterHooks.canObjectHappen(objectNo);
}

// The cell grid of a plan: cell size, window size, the largest span kept in the window and the blocked
// test of one map cell.
struct TPlanGrid {
  int32_t cell;
  int32_t columns;
  int32_t rows;
  int32_t spanColumns;
  int32_t spanRows;
};
// The largest spans are 3 cells below the window sizes, which leaves a free cell on both sides: a
// span of 48 in 51 columns puts the two points in columns 1 and 49.
constexpr TPlanGrid kTileGrid{16, 51, 39, 48, 36};
constexpr TPlanGrid kSceneGrid{20, 41, 31, 38, 28};

bool MapCellBlocked(int32_t mode, uint16_t npcId, int32_t column, int32_t row) {
  if (SceneServices == nullptr) return false;
  if (mode == smSceneMap) return SceneServices->IsSceneCellBlocked(row, column);
  // The flag test takes map units, hence the cell's corner; the block test below takes the cell
  // itself.
  if (HunterUsesFlagMask(npcId)) return SceneServices->IsTileFlagged(column * 16, row * 16);
  return SceneServices->IsTileCellBlocked(column, row);
}

// A window of the grid around two points: its left column and top row, and the two points' cells in it.
struct TPlanWindow {
  int32_t left = 0, top = 0;
  int32_t fromX = 0, fromY = 0, toX = 0, toY = 0;
};

// The window's origin on one axis: the span of the two cells, clamped to `span` when asked, centred in
// `size` cells.
int32_t WindowOrigin(int32_t a, int32_t b, int32_t size, int32_t span, bool clamp) {
  const int32_t lo = std::min(a, b);
  int32_t hi = std::max(a, b);
  if (clamp && hi - lo > span) hi = lo + span;
  // For cells 10 and 20 in 51 columns the origin is 10 - 41 / 2 = -10, which puts them in window
  // columns 20 and 30. The origin may be negative.
  return lo - (size - (hi - lo)) / 2;
}

TPlanWindow MakeWindow(const TPlanGrid& grid, int32_t x, int32_t y, int32_t goalX, int32_t goalY,
                       bool clamp) {
  const int32_t c1 = x / grid.cell, c2 = goalX / grid.cell;
  const int32_t r1 = y / grid.cell, r2 = goalY / grid.cell;
  TPlanWindow w;
  w.left = WindowOrigin(c1, c2, grid.columns, grid.spanColumns, clamp);
  w.top = WindowOrigin(r1, r2, grid.rows, grid.spanRows, clamp);
  w.fromX = c1 - w.left;
  w.fromY = r1 - w.top;
  w.toX = c2 - w.left;
  w.toY = r2 - w.top;
  return w;
}

void FillWindow(Tqo_FindPath& finder, const TPlanGrid& grid, const TPlanWindow& w, int32_t mode,
                uint16_t npcId) {
  // Rewrites the whole window, because the finder is shared and still holds the cells of the plan
  // before.
  for (int32_t row = 0; row < grid.rows; ++row) {
    for (int32_t column = 0; column < grid.columns; ++column) {
      const bool blocked = MapCellBlocked(mode, npcId, w.left + column, w.top + row);
      finder.SetCell(column, row, blocked ? Tqo_FindPath::kBlocked : 0);
    }
  }
}

bool InsideWindow(const TPlanGrid& grid, int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x < grid.columns && y < grid.rows;
}

// The next waypoint of a chase on the grid (see Tqo_HunterManager::NextStepTile).
void NextStep(Tqo_FindPath& finder, const TPlanGrid& grid, int32_t mode, uint16_t npcId, int32_t x, int32_t y,
              int32_t& goalX, int32_t& goalY) {
  const int32_t spanX = std::abs(goalX / grid.cell - x / grid.cell);
  const int32_t spanY = std::abs(goalY / grid.cell - y / grid.cell);
  // A goal too far for the window is answered with -1 in both coordinates, as is one that cannot
  // be reached; PlanChaseStep then keeps its old move target.
  if (spanX > grid.spanColumns || spanY > grid.spanRows) {
    goalX = goalY = -1;
    return;
  }
  const TPlanWindow w = MakeWindow(grid, x, y, goalX, goalY, false);
  // Within one cell the goal keeps its exact coordinates, so the hunter walks right up to the
  // person instead of to a cell centre.
  if (w.fromX == w.toX && w.fromY == w.toY) return;
  FillWindow(finder, grid, w, mode, npcId);
  // A goal on a blocked cell has no way to it (the search would refuse it).
  if (!InsideWindow(grid, w.toX, w.toY) || finder.GetCell(w.toX, w.toY) == Tqo_FindPath::kBlocked ||
      !finder.FindPath(w.fromX, w.fromY, w.toX, w.toY)) {
    goalX = goalY = -1;
    return;
  }
  finder.ExtractTurnPoints();
  // With no second turn point the goal stays as given and is walked to directly.
  if (finder.TurnCount() <= 1) return;
  const IntPoint corner = finder.Path()[static_cast<size_t>(finder.Turns()[1])];
  const int32_t half = grid.cell / 2;
  // Back from window cell to map units, at the cell's centre: window column 5 with left at 10 on
  // the tile grid gives 15 * 16 + 8 = 248.
  goalX = (w.left + corner.x) * grid.cell + half;
  goalY = (w.top + corner.y) * grid.cell + half;
}

}  // namespace

int32_t HunterSceneMode() {
  return CurrentSceneMode();
}

bool HunterQuickEncounter() {
  // The training scenes are those the own person stands in.
  const Tqo_Man* own = OwnPersonOrNull();
  const int32_t scene = own != nullptr ? own->SceneId : 0;
  return (scene >= 10611 && scene <= 10643) ||
         (GrowthServices != nullptr && GrowthServices->QuickEncounterOn());
}

void Tqo_HunterManager::NextStepTile(int32_t x, int32_t y, uint16_t npcId, int32_t& goalX, int32_t& goalY) {
  NextStep(*tileFinder_, kTileGrid, smTileMap, npcId, x, y, goalX, goalY);
}

void Tqo_HunterManager::NextStepScene(int32_t x, int32_t y, int32_t& goalX, int32_t& goalY) {
  // The NPC id is 0 because MapCellBlocked decides scene cells before it looks at the id.
  NextStep(*sceneFinder_, kSceneGrid, smSceneMap, 0, x, y, goalX, goalY);
}

void Tqo_Hunter::StepFrame() {
  const uint32_t now = FrameTick;
  // The zero test also guards the remainder below against a division by zero.
  if (FrameTime == 0 || now - FrameClock <= FrameTime) return;
  // Keeps the time left over, so the animation does not drift: with the clock at 1000, a frame
  // time of 120 and now at 1250, the clock becomes 1240. The frame still moves on by one only.
  FrameClock = now - (now - FrameClock) % FrameTime;
  Frame = Frame >= 7 ? 0 : static_cast<uint8_t>(Frame + 1);
}

// Computes the point from the start of the move and the time since, not from the last position, so
// rounding does not add up. A speed of 200 covers 100 units in 1000 ms: toward a target 300 right
// and 400 down, that is 60 right and 80 down. On false nx and ny are left untouched.
bool Tqo_Hunter::StepToward(int32_t speed, int32_t& nx, int32_t& ny) const {
  const int64_t dx = static_cast<int64_t>(MoveTargetX) - MoveStartX;
  const int64_t dy = static_cast<int64_t>(MoveTargetY) - MoveStartY;
  if (dx == 0 && dy == 0) {
    nx = MoveTargetX;
    ny = MoveTargetY;
    return true;
  }
  if (!InsideRange(dx, kMoveRange) || !InsideRange(dy, kMoveRange)) return false;
  const auto distance = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  const double elapsed = static_cast<double>(FrameTick - MoveClock);
  const auto along = [&](int64_t delta, int32_t start) {
    const double moved = static_cast<double>(delta) / 2000.0 * speed * elapsed / distance;
    // Far beyond the target the point is clamped below; keep the value inside 32 bits.
    return static_cast<int64_t>(std::trunc(std::clamp(start + moved, -1e9, 1e9)));
  };
  int64_t x = along(dx, MoveStartX);
  int64_t y = along(dy, MoveStartY);
  // Keeps the coordinate sum even by moving x on by one: 61 and 80 become 62 and 80. The clamp
  // comes afterwards, so the target is still met exactly.
  if ((x + y) % 2 == 1) ++x;
  const auto clampToTarget = [](int64_t value, int32_t start, int32_t target) {
    // Where start and target agree on an axis, one of the two tests holds for whatever value comes
    // in, so the nudge above cannot push a vertical move sideways.
    if ((target >= start && value >= target) || (target <= start && value <= target)) return int64_t{target};
    return value;
  };
  nx = static_cast<int32_t>(clampToTarget(x, MoveStartX, MoveTargetX));
  ny = static_cast<int32_t>(clampToTarget(y, MoveStartY, MoveTargetY));
  return true;
}

void Tqo_Hunter::Update() {
  if (Visible == 0) return;
  const uint32_t now = FrameTick;
  // A quick encounter shortens a pause of 900 to 300. The difference may become negative for a
  // short pause, which is why the comparison below is made in signed 64 bits.
  const int32_t rest = Pause - (HunterQuickEncounter() ? kQuickRestCut : 0);
  StepFrame();
  switch (State) {
    case kHunterResting:
      if (static_cast<int64_t>(now - StateClock) > rest) {
        State = kHunterWandering;
        ChooseWanderTarget();
        MoveStartX = X;
        MoveStartY = Y;
        MoveClock = now;
        StateClock = now;
        Facing = Tqo_Man::FacingTowards(X, Y, MoveTargetX, MoveTargetY);
        // Must come last: a sighting replaces the wandering state and restarts the state timer.
        LookForOwnPerson();
      }
      break;
    case kHunterGaveUp:
      // GiveUp restarts the timer, so the message goes out again after more than 4,000 ms until
      // another state is set.
      if (now - StateClock > kAnswerWaitMs) GiveUp();
      break;
    case kHunterWandering:
      WanderStep();
      break;
    case kHunterAsked:
      if (now - StateClock > kAnswerWaitMs) {
        // Unanswered, the hunter goes back to a full rest, since StopMove restarts the timer that
        // the rest is measured by.
        StopMove();
        State = kHunterResting;
      }
      break;
    case kHunterChasing:
      ChaseStep();
      break;
    case kHunterCaught:
      if (now - StateClock > kAnswerWaitMs) GiveUp();
      break;
    default:
      break;
  }
}

void Tqo_Hunter::WanderStep() {
  const uint32_t now = FrameTick;
  int32_t nx = 0, ny = 0;
  const auto rest = [&] {
    State = kHunterResting;
    StateClock = now;
    MoveStartX = X;
    MoveStartY = Y;
  };
  const int32_t mode = HunterSceneMode();
  const int32_t cell = mode == smSceneMap ? 20 : 16;
  if (!StepToward(WalkSpeed, nx, ny)) {
    rest();
    return;
  }
  bool stopped = false;
  // The flag mask is asked for the exact point, while the block masks are asked for the cell that
  // holds it.
  if (mode == smTileMap && HunterUsesFlagMask(NpcId)) {
    stopped = SceneServices != nullptr && SceneServices->IsTileFlagged(nx, ny);
  } else if (mode == smTileMap || mode == smSceneMap) {
    stopped = MapCellBlocked(mode, NpcId, nx / cell, ny / cell);
  }
  // The new point is tested before it is stored, so the hunter halts in front of the obstacle and
  // not on it.
  if (stopped) {
    rest();
    return;
  }
  X = nx;
  Y = ny;
  if (X == MoveTargetX && Y == MoveTargetY) rest();
  LookForOwnPerson();
}

void Tqo_Hunter::ChaseStep() {
  const uint32_t now = FrameTick;
  const Tqo_Man* person = TargetPerson();
  if (person == nullptr) {
    // The chased person has left the scene: the hunter rests where it stands.
    HasTarget = 0;
    StopMove();
    State = kHunterResting;
    FrameTime = kFrameTime;
    return;
  }
  const bool own = TargetIsOwnPerson();
  const int64_t dx = static_cast<int64_t>(person->GetX()) - X;
  const int64_t dy = static_cast<int64_t>(person->GetY()) - Y;
  // Beyond the move range the distance is not worked out; the fixed 5000 stands for it and exceeds
  // the escape distance.
  const double d = InsideRange(dx, kMoveRange) && InsideRange(dy, kMoveRange)
                       ? std::sqrt(static_cast<double>(dx * dx + dy * dy))
                       : kFarAway;
  if (d < kCatchDistance) {
    // Contact and escape lead to a message or an event only when the own person is chased. A
    // hunter after somebody else merely stops stepping and stays in the chase until the server
    // orders otherwise.
    if (own) Catch();
    return;
  }
  if (d > kEscapeDistance) {
    if (own) GiveUp();
    return;
  }
  const auto replan = [&] {
    MoveStartX = X;
    MoveStartY = Y;
    MoveClock = now;
    PlanChaseStep();
  };
  // Start and target coincide when no leg is under way, as after StopMove or a plan that found no
  // way, so planning is tried again on the next tick.
  if (MoveTargetX == MoveStartX && MoveTargetY == MoveStartY) {
    X = MoveTargetX;
    Y = MoveTargetY;
    replan();
    return;
  }
  // StepToward would refuse such a leg, so it is dropped and planned anew from where the hunter
  // stands.
  if (!InsideRange(static_cast<int64_t>(MoveTargetX) - MoveStartX, kMoveRange) ||
      !InsideRange(static_cast<int64_t>(MoveTargetY) - MoveStartY, kMoveRange)) {
    MoveTargetX = X;
    MoveTargetY = Y;
    replan();
    return;
  }
  int32_t nx = X, ny = Y;
  StepToward(ChaseSpeed, nx, ny);
  X = nx;
  Y = ny;
  const int64_t px = static_cast<int64_t>(person->GetX()) - PlannedX;
  const int64_t py = static_cast<int64_t>(person->GetY()) - PlannedY;
  // A new leg starts on arrival or when the person has strayed: 150 across and 100 down give
  // 32,500, which is over the limit.
  if ((X == MoveTargetX && Y == MoveTargetY) || px * px + py * py > kReplanSquared) replan();
  if (own && IsFarFromHome()) GiveUp();
}

void Tqo_Hunter::ChooseWanderTarget() {
  const int32_t mode = HunterSceneMode();
  if (mode != smTileMap && mode != smSceneMap) return;
  const int32_t r = mode == smSceneMap ? 150 : 110;
  const auto pick = [r](int32_t home) {
    // Around a home of 500 on the tile map the pick lies from 390 to 609. The clamp keeps it
    // within the 16 bits used below.
    const int64_t v = static_cast<int64_t>(Random(static_cast<uint32_t>(2 * r))) + home - r;
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, 65535));
  };
  int32_t x = pick(HomeX);
  const int32_t y = pick(HomeY);
  if ((x + y) % 2 == 1) ++x;
  // Making the sum even can lift x from 65535 to 65536, which the cast would turn into 0.
  auto fx = static_cast<uint16_t>(std::min(x, 65535));
  auto fy = static_cast<uint16_t>(y);
  if (qo_MapCtrl != nullptr) qo_MapCtrl->FindFreeSpotNear(fx, fy, kWanderRings);
  // Close to home the target is taken without planning, as WanderStep stops at blocked cells
  // anyway. A hunter further out, for instance after a chase, gets a straight walk checked cell by
  // cell.
  if (IsNearHome()) {
    MoveTargetX = fx;
    MoveTargetY = fy;
  } else if (mode == smTileMap) {
    PlanWalkTile(fx, fy);
  } else {
    PlanWalkScene(fx, fy);
  }
}

bool Tqo_Hunter::IsNearHome() const {
  const int32_t mode = HunterSceneMode();
  if (mode == smTileMap) return InsideBox(X, Y, HomeX, HomeY, 110, 110);
  if (mode == smSceneMap) return InsideBox(X, Y, HomeX, HomeY, 150, 150);
  return false;
}

// Not the opposite of IsNearHome: between 110 and 450 units on the tile map both are false, and in
// other scene modes both are false everywhere.
bool Tqo_Hunter::IsFarFromHome() const {
  const int32_t mode = HunterSceneMode();
  if (mode == smTileMap) return !InsideBox(X, Y, HomeX, HomeY, 450, 450);
  if (mode == smSceneMap) return !InsideBox(X, Y, HomeX, HomeY, 600, 600);
  return false;
}

namespace {

// A straight walk toward the goal that stops before the first blocked cell of the window.
void PlanStraightWalk(Tqo_Hunter& hunter, Tqo_FindPath& finder, const TPlanGrid& grid, int32_t mode,
                      int32_t goalX, int32_t goalY) {
  const TPlanWindow w = MakeWindow(grid, hunter.X, hunter.Y, goalX, goalY, true);
  if (w.fromX == w.toX && w.fromY == w.toY) return;
  FillWindow(finder, grid, w, mode, hunter.NpcId);
  finder.StraightPath(w.fromX, w.fromY, w.toX, w.toY);
  // A path of fewer than two cells leads nowhere, so the hunter's own position becomes the target
  // and the wander ends at once.
  if (finder.PathCount() < 2) {
    hunter.MoveTargetX = hunter.X;
    hunter.MoveTargetY = hunter.Y;
    return;
  }
  const IntPoint last = finder.Path()[static_cast<size_t>(finder.PathCount() - 1)];
  hunter.MoveTargetX = (w.left + last.x) * grid.cell + grid.cell / 2;
  hunter.MoveTargetY = (w.top + last.y) * grid.cell + grid.cell / 2;
}

}  // namespace

void Tqo_Hunter::PlanWalkTile(int32_t goalX, int32_t goalY) {
  PlanStraightWalk(*this, Manager.TileFinder(), kTileGrid, smTileMap, goalX, goalY);
}

void Tqo_Hunter::PlanWalkScene(int32_t goalX, int32_t goalY) {
  PlanStraightWalk(*this, Manager.SceneFinder(), kSceneGrid, smSceneMap, goalX, goalY);
}

void Tqo_Hunter::PlanChaseStep() {
  const Tqo_Man* person = TargetPerson();
  if (person == nullptr) return;
  // Remembers where the person stood at planning time; ChaseStep measures from here to decide when
  // the plan is stale.
  PlannedX = person->GetX();
  PlannedY = person->GetY();
  int32_t goalX = PlannedX, goalY = PlannedY;
  const int32_t mode = HunterSceneMode();
  if (mode == smTileMap) {
    Manager.NextStepTile(X, Y, NpcId, goalX, goalY);
  } else if (mode == smSceneMap) {
    Manager.NextStepScene(X, Y, goalX, goalY);
  }
  // Without a way the former target stays. In scene modes other than these two the goal is still
  // the person's own position.
  if (goalX != -1) {
    MoveTargetX = goalX;
    MoveTargetY = goalY;
  }
  Facing = Tqo_Man::FacingTowards(X, Y, MoveTargetX, MoveTargetY);
}

void Tqo_Hunter::LookForOwnPerson() {
  if (CanSpotOwnPerson()) RequestChase();
}

bool Tqo_Hunter::CanSpotOwnPerson() {
  const uint32_t now = FrameTick;
  Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr) return false;
  // LastReset moves on with resets and with chases of the own person that start or end, so a
  // hunter just shaken off does not ask again at once.
  if (now - LastReset < (HunterQuickEncounter() ? kQuickRespotMs : kRespotMs)) return false;
  const bool onShip = ActorServices != nullptr && ActorServices->ShipNumber() != 0;
  if (onShip && SeaServices != nullptr && SeaServices->CurrentShipIsKind7()) return false;
  const int32_t period = SceneServices != nullptr ? SceneServices->GameDate().period : 0;
  if (own->LookCodes()[1] == kNightLook && period < kNightPeriods) return false;
  if (ActorServices != nullptr && ActorServices->CartNumber() != 0) return false;
  if (!InsideBox(own->GetX(), own->GetY(), X, Y, 600, 450)) return false;
  // The same limits as in IsFarFromHome, so a person standing beyond the hunter's reach does not
  // set off a chase.
  const int32_t home = HunterSceneMode() == smSceneMap ? 600 : 450;
  if (!InsideBox(own->GetX(), own->GetY(), HomeX, HomeY, home, home)) return false;
  // Stamped only after the tests above have passed, this gate keeps the questions to the event
  // hook more than 2,000 ms apart, even where the quick wait is just 300 ms.
  if (now - LastSpotCheck <= kSpotGateMs) return false;
  LastSpotCheck = now;
  return CanObjectHappen(ObjectNo);
}

void Tqo_Hunter::RequestChase() {
  StateClock = FrameTick;
  State = kHunterAsked;
  const Tqo_Man* own = OwnPersonOrNull();
  // For a merchant no message is sent, yet the state changes all the same; the hunter stands for
  // the answer time and then rests.
  if (own == nullptr || !IsMerchant(own->GetProfession())) SendChase(Number);
}

// Target and move are left alone; the hunter waits in this state, and an order such as code 3 or 4
// clears the target.
void Tqo_Hunter::GiveUp() {
  StateClock = FrameTick;
  State = kHunterGaveUp;
  SendGiveUp(Number);
}

void Tqo_Hunter::Catch() {
  // Stops first, so the hunter stands still whether the event starts or is refused.
  StopMove();
  if (!CanObjectHappen(ObjectNo)) {
    GiveUp();
    return;
  }
  // State and caught number are set before the hook runs, so the event it starts finds the hunter
  // already marked as caught.
  State = kHunterCaught;
  Manager.CaughtNumber = Number;
  Manager.ReleaseOthers(Number);
  if (HunterHooks.happen) HunterHooks.happen(ObjectNo);
}
