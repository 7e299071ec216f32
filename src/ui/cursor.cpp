// The pointer's kind, targeting and armed action.
#include "ui/cursor.h"

Tqo_Cursor* qo_Cursor = nullptr;

int32_t KeptCursorKind(int32_t kind) {
  if (kind >= 20 && kind <= 22) return 20;
  if (kind == 24) return 23;
  return kind;
}

void Tqo_Cursor::SetKind(int32_t kind) {
  if (confirmationHold || kind == cursorKind) return;
  cursorKind = kind;
}

void Tqo_Cursor::SetTargeting(bool flag) {
  if (flag == targeting) return;
  targeting = flag;
  if (!flag) SetKind(0);
}

void Tqo_Cursor::ArmClickAction(TClickCallback callback) {
  armed = true;
  clickCallback = std::move(callback);
  quickBarIndex = 255;
}

void Tqo_Cursor::ApplyTargetClick(TMouseButton button, TShiftState shift, int32_t, int32_t) {
  if (clickCallback) clickCallback(button, shift);
  keptKind = KeptCursorKind(cursorKind);
}

void Tqo_Cursor::CancelTargetAction() {
  keptKind = cursorKind;
  SetKind(0);
}

void Tqo_Cursor::RearmLastAction() {
  if (keptKind == 0) return;
  SetKind(keptKind);
  armed = true;
}
