// The display the window toolkit draws on: the main window's display component.
#pragma once

class TDXDraw;
class TDirectDrawSurface;

// Set by the main window while its display exists (between Initialize and Finalize); null otherwise.
extern TDXDraw* DXDraw;

// The back surface of the display, where every frame is drawn; null without a display.
TDirectDrawSurface* BackSurface();
