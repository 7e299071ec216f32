// The display the window toolkit draws on: the main window's display component.
#pragma once

class TDXDraw;
class TDirectDrawSurface;

// Set by the main window while its display exists (between Initialize and Finalize); null otherwise.
extern TDXDraw* DXDraw;

// The back surface of the display, where every frame is drawn; null without a display. While a
// TDrawTargetScope lives, its surface instead (a side window's picture).
TDirectDrawSurface* BackSurface();

// Points the toolkit's drawing at another surface for its lifetime (scopes nest; the innermost holds).
class TDrawTargetScope {
 public:
  explicit TDrawTargetScope(TDirectDrawSurface& surface);
  ~TDrawTargetScope();
  TDrawTargetScope(const TDrawTargetScope&) = delete;
  TDrawTargetScope& operator=(const TDrawTargetScope&) = delete;

 private:
  TDirectDrawSurface* previous_;
};
