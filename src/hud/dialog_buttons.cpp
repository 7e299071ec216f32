// The close box and the two tag buttons.
#include "hud/dialog_buttons.h"

#include "common/errors.h"
#include "common/timers.h"
#include "hud/list_form.h"
#include "platform/colours16.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kCloseCursorKind = 9;
constexpr uint16_t kHintBack = kColourYellow;
constexpr uint16_t kHintText = kColourNearBlack;
constexpr int32_t kHintHeight = 19;

}  // namespace

Tqo_CloseButton::Tqo_CloseButton(Tqo_GrBasic* owner) : Tqo_Button(owner) {
  cursorKind = kCloseCursorKind;
  // The general list window closes itself when its close box is pressed.
  ownerClosesItself = dynamic_cast<TDox_Form*>(owner) != nullptr;
}

void Tqo_CloseButton::Paint() {
  // PressExpired stands first so that it runs on every paint, also for an owner that closes
  // itself; with the operands swapped, such a box would not be released here.
  if (PressExpired() && !ownerClosesItself) HideParent();
  DrawFrame(true);
}

void THintedTagButton::ShowHint() {
  const TPoint at = ScreenPosition();
  // A hint of 5 bytes gives a strip of 8 × 5 + 4 = 44 pixels.
  const int32_t stripWidth = 8 * static_cast<int32_t>(hint.size()) + 4;
  FillBackRect(TRect{at.X, at.Y, at.X + stripWidth, at.Y + kHintHeight}, kHintBack);
  DrawSmallWidgetText(at.X + 2, at.Y + 2, 1, kHintText, 0, stripWidth, kHintHeight, hint);
}

void Tqo_CardButton::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (!enabled || state == 1) return;
  pressTick = FrameTick;
  // The state is set before the method runs, so another press arriving from inside it is ignored.
  state = 1;
  if (onTagClick) onTagClick(tag);
}

void TDox_CartButton::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (!enabled || state == 1) return;
  pressTick = FrameTick;
  state = 1;
  if (onPressed) onPressed();
  if (onTagClick) onTagClick(tag);
}

void TDox_CartButton::Paint() {
  PressExpired();
  DrawFrame(true);
}

void TDox_CartButton::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const TPoint at = ScreenPosition();
  const int32_t x = manager.MouseX();
  const int32_t y = manager.MouseY();
  // The left and top edges belong to the button, the right and bottom ones do not: at x = 100 with
  // width 20 it covers 100 to 119.
  if (x < at.X || y < at.Y || x >= at.X + width || y >= at.Y + height) return;
  // Only the hover depends on the frame's opacity; the caption below is drawn anywhere inside the
  // rectangle.
  if (StripFrameOpaqueAt(*this, at, state, x, y)) manager.ClaimHover(this);
  if (caption.empty()) return;
  const TPoint origin = ParentClientOrigin();
  DrawSmallWidgetText(CheckedAdd(origin.X, captionX), CheckedAdd(origin.Y, CheckedAdd(captionY, 30)), 0,
                      kHintText, kHintBack, 100, 15, caption);
}
