// The scroll button (a free thumb) and the vertical scroll bar: positions, thumb placement, arrow steps,
// drags and drawing.
#include "ui/scroll_bars.h"

#include "common/errors.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

namespace {

// The track starts below the up arrow's area: 4 pixels of margin, the 20-pixel arrow, 4 more.
constexpr int32_t kTrackTop = 28;
// Shared by MouseDown and Paint, so that the areas that react to a press coincide with the pressed
// frames drawn there.
constexpr int32_t kArrowMargin = 4;
// The pressed frame of an arrow strip.
constexpr TRect kPressedArrowFrame{18, 0, 36, 20};

// The lower limit is tested last and wins when the limits are crossed: Clamp(5, 10, 3) first gives
// 3, then 10.
int32_t Clamp(int32_t value, int32_t low, int32_t high) {
  if (value > high) value = high;
  if (value < low) value = low;
  return value;
}

}  // namespace

// --- Tqo_ScrollButton ------------------------------------------------------------------------------

Tqo_ScrollButton::Tqo_ScrollButton(Tqo_GrBasic* parentElement) : Tqo_GrBasic(parentElement) {
  enabled = true;
}

// The position has no field of its own: it is the element's `top` or `left`, so setting it moves
// the thumb.
void Tqo_ScrollButton::SetPosition(int32_t value) {
  (orientation == kVertical ? top : left) = value;
}

// The limits are not compared with each other, and no change event fires. With everything at 0,
// SetMinPos(10) moves the thumb to 10 and a later SetMaxPos(50) leaves it there.
void Tqo_ScrollButton::SetMinPos(int32_t value) {
  minPosition = value;
  if (Position() < value) SetPosition(value);
}

void Tqo_ScrollButton::SetMaxPos(int32_t value) {
  maxPosition = value;
  if (Position() > value) SetPosition(value);
}

void Tqo_ScrollButton::MoveTo(int32_t coordinate) {
  // A press at y 130 on a thumb whose top is 30 gives a grab offset of 100; dragging to y 145 then
  // gives position 45.
  SetPosition(Clamp(CheckedSub(coordinate, grabOffset), minPosition, maxPosition));
  if (onChange) onChange(this);
}

void Tqo_ScrollButton::Paint() {
  const TPoint at = ScreenPosition();
  DrawInterfacePicture(pictureId, at.X, at.Y, true);
}

void Tqo_ScrollButton::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  HitTest(manager);
}

void Tqo_ScrollButton::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const TPoint at = ScreenPosition();
  // The mouse is turned into picture coordinates first. Over a transparent pixel nothing is
  // claimed, so the hover stays with whatever claimed it before.
  if (InterfacePictureOpaqueAt(pictureId, CheckedSub(manager.MouseX(), at.X),
                               CheckedSub(manager.MouseY(), at.Y)))
    manager.ClaimHover(this);
}

void Tqo_ScrollButton::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!enabled) return;
  grabbed = true;
  // The pointer is in screen coordinates and the position in the parent's: MoveTo mixes them the same
  // way, so the thumb follows the pointer exactly.
  grabOffset = orientation == kVertical ? CheckedSub(y, top) : CheckedSub(x, left);
}

void Tqo_ScrollButton::MouseUp(TShiftState shift, int32_t x, int32_t /*y*/) {
  if (!enabled) return;
  // The event runs before the flag is cleared, so its handler still sees the thumb as grabbed.
  if (grabbed && onRelease) onRelease(this, shift, x);
  grabbed = false;
}

void Tqo_ScrollButton::MouseDrag(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (grabbed) MoveTo(orientation == kVertical ? y : x);
}

// --- Tqo_ScrollBar ---------------------------------------------------------------------------------

Tqo_ScrollBar::Tqo_ScrollBar(Tqo_GrBasic* parentElement) : Tqo_GrBasic(parentElement) {
  enabled = true;
}

// The height must equal the track plus kTrackTop at both ends (28 + 110 + 28 = 166): MouseDown
// finds the lower end of the track from the height, while the thumb's travel comes from the track
// length, here 110 - 20 = 90 pixels.
void Tqo_ScrollBar::UseClientLayout() {
  arrowStep = 1;
  pageStep = 4;
  arrowWidth = 18;
  arrowHeight = 20;
  trackWidth = 10;
  trackLength = 110;
  thumbWidth = 24;
  thumbLength = 20;
  width = 26;
  height = 166;
  upPicture = FindInterfacePictureId("scr001");
  downPicture = FindInterfacePictureId("scr002");
  thumbPicture = FindInterfacePictureId("scr003");
}

int32_t Tqo_ScrollBar::ClampedPosition(int32_t value) const {
  return Clamp(value, minimum, maximum);
}

int32_t Tqo_ScrollBar::ThumbTravel() const {
  return CheckedSub(trackLength, thumbLength);
}

// The position is stored as given, without clamping and without a change event. `enabled` has to
// be set before PlaceThumb, which reads it.
void Tqo_ScrollBar::SetRange(int32_t newMinimum, int32_t newMaximum, int32_t newPosition) {
  minimum = newMinimum;
  maximum = newMaximum;
  position = newPosition;
  enabled = minimum < maximum;
  PlaceThumb();
}

void Tqo_ScrollBar::SetPosition(int32_t value) {
  // Paint draws from `thumbOffset`, so the new position shows only after PlaceThumb.
  position = ClampedPosition(value);
}

// Can only switch the bar off; SetRange works out `enabled` both ways. The thumb is not placed
// here, and the bar is returned so that calls can be chained.
Tqo_ScrollBar* Tqo_ScrollBar::SetMax(int32_t value) {
  maximum = value < minimum ? minimum : value;
  if (position > maximum) position = maximum;
  if (minimum == maximum) enabled = false;
  return this;
}

void Tqo_ScrollBar::PlaceThumb() {
  // Also keeps the division below from meeting a range of zero.
  if (!enabled || minimum >= maximum) {
    thumbOffset = 0;
    return;
  }
  // Multiplies before dividing, as the division truncates: position 3 of 0 to 10 with 90 pixels of
  // travel gives 270 / 10 = 27, where 3 / 10 first would give 0.
  thumbOffset = CheckedMul(CheckedSub(position, minimum), ThumbTravel()) / CheckedSub(maximum, minimum);
}

void Tqo_ScrollBar::MoveThumbTo(int32_t pointerY) {
  const int32_t travel = ThumbTravel();
  // A thumb that fills its track cannot move, and the position has no pixels to follow.
  if (travel <= 0) return;
  thumbOffset = Clamp(CheckedSub(pointerY, grabOffset), 0, travel);
  const int32_t before = position;
  // The inverse of PlaceThumb, also truncated: offset 50 of 90 on a range of 0 to 10 gives 500 /
  // 90 = 5, and the maximum is reached only at full travel. The thumb keeps its pixel offset
  // meanwhile, so it glides between positions.
  position = CheckedAdd(minimum, CheckedMul(CheckedSub(maximum, minimum), thumbOffset) / travel);
  if (position != before && onChange) onChange(this);
}

void Tqo_ScrollBar::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!enabled) return;
  // Only the vertical bar has areas; the horizontal orientation has none to press.
  if (orientation != kVertical) return;
  const int32_t before = position;
  const TPoint at = ScreenPosition();
  const int32_t localX = CheckedSub(x, at.X);
  const int32_t localY = CheckedSub(y, at.Y);
  const int32_t thumbTop = CheckedAdd(kTrackTop, thumbOffset);
  const int32_t thumbBottom = CheckedAdd(thumbTop, thumbLength);
  const int32_t trackRight = CheckedAdd(trackWidth, kArrowMargin);
  const int32_t arrowRight = CheckedAdd(arrowWidth, kArrowMargin);
  const TRect thumb{0, thumbTop, thumbWidth, thumbBottom};
  const TRect trackAbove{kArrowMargin, kTrackTop, trackRight, thumbTop};
  const TRect trackBelow{kArrowMargin, thumbBottom, trackRight, CheckedSub(height, kTrackTop)};
  const TRect upArrow{kArrowMargin, kArrowMargin, arrowRight, CheckedAdd(arrowHeight, kArrowMargin)};
  const TRect downArrow{kArrowMargin, CheckedSub(CheckedSub(height, kArrowMargin), arrowHeight), arrowRight,
                        CheckedSub(height, kArrowMargin)};
  if (thumb.Contains(localX, localY)) {
    thumbGrabbed = true;
    // Uses the screen y, not the local one, because MoveThumbTo also gets screen coordinates: a
    // press at y 200 with the thumb at 27 stores 173, and a drag to 210 gives 37.
    grabOffset = CheckedSub(y, thumbOffset);
  } else if (trackAbove.Contains(localX, localY) || trackBelow.Contains(localX, localY)) {
    // Clicking the track does not page.
  } else if (upArrow.Contains(localX, localY)) {
    // May step past the limit; the clamp after the branches brings it back. The pressed flag is
    // set regardless, so the arrow reacts even at the end of the range.
    position = CheckedSub(position, arrowStep);
    upPressed = true;
  } else if (downArrow.Contains(localX, localY)) {
    position = CheckedAdd(position, arrowStep);
    downPressed = true;
  }
  position = ClampedPosition(position);
  if (position != before) {
    // The thumb is placed first, so a change handler finds it where the new position puts it.
    PlaceThumb();
    if (onChange) onChange(this);
  }
}

void Tqo_ScrollBar::MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  // A thumb let go at offset 50 with position 5 of 0 to 10 snaps to 5 * 90 / 10 = 45. `enabled` is
  // not asked, so a bar disabled during a drag still lets go.
  if (thumbGrabbed) PlaceThumb();
  thumbGrabbed = false;
}

void Tqo_ScrollBar::MouseDrag(TShiftState /*shift*/, int32_t /*x*/, int32_t y) {
  if (thumbGrabbed) MoveThumbTo(y);
}

void Tqo_ScrollBar::Paint() {
  if (orientation != kVertical) {
    upPressed = downPressed = leftPressed = rightPressed = false;
    return;
  }
  const TPoint at = ScreenPosition();
  // The normal arrows and the track belong to the window's background, so a pressed arrow shows for
  // exactly one frame.
  if (upPressed) {
    DrawInterfacePicturePart(upPicture, at.X + kArrowMargin, at.Y + kArrowMargin, kPressedArrowFrame, true);
    upPressed = false;
  }
  if (downPressed) {
    DrawInterfacePicturePart(downPicture, at.X + kArrowMargin,
                             CheckedSub(CheckedSub(CheckedAdd(at.Y, height), arrowHeight), kArrowMargin),
                             kPressedArrowFrame, true);
    downPressed = false;
  }
  // Drawn for a disabled bar as well; only the hit test depends on `enabled`.
  DrawInterfacePicture(thumbPicture, at.X, CheckedAdd(CheckedAdd(at.Y, kTrackTop), thumbOffset), true);
}

void Tqo_ScrollBar::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  HitTest(manager);
}

void Tqo_ScrollBar::HitTest(Tqo_MenuHandler& manager) {
  if (enabled) Tqo_GrBasic::HitTest(manager);
}
