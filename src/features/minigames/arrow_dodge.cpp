// Arrow dodging: the archers' walks and volleys, the figure that follows the pointer, the hits and the end.
#include "features/minigames/arrow_dodge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/random_numbers.h"
#include "features/minigames/game_timing.h"
#include "features/minigames/number_board.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/sound_player.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"

namespace {

// A way point in playfield coordinates; negative values lie beyond the left or upper edge, so
// archers can walk out of sight.
struct ArcherPoint {
  int16_t x;
  int16_t y;
};

// The way points: archers 0-2 walk among points 0-19, archers 3-5 among 20-40, archer 6 among 41-54.
constexpr std::array<ArcherPoint, 55> kArcherWaypoints{{
    {316, 90},  {374, 66}, {429, 31},  {480, 1},   {503, -38}, {589, -68}, {481, -90}, {293, 27},
    {455, -46}, {187, 92}, {380, -53}, {350, -86}, {358, -2},  {291, -44}, {205, 47},  {163, 65},
    {229, -19}, {171, 38}, {217, 24},  {179, 143}, {285, 112}, {117, 68},  {61, 34},   {25, 65},
    {99, 25},   {144, 24}, {120, 45},  {100, 112}, {49, 1},    {133, 97},  {65, 64},   {26, 29},
    {29, 156},  {72, 159}, {25, 122},  {102, 137}, {191, 73},  {68, 95},   {148, 113}, {228, 105},
    {-72, 360}, {49, 143}, {31, 171},  {77, 145},  {-30, 190}, {-39, 188}, {38, 184},  {-65, 240},
    {52, 170},  {29, 146}, {-72, 300}, {-54, 280}, {53, 117},  {78, 123},  {127, 137},
}};

constexpr int32_t kDodgeFrame = 108;
constexpr int32_t kShootFrame = 144;
constexpr int32_t kArcherCentre = 54;  // the archers walk their frame's centre to the way point
// The arrow's picture starts at this offset from the upper left corner of its archer's frame.
constexpr int32_t kBowX = 20;
constexpr int32_t kBowY = 15;
constexpr uint32_t kFirstVolleyMs = 2000;
constexpr uint32_t kDodgeEndMs = 3000;
constexpr int32_t kShownCountdown = 61;  // the board shows the countdown from 60
constexpr TRect kArrowPicture{295, 140, 383, 185};

// A way point of the archer's group: 0-19 for archers 0-2, 20-40 for 3-5, 41-54 for archer 6.
const ArcherPoint& DrawWaypoint(size_t archer) {
  // Numbers outside the archer's group are drawn again, so the index stays within the group's part
  // of the table.
  uint32_t n = 0;
  if (archer < 3) {
    n = Random(20);
  } else if (archer < 6) {
    do n = Random(41);
    while (n < 20);
  } else {
    do n = Random(55);
    while (n <= 40);
  }
  return kArcherWaypoints[n];
}

// Where a walker stands `travelled` along the leg (dx, dy) from its start, one axis: the share of the leg
// on that axis, cut toward zero, in the axis's direction. A leg of length 0 goes nowhere.
int32_t AlongLeg(int32_t start, int32_t delta, double travelled, double length) {
  // Example: from 100 along delta -30 of a leg of length 50, 20 pixels travelled give 600 / 50 =
  // 12 and the position 88. The check for length 0 also prevents a division by zero.
  if (delta == 0 || length == 0) return start;
  const auto moved = static_cast<int32_t>(std::fabs(delta * travelled) / length);
  return delta > 0 ? start + moved : start - moved;
}

double LegLength(int32_t dx, int32_t dy) {
  // The factors are widened to double before multiplying, so the squares cannot overflow an
  // int32_t.
  return std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
}

// Walk frame f (1..6) of the top row of a sheet.
TRect DodgeWalkFrame(int32_t frame) {
  // Frame 3 covers x 216 to 324.
  return TRect{(frame - 1) * kDodgeFrame, 0, frame * kDodgeFrame, kDodgeFrame};
}

void MakeEnemyFight(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                    std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<TEnemyFight>();
}

}  // namespace

// Only kind 3 is arrow dodging; null tells the caller that this file has no maker for the kind.
TSceneGameMaker ArrowDodgeMaker(int32_t kind) {
  return kind == 3 ? MakeEnemyFight : nullptr;
}

// --- the figure

TPlayer::TPlayer(TEnemyFight& field) : field_(field) {
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGameArchive);
  sheet = LoadSpriteSheet(archive.get(), "Dodge02");
  // The start must lie below the slanted line y = 560 - 3x/4: at x = 400 y has to be above 260. At
  // x = 200 the line is at 410 and no y up to 399 fits, so x has to be drawn again as well or the
  // loop could not end.
  do {
    do x = static_cast<int32_t>(Random(640));
    while (x <= 0);
    do y = static_cast<int32_t>(Random(480));
    while (y < 1 || y > 399);
  } while (y <= 560 - (3 * x / 4));
  stepStartX = x;
  stepStartY = y;
  lastPaintStamp = walkFrameStamp = deathFrameStamp = endStamp = FrameTick;
}

TPlayer::~TPlayer() = default;

void TPlayer::Tick(int32_t pointerX, int32_t pointerY) {
  // After a hit or the end of the countdown the figure stays where it is.
  if (field_.countdown <= 0 || dead) return;
  const int32_t tx = std::clamp(pointerX, 135, 600);
  // The target is kept below a similar slanted line: for tx = 300 ty is at least 570 - 225 = 345.
  // The limit of 435 is applied last and wins where the line lies lower, as at tx = 135 with 469.
  const int32_t ty = std::min(std::max(pointerY, 570 - (3 * tx / 4)), 435);
  stepStartX = x;
  stepStartY = y;
  // The step covers the time since the last Paint, which sets the stamp, so each Tick needs a
  // Paint after it; two ticks in a row would count the same time twice.
  const double v = TravelDistance(MsSince(lastPaintStamp), speed);
  // The figure's anchor, not its picture's corner, is led to the target.
  dx = tx - x - anchorX;
  dy = ty - y - anchorY;
  // With the anchor on the target the distance is 0: the figure stays.
  const double d = LegLength(dx, dy);
  x = AlongLeg(stepStartX, dx, v, d);
  y = AlongLeg(stepStartY, dy, v, d);
  const bool passedY = (dy > 0 && ty < y + anchorY) || (dy < 0 && ty > y + anchorY);
  // A step that went past the target is set back onto it, so the figure does not swing to and fro
  // around a resting pointer. When dx is 0 only the vertical test can tell that the target was
  // passed.
  if ((dx > 0 && tx < x + anchorX) || (dx < 0 && tx > x + anchorX)) {
    x = tx - anchorX;
    if (passedY) y = ty - anchorY;
  } else if (dx == 0 && passedY) {
    y = ty - anchorY;
  }
}

void TPlayer::Paint() {
  if (StampDue(walkFrameStamp, 40)) walkFrame = static_cast<uint16_t>(walkFrame % 6 + 1);
  // The fall runs through frames 1 to 3 and stays on 3. Clearing resultPending lets the closing
  // sound play only once.
  if (dead && deathFrame < 3 && StampDue(deathFrameStamp, 100)) {
    ++deathFrame;
    if (deathFrame == 3 && resultPending) {
      PlaySoundEffect("sg01", true);
      resultPending = false;
    }
  }
  if (dead) {
    if (deathFrame > 0) {
      // Frame 2 of the fall covers x 144 to 288 of the sheet's row from y 216 to 360.
      const int32_t left = (deathFrame - 1) * kShootFrame;
      PasteClippedSprite(sheet.get(), x + kPlayfieldLeft, y + kPlayfieldTop,
                         TRect{left, 216, left + kShootFrame, 360});
    }
  } else {
    PasteGameSprite(sheet.get(), x + kPlayfieldLeft, y + kPlayfieldTop, DodgeWalkFrame(walkFrame));
    // The hit test runs here while the figure lives; dead is tested again below, so "Loser!"
    // appears in the same frame as the hit.
    CheckArrowHit();
  }
  if (dead) {
    DrawLargeGameText(364, 404, "Loser!", 20, 300, kGameYellow, kGameRed, 0);
  } else if (field_.countdown <= 0) {
    DrawLargeGameText(364, 404, "Winner!", 20, 300, kGameYellow, kGameRed, 0);
    // The win is entered once only. Were endStamp set in every frame, the closing wait in
    // StepField would never run out.
    if (resultPending) {
      PlaySoundEffect("sg17", true);
      MiniGameResult = 1;
      resultPending = false;
      endStamp = FrameTick;
    }
  }
  RedrawPlayfieldFrame(field_.background.get());
  lastPaintStamp = FrameTick;
}

void TPlayer::CheckArrowHit() {
  // The tested point is the arrow's head, near the lower right corner of its 88 by 45 picture.
  // With the figure at (100, 200) the body spans 137..166 by 236..285, and an arrow at (60, 200)
  // has its head at (146, 244): a hit.
  const TRect body{x + 37, y + 36, x + 66, y + 85};
  for (const Archer& archer : field_.archers) {
    if (!body.Contains(archer.arrowX + 86, archer.arrowY + 44)) continue;
    dead = true;
    MiniGameResult = 0;
    PlaySoundEffect("sg11", true);
    endStamp = FrameTick;
    return;
  }
}

// --- the arrows

TArrow::TArrow(TEnemyFight& field) : field_(field) {
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGameArchive);
  sheet = LoadSpriteSheet(archive.get(), "Dodge01");
  // The archers must already stand at their first way points, which is why TEnemyFight makes the
  // arrows last.
  for (Archer& archer : field_.archers) {
    archer.arrowX = archer.arrowStartX = archer.x + kBowX;
    archer.arrowY = archer.arrowStartY = archer.y + kBowY;
    archer.arrowDone = false;
  }
  volleyStamp = FrameTick;
}

TArrow::~TArrow() = default;

void TArrow::Tick() {
  if (field_.countdown <= 0) return;
  // The first volley waits 2 seconds, or less if the countdown reaches 60 before that.
  if (MsSince(volleyStamp) < kFirstVolleyMs && field_.countdown > 60) return;
  const uint32_t now = FrameTick;
  // The archers have walked since the constructor ran, so the arrows are put back to the bows
  // before the first flight.
  if (!volleyStarted) {
    volleyStarted = true;
    for (Archer& archer : field_.archers) {
      archer.arrowX = archer.arrowStartX = archer.x + kBowX;
      archer.arrowY = archer.arrowStartY = archer.y + kBowY;
      archer.shooting = true;
      archer.animationStamp = archer.shotStamp = now;
    }
  }
  for (Archer& archer : field_.archers) {
    // An arrow that left the field goes back to its archer's present place and starts a new
    // flight; it moves again from the next tick on.
    if (archer.arrowDone) {
      archer.arrowX = archer.arrowStartX = archer.x + kBowX;
      archer.arrowY = archer.arrowStartY = archer.y + kBowY;
      archer.arrowDone = false;
      archer.shooting = true;
      archer.shotStamp = now;
      continue;
    }
    // The same distance on both axes makes the arrow fly down to the right at 45 degrees: 100
    // pixels take it from (200, 50) to (300, 150). It is measured from the shot each time, so
    // rounding does not add up.
    const int32_t a = TravelPixels(now - archer.shotStamp, speed);
    archer.arrowX = archer.arrowStartX + a;
    archer.arrowY = archer.arrowStartY + a;
    if (archer.arrowX > 710 || archer.arrowY > 480) archer.arrowDone = true;
  }
}

void TArrow::Paint() const {
  if (!volleyStarted) return;
  for (const Archer& archer : field_.archers) {
    if (!archer.arrowDone)
      PasteClippedSprite(sheet.get(), archer.arrowX + kPlayfieldLeft, archer.arrowY + kPlayfieldTop,
                         kArrowPicture);
  }
}

// --- the field

TEnemyFight::TEnemyFight() {
  player = std::make_unique<TPlayer>(*this);
  background = LoadGameBackground(kDoxBackgroundArchive, "Dodge");
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGameArchive);
  sheet = LoadSpriteSheet(archive.get(), "Dodge01");
  board = std::make_unique<TDox_Number>();
  board->x = 86;
  board->y = 16;
  // The figure keeps only a reference to the field at this point, but the arrows copy the archers'
  // places, so this loop has to run before they are made.
  for (size_t i = 0; i < archers.size(); ++i) StartLeg(archers[i], i, true);
  const uint32_t now = FrameTick;
  countdownStamp = walkFrameStamp = now;
  arrows = std::make_unique<TArrow>(*this);
}

TEnemyFight::~TEnemyFight() = default;

// A new leg toward a way point of the archer's group. The first leg starts at a way point and goes to
// one that differs from it on both axes; a later one goes from where the archer stands to one that
// differs on both axes from the way point it just reached.
void TEnemyFight::StartLeg(Archer& archer, size_t index, bool fromStart) {
  int32_t awayX = archer.targetX;
  int32_t awayY = archer.targetY;
  if (fromStart) {
    const ArcherPoint& start = DrawWaypoint(index);
    archer.x = start.x;
    archer.y = start.y;
    awayX = start.x;
    awayY = start.y;
  }
  const ArcherPoint* target = nullptr;
  // Drawn again until both coordinates differ from the point being left, so a leg never leads back
  // to the same point.
  do target = &DrawWaypoint(index);
  while (target->x == awayX || target->y == awayY);
  archer.targetX = target->x;
  archer.targetY = target->y;
  // The frame's centre is aimed at the way point: from (374, 66) to the point (316, 90) the leg is
  // (-112, -30).
  archer.dx = archer.targetX - archer.x - kArcherCentre;
  archer.dy = archer.targetY - archer.y - kArcherCentre;
  archer.legStartX = archer.x;
  archer.legStartY = archer.y;
  archer.legStamp = FrameTick;
}

void TEnemyFight::Tick(int32_t pointerX, int32_t pointerY) {
  player->Tick(pointerX, pointerY);
  StepField();
}

void TEnemyFight::Paint() {
  // The field is painted before the figure. It may count down to 0 here, and player->Paint then
  // sets endStamp in the same frame; in the other order the next StepField would measure the
  // closing wait from an old stamp and could end the game at once.
  PaintField();
  player->Paint();
}

void TEnemyFight::StepField() {
  const bool over = countdown <= 0 || player->dead;
  // The last picture stays for 3 seconds after the hit or the win, then the scene is told to end
  // the game.
  if (over && MsSince(player->endStamp) > kDodgeEndMs) {
    qo_SceneCtrl->EndMiniGame();
    return;
  }
  if (over) return;
  for (size_t i = 0; i < archers.size(); ++i) {
    Archer& a = archers[i];
    // The frame's corner is compared with the way point, and reaching it on one axis is enough to
    // end the leg.
    const bool legDone = (a.dx > 0 && a.x >= a.targetX) || (a.dx < 0 && a.targetX >= a.x) ||
                         (a.dy > 0 && a.y >= a.targetY) || (a.dy < 0 && a.targetY >= a.y);
    if (legDone) StartLeg(a, i, false);
    // A leg of length 0 (the way point exactly one half frame away on both axes) keeps the archer still.
    const double travelled = TravelDistance(MsSince(a.legStamp), walkSpeed);
    const double length = LegLength(a.dx, a.dy);
    a.x = AlongLeg(a.legStartX, a.dx, travelled, length);
    a.y = AlongLeg(a.legStartY, a.dy, travelled, length);
  }
  arrows->Tick();
}

void TEnemyFight::SortArchersByDepth() {
  drawingOrder.clear();
  for (size_t i = 0; i < archers.size(); ++i) drawingOrder.push_back(static_cast<int32_t>(i));
  // Archers lower on the screen are drawn later and so cover those behind them; equal heights keep
  // their number order. Only indices are sorted, because an archer's place in the array decides
  // its way-point group.
  std::stable_sort(drawingOrder.begin(), drawingOrder.end(), [this](int32_t a, int32_t b) {
    return archers[static_cast<size_t>(a)].y < archers[static_cast<size_t>(b)].y;
  });
}

void TEnemyFight::PaintField() {
  const uint32_t now = FrameTick;
  PasteGamePicture(background.get(), kPlayfieldLeft, kPlayfieldTop);
  if (countdown < kShownCountdown) board->Paint(countdown);
  if (StampDue(walkFrameStamp, 50)) walkFrame = walkFrame % 6 + 1;
  if (player->dead || countdown <= 0) {
    // Sorting once is enough: StepField no longer moves the archers when the game is over.
    if (drawingOrder.empty()) SortArchersByDepth();
    for (int32_t i : drawingOrder) {
      const Archer& a = archers[static_cast<size_t>(i)];
      PasteClippedSprite(sheet.get(), a.x + kPlayfieldLeft, a.y + kPlayfieldTop, DodgeWalkFrame(walkFrame));
    }
  } else {
    for (Archer& a : archers) {
      // Each step takes more than 60 ms. The counter runs 1, 2, 3 and shows frames 1, 2, 2; the
      // fourth step sets it back to 0 and the archer walks again.
      if (now - a.animationStamp > 60 && a.shooting) {
        ++a.shootingCounter;
        if (a.shootingCounter > 3) {
          a.shootingCounter = 0;
          a.shooting = false;
        }
        a.shootingFrame = static_cast<int8_t>(a.shootingCounter < 3 ? a.shootingCounter : 2);
        a.animationStamp = now;
        PlaySoundEffect("sg05", true);
      }
      if (!a.shooting) {
        PasteClippedSprite(sheet.get(), a.x + kPlayfieldLeft, a.y + kPlayfieldTop, DodgeWalkFrame(walkFrame));
      } else if (a.shootingFrame > 0) {
        // Shooting frame 2 covers x 144 to 288 of the sheet's row from y 108 to 216.
        const int32_t left = (a.shootingFrame - 1) * kShootFrame;
        PasteClippedSprite(sheet.get(), a.x + kPlayfieldLeft, a.y + kPlayfieldTop,
                           TRect{left, kDodgeFrame, left + kShootFrame, 216});
      }
    }
  }
  // At most one second is taken off per frame, and the arrows below already go by the new value,
  // so they vanish in the frame that reaches 0.
  if (countdown > 0 && !player->dead && StampDue(countdownStamp, 1000)) --countdown;
  if (!player->dead && countdown > 0) arrows->Paint();
}
