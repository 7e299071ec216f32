// The creature-catching skill game: creatures walking between holes, the grab and the drop into the jar,
// the waves, the countdown and the frame.
#include "features/minigames/creature_catch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/minigames/number_board.h"
#include "features/minigames/picture_playfield.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/sound_player.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "ui/window_manager.h"

namespace {

// Tick and Paint share the work on one set of creatures. Tick moves the creatures of the current
// wave, applies the stored press and release to them and picks the hand's state; Paint draws, but
// also runs the countdown, the animation clocks and the change of waves. A creature leaves its
// wave by reaching its target or by being dropped in the jar while it is the wanted one; both
// raise finished, and Paint starts a new wave when that reaches waveSize. Positions are in
// playfield pixels and hole numbers start at 1. When the countdown reaches 0, Paint stores the
// score as the result and Tick ends the game after a pause.
struct PoisonPoint {
  int32_t x, y;
};
struct PoisonBox {
  int32_t left, top, width, height;
};

constexpr std::array<PoisonPoint, 5> kPoisonHoleCentres{
    {{103, 155}, {508, 23}, {293, 225}, {132, 405}, {580, 317}}};
// Walk multiplies these by kPoisonPixelsPerMsAndSpeed: 40 gives 0.28 pixels per millisecond, or
// 280 per second.
constexpr std::array<uint16_t, 5> kPoisonCreatureSpeeds{40, 38, 40, 42, 44};
// Each creature's hit box from its sprite's corner.
constexpr std::array<PoisonBox, 5> kPoisonHitBoxes{
    {{6, 6, 55, 35}, {17, 16, 54, 31}, {24, 19, 34, 29}, {17, 21, 57, 24}, {13, 24, 58, 19}}};
// The top of each creature's left-facing row in the sheet; the right-facing row lies below it.
constexpr std::array<int32_t, 5> kPoisonLeftRows{120, 0, 360, 240, 480};
constexpr std::array<PoisonPoint, 5> kPoisonNestPlaces{
    {{114, 69}, {210, 62}, {438, 15}, {100, 221}, {476, 221}}};
// The wanted creature is drawn from this list (positions 1..25), so that small creatures come up most.
constexpr const char* kPoisonWantedDigits = "0113001234012000123401210";

constexpr int32_t kPoisonCentreX = 46;
constexpr int32_t kPoisonCentreY = 30;
constexpr int32_t kPoisonFrameW = 92;
constexpr int32_t kPoisonFrameH = 60;
constexpr int32_t kPoisonJarW = 105;
constexpr int32_t kPoisonJarH = 94;
constexpr int32_t kPoisonHandSize = 64;
constexpr int32_t kPoisonLastJarFrame = 4;
constexpr int32_t kPoisonLastClosingFrame = 4;
constexpr int32_t kPoisonLastHoldingFrame = 2;
constexpr uint32_t kPoisonEndPauseMs = 3000;
constexpr uint32_t kPoisonSecondMs = 1000;
constexpr uint32_t kPoisonWalkFrameMs = 150;
constexpr uint32_t kPoisonAnimationMs = 60;
constexpr uint32_t kPoisonHopRestMs = 250;
constexpr uint32_t kPoisonFreshHopMs = 100;
constexpr int32_t kPoisonHopHeight = 35;
constexpr uint16_t kPoisonHopSpeed = 40;
constexpr double kPoisonPixelsPerMsAndSpeed = 0.007;

// The jar opening in playfield pixels (right and bottom excluded).
bool InPoisonJar(int32_t x, int32_t y) {
  return x >= 235 && x < 340 && y >= 370 && y < 464;
}

bool InPoisonWave(const std::string& wave, int32_t i) {
  // The wave is a string of creature indices, "03" for creatures 0 and 3, so an index must stay a
  // single digit.
  return wave.find(static_cast<char>('0' + i)) != std::string::npos;
}

int32_t PoisonSign(int32_t v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// trunc(|a × d| / length): the part of a step of d pixels along a vector that falls on one axis.
int32_t PoisonAxisShare(int32_t a, double d, double length) {
  // The sign is left to PoisonSign, so a step is cut short equally in both directions. For the
  // vector (300, -400) of length 500 and d = 10 the shares are 6 and 8, and the caller moves by +6
  // and -8.
  return static_cast<int32_t>(std::fabs(a * d) / length);
}

}  // namespace

TPoison::TPoison() {
  const uint32_t now = FrameTick;
  background_ = LoadGameBackground(kDoxBackgroundArchive, "PoisonBG");
  {
    std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGameArchive);
    creatureSheet_ = LoadSpriteSheet(archive.get(), "Poison01");
    nests_ = LoadSpriteSheet(archive.get(), "Poison02");
    jar_ = LoadSpriteSheet(archive.get(), "Poison03");
    hand_ = LoadSpriteSheet(archive.get(), "Poison04");
    upDownFrame_ = LoadSpriteSheet(archive.get(), "UDframe");
    leftRightFrame_ = LoadSpriteSheet(archive.get(), "LRframe");
  }
  board_ = std::make_unique<TDox_Number>();
  board_->x = 84;
  board_->y = 14;
  for (int32_t i = 0; i < kCreatures; ++i) {
    PoisonCreature& c = Creatures[static_cast<size_t>(i)];
    SetAtHole(c, static_cast<int32_t>(Random(5)) + 1);
    c.number = static_cast<int8_t>(i + 1);
    c.speed = kPoisonCreatureSpeeds[static_cast<size_t>(i)];
    // This reads the hole and position that SetAtHole has just stored, so it must come after it.
    // The creatures then stay hidden until ChooseWave shows some of them.
    ChooseNextHole(c);
    c.hidden = true;
    c.rising = true;
    c.legStartTime = now;
    c.restStart = now;
  }
  ChooseWave();
  ChooseWantedKind();
  countdownTime = walkTime = jarTime = handTime = restEndTime = timeOutTime = now;
}

TPoison::~TPoison() = default;

int32_t TPoison::HoleX(int32_t hole) {
  // A hole number outside 1 to 5 is treated as hole 1, so the table is not read out of bounds.
  return kPoisonHoleCentres[static_cast<size_t>(hole >= 1 && hole <= 5 ? hole - 1 : 0)].x;
}

int32_t TPoison::HoleY(int32_t hole) {
  return kPoisonHoleCentres[static_cast<size_t>(hole >= 1 && hole <= 5 ? hole - 1 : 0)].y;
}

bool TPoison::IsHalfwayPoint(int32_t centreX, int32_t centreY, int32_t targetHole, int32_t currentHole) {
  const int32_t x = centreX;
  const int32_t y = centreY;
  // The key is the current hole followed by the target hole: 12 is the way from hole 1 (x 103) to
  // hole 2 (x 508), halfway at about 300. The cases cover the ways listed in ChooseNextHole; a way
  // added there without a case here would have no pause.
  switch (currentHole * 10 + targetHole) {
    case 12:
      return x > 300;
    case 21:
      return x < 300;
    case 13:
      return x > 208 || y > 185;
    case 31:
      return x < 208 || y < 185;
    case 32:
      return x > 387 || y <= 160;
    case 23:
      return x < 387 || y > 161;
    case 34:
      return x < 208 || y > 328;
    case 43:
      return x > 208 || y < 328;
    case 35:
      return x > 448 || y > 298;
    case 53:
      return x < 448 || y < 298;
    case 45:
      return x > 350;
    case 54:
      return x < 350;
    default:
      return false;
  }
}

void TPoison::SetAtHole(PoisonCreature& c, int32_t hole) {
  c.hole = static_cast<int8_t>(hole);
  c.holeX = static_cast<int16_t>(HoleX(hole));
  c.holeY = static_cast<int16_t>(HoleY(hole));
  // x and y are the sprite's corner, placed so that its centre lies on the hole: hole 1 at (103,
  // 155) gives (57, 125). The leg start and hopY are set as well, or the next walk would begin at
  // the old place.
  c.x = c.legStartX = HoleX(hole) - kPoisonCentreX;
  c.y = c.legStartY = c.hopY = HoleY(hole) - kPoisonCentreY;
}

void TPoison::ChooseWave() {
  // A wave has one to four different creatures; an index already in the list is drawn again. Flags
  // other than hidden are left as they are, so Paint resets them for later waves.
  waveSize = static_cast<int32_t>(Random(4)) + 1;
  waveList.clear();
  while (static_cast<int32_t>(waveList.size()) < waveSize) {
    const int32_t i = static_cast<int32_t>(Random(kCreatures));
    if (InPoisonWave(waveList, i)) continue;
    waveList += static_cast<char>('0' + i);
    PoisonCreature& c = Creatures[static_cast<size_t>(i)];
    c.hidden = false;
    c.legStartTime = FrameTick;
  }
}

void TPoison::ChooseWantedKind() {
  int32_t kind = wantedKind;
  // Drawing repeats until the kind differs from the last one. Draws 0 and 1 both give position 1,
  // so of the 26 draws ten mean creature 0 and just two mean creature 4.
  while (kind == wantedKind) {
    const int32_t p = std::max(static_cast<int32_t>(Random(26)), 1);
    kind = kPoisonWantedDigits[p - 1] - '0';
  }
  wantedKind = kind;
}

void TPoison::ChooseNextHole(PoisonCreature& c) {
  struct Ways {
    int32_t count;
    std::array<int8_t, 4> holes;
  };
  static constexpr std::array<Ways, 5> kWays{
      {{2, {2, 3, 0, 0}}, {2, {1, 3, 0, 0}}, {4, {1, 2, 4, 5}}, {2, {3, 5, 0, 0}}, {2, {3, 4, 0, 0}}}};
  const Ways& ways = kWays[static_cast<size_t>(c.hole >= 1 && c.hole <= 5 ? c.hole - 1 : 0)];
  c.targetHole = ways.holes[Random(static_cast<uint32_t>(ways.count))];
  c.targetX = HoleX(c.targetHole);
  c.targetY = HoleY(c.targetHole);
  // These first values are measured from the sprite's corner; Walk replaces them with distances
  // from its centre before MoveCreature tests for arrival.
  c.dx = c.targetX - c.x;
  c.dy = c.targetY - c.y;
  // Holes 1 and 4 lie on the left, so both ways out of them lead right; from hole 3 the ways to 2
  // and 5 do.
  c.facesRight = c.hole == 1 || c.hole == 4 || (c.hole == 3 && (c.targetHole == 2 || c.targetHole == 5));
  c.facesLeft = !c.facesRight;
}

void TPoison::Press(int32_t x, int32_t y) {
  pressX = x;
  pressY = y;
  pressPending = true;
}

void TPoison::Release(int32_t x, int32_t y) {
  releaseX = x;
  releaseY = y;
  // The press point itself stays, so a press and release that fall between two Ticks are both
  // handled in the next one, the grab first.
  pressPending = false;
}

void TPoison::MouseDown(int32_t /*button*/, int32_t x, int32_t y) {
  Press(x - kPlayfieldLeft, y - kPlayfieldTop);
}

void TPoison::MouseUp(int32_t x, int32_t y) {
  Release(x - kPlayfieldLeft, y - kPlayfieldTop);
}

void TPoison::Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  if (countdown < 1) {
    // EndMiniGame may destroy this object, so nothing follows it but the return.
    if (FrameTick - timeOutTime > kPoisonEndPauseMs && qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
    return;
  }
  for (int32_t i = 0; i < kCreatures; ++i) {
    if (!InPoisonWave(waveList, i)) continue;
    MoveCreature(i);
    const PoisonCreature& c = Creatures[static_cast<size_t>(i)];
    // Asked after the move, because MoveCreature may just have hidden the creature in a hole or in
    // the jar.
    if (c.hidden) continue;
    if (i == 0 && countdown % 4 == 0) PlaySoundEffect("sg14", true);
    if ((i == 1 || i == 2) && !c.resting) PlaySoundEffect("sg20", true);
    if (i == 3 && countdown % 6 == 0 && countdown != kSeconds) PlaySoundEffect("sg15", true);
    if (i == 4 && countdown % 7 == 0 && countdown != kSeconds) PlaySoundEffect("sg10", true);
  }
  if (pressPending && !holding) {
    handState = 2;
    pressPending = false;
  } else if (holding) {
    handState = 3;
  }
  // The press is used by this step's grab test only (both coordinates go together, so that no later
  // step tests half a point).
  pressX = pressY = 0;
  // Cleared after the loop, so that each creature of the wave has been tested against the same
  // points. Zero stands for no press or release, and a release with nothing in the hand is
  // forgotten here.
  releaseX = releaseY = 0;
  grabbedThisTick = false;
}

bool TPoison::TryGrab(int32_t i) const {
  const PoisonCreature& c = Creatures[static_cast<size_t>(i)];
  const PoisonBox& box = kPoisonHitBoxes[static_cast<size_t>(i)];
  const int32_t left = c.x + box.left;
  // Creature 0 is drawn at hopY, so its box follows the hop. At x 57 and hopY 125 the box {6, 6,
  // 55, 35} covers x 63 to 117 and y 131 to 165.
  const int32_t top = (i == 0 ? c.hopY : c.y) + box.top;
  return pressX >= left && pressX < left + box.width && pressY >= top && pressY < top + box.height;
}

void TPoison::TryDrop(int32_t i) {
  PoisonCreature& c = Creatures[static_cast<size_t>(i)];
  // Dropping an unwanted creature in the jar counts as putting it down anywhere else: no score,
  // and it walks on.
  if (InPoisonJar(releaseX, releaseY) && i == wantedKind) {
    PlaySoundEffect("sg08", true);
    c.caught = true;
    SetAtHole(c, c.targetHole);
    c.hidden = true;
    // Creature 0 brings one point, creature 4 five.
    score = static_cast<uint16_t>(score + i + 1);
    ++finished;
    ChooseWantedKind();
  } else {
    const PoisonBox& box = kPoisonHitBoxes[static_cast<size_t>(i)];
    c.grabbed = false;
    c.x = c.legStartX = releaseX - box.width / 2;
    c.y = c.legStartY = c.hopY = releaseY - box.height / 2;
    // The creature gets a short last leg to a point 20 to 119 pixels above the release and up to
    // 25 to either side. targetHole is unchanged, so on arrival it is moved to that hole, hidden
    // and counted as finished.
    c.targetX = releaseX + static_cast<int32_t>(Random(50)) - 25;
    c.targetY = releaseY - static_cast<int32_t>(Random(100)) - 20;
    c.legStartTime = FrameTick;
  }
  carried = kNoCreature;
  handState = 1;
  holding = false;
}

void TPoison::MoveCreature(int32_t i) {
  PoisonCreature& c = Creatures[static_cast<size_t>(i)];
  const uint32_t now = FrameTick;
  if (c.hidden) return;
  // grabbedThisTick lets one press take one creature: where hit boxes overlap, the one with the
  // lowest index wins.
  if (!c.caught && !c.grabbed && !grabbedThisTick && (pressX != 0 || pressY != 0) && TryGrab(i)) {
    c.grabbed = true;
    grabbedThisTick = true;
    holding = true;
    carried = i;
    handState = 3;
    PlaySoundEffect("sg06", true);
  }
  if (c.grabbed && releaseX != 0 && releaseY != 0) {
    TryDrop(i);
    // A creature in the jar was already counted in TryDrop; going on to the arrival test could
    // count it twice.
    if (c.caught) return;
  }
  if (c.grabbed) return;
  // Creature 0 rests after each hop, and restEndTime lets PaintCreature show the take-off pose for
  // a moment.
  if (i == 0 && c.resting) {
    if (now - c.restStart <= kPoisonHopRestMs) return;
    c.resting = false;
    restEndTime = now;
  }
  if (i == 1 || i == 2) {
    // For creatures 1 and 2 resting stays set after the pause until the next wave, so they stop
    // once per leg.
    if (!c.resting && IsHalfwayPoint(c.x + kPoisonCentreX, c.y + kPoisonCentreY, c.targetHole, c.hole)) {
      c.resting = true;
      c.restStart = now;
    }
    const uint32_t pause = i == 2 ? 150 : 300;
    if (c.resting && now - c.restStart <= pause) {
      // Moving the leg's start along during the pause makes the walk go on from here. Otherwise
      // creature 1 would jump about 80 pixels after its 300 ms (300 * 38 * 0.007).
      c.legStartX = c.x;
      c.legStartY = c.y;
      c.legStartTime = now;
      return;
    }
  }
  Walk(i);
  const int32_t cx = c.x + kPoisonCentreX;
  const int32_t cy = c.y + kPoisonCentreY;
  // Reaching the target on one axis is enough, since the shares are truncated separately and a
  // long step may overshoot. SetAtHole then puts the creature exactly on the hole.
  const bool arrived = (c.dx >= 0 && cx >= c.targetX) || (c.dx <= 0 && cx <= c.targetX) ||
                       (c.dy >= 0 && cy >= c.targetY) || (c.dy <= 0 && cy <= c.targetY);
  if (!arrived) return;
  SetAtHole(c, c.targetHole);
  c.hidden = true;
  c.legStartTime = now;
  ++finished;
}

// One step along the leg. A leg of no length (the creature put down on its own target) moves nothing.
void TPoison::Walk(int32_t i) {
  PoisonCreature& c = Creatures[static_cast<size_t>(i)];
  const uint32_t elapsed = FrameTick - c.legStartTime;
  const double d = elapsed * static_cast<double>(c.speed) * kPoisonPixelsPerMsAndSpeed;
  // Creatures 1 to 4 are placed from the leg's start and the whole time since then, so rounding
  // does not add up. Creature 0 advances from where it is by the time since PaintCreature last
  // reset legStartTime, so it relies on being painted between Ticks.
  const int32_t fromX = i == 0 ? c.x : c.legStartX;
  const int32_t fromY = i == 0 ? c.y : c.legStartY;
  c.dx = c.targetX - fromX - kPoisonCentreX;
  c.dy = c.targetY - fromY - kPoisonCentreY;
  const double length = std::sqrt(static_cast<double>(c.dx) * c.dx + static_cast<double>(c.dy) * c.dy);
  if (length == 0) return;
  c.x = fromX + PoisonSign(c.dx) * PoisonAxisShare(c.dx, d, length);
  c.y = fromY + PoisonSign(c.dy) * PoisonAxisShare(c.dy, d, length);
  if (i != 0) {
    c.hopY = c.y;
    return;
  }
  if (c.dy == 0) return;
  const double u = elapsed * static_cast<double>(kPoisonHopSpeed) * kPoisonPixelsPerMsAndSpeed;
  // The hop's change of height grows with the steepness of the leg: for 20 ms u is 5.6, and on a
  // leg of (300, 400) the lift is 5 + 4 = 9 pixels.
  const int32_t lift = static_cast<int32_t>(u) + PoisonAxisShare(c.dy, u, length);
  if (c.rising) {
    c.hopY -= lift;
    // hopY climbs until it is more than 35 pixels above the walking line y, then comes down until
    // it is below it, which starts the rest.
    if (c.y - c.hopY > kPoisonHopHeight) {
      c.rising = false;
      c.falling = true;
    }
  } else if (c.falling) {
    c.hopY += lift;
    if (c.hopY > c.y) {
      c.falling = false;
      c.rising = true;
      c.resting = true;
      c.restStart = FrameTick;
    }
  }
}

void TPoison::Paint() {
  const int32_t x = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
  const int32_t y = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
  PaintAt(x - kPlayfieldLeft, y - kPlayfieldTop);
}

void TPoison::PaintAt(int32_t x, int32_t y) {
  const uint32_t now = FrameTick;
  PasteGamePicture(background_.get(), kPlayfieldLeft, kPlayfieldTop);
  board_->Paint(countdown);
  PasteGameSprite(jar_.get(), 411, 389, TRect{525, 0, 605, 80});
  const int32_t wantedRow = kPoisonLeftRows[static_cast<size_t>(wantedKind)];
  PasteGameSprite(creatureSheet_.get(), 409, 394,
                  TRect{0, wantedRow, kPoisonFrameW, wantedRow + kPoisonFrameH});
  if (now - countdownTime > kPoisonSecondMs && countdown > 0) {
    --countdown;
    countdownTime = now;
    // Tick measures the pause before the end from this moment.
    if (countdown == 0) timeOutTime = now;
  }
  if (now - walkTime > kPoisonWalkFrameMs) {
    // Runs 1, 2, 3, 4 and back to 1; PaintCreature subtracts 1 to get the column.
    walkFrame = walkFrame % 4 + 1;
    walkTime = now;
  }
  if (countdown > 0) {
    for (int32_t i = 0; i < kCreatures; ++i) {
      const PoisonCreature& c = Creatures[static_cast<size_t>(i)];
      if (!c.hidden && !c.caught && !c.grabbed) PaintCreature(i);
    }
  }
  // Each creature of a wave raises finished once, so this is reached when the last one is gone.
  // ChooseNextHole starts from the hole the creature was last put at, and the flags of the old leg
  // must be cleared or a caught creature would stay undrawn.
  if (finished >= waveSize) {
    finished = 0;
    ChooseWave();
    for (char digit : waveList) {
      PoisonCreature& c = Creatures[static_cast<size_t>(digit - '0')];
      ChooseNextHole(c);
      c.rising = true;
      c.falling = false;
      c.caught = false;
      c.resting = false;
      c.hidden = false;
      c.grabbed = false;
      c.legStartTime = now;
      c.restStart = now;
    }
  }
  PasteGameSprite(jar_.get(), 309, 374, TRect{0, 0, kPoisonJarW, kPoisonJarH});
  // The jar moves just while the wanted creature is held over it, which shows the player that a
  // release will score.
  if (carried == wantedKind && InPoisonJar(x, y)) PaintJar(309, 374);
  for (size_t k = 0; k < kPoisonNestPlaces.size(); ++k) {
    const int32_t left = 227 * static_cast<int32_t>(k);
    PasteGameSprite(nests_.get(), kPoisonNestPlaces[k].x, kPoisonNestPlaces[k].y,
                    TRect{left, 0, left + 227, 252});
  }
  DrawGameText(494, 424, GB("获得") + std::to_string(score) + " " + GB("点"), 20, 300, 31, kGameWhite, 0);
  if (countdown < 1) {
    DrawLargeGameText(344, 204, "Time is up!", 20, 300, kGameRed, kGameWhite, 0);
    MiniGameResult = score;
    // Tick returns early once the time is up and no longer clears the release point, so it is done
    // here.
    releaseX = releaseY = 0;
  }
  PaintFrameStrips(leftRightFrame_.get(), upDownFrame_.get());
  // Drawn last, so that the hand lies over the frame strips and everything else.
  PaintHand(x, y);
}

void TPoison::PaintCreature(int32_t i) {
  PoisonCreature& c = Creatures[static_cast<size_t>(i)];
  const uint32_t now = FrameTick;
  int32_t left = kPoisonFrameW * (walkFrame - 1);
  int32_t top = kPoisonLeftRows[static_cast<size_t>(i)];
  // Creature 0 takes its column from the hop and not from walkFrame: 0 resting, 1 for the first
  // 100 ms after a rest, 2 rising, 3 falling.
  if (i == 0) {
    if (c.resting) {
      left = 0;
    } else if (c.falling) {
      left = 3 * kPoisonFrameW;
    } else {
      left = now - restEndTime <= kPoisonFreshHopMs ? kPoisonFrameW : 2 * kPoisonFrameW;
    }
    // Walk measures creature 0's next step from here. As this also runs during a rest, the resting
    // time does not turn into a leap.
    c.legStartTime = now;
  }
  if (c.facesRight) top += kPoisonFrameH;
  PasteClippedSprite(creatureSheet_.get(), c.x + kPlayfieldLeft, c.hopY + kPlayfieldTop,
                     TRect{left, top, left + kPoisonFrameW, top + kPoisonFrameH});
}

void TPoison::PaintJar(int32_t x, int32_t y) {
  const int32_t left = kPoisonJarW * jarFrame;
  PasteGameSprite(jar_.get(), x, y, TRect{left, 0, left + kPoisonJarW, kPoisonJarH});
  if (FrameTick - jarTime > kPoisonAnimationMs) {
    // The five frames go round for as long as PaintAt keeps calling; in between, jarFrame keeps
    // its place.
    jarFrame = static_cast<uint16_t>(jarFrame >= kPoisonLastJarFrame ? 0 : jarFrame + 1);
    jarTime = FrameTick;
  }
}

void TPoison::PaintHand(int32_t x, int32_t y) {
  // This column belongs to the open hand, which has no animation: last stays 0 and the method
  // returns after drawing.
  int32_t left = 384;
  int32_t last = 0;
  if (handState == 2) {
    left = kPoisonHandSize * handCounter;
    last = kPoisonLastClosingFrame;
  } else if (handState == 3) {
    left = 3 * kPoisonHandSize + kPoisonHandSize * handCounter;
    last = kPoisonLastHoldingFrame;
  }
  PasteGameSprite(hand_.get(), x + 49, y - 21, TRect{left, 0, left + kPoisonHandSize, kPoisonHandSize});
  if (last == 0 || FrameTick - handTime <= kPoisonAnimationMs) return;
  handTime = FrameTick;
  if (++handCounter > last) {
    handCounter = 0;
    // A closing hand that caught nothing opens again here. While a creature is held, Tick sets
    // state 3 again, so the holding frames repeat.
    handState = 1;
  }
}

TSceneGameMaker CreatureCatchMaker(int32_t kind) {
  // Both kinds play the same game, and the three numbers given to the maker are not used.
  if (kind != 7 && kind != 49) return nullptr;
  return [](int32_t, int32_t, int32_t, std::unique_ptr<TSceneMiniGame>& slot) {
    slot = std::make_unique<TPoison>();
  };
}
