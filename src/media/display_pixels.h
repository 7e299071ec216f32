// Pixels bound for display memory: the 15-bit display flag and its conversion, the rectangle copy between
// 16-bit planes shared by the picture stores, and the surface that carries a dragged icon.
#pragma once

#include <cstdint>

#include "platform/pixel_rows.h"
#include "platform/rect.h"

class TDirectDraw;
class TDirectDrawSurface;

// 1 while the display mode is 15-bit (red mask 0x7C00): every pixel written into display memory is then
// RGB555. 0 at start; set by the display start-up through NoteDisplayPixelFormat.
extern uint8_t IsRgb555Display;

// RGB565 to RGB555: red moves down to bits 10..14, the upper five bits of green to 5..9, blue stays.
inline uint16_t Rgb565To555(uint16_t c) {
  return Pixel565To555(c);
}

// Sets IsRgb555Display from the display's pixel format.
void NoteDisplayPixelFormat(const TDirectDraw& ddraw);

// Copies the rectangle `source` of one plane so that its top-left corner lands at (x, y) of the other,
// clipped to both planes. Transparent leaves out source pixels of value 0; `to555` converts every pixel
// written.
void BlitPlaneRect(const PixelPlane& from, const TRect& source, const PixelPlane& to, int32_t x, int32_t y,
                   bool transparent, bool to555);

// The same onto a display surface, converted while IsRgb555Display is set; the surface is locked for the
// copy. False when it cannot be locked (nothing written).
bool WritePixelsToSurface(TDirectDrawSurface& surface, const PixelPlane& from, const TRect& source, int32_t x,
                          int32_t y, bool transparent);
// Writes 0 into the rectangle of the surface (clipped).
void ClearSurfaceRect(TDirectDrawSurface& surface, const TRect& rect);
// Fills the rectangle (right and bottom edges excluded), clipped to the surface, with an RGB565 colour
// (converted on an RGB555 surface).
void FillSurfaceRect(TDirectDrawSurface& surface, const TRect& rect, uint16_t rgb565);

// The 72 × 36 surface (colour key 0) that the pointer draws while an icon is dragged. Made by the display
// set-up each time the drawing surfaces are made, freed when they are released; null otherwise.
extern TDirectDrawSurface* DragIconSurface;
void MakeDragIconSurface(TDirectDraw& ddraw);
void FreeDragIconSurface();
