// The shark games' sprite: frame advance at its interval and the eight motion kinds inside the owner's
// field rectangle.
#include "features/games/game_unit.h"

#include <algorithm>
#include <cmath>

#include "features/games/table_widgets.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "platform/clock.h"
#include "ui/window_manager.h"

namespace {

// The swimmer and the buoys move at most once per this many ms.
constexpr uint32_t kUnitMoveMs = 30;
// The wrap scroll runs this far beyond the field's left and right edges.
constexpr int32_t kWrapMargin = 12;
// The steered shark stops while the pointer lies this close to its centre x.
constexpr int32_t kSteerRest = 5;
// The race swimmer's source ends this far beyond the field's right edge.
constexpr int32_t kSwimmerRightCut = 11;

// A missing archive or entry gives an empty picture, which draws nothing.
std::unique_ptr<Tqo_Mem8bit> UnitPicture(const std::string& entryName) {
  if (entryName.empty()) return nullptr;
  // The archive is opened for this call alone and closed again on return; the caller owns the
  // picture it gets.
  const std::unique_ptr<Tqo_MrgFile> archive = OpenMoxGameArchive();
  return MoxPicture(archive.get(), entryName);
}

// One axis of a move: Trunc(d × f), never farther than d; not-a-number and infinities count as no move.
int32_t UnitStride(int32_t d, float f) {
  // With d = 10, a factor of 0.25 gives 2.5 and so 2 pixels, while a factor of 3 gives 30, which
  // is cut to 10 so that the move ends on the target instead of passing it. The bound also keeps
  // the float small enough for the cast.
  const float move = static_cast<float>(d) * f;
  if (!std::isfinite(move)) return 0;
  const float bounded = std::clamp(move, -std::fabs(static_cast<float>(d)), std::fabs(static_cast<float>(d)));
  return static_cast<int32_t>(std::trunc(bounded));
}

int32_t SignOf(int32_t value) {
  return (value > 0) - (value < 0);
}

}  // namespace

// The catching and race field lies 12 pixels inside the training field on each side, so with
// kWrapMargin added its left and right edges come to 85 and 715.
TRect SharkGameField(TSharkGameOwner owner) {
  if (owner == TSharkGameOwner::Training) return TRect{85, 0, 715, 470};
  return TRect{97, 12, 703, 458};
}

// Only the corners of (x, y, w, h) are tested, so the order of the arguments matters: a small box
// within a large `rect` is found, but a large box that encloses a small `rect` has no corner in it
// and gives false.
bool CornerInside(const TRect& rect, int32_t x, int32_t y, int32_t w, int32_t h) {
  return rect.Contains(x, y) || rect.Contains(x + w, y) || rect.Contains(x, y + h) ||
         rect.Contains(x + w, y + h);
}

TRect UnitRect(const TMox_GameUnit& unit) {
  return TRect{unit.drawX, unit.drawY, unit.drawX + unit.width, unit.drawY + unit.height};
}

TMox_GameUnit::TMox_GameUnit(const std::string& entryName, int32_t frames, TSharkGameOwner gameOwner)
    : picture(UnitPicture(entryName)), owner(gameOwner) {
  // At least one frame, because Update divides by the count, and at most 255, because the count is
  // kept in a byte.
  frameCount = static_cast<uint8_t>(std::clamp(frames, 1, 255));
  lastFrameTick = MillisecondsSinceStart();
}

TMox_GameUnit::~TMox_GameUnit() = default;

// Here (x, y) is the top left corner and the true centre is derived from it: x = 100 with a width
// of 41 gives centreX 120. The target starts on the centre, so a sprite that moves towards its
// target stays put until the target changes. Height comes before width in the arguments.
void TMox_GameUnit::Setup(int32_t x, int32_t y, uint8_t kind, int32_t newStep, int32_t newHeight,
                          int32_t newWidth) {
  drawX = x;
  drawY = y;
  width = newWidth;
  height = newHeight;
  mainSource = TRect{0, 0, width, height};
  centreX = x + width / 2;
  centreY = y + height / 2;
  targetX = centreX;
  targetY = centreY;
  step = newStep;
  motion = kind;
  // A borrowed pointer to the picture owned above; that it is set is what makes Paint draw the
  // second piece.
  if (kind == kWrapScroll) wrapPicture = picture.get();
  visible = true;
}

void TMox_GameUnit::Place(int32_t x, int32_t y, const std::string& entryName, int32_t newStep,
                          int32_t newHeight, int32_t newWidth) {
  drawX = x;
  drawY = y;
  width = newWidth;
  height = newHeight;
  // Unlike in Setup, the centre fields take the position itself, not the middle of the sprite: the
  // slides count how far the leading edge has come from them.
  centreX = x;
  centreY = y;
  const TRect field = SharkGameField(owner);
  // Catching sprites get a target for the slide down, the others for the slide to the right. It
  // starts one sprite length before the far edge, so it passes that edge just when the whole
  // sprite has entered.
  if (owner == TSharkGameOwner::Catching) {
    targetY = field.Bottom - height;
  } else {
    targetX = field.Right - width;
  }
  picture = UnitPicture(entryName);
  step = newStep;
  visible = true;
  mainSource = TRect{0, 0, width, height};
  stopped = false;
  slideWrapped = false;
}

// Reuses the picture and size already set. In the race the centre is a real middle in x, and
// targetY equals centreY, so the swimmer moves along its row only; targetX is left as it stands.
void TMox_GameUnit::Launch(int32_t x, int32_t y, int32_t newStep) {
  drawX = x;
  drawY = y;
  centreX = x;
  centreY = y;
  switch (owner) {
    case TSharkGameOwner::Training:
      targetX = SharkGameField(owner).Right - width;
      break;
    case TSharkGameOwner::Race:
      centreX = x + width / 2;
      targetY = y;
      break;
    case TSharkGameOwner::Catching:  // a catching unit needs no target at launch
      break;
  }
  step = newStep;
  visible = true;
  stopped = false;
  slideWrapped = false;
}

void TMox_GameUnit::Update() {
  if (motion == kOneShot && currentFrame == frameCount - 1) return;
  const uint32_t now = MillisecondsSinceStart();
  // The unsigned difference stays right when the millisecond counter wraps round to zero.
  if (now - lastFrameTick > frameInterval) {
    currentFrame = static_cast<uint8_t>((currentFrame + 1) % frameCount);
    lastFrameTick = now;
  }
  // This check and the next come after the frame advance, so a sprite that is waiting or stopped
  // goes on being animated.
  if ((motion == kRaceSwimmer || motion == kTargetJump) && now - lastMoveTick < kUnitMoveMs) return;
  if (stopped) return;
  switch (motion) {
    case kWrapScroll:
      return ScrollWrap();
    case kSlideRight:
      return SlideRight();
    case kSteered:
      return MoveSteered(false);
    case kSlideDown:
      return SlideDown();
    case kSteeredAlongX:
      return MoveSteered(true);
    case kRaceSwimmer:
      return MoveRaceSwimmer();
    case kTargetJump:
      return MoveTargetJump();
    default:
      return;
  }
}

// Draws one frame in two pieces that meet at targetX. In the race field with a width of 630 and
// targetX at 285, columns 0 to 430 go from 285 to 715, and columns 430 to 630 go from 85 to 285.
void TMox_GameUnit::ScrollWrap() {
  const TRect field = SharkGameField(owner);
  targetX += step;
  centreX += step;
  if (targetX > field.Right + kWrapMargin) targetX = field.Left - kWrapMargin;
  // The first columns from the seam to the right edge, the last ones from the left edge to the seam.
  drawX = targetX;
  mainSource = TRect{0, 0, std::clamp(field.Right + kWrapMargin - targetX, 0, width), height};
  wrapX = field.Left - kWrapMargin;
  wrapSource = TRect{std::clamp(width - (targetX - wrapX), 0, width), 0, width, height};
}

void TMox_GameUnit::SlideRight() {
  const TRect field = SharkGameField(owner);
  // centreX follows the leading right edge and targetX first serves as a counter, then as the left
  // edge. With a width of 60 in the race field the target starts at 643; once it passes 703 the
  // sprite is inside, and the target restarts at 97 as the draw position.
  centreX += step;
  targetX += step;
  if (!slideWrapped && targetX > field.Right) {
    targetX = field.Left;
    slideWrapped = true;
  }
  if (centreX > field.Right + width) visible = false;
  if (!slideWrapped) {
    // Entering: only the columns already inside, at the left edge.
    const int32_t inside = std::clamp(centreX - field.Left, 0, width);
    drawX = field.Left;
    mainSource = TRect{width - inside, 0, width, height};
    return;
  }
  drawX = targetX;
  // Leaving: the columns beyond the right edge are cut. A leading edge at 723 in the race field is
  // 20 past 703, so a sprite 60 wide shows columns 0 to 40.
  mainSource = TRect{0, 0, std::clamp(width - std::max(0, centreX - field.Right), 0, width), height};
}

void TMox_GameUnit::SlideDown() {
  // Without a step the draw position and source stay as they were set, rather than being clipped
  // as an entering sprite.
  if (step == 0) return;
  const TRect field = SharkGameField(owner);
  centreY += step;
  targetY += step;
  if (!slideWrapped && targetY > field.Bottom) {
    targetY = field.Top;
    slideWrapped = true;
  }
  if (centreY > field.Bottom + height) visible = false;
  drawX = centreX;
  if (!slideWrapped) {
    // With the field's top at 12, a leading edge at 32 and a height of 50, 20 rows are inside, so
    // source rows 30 to 50 are drawn at the top edge.
    const int32_t inside = std::clamp(centreY - field.Top, 0, height);
    drawY = field.Top;
    mainSource = TRect{0, height - inside, width, height};
    return;
  }
  drawY = targetY;
  mainSource = TRect{0, 0, width, std::clamp(height - std::max(0, centreY - field.Bottom), 0, height)};
}

void TMox_GameUnit::MoveSteered(bool alongX) {
  const int32_t pointerX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
  const int32_t pointerY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
  // The pointer only decides whether to rest; the heading comes from targetX and targetY. Along x
  // the pointer's row is ignored, otherwise the pointer must also lie within the sprite's height.
  const bool resting =
      alongX ? std::abs(pointerX - centreX) < kSteerRest
             : TRect{centreX - kSteerRest, drawY, centreX + kSteerRest, drawY + height}.Contains(pointerX,
                                                                                                 pointerY);
  if (resting) {
    targetX = centreX;
    targetY = centreY;
    return;
  }
  if (alongX) targetY = centreY;
  const int32_t dx = targetX - centreX;
  const int32_t dy = targetY - centreY;
  if (dx != 0 || dy != 0) {
    // Dividing by the distance makes the move step × 15 / 2000 pixels long in any direction. A
    // step of 1000 gives 7.5: with dx = 30 and dy = 40 the factor is 0.15, and the centre moves by
    // 4 and 6.
    const double f =
        step * 15.0 / (std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy) * 2000.0);
    centreX += static_cast<int32_t>(std::trunc(dx * f));
    centreY += static_cast<int32_t>(std::trunc(dy * f));
  }
  const TRect field = SharkGameField(owner);
  // The inner max keeps the upper bound from falling below the lower one when the sprite is wider
  // than the field, which std::clamp does not allow.
  centreX =
      std::clamp(centreX, field.Left + width / 2, std::max(field.Left + width / 2, field.Right - width / 2));
  if (alongX) {
    centreY = std::max(centreY, field.Top + height / 2);
    // Within 12 rows of its lowest place the sprite snaps down onto it: in the training field with
    // a height of 60, a centre at 430 becomes 440.
    if (centreY > field.Bottom - height / 2 - 12) centreY = field.Bottom - height / 2;
  } else {
    const int32_t low = field.Top + height / 2 + 45;
    centreY = std::clamp(centreY, low, std::max(low, field.Bottom - height / 2 - 70));
  }
  drawX = centreX - width / 2;
  drawY = centreY - height / 2;
}

void TMox_GameUnit::PlaceClippedAtLeft(const TRect& field, int32_t margin) {
  drawX = centreX - width / 2;
  if (centreX < field.Left + width / 2 + margin) {
    drawX = field.Left;
    // Only the left side is changed, so the caller must have reset mainSource first. With the left
    // edge at 97, a width of 80 and a centre at 117, 20 columns are cut. With a margin of 12,
    // centres from 137 to 148 draw the whole sprite held at the edge.
    mainSource.Left = std::clamp(width / 2 - (centreX - field.Left), 0, width);
  }
  visible = field.Contains(drawX, drawY);
}

void TMox_GameUnit::MoveRaceSwimmer() {
  lastMoveTick = MillisecondsSinceStart();
  const int32_t dx = targetX - centreX;
  const int32_t dy = targetY - centreY;
  if (dx != 0 || dy != 0) {
    // Single precision, as the swimmer's speed always was; a speed that is no number moves nothing.
    const float speed = std::isfinite(speedValue) ? static_cast<float>(speedValue) : 0.0f;
    const float f = static_cast<float>(speedFactor) * speed /
                    (std::sqrt(static_cast<float>(dx) * static_cast<float>(dx) +
                               static_cast<float>(dy) * static_cast<float>(dy)) *
                     2000.0f);
    int32_t mx = UnitStride(dx, f);
    // Truncation would hold a slow swimmer still, so from a factor of 10000 upwards it gains at
    // least one pixel towards the target.
    if (speedFactor >= 10000 && mx == 0) mx = SignOf(dx);
    centreX += mx;
    centreY += UnitStride(dy, f);
  }
  const TRect field = SharkGameField(owner);
  drawY = centreY - height / 2;
  mainSource = TRect{0, 0, width, height};
  drawX = centreX - width / 2;
  if (centreX >= field.Right - width / 2 && centreX < field.Right + width / 2)
    mainSource.Right = std::clamp(field.Right + kSwimmerRightCut - drawX, 0, width);
  PlaceClippedAtLeft(field, kWrapMargin);
}

void TMox_GameUnit::MoveTargetJump() {
  lastMoveTick = MillisecondsSinceStart();
  // The centre takes the target's x at once, with no steps between; drawY is not touched.
  centreX = targetX;
  mainSource = TRect{0, 0, width, height};
  // The buoy is clipped only once its centre lies within half its width of the left edge.
  PlaceClippedAtLeft(SharkGameField(owner), 0);
}

void TMox_GameUnit::Paint() {
  if (!visible) return;
  // Frames lie side by side, so frame 3 of a sprite 80 wide starts at column 240. The source
  // rectangles are kept relative to one frame and shifted only here.
  const int32_t shift = currentFrame * width;
  PasteMoxPicturePart(
      picture.get(), drawX, drawY,
      TRect{mainSource.Left + shift, mainSource.Top, mainSource.Right + shift, mainSource.Bottom});
  if (wrapPicture != nullptr)
    PasteMoxPicturePart(
        wrapPicture, wrapX, drawY,
        TRect{wrapSource.Left + shift, wrapSource.Top, wrapSource.Right + shift, wrapSource.Bottom});
}
