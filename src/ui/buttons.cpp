// Picture buttons: pressing, the 250 ms pressed frame, the variants' after-press work, the caption and
// the hit test on the strip's opaque pixels; the drag button.
#include "ui/buttons.h"

#include "common/errors.h"
#include "common/timers.h"
#include "platform/colours16.h"
#include "ui/interface_pictures.h"
#include "ui/markup_text.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kButtonTextColor = kColourNearBlack;

// The comparison is strict: a press taken at tick 1000 still shows at tick 1250 and counts as
// outlived from tick 1251. A button in state 0 never passes, so a stale pressTick does no harm.
bool PressOutlived(int32_t state, uint32_t pressTick) {
  return state == 1 && FrameTick - pressTick > Tqo_Button::kPressedMs;
}

// The top-level drag buttons of the in-game screen are registered with the window manager directly.
const bool kDragButtonRegistered = RegisterWindowFactory("Tqo_DragButton", []() -> Tqo_GrBasic* {
  auto* button = new Tqo_DragButton;
  button->SetBounds(660, 5, 44, 44);
  button->pictureId = FindInterfacePictureId("Btn211");
  return button;
});

}  // namespace

// Frames lie side by side from the left, starting at 0: frame 1 of a 44 pixel wide button begins
// at column 44 and has its right edge at 88.
TRect StripFrame(int32_t frame, int32_t width, int32_t height) {
  const int32_t x = CheckedMul(frame, width);
  return TRect{x, 0, CheckedAdd(x, width), height};
}

// Turns the screen point into a pixel of the strip. For a 44 by 44 button at (660, 5) showing
// frame 1, the point (670, 15) is local (10, 10) and is looked up at strip column 54, row 10.
bool StripFrameOpaqueAt(const Tqo_GrBasic& element, TPoint at, int32_t frame, int32_t x, int32_t y) {
  const int32_t localX = CheckedSub(x, at.X);
  const int32_t localY = CheckedSub(y, at.Y);
  // Must come before the picture lookup: local column 44 of frame 0 would otherwise read the first
  // column of frame 1.
  if (localX < 0 || localY < 0 || localX >= element.width || localY >= element.height) return false;
  const TRect source = StripFrame(frame, element.width, element.height);
  return InterfacePictureOpaqueAt(element.pictureId, CheckedAdd(localX, source.Left), localY);
}

// --- Tqo_Button ------------------------------------------------------------------------------------

Tqo_Button::Tqo_Button(Tqo_GrBasic* parentElement) : Tqo_GrBasic(parentElement) {
  // A negative id makes DrawFrame return at once, so a button without a picture shows only its
  // caption.
  pictureId = -1;
  enabled = true;
  textColor = kButtonTextColor;
}

// The caption keeps its old offsets until a position, size or caption setter runs, so call
// CentreCaption when the size changes last.
void Tqo_Button::SetFontSize(uint8_t size) {
  fontSize = size;
  GetGlyphSize(size, glyphWidth, lineHeight);
}

// The base setter goes first because CentreCaption measures the stored caption. The position and
// size setters below keep the same order; code that writes those fields directly has to call
// CentreCaption itself.
void Tqo_Button::SetCaption(std::string text) {
  Tqo_GrBasic::SetCaption(std::move(text));
  CentreCaption();
}

void Tqo_Button::SetTop(int32_t value) {
  Tqo_GrBasic::SetTop(value);
  CentreCaption();
}

void Tqo_Button::SetLeft(int32_t value) {
  Tqo_GrBasic::SetLeft(value);
  CentreCaption();
}

void Tqo_Button::SetWidth(int32_t value) {
  Tqo_GrBasic::SetWidth(value);
  CentreCaption();
}

void Tqo_Button::SetHeight(int32_t value) {
  Tqo_GrBasic::SetHeight(value);
  CentreCaption();
}

void Tqo_Button::SetBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) {
  Tqo_GrBasic::SetBounds(newLeft, newTop, newWidth, newHeight);
  CentreCaption();
}

// A 48 by 20 button with line height 15 and a caption measuring 32 pixels gets captionX = left + 8
// and captionY = top + 2. A caption wider than the button gets a negative offset and starts left
// of it.
void Tqo_Button::CentreCaption() {
  captionY = CheckedAdd(top, CheckedSub(height, lineHeight) / 2);
  captionX = CheckedAdd(left, CheckedSub(width, FixedPitchWidth(caption, glyphWidth)) / 2);
}

// Resetting the state makes this a one-time signal: a second call for the same press returns
// false, so the after-press work of the variants runs once.
bool Tqo_Button::PressExpired() {
  if (!PressOutlived(state, pressTick)) return false;
  state = 0;
  return true;
}

// The state doubles as the frame index, so the strip needs a normal and a pressed frame. The Paint
// methods let an old press expire before they call this.
void Tqo_Button::DrawFrame(bool transparent) {
  if (pictureId < 0) return;
  const TPoint at = ScreenPosition();
  DrawInterfacePicturePart(pictureId, at.X, at.Y, StripFrame(state, width, height), transparent);
}

// captionX and captionY already include the button's own left and top, hence the parent's client
// origin and not the button's screen position.
void Tqo_Button::DrawCaption() {
  if (caption.empty()) return;
  const TPoint origin = ParentClientOrigin();
  // Small glyphs whatever the font size; the font size only places the caption.
  DrawSmallWidgetText(CheckedAdd(origin.X, captionX), CheckedAdd(origin.Y, captionY), 1, textColor, backColor,
                      width, lineHeight, caption);
}

void Tqo_Button::HideParent() {
  if (parent != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(parent);
}

void Tqo_Button::Paint() {
  PressExpired();
  DrawFrame(true);
  DrawCaption();
}

// Painting comes first because it may return the state to 0, and the hit test samples the frame
// that the state selects.
void Tqo_Button::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  HitTest(manager);
}

void Tqo_Button::HitTest(Tqo_MenuHandler& manager) {
  if (visible && StripFrameOpaqueAt(*this, ScreenPosition(), state, manager.MouseX(), manager.MouseY()))
    manager.ClaimHover(this);
}

void Tqo_Button::MouseDown(TShiftState shift, int32_t x, int32_t /*y*/) {
  // A second press while the pressed frame shows is lost.
  if (!enabled || state == 1) return;
  // State and tick are set before the events, so a handler that presses the button again is turned
  // away by the check above. Handlers must not free the button: onClick is still read after
  // onPress returns.
  pressTick = FrameTick;
  state = 1;
  if (onPress) onPress(this, shift, x);
  if (onClick) onClick(this, tag);
}

// Does not look at the state, so a right click also gets through while the pressed frame shows.
void Tqo_Button::RightMouseDown(TShiftState shift, int32_t x, int32_t /*y*/) {
  if (enabled && onRightClick) onRightClick(this, shift, x);
}

// --- Variants --------------------------------------------------------------------------------------

void Tqo_ModalButton::Paint() {
  // Only painting ends the press: a window hidden within the 250 ms is hidden again at its next showing.
  if (PressExpired()) HideParent();
  DrawFrame(true);
  DrawCaption();
}

// Hides no window, despite the name; apart from the transparency flag it paints as Tqo_Button
// does.
void Tqo_ModalButton2::Paint() {
  PressExpired();
  DrawFrame(textDrawMode != 0);
  DrawCaption();
}

// The delayed work hangs on painting: if the window is not painted when the 250 ms end, hiding and
// event wait for the next paint. The button is still drawn after onPress, so the handler must not
// free it.
void Tqo_DoCloseButton::Paint() {
  if (PressExpired()) {
    HideParent();
    if (onPress) onPress(this, 0, 0);
  }
  DrawFrame(true);
}

// Only starts the timer; Paint does the rest. onClick is not fired by this class.
void Tqo_DoCloseButton::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (!enabled || state == 1) return;
  pressTick = FrameTick;
  state = 1;
}

// --- Tqo_DragButton --------------------------------------------------------------------------------

Tqo_DragButton::Tqo_DragButton(Tqo_GrBasic* parentElement) : Tqo_GrBasic(parentElement) {
  enabled = true;
}

void Tqo_DragButton::Paint() {
  if (PressOutlived(state, pressTick)) state = 0;
  if (pictureId < 0) return;
  const TPoint at = ScreenPosition();
  DrawInterfacePicturePart(pictureId, at.X, at.Y, StripFrame(state, width, height), true);
}

void Tqo_DragButton::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  HitTest(manager);
}

void Tqo_DragButton::HitTest(Tqo_MenuHandler& manager) {
  if (visible && StripFrameOpaqueAt(*this, ScreenPosition(), state, manager.MouseX(), manager.MouseY()))
    manager.ClaimHover(this);
}

// The pressed frame also times out during a long drag; MouseUp goes by the dragged flag and not by
// the state.
void Tqo_DragButton::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (!enabled || state == 1) return;
  pressTick = FrameTick;
  state = 1;
}

// The flag is cleared after the handler, which can therefore still read it. The button stays where
// the drag left it, so a drop handler that wants it back in place has to move it.
void Tqo_DragButton::MouseUp(TShiftState /*shift*/, int32_t x, int32_t /*y*/) {
  if (dragged) {
    TObject* target = qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
    if (onDrop) onDrop(this, target);
  } else if (onClick) {
    onClick(this, tag, x);
  }
  dragged = false;
}

// With a 44 pixel wide button and the pointer at x 300, left becomes 278. Pointer coordinates go
// straight into left and top, which suits a button without a parent.
void Tqo_DragButton::MouseDrag(TShiftState /*shift*/, int32_t x, int32_t y) {
  dragged = true;
  left = CheckedSub(x, width / 2);
  top = CheckedSub(y, height / 2);
}
