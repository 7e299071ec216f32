// The picture element with its caption and events, and the window dragged by the mouse.
#include "ui/picture_widgets.h"

#include "common/errors.h"
#include "platform/colours16.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Draws a picture element with a caption laid out in advance, and moves a window by the offset at
// which it was grabbed. SetCaption turns bounds and alignment into screen coordinates, so both are
// set before it; PaintAndHitTest just reads the results. SetBounds resets the cut of the picture,
// so a narrower sourceRect is assigned after it. For the window, MouseDown records the grab
// offset, MouseDrag applies it and MouseUp ends the drag.
constexpr uint16_t kImageTextColor = kColourNearBlack;
constexpr int32_t kCaptionGlyphWidth = 8;

// A movable floating window of the size the important-message window gives it.
const bool kFloatFormRegistered = RegisterWindowFactory("Tmav_FloatForm", []() -> Tqo_GrBasic* {
  auto* form = new Tmav_FloatForm(1);
  form->SetBounds(200, 150, 300, 120);
  return form;
});

}  // namespace

// --- TB_Image --------------------------------------------------------------------------------------

TB_Image::TB_Image(Tqo_GrBasic* parentElement) : Tqo_GrBasic(parentElement) {
  enabled = true;
  pictureId = -1;
  backColor = 0;
  textColor = kImageTextColor;
}

void TB_Image::SetCaption(std::string text) {
  caption = std::move(text);
  captionWidth = CheckedMul(RangeChecked<int32_t>(caption.size()), kCaptionGlyphWidth);
  // The parent window's own position, not its client origin.
  const TPoint base = parent != nullptr ? TPoint{parent->left, parent->top} : TPoint{};
  const int32_t x = CheckedAdd(base.X, left);
  captionY = CheckedAdd(CheckedAdd(base.Y, top), CheckedSub(height, captionLineHeight) / 2);
  // A 5-byte caption is 40 wide; in an element 100 wide at screen x 200 it starts at 200 when
  // left-aligned, 230 when centred and 260 when right-aligned.
  switch (captionAlignment) {
    case 0:
      captionX = x;
      break;
    case 1:
      captionX = CheckedAdd(x, CheckedSub(width, captionWidth) / 2);
      break;
    case 2:
      captionX = CheckedSub(CheckedAdd(x, width), captionWidth);
      break;
    // An alignment above 2 leaves captionX at its former value.
    default:
      break;
  }
}

void TB_Image::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // Picture id 0 is valid, a negative one means none. Returning here also skips the hit test, so a
  // hidden element takes no mouse.
  if (!visible || pictureId < 0) return;
  const TPoint origin = ParentClientOrigin();
  DrawInterfacePicturePart(pictureId, CheckedAdd(origin.X, left), CheckedAdd(origin.Y, top), sourceRect,
                           true);
  if (!caption.empty()) {
    DrawSmallWidgetText(captionX, captionY, 1, textColor, backColor, captionWidth, captionLineHeight,
                        caption);
  }
  HitTest(manager);
}

void TB_Image::HitTest(Tqo_MenuHandler& manager) {
  if (pictureId >= 0) Tqo_GrBasic::HitTest(manager);
}

void TB_Image::MouseDown(TShiftState /*shift*/, int32_t x, int32_t /*y*/) {
  if (enabled && onPress) onPress(this, tag, x);
}

void TB_Image::MouseUp(TShiftState /*shift*/, int32_t x, int32_t /*y*/) {
  if (enabled && onRelease) onRelease(this, tag, x);
}

void TB_Image::SetBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) {
  Tqo_GrBasic::SetBounds(newLeft, newTop, newWidth, newHeight);
  sourceRect = TRect{0, 0, newWidth, newHeight};
}

// --- Tmav_FloatForm --------------------------------------------------------------------------------

Tmav_FloatForm::Tmav_FloatForm(int32_t movableFlag) : movable(movableFlag == 1) {}

void Tmav_FloatForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!movable || !RectangleHit(TPoint{}, x, y)) return;
  dragging = true;
  // A press at x 230 on a window at left 200 stores 30; dragging to x 260 then gives left 230.
  grabX = CheckedSub(x, left);
  grabY = CheckedSub(y, top);
}

void Tmav_FloatForm::MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  dragging = false;
}

void Tmav_FloatForm::MouseDrag(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!dragging) return;
  SetLeft(CheckedSub(x, grabX));
  SetTop(CheckedSub(y, grabY));
}
