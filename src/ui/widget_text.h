// Texts of the widgets in the three font sizes, drawn on the back surface with the text renderer, and
// the rectangle fill of the back surface (hint boxes, list boxes).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/rect.h"

struct TTextMemo;

// The width of the text with the renderer of the font size (1 medium, 2 large, any other code small);
// 0 without a renderer.
int32_t WidgetTextWidth(uint8_t fontSize, std::string_view text, uint8_t style);

// Draws the text at (x, y) on the back surface with the renderer of the font size; nothing without a
// renderer or a display. A text drawing mode of 0 draws the glyph cells with their background, any
// other mode leaves the background out.
void DrawWidgetText(uint8_t fontSize, int32_t x, int32_t y, uint8_t textDrawMode, uint16_t textColor,
                    uint16_t backColor, int32_t wrapWidth, int32_t lineHeight, std::string_view text,
                    uint8_t style = 0);
// DrawWidgetText with the small glyphs of a text that the caller shows frame after frame (a chat
// window's row): the renderer finds its picture through the caller's memo while the text and its look
// are those noted there.
void DrawWidgetText(int32_t x, int32_t y, uint8_t textDrawMode, uint16_t textColor, uint16_t backColor,
                    int32_t wrapWidth, int32_t lineHeight, std::string_view text, uint8_t style,
                    TTextMemo& memo);
// The same with the small glyphs.
inline void DrawSmallWidgetText(int32_t x, int32_t y, uint8_t textDrawMode, uint16_t textColor,
                                uint16_t backColor, int32_t wrapWidth, int32_t lineHeight,
                                std::string_view text) {
  DrawWidgetText(0, x, y, textDrawMode, textColor, backColor, wrapWidth, lineHeight, text);
}

// Fills the rectangle (right and bottom edges excluded), clipped to the back surface, with an RGB565
// colour (converted on a 15-bit display); nothing without a display.
void FillBackRect(const TRect& rect, uint16_t color);

// Width of a text counted in bytes at a fixed advance per byte, as the fixed-pitch widgets measure.
int32_t FixedPitchWidth(std::string_view text, int32_t glyphWidth);
