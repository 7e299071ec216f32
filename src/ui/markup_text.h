// Markup text (inline colour commands between "[[[" and "]]]"), the glyph sizes of the three
// bitmap-font sizes, and the start of the game's millisecond clock.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum TCommandType : int32_t { ctFontColor = 0, ctBackColor = 1 };

enum TColorType : int32_t {
  clBlack,
  clNearBlack,
  clWhite,
  clRed,
  clDarkRed,
  clGreen,
  clDarkGreen,
  clBlue,
  clDarkBlue,
  clPurple,
  clDarkPurple,
  clPink,
  clDarkPink,
  clYellow,
  clDarkYellow,
  clGold,
  clOrange,
  clDarkOrange,
  clSky,
  clDarkSky,
  clLightGray,
  clGray,
  clDarkGray
};

// The RGB565 value of each TColorType.
extern const std::array<uint16_t, 23> kMarkupColors;

// Glyph width and line height of a font size code (0: 8 and 15, 1: 10 and 19, 2: 12 and 24), per byte
// of text. Another code leaves both values unchanged and returns false.
bool GetGlyphSize(int32_t fontSize, int32_t& glyphWidth, int32_t& lineHeight);

// One piece of a markup text, placed on the screen in its colours.
struct TMarkupPiece {
  int32_t x = 0;
  int32_t y = 0;
  uint16_t textColor = 0;
  uint16_t backColor = 0;
  std::string text;
  friend bool operator==(const TMarkupPiece&, const TMarkupPiece&) = default;
};

// Width in pixels of one character (one byte, or a two-byte GB character) as the renderer draws it.
using TCharWidth = std::function<int32_t(std::string_view character)>;

// Lays a markup text out from (x, y): each piece starts where the previous one ended, and a character
// that would end beyond `wrapWidth` pixels from x starts the next line (line height of the font size).
// A command whose colour name is unknown ends the text there. An empty text gives no pieces.
std::vector<TMarkupPiece> LayoutMarkupText(int32_t x, int32_t y, int32_t wrapWidth, uint16_t textColor,
                                           uint16_t backColor, int32_t fontSize, std::string_view text,
                                           const TCharWidth& charWidth);

// Draws a markup text onto the back surface with the text renderer (style 1); nothing without a
// renderer or a display.
void DrawMarkupText(int32_t x, int32_t y, int32_t wrapWidth, uint16_t textColor, uint16_t backColor,
                    int32_t fontSize, std::string_view text);

// The text without its commands.
std::string StripMarkup(std::string_view text);

// What MillisecondsSinceStart reads right after the main window's creation: 0.005 days.
constexpr uint32_t kClockReadingAtStart = 432000;
// Called by the main window's creation: the millisecond clock then reads kClockReadingAtStart.
void StartMillisecondClock();
