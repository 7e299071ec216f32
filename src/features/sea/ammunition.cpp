// TDox_Ammunition: one ball in flight, its launch, flight, landing and drawing.
#include "features/sea/ammunition.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/sea_geometry.h"
#include "media/grid_geometry.h"
#include "ui/interface_pictures.h"

namespace {

// Rows of kThrowRows are sectors 0..11 and its columns the angles 15..45, so a column is the angle
// less 15. ThrowFlightSpeed refuses anything outside these bounds.
constexpr int32_t kThrowSectors = 12;
constexpr int32_t kThrowAngles = 31;
constexpr int32_t kFirstThrowAngle = 15;
constexpr int32_t kSmallFrameWidth = 21;
constexpr int32_t kLargeFrameWidth = 36;
constexpr TRect kBallShadow{0, 119, 21, 136};

// Flight type 4 speeds by 12-sector (rows) and angle 15..45 (columns): each row grows by a fixed step
// from its first value, rows 0, 6 and 11 as the throws have always flown, the others filled between.
struct TThrowRow {
  // Speed at 15 degrees; step is what each further degree adds. Row 3 at 30 degrees gives 700 + 8
  // * 15 = 820.
  uint16_t first;
  uint16_t step;
};
constexpr std::array<TThrowRow, kThrowSectors> kThrowRows{{{840, 2},
                                                           {800, 4},
                                                           {760, 6},
                                                           {700, 8},
                                                           {640, 8},
                                                           {580, 8},
                                                           {540, 8},
                                                           {580, 10},
                                                           {640, 10},
                                                           {700, 12},
                                                           {780, 12},
                                                           {740, 10}}};

// Step 3 of the launch: the speed by direction (rows 1/7, 3/5, 4, and 0/2/6 with the sectors above 7)
// and flight type 1..4.
uint16_t LaunchSpeed(uint8_t direction, uint8_t flightType) {
  // ChooseFlight replaces this speed for throws and for types 1..3 at angles 15..44. It survives
  // in types 1..3 at other angles: type 1 in direction 0 at 45 degrees keeps 480.
  static constexpr uint16_t kSpeeds[4][4] = {
      {500, 570, 640, 740}, {480, 540, 610, 710}, {500, 530, 600, 700}, {480, 550, 620, 720}};
  // A lob gets 0 here, which leaves both its speed parts at 0; step 10 of the launch sets the
  // speed it flies with.
  if (flightType < 1 || flightType > 4) return 0;
  int32_t row = 3;
  if (direction == 1 || direction == 7) row = 0;
  if (direction == 3 || direction == 5) row = 1;
  if (direction == 4) row = 2;
  return kSpeeds[row][flightType - 1];
}

// One bracket of angles of the flight table: speeds of types 1..3 and the gravity.
struct TFlightBracket {
  // Highest angle of the bracket, inclusive. The 0 in the fifth row is never compared, as
  // ChooseFlight searches only for angles up to 44.
  int32_t lastAngle;
  uint16_t speeds[3];
  float gravity;
};
// Directions 0 and 4, the diagonals, and 2 and 6; the fifth bracket of each ("other" angles) keeps the
// speed and sets only the gravity.
constexpr TFlightBracket kUpDown[5] = {{29, {420, 410, 450}, 900},
                                       {34, {440, 440, 500}, 800},
                                       {39, {460, 470, 550}, 730},
                                       {44, {480, 500, 600}, 720},
                                       {0, {0, 0, 0}, 680.8f}};
constexpr TFlightBracket kDiagonal[5] = {{29, {390, 430, 430}, 900},
                                         {34, {410, 450, 480}, 800},
                                         {39, {430, 480, 530}, 730},
                                         {44, {450, 510, 580}, 720},
                                         {0, {0, 0, 0}, 660.8f}};
constexpr TFlightBracket kSideways[5] = {{29, {370, 430, 500}, 1000},
                                         {34, {390, 450, 550}, 900},
                                         {39, {420, 490, 580}, 800},
                                         {44, {450, 520, 600}, 750},
                                         {0, {0, 0, 0}, 720}};

bool IsStraightKind(uint8_t kind) {
  return kind >= 1 && kind <= 11;
}

}  // namespace

uint16_t ThrowFlightSpeed(int32_t sector, int32_t angle) {
  // Checked before the table is indexed. The error passes through ChooseFlight and out of the
  // constructor, so no ball comes into being.
  if (sector < 0 || sector >= kThrowSectors || angle < kFirstThrowAngle ||
      angle >= kFirstThrowAngle + kThrowAngles)
    throw ERangeError();
  const TThrowRow& row = kThrowRows[static_cast<size_t>(sector)];
  return static_cast<uint16_t>(row.first + row.step * (angle - kFirstThrowAngle));
}

// The steps build on each other: the hand offset has to precede the aim line, the ground points
// and startX, and ChooseFlight needs the final direction. Mode keeps its ballistic default even
// for a lob, so whoever makes a lob must set kBallLobbed for Step to take that path.
TDox_Ammunition::TDox_Ammunition(uint8_t ballKind, uint8_t flightType, int32_t aimX, int32_t aimY,
                                 int32_t fromX, int32_t fromY, int32_t angle, bool ballManagerPresent) {
  // 1. Kind, pictures, points and the 8-direction of the shot.
  kind = ballKind;
  SetKindPictures();
  x = fromX;
  y = fromY;
  targetX = aimX;
  targetY = aimY;
  direction = DirectionOfStep(x, y, targetX, targetY);
  // 2. A throw leaves from the thrower's hand and flies by the sector of its angle.
  if (flightType == kThrowFlightType && ballManagerPresent) {
    // Kept apart because direction changes meaning below: a sector 0..11 for a throw, an octant
    // 0..7 for other shots. A throw without a ball manager keeps its octant, and the throw table
    // is then read with that.
    const uint8_t octant = direction;
    if (octant == 0) {
      y -= 50;
    } else if (octant <= 3) {
      x -= 30;
      y -= 25;
    } else if (octant == 4) {
      y += 10;
    } else {
      x += 30;
      y -= 25;
    }
    direction = static_cast<uint8_t>(TDox_AmmuManager::DirectionSector(octant, x, y, targetX, targetY));
  }
  // 3. The speed by direction and flight type.
  speed = LaunchSpeed(direction, flightType);
  // 4. The aim line and the side the target's neighbour lies on.
  sideLine[0] = x;
  sideLine[1] = targetX;
  sideLine[2] = y;
  sideLine[3] = targetY;
  // The test point sits 10 above the target, so the product in SideOf reduces to 10 * (targetX -
  // x): 1 for a shot to the right, -1 to the left, 7 for a vertical one. StepBallistic compares
  // the ball's later sides with it.
  startSide = SideOf(targetX, targetY - 10);
  // 5. Speed and gravity by angle.
  ChooseFlight(angle, flightType);
  // 6. The speed's parts, the angle's cosine and sine taken in single precision.
  const double theta = angle * 2 * std::numbers::pi / 360;
  horizontalSpeed = speed * static_cast<double>(static_cast<float>(std::cos(theta)));
  verticalSpeed = speed * static_cast<double>(static_cast<float>(std::fabs(std::sin(theta))));
  launchSpeed = speed;
  // 7. The launch point in the ground plane.
  const FloatPoint groundStart = RotateFromView(x, y);
  groundStartX = static_cast<int32_t>(groundStart.x);
  groundStartY = static_cast<int32_t>(groundStart.y);
  // 8. Straight up and down shots aim by their range.
  const double range = gravity != 0 ? 2 * horizontalSpeed * verticalSpeed / gravity : 0;
  // These cases must match the straight test in StepBallistic: the aim line of step 4 is not
  // renewed for the new targetY, and straight shots end without it. A kind 11 throw in sector 0 at
  // 30 degrees has speed 870, gravity 1800 and a range of about 364, so it aims 254 above its
  // start.
  if (kind >= 1 && kind <= 10 && direction == 4) targetY = y + static_cast<int32_t>(0.6 * range);
  if (kind == 11 && direction == 6) targetY = y + static_cast<int32_t>(1.1 * range);
  if (IsStraightKind(kind) && direction == 0) targetY = y - static_cast<int32_t>(0.7 * range);
  // 9. The aim point in the ground plane, the start and the clocks.
  const FloatPoint groundTarget = RotateFromView(targetX, targetY);
  // Taken after step 8, which may have moved targetY. Whole numbers let Step compare start and
  // target exactly to find a shot of no length.
  groundTargetX = static_cast<int32_t>(groundTarget.x);
  groundTargetY = static_cast<int32_t>(groundTarget.y);
  startX = x;
  startY = y;
  landingLine = 0;
  frame = 0;
  frameCount = (kind == 12 || kind == 21) ? 5 : 4;
  frameInterval = 100;
  descending = 0;
  launchTime = FrameTick;
  frameTime = FrameTick;
  // 10. The lobbed flight of the sea-zone balls.
  if (flightType == kLobFlightType) {
    // From (0, 0) to (300, 400) the distance is 500 and the arc 333; at 250 pixels a second the
    // flight lasts two seconds.
    speed = 250;
    const double dx = static_cast<double>(targetX) - x;
    const double dy = static_cast<double>(targetY) - y;
    distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    arc = static_cast<uint16_t>(RoundToInt(distance * 2.0 / 3.0));
  }
}

// Reads kind, so the constructor sets that first. Top and bottom cut a strip out of the picture,
// and Draw picks the frame sideways within it. Kinds without a case keep an empty strip, and Draw
// skips them.
void TDox_Ammunition::SetKindPictures() {
  const char* first = "seaf64";
  const char* second = nullptr;
  spriteTop = 0;
  spriteBottom = 0;
  switch (kind) {
    case 1:
    case 13:
      spriteTop = 85;
      spriteBottom = 102;
      break;
    case 2:
      spriteTop = 34;
      spriteBottom = 51;
      break;
    case 3:
      spriteTop = 102;
      spriteBottom = 119;
      break;
    case 4:
      spriteTop = 68;
      spriteBottom = 85;
      break;
    case 5:
      spriteBottom = 17;
      break;
    case 6:
      spriteTop = 17;
      spriteBottom = 34;
      break;
    case 11:
      // The ball comes from its own picture but the shadow from seaf64, hence the second picture.
      first = "snowball";
      second = "seaf64";
      spriteBottom = 17;
      break;
    case 12:
      first = "year9201";
      second = "year9202";
      spriteBottom = 36;
      break;
    case 21:
      first = "year_Thi";
      second = "year9202";
      spriteBottom = 36;
      break;
    default:
      break;
  }
  picture = FindInterfacePictureId(first);
  secondPicture = second != nullptr ? FindInterfacePictureId(second) : -1;
}

// Sets gravity in each case but speed only where a table has one. Direction 2, type 2 at 37
// degrees falls in the bracket 35..39 and gets speed 490 and gravity 800.
void TDox_Ammunition::ChooseFlight(int32_t angle, uint8_t flightType) {
  if (flightType == kThrowFlightType) {
    speed = ThrowFlightSpeed(direction, angle);
    gravity = 1800;
    return;
  }
  const TFlightBracket* table = kSideways;
  if (direction == 0 || direction == 4) table = kUpDown;
  if (direction == 1 || direction == 3 || direction == 5 || direction == 7) table = kDiagonal;
  int32_t bracket = 4;
  // This test bounds the search below: the fourth bracket reaches 44, so the loop stops there at
  // the latest. Other angles stay on the fifth bracket.
  if (angle >= 15 && angle <= 44) {
    bracket = 0;
    while (angle > table[bracket].lastAngle) ++bracket;
  }
  if (bracket < 4 && flightType >= 1 && flightType <= 3) speed = table[bracket].speeds[flightType - 1];
  gravity = table[bracket].gravity;
}

// The sign of a cross product. With y growing downward, a point above the line gives 1 for a shot
// to the right and -1 for one to the left. Line (0, 0) to (100, 0), point (50, -20): 0 * 50 - 100
// * -20 = 2000, so 1.
int8_t TDox_Ammunition::SideOf(int32_t px, int32_t py) const {
  const int32_t sx = sideLine[0];
  const int32_t tx = sideLine[1];
  const int32_t sy = sideLine[2];
  const int32_t ty = sideLine[3];
  int32_t a = 0, b = 0, c = 0, d = 0, first = 0, second = 0, value = 0;
  if (__builtin_sub_overflow(ty, sy, &a) || __builtin_sub_overflow(px, sx, &b) ||
      __builtin_sub_overflow(tx, sx, &c) || __builtin_sub_overflow(py, sy, &d) ||
      __builtin_mul_overflow(a, b, &first) || __builtin_mul_overflow(c, d, &second) ||
      __builtin_sub_overflow(first, second, &value))
    return 7;
  if (value > 0) return 1;
  if (value < 0) return -1;
  return 7;
}

bool TDox_Ammunition::RemovesById() const {
  return (kind >= 1 && kind <= 6) || kind == 11 || kind == 12;
}

// Runs the flight of the current mode, then the animation, then the removal flag. Only a ballistic
// ball that ends in its flight step returns true; a lobbed ball ends without a landing result.
bool TDox_Ammunition::Step() {
  const uint32_t now = FrameTick;
  // The unsigned difference stays right when the tick counter wraps.
  const uint32_t t = now - launchTime;
  if (t == 0) return false;
  const uint8_t before = mode;
  if (mode == kBallBallistic) {
    // The ball of no length ends without a report; its removal comes with the next step.
    if (groundTargetX == groundStartX && groundTargetY == groundStartY) {
      // Leaving here also keeps StepBallistic from dividing by a length of 0.
      mode = kBallEnded;
      return false;
    }
    StepBallistic(t);
  } else if (mode == kBallLobbed) {
    StepLobbed(t);
  }
  const bool landed = before == kBallBallistic && mode == kBallEnded;
  if (landed) reported = 1;
  if (now - frameTime > frameInterval) {
    frame = static_cast<uint8_t>(frame + 1 >= frameCount ? 0 : frame + 1);
    frameTime = now;
  }
  // Raised in the same step as the landing, so the owner has to send the report before it frees
  // the ball.
  if (mode == kBallEnded) removalDue = true;
  return landed;
}

// Works the position out anew from the launch values and t, not from the last position, so skipped
// frames do not bend the path.
void TDox_Ammunition::StepBallistic(uint32_t t) {
  const int32_t previousX = x;
  const int32_t previousY = y;
  const int32_t previousShadowX = shadowX;
  const int32_t previousShadowY = shadowY;
  const double dX = static_cast<double>(groundTargetX) - groundStartX;
  const double dY = static_cast<double>(groundTargetY) - groundStartY;
  const double length = std::sqrt(dX * dX + dY * dY);
  // The 2000 turns milliseconds into seconds and halves the speed: along X alone, a speed of 600
  // covers 150 in 500 ms.
  const double gx = groundStartX + dX * horizontalSpeed * t / (length * 2000);
  const double gy = groundStartY + dY * verticalSpeed * t / (length * 2000);
  auto ix = static_cast<int32_t>(gx);
  const auto iy = static_cast<int32_t>(gy);
  // Keeps ix + iy even: (101, 40) becomes (102, 40). The test is against 0 because a negative odd
  // sum leaves -1.
  if ((static_cast<int64_t>(ix) + iy) % 2 != 0) ++ix;
  const double seconds = t / 1000.0;
  // With verticalSpeed 435 and gravity 1800 the ball is 87 - 36 = 51 up after 0.2 s.
  currentHeight = static_cast<float>(verticalSpeed * seconds - gravity * seconds * seconds / 2);
  const auto lifted = static_cast<int32_t>(iy - currentHeight);
  if (currentHeight < 0 && landingLine == 0) {
    const int32_t fall = std::abs(lifted - groundStartY);
    if (groundStartY > groundTargetY) {
      landingLine = groundStartY - fall / 2;
    } else if (groundStartY < groundTargetY) {
      landingLine = groundStartY + fall / 2;
    } else {
      landingLine = fall;
    }
    descending = 1;
  }
  const FloatPoint view = RotateToView(ix, lifted, -(static_cast<double>(t) * launchSpeed / 2000));
  x = static_cast<int32_t>(view.x);
  y = static_cast<int32_t>(view.y);
  shadowX = x;
  // Share of the way covered in x, which puts the shadow on the line from start to target: from
  // 100 to 300, x = 150 gives 0.25. Equal x values would divide by zero, so the plain offset is
  // used.
  const double along = targetX != startX ? static_cast<double>(x - startX) / (targetX - startX)
                                         : static_cast<double>(x - startX);
  shadowY = static_cast<int32_t>(startY + (targetY - startY) * along);

  const bool straight = (kind >= 1 && kind <= 10 && (direction == 0 || direction == 4)) ||
                        (kind == 11 && (direction == 0 || direction == 6));
  if (straight) {
    if (StraightShotEnds()) mode = kBallEnded;
    return;
  }
  const int8_t side = SideOf(x, y);
  const bool sidePositive = side > 0;
  const bool startPositive = startSide > 0;
  // The ball starts on startSide and has landed once it falls through the aim line. The value 7
  // counts as positive here, on both sides of the comparison.
  if (sidePositive != startPositive) {
    mode = kBallEnded;
    // Back to the last point before the crossing, which is the point LandingReportBody then sends.
    x = previousX;
    y = previousY;
    shadowX = previousShadowX;
    shadowY = previousShadowY;
  }
}

// Uses targetY as step 8 of the launch left it. Straight shots need this test because their aim
// line is close to vertical and its sides say little about height.
bool TDox_Ammunition::StraightShotEnds() const {
  const uint8_t straightDown = kind == 11 ? 6 : 4;
  if (targetY >= startY) {
    if (direction == straightDown) return descending != 0 && y >= landingLine;
    return y >= targetY;
  }
  // A target above the start satisfies y >= targetY from the first frame, so the shot must be
  // falling before any line counts.
  if (descending == 0) return false;
  if (direction == 0) return y >= landingLine;
  return y >= targetY;
}

void TDox_Ammunition::StepLobbed(uint32_t t) {
  const auto p = static_cast<float>(static_cast<int64_t>(t) * speed / 1000);
  if (p < 0) return;
  // Tested before the division below, so a lob of distance 0 ends on its first step.
  if (p >= distance) {
    x = targetX;
    y = targetY;
    height = 0;
    mode = kBallEnded;
    return;
  }
  const double f = p / distance;
  x = startX + RoundToInt((targetX - startX) * f);
  y = startY + RoundToInt((targetY - startY) * f);
  // Half a sine wave over the flight: f = 0.5 reads entry 90, and an arc of 333 gives -333, upward
  // on the screen. f stays below 1, so the index runs from 0 to 180.
  height = RoundToInt(NegatedSines()[static_cast<size_t>(RoundToInt(f * 180))] * arc);
}

void TDox_Ammunition::Draw(int32_t viewX, int32_t viewY) const {
  const bool small = (kind >= 1 && kind <= 6) || kind == 11 || (kind == 13 && mode == kBallLobbed);
  const bool large = kind == 12 || (kind == 21 && mode == kBallBallistic);
  if (mode == kBallEnded || (!small && !large)) return;
  const int32_t width = small ? kSmallFrameWidth : kLargeFrameWidth;
  const TRect ballFrame{width * frame, spriteTop, width * (frame + 1), spriteBottom};
  const bool lobbed = mode == kBallLobbed;
  // A lobbed ball keeps its ground point in x and y and its lift in height; a ballistic ball has
  // the lift already in y and its ground point in the shadow fields. The shadow is drawn first so
  // that the ball covers it.
  const int32_t groundX = (lobbed ? x : shadowX) - viewX;
  const int32_t groundY = (lobbed ? y : shadowY) - viewY;
  if (small) {
    DrawInterfacePicturePart(kind == 11 ? secondPicture : picture, groundX, groundY, kBallShadow, true);
  } else {
    DrawInterfacePicture(secondPicture, groundX, groundY, true);
  }
  DrawInterfacePicturePart(picture, x - viewX, y + (lobbed ? height : 0) - viewY, ballFrame, true);
}

std::string LandingReportBody(const TDox_Ammunition& ball, uint8_t key) {
  // Added in 64 bits so the range test sees the true sum: x = 65400 with key 200 gives 65600 and
  // an empty body.
  const int64_t keyedX = static_cast<int64_t>(ball.x) + key;
  const int64_t keyedY = static_cast<int64_t>(ball.y) + key;
  if (keyedX < 0 || keyedX > 0xFFFF || keyedY < 0 || keyedY > 0xFFFF) return {};
  return Int16ToLeBytes(static_cast<uint16_t>(ball.id)) + Int16ToLeBytes(static_cast<uint16_t>(keyedX)) +
         Int16ToLeBytes(static_cast<uint16_t>(keyedY)) + std::string(1, static_cast<char>(key));
}

uint8_t LandingReportKey() {
  if (qo_Role == nullptr) return 0;
  // An id of 1000 and a distance of 300 give 1300, hence key 20.
  return static_cast<uint8_t>((qo_Role->OwnId + qo_Role->WalkedDistance) & 0xFF);
}
