// The item cell: its icon, its hit test and the drag it starts and ends.
#include "ui/image.h"

#include "common/errors.h"
#include "common/timers.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

// Draws an item icon in a cell and runs the drag that starts on it. MouseDown marks the cell, the
// window manager and the cursor as dragging; MouseUp undoes this and reports the widget then under
// the mouse. The tooltip variant adds only the timing of the pointer's stay.
Tqo_Image* Tqo_Image::SetEmpty(bool flag) {
  empty = flag;
  return this;
}

void Tqo_Image::Paint() {
  if (empty || qo_DXSurItemDB == nullptr) return;
  const TPoint origin = ImageOrigin();
  qo_DXSurItemDB->DrawItemIcon(CheckedAdd(origin.X, left), CheckedAdd(origin.Y, top), Item(), true);
}

void Tqo_Image::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  HitTest(manager);
}

void Tqo_Image::HitTest(Tqo_MenuHandler& manager) {
  if (visible && !dragging && ImageHit(manager.MouseX(), manager.MouseY())) manager.ClaimHover(this);
}

void Tqo_Image::DblClick() {
  Tqo_GrBasic::DblClick();
  if (onDblClick) onDblClick(this, tag);
}

void Tqo_Image::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (empty) return;
  dragging = true;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->dragSource = this;
  if (qo_Cursor != nullptr) {
    qo_Cursor->SetCarrying(true);
    qo_Cursor->carriedIcon = true;
  }
  if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawDragIcon(Item());
  if (onDragStart) onDragStart(this);
}

void Tqo_Image::MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  // A press on an empty cell starts no drag, so its release ends here without a drop event.
  if (!dragging) return;
  dragging = false;
  TObject* target = nullptr;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->dragSource = nullptr;
    target = qo_MenuHandler->Hover();
  }
  if (qo_Cursor != nullptr) qo_Cursor->SetCarrying(false);
  // The drag state is cleared before the event, so the handler already sees the drag as over.
  if (onDrop) onDrop(this, target);
}

void Tqo_TipImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  // Repeated enters within one stay must not restart the waiting time.
  if (hovering) return;
  hovering = true;
  hoverStart = FrameTick;
  tooltipShown = false;
}

void Tqo_TipImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  hovering = false;
  tooltipShown = false;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetPopup(nullptr);
}

bool Tqo_TipImage::RestedLongerThan(uint32_t ms) const {
  // The hovering test comes first because hoverStart keeps its old value after the pointer leaves.
  // A stay of exactly ms is not yet enough.
  return hovering && FrameTick - hoverStart > ms;
}
