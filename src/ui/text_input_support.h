// What the text-entry widgets share: walking GB characters by their bytes, assembling typed
// double-byte characters, and drawing their texts and carets on the back surface.
#pragma once

#include "ui/interface_pictures.h"

#include <cstdint>
#include <string>
#include <string_view>

// Virtual-key codes of the editing keys (the arrows are in services/events.h).
constexpr uint16_t kKeyBackspace = 8;
constexpr uint16_t kKeyTab = 9;
constexpr uint16_t kKeyEnter = 13;
constexpr uint16_t kKeyEsc = 27;
constexpr uint16_t kKeyPageUp = 33;
constexpr uint16_t kKeyPageDown = 34;
constexpr uint16_t kKeyEnd = 35;
constexpr uint16_t kKeyHome = 36;
constexpr uint16_t kKeyInsert = 45;
constexpr uint16_t kKeyDelete = 46;

// A byte of 0x80 or more starts a two-byte character; any other byte is a character by itself.
inline bool IsLeadByte(char byte) {
  return static_cast<uint8_t>(byte) >= 0x80;
}

// Size (1 or 2) of the character that ends at byte column `column` of the line, walking characters
// from its first byte; 0 at column 0 or beyond the line.
int32_t CharBytesBeforeColumn(std::string_view line, int32_t column);
// Size (1 or 2) of the character that starts at byte column `column`; 0 at or beyond the line's end. A
// two-byte character cut by the line's end counts as the bytes that remain.
int32_t CharBytesAtColumn(std::string_view line, int32_t column);
// The start of the character that holds byte column `column` (the column itself at a character start
// or at or beyond the line's end).
int32_t CharStartAtOrBefore(std::string_view line, int32_t column);
// Walks characters from the first byte until the next one would start at byte column `limit` or
// later; the bytes before that point (limit, or limit + 1 when a two-byte character covers the
// limit), never more than the text holds.
int32_t CutAtCharacter(std::string_view text, int32_t limit);

// The caret keys that stay inside one line: End, Home, Left and Right (by one character). False for
// any other key.
bool MoveCaretInLine(uint16_t key, std::string_view line, int32_t& column);

// The caret's blink: the phase flips when more than 250 ms passed on the frame tick since the last
// flip (stored in `lastFlip`), or, counting paints in `paints`, at every `every`-th call.
void BlinkByTime(uint32_t& lastFlip, uint8_t& phase);
void BlinkByPaints(uint32_t& paints, uint8_t& phase, uint32_t every);

// One typed byte of a character message. A lead byte is kept in `pending` and waits for its trail
// byte (returns false); a completed character is left in `pending` (returns true): one byte, or the
// pair, read as Big5 and converted to GB when the start-up locale is not simplified Chinese.
bool CompleteTypedCharacter(char byte, bool& leadPending, std::string& pending);

// Whether the byte is one of the keys that arrive as characters but act through KeyDown: Backspace,
// Tab, Enter and Esc.
inline bool IsEditingKeyByte(char byte) {
  return byte == 8 || byte == 9 || byte == 13 || byte == 27;
}

// Draws a GB text on the back surface with the renderer of the font size (0 small, 1 medium, 2
// large), plain style, transparent; nothing without a renderer or a display.
void DrawFieldText(uint8_t fontSize, int32_t x, int32_t y, uint16_t textColor, uint16_t backColor,
                   int32_t wrapWidth, int32_t lineHeight, std::string_view text);
// A caret: the strip (0, 0, 1, height) of the caret picture drawn at (x, y), not transparent.
void DrawCaretStrip(int32_t pictureId, int32_t x, int32_t y, int32_t height);
