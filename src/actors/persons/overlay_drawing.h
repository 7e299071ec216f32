// The small drawing steps the persons' overlays and name plates share: texts in the plates' colours,
// interface pictures and rectangles on the screen surface, and the states of the ride and deck views
// that move the overlays.
#pragma once

#include <cstdint>
#include <string_view>

class TDirectDrawSurface;
struct TRect;
struct TTextMemo;

// Renderer styles of the overlay texts.
constexpr uint8_t kPlainTextStyle = 0;
constexpr uint8_t kBoldTextStyle = 1;

// A text drawn on the surface without a box (the back colour is the shade around the glyphs).
void DrawOverlayText(TDirectDrawSurface& target, int32_t x, int32_t y, uint16_t colour, int32_t lineHeight,
                     int32_t wrapWidth, std::string_view text, uint8_t style = kPlainTextStyle,
                     uint16_t shade = 0);
// The same, for a text shown frame after frame: found again through the caller's memo of it.
void DrawOverlayText(TDirectDrawSurface& target, int32_t x, int32_t y, uint16_t colour, int32_t lineHeight,
                     int32_t wrapWidth, std::string_view text, TTextMemo& memo,
                     uint8_t style = kPlainTextStyle, uint16_t shade = 0);
// Interface pictures of the store: a rectangle of one at (x, y), the whole picture, or a rectangle
// stretched into `dest`; nothing without a store or for a negative id.
void DrawOverlayPicturePart(TDirectDrawSurface& target, int32_t id, int32_t x, int32_t y,
                            const TRect& source);
void DrawOverlayPicture(TDirectDrawSurface& target, int32_t id, int32_t x, int32_t y);
void StretchOverlayPicture(TDirectDrawSurface& target, int32_t id, const TRect& dest, const TRect& source);
// A filled rectangle, clipped to the surface.
void FillOverlayRect(TDirectDrawSurface& target, const TRect& rect, uint16_t colour);
// The backdrop of a speech bubble: the rectangle darkened to half its brightness inside a one-pixel
// frame of kBubbleFrameColour, clipped to the surface.
constexpr uint16_t kBubbleFrameColour = 0xC618;
void DrawBubbleBackdrop(TDirectDrawSurface& target, const TRect& rect);

// The per-character switch of the name plates (on while no settings are loaded).
bool NamePlatesShown();

// The public-transport manager is active (the own character rides a public vehicle).
bool TransportViewActive();
// The sea-scene manager is active, and it shows the deck view.
bool SeaSceneActive();
bool SeaDeckViewShown();

// The colour of a person's name on the plates: red for a crime, white above moral 350, cyan below -350,
// yellow between.
uint16_t PlateNameColour(int32_t moral, int32_t crime);
// The colour of the name over a speech bubble: red for a crime, white for a positive moral value, yellow at
// 0, cyan below.
uint16_t BubbleNameColour(int32_t moral, int32_t crime);
