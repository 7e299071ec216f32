// The base element: construction and destruction with the child list, its operations and its record.
#include "ui/element.h"

#include "common/errors.h"
#include "media/mouse_hover.h"
#include "platform/streams.h"
#include "ui/form.h"
#include "ui/stream_records.h"
#include "ui/window_manager.h"

// Keeps the element tree consistent and holds the state that widgets and windows share. A new
// element hangs itself under its parent; destruction takes the subtree down and clears the
// references held by the window manager and the hover record. Positions are stored relative to the
// parent form's client origin, which is added only when a screen position or hit is computed, so
// moving a form carries its children along. LoadFromStream and SaveToStream must keep the same
// fields in the same order.
Tqo_GrBasic::Tqo_GrBasic(Tqo_GrBasic* parentElement) {
  if (parentElement != nullptr) parentElement->AddChild(this);
}

Tqo_GrBasic::~Tqo_GrBasic() {
  // Each child leaves this list in its own destructor.
  while (children.Count() > 0) {
    Tqo_GrBasic* child = children.Get(children.Count() - 1);
    // An entry whose parent field names another element is only dropped from the list. Deleting it
    // would make it leave that other parent's list, and this loop would meet the freed pointer
    // again.
    if (child->parent == this) {
      delete child;
    } else {
      children.Delete(children.Count() - 1);
    }
  }
  if (parent != nullptr) parent->RemoveChild(this);
  // No reference to a destroyed element may stay behind: the window manager forgets it, and so does
  // the record of the object under the mouse.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->ForgetElement(this);
  if (MouseHover.widgetUnderMouse == AsHoverOwner(this)) MouseHover.widgetUnderMouse = nullptr;
  if (MouseHover.widgetUnderMouseLastFrame == AsHoverOwner(this))
    MouseHover.widgetUnderMouseLastFrame = nullptr;
}

int32_t Tqo_GrBasic::GetCursorKind() {
  return cursorKind;
}

// Showing also shows children that were hidden one by one before, and it does not bring back a
// focus that hiding cleared.
void Tqo_GrBasic::SetVisible(bool flag) {
  visible = flag;
  if (!flag) focused = false;
  for (int32_t i = 0; i < children.Count(); ++i) children.Get(i)->SetVisible(flag);
}

void Tqo_GrBasic::SetCursorKind(int32_t kind) {
  cursorKind = kind;
}

void Tqo_GrBasic::MouseEnter() {
  if (onMouseEnter) onMouseEnter(this);
}

void Tqo_GrBasic::MouseLeave() {
  if (onMouseLeave) onMouseLeave(this);
}

// Visibility, the enabled flag, picture and font size are not in the record and keep their present
// values. Without the hint flag no hint text follows, so the old hint stays.
void Tqo_GrBasic::LoadFromStream(TStream& stream) {
  tag = stream.ReadValue<int32_t>();
  left = stream.ReadValue<int32_t>();
  top = stream.ReadValue<int32_t>();
  width = stream.ReadValue<int32_t>();
  height = stream.ReadValue<int32_t>();
  captionX = stream.ReadValue<int32_t>();
  captionY = stream.ReadValue<int32_t>();
  cursorKind = stream.ReadValue<int32_t>();
  value = stream.ReadValue<int32_t>();
  backColor = stream.ReadValue<uint16_t>();
  textColor = stream.ReadValue<uint16_t>();
  secondColor = stream.ReadValue<uint16_t>();
  caption = ReadRecordText(stream);
  hasHint = stream.ReadValue<uint8_t>() != 0;
  if (hasHint) hint = ReadRecordText(stream);
}

void Tqo_GrBasic::SaveToStream(TStream& stream) {
  for (int32_t field : {tag, left, top, width, height, captionX, captionY, cursorKind, value}) {
    WriteRecordValue(stream, field);
  }
  for (uint16_t color : {backColor, textColor, secondColor}) WriteRecordValue(stream, color);
  WriteRecordText(stream, caption);
  WriteRecordValue(stream, static_cast<uint8_t>(hasHint ? 1 : 0));
  if (hasHint) WriteRecordText(stream, hint);
}

void Tqo_GrBasic::AddChild(Tqo_GrBasic* child) {
  children.Add(child);
  ++childCount;
  child->parent = this;
}

void Tqo_GrBasic::SetBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) {
  left = newLeft;
  top = newTop;
  width = newWidth;
  height = newHeight;
}

// Compares addresses down the whole subtree; the virtual call lets a child class widen the answer
// for its part.
bool Tqo_GrBasic::Contains(const TObject* object) const {
  if (object == nullptr || object == this) return true;
  for (int32_t i = 0; i < children.Count(); ++i) {
    if (children.Get(i)->Contains(object)) return true;
  }
  return false;
}

TRect Tqo_GrBasic::GetBoundsRect() const {
  return TRect{left, top, CheckedAdd(left, width), CheckedAdd(top, height)};
}

void Tqo_GrBasic::RemoveChild(Tqo_GrBasic* child) {
  // A child is in the list once (AddChild is the only way in).
  if (children.RemoveLast(child) >= 0) child->parent = nullptr;
  // Taken from the list, not decremented, so a call for an element that is not a child leaves the
  // count right.
  childCount = children.Count();
}

Tqo_GrBasic* Tqo_GrBasic::SetLeft(int32_t newValue) {
  left = newValue < 0 ? 0 : newValue;
  return this;
}

Tqo_GrBasic* Tqo_GrBasic::SetTop(int32_t newValue) {
  top = newValue < 0 ? 0 : newValue;
  return this;
}

void Tqo_GrBasic::SetWidth(int32_t newValue) {
  width = newValue < 0 ? 0 : newValue;
}

void Tqo_GrBasic::SetHeight(int32_t newValue) {
  height = newValue < 0 ? 0 : newValue;
}

Tqo_GrBasic* Tqo_GrBasic::SetEnabled(bool flag) {
  enabled = flag;
  return this;
}

void Tqo_GrBasic::SetFocused(bool flag) {
  focused = flag;
  if (flag) return;
  for (int32_t i = 0; i < children.Count(); ++i) children.Get(i)->focused = false;
}

// Only a direct parent that is a form counts. Under any other parent, left and top are read as
// screen coordinates.
TPoint Tqo_GrBasic::ParentClientOrigin() const {
  const auto* window = dynamic_cast<const Tqo_Form*>(parent);
  return window != nullptr ? window->GetClientOrigin() : TPoint{};
}

TPoint Tqo_GrBasic::ScreenPosition() const {
  const TPoint origin = ParentClientOrigin();
  return TPoint{CheckedAdd(origin.X, left), CheckedAdd(origin.Y, top)};
}

// With origin 100, left 10 and width 20, x hits from 110 to 129. A zero width or height never
// hits.
bool Tqo_GrBasic::RectangleHit(TPoint origin, int32_t x, int32_t y) const {
  const int32_t x0 = CheckedAdd(origin.X, left);
  const int32_t y0 = CheckedAdd(origin.Y, top);
  return x >= x0 && y >= y0 && x < CheckedAdd(x0, width) && y < CheckedAdd(y0, height);
}

void Tqo_GrBasic::HitTest(Tqo_MenuHandler& manager) {
  if (visible && RectangleHit(ParentClientOrigin(), manager.MouseX(), manager.MouseY()))
    manager.ClaimHover(this);
}

void Tqo_GrBasic::PaintAndClaimRectangle(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The qualified call bypasses an override of HitTest, so the full rectangle is claimed even in a
  // class with a narrower hit area.
  Tqo_GrBasic::HitTest(manager);
}
