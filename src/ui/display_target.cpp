// The display the window toolkit draws on.
#include "ui/display_target.h"

#include "platform/display_surfaces.h"

TDXDraw* DXDraw = nullptr;

TDirectDrawSurface* BackSurface() {
  return DXDraw != nullptr && DXDraw->Initialized() ? &DXDraw->Surface() : nullptr;
}
