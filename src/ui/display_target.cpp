// The display the window toolkit draws on.
#include "ui/display_target.h"

#include "platform/display_surfaces.h"

// Holds the display pointer and an optional override surface: BackSurface prefers the override,
// and scopes must end in reverse order, since each destructor restores what its constructor found.
TDXDraw* DXDraw = nullptr;

namespace {
TDirectDrawSurface* DrawTargetOverride = nullptr;
}

TDirectDrawSurface* BackSurface() {
  if (DrawTargetOverride != nullptr) return DrawTargetOverride;
  return DXDraw != nullptr && DXDraw->Initialized() ? &DXDraw->Surface() : nullptr;
}

TDrawTargetScope::TDrawTargetScope(TDirectDrawSurface& surface) : previous_(DrawTargetOverride) {
  DrawTargetOverride = &surface;
}

TDrawTargetScope::~TDrawTargetScope() {
  DrawTargetOverride = previous_;
}
