// Character walking, typed-character assembly and drawing for the text-entry widgets.
#include "ui/text_input_support.h"

#include <algorithm>

#include "common/code_tables.h"
#include "common/language.h"
#include "common/timers.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "services/events.h"
#include "ui/display_target.h"

namespace {

// Gives text-entry widgets their caret movement, typed-byte assembly and drawing. Caret columns
// are byte offsets into text that mixes one-byte and two-byte characters, so MoveCaretInLine steps
// by the sizes the column helpers return. The blink and typing state belongs to the caller, which
// passes the same variables in again on the next call.
int32_t Size(std::string_view text) {
  return static_cast<int32_t>(text.size());
}

// Size of the character starting at byte index i, cut to what the text holds.
int32_t CharSizeAt(std::string_view text, int32_t i) {
  return IsLeadByte(text[static_cast<size_t>(i)]) && i + 1 < Size(text) ? 2 : 1;
}

}  // namespace

int32_t CharStartAtOrBefore(std::string_view line, int32_t column) {
  if (column <= 0) return 0;
  if (column >= Size(line)) return column;
  // The walk has to start at byte 0, because a trail byte can also be 0x80 or more and then looks
  // like a lead byte. With bytes B0 A1 41, column 1 gives 0 and column 2 gives 2.
  int32_t start = 0;
  while (start + CharSizeAt(line, start) <= column) start += CharSizeAt(line, start);
  return start;
}

int32_t CharBytesBeforeColumn(std::string_view line, int32_t column) {
  if (column <= 0 || column > Size(line)) return 0;
  // column - 1 is the last byte before the caret, so its character's start gives the size: for B0
  // A1 at column 2, 2 - 0 = 2.
  const int32_t start = CharStartAtOrBefore(line, column - 1);
  return column - start;
}

int32_t CharBytesAtColumn(std::string_view line, int32_t column) {
  if (column < 0 || column >= Size(line)) return 0;
  return CharSizeAt(line, column);
}

int32_t CutAtCharacter(std::string_view text, int32_t limit) {
  int32_t position = 0;
  while (position < limit && position < Size(text)) position += CharSizeAt(text, position);
  return std::min(position, Size(text));
}

bool MoveCaretInLine(uint16_t key, std::string_view line, int32_t& column) {
  switch (key) {
    case kKeyEnd:
      column = Size(line);
      return true;
    case kKeyHome:
      column = 0;
      return true;
    case vkLeft:
      // The helper returns 0 at column 0, so the caret stays there.
      column -= CharBytesBeforeColumn(line, column);
      return true;
    case vkRight:
      column += CharBytesAtColumn(line, column);
      return true;
    default:
      return false;
  }
}

void BlinkByTime(uint32_t& lastFlip, uint8_t& phase) {
  constexpr uint32_t kBlinkMs = 250;
  if (FrameTick - lastFlip <= kBlinkMs) return;
  // Restarts from the current tick, so a long pause causes one flip, not several.
  lastFlip = FrameTick;
  phase ^= 1;
}

void BlinkByPaints(uint32_t& paints, uint8_t& phase, uint32_t every) {
  // With `every` 3, two calls return here and the third flips; 0 or 1 flips on every call.
  if (++paints < every) return;
  paints = 0;
  phase ^= 1;
}

bool CompleteTypedCharacter(char byte, bool& leadPending, std::string& pending) {
  if (leadPending) {
    pending.push_back(byte);
    if (!IsSimplifiedChinese(true)) pending = ConvertBig5ToGb(pending);
    leadPending = false;
    return true;
  }
  // Replaces the previous character, so the caller must use `pending` before passing the next
  // byte.
  pending.assign(1, byte);
  if (IsLeadByte(byte)) {
    leadPending = true;
    return false;
  }
  return true;
}

void DrawFieldText(uint8_t fontSize, int32_t x, int32_t y, uint16_t textColor, uint16_t backColor,
                   int32_t wrapWidth, int32_t lineHeight, std::string_view text) {
  TDirectDrawSurface* surface = BackSurface();
  if (text.empty() || qo_Chinese == nullptr || surface == nullptr) return;
  constexpr uint8_t kPlainStyle = 0;
  switch (fontSize) {
    case 1:
      qo_Chinese->DrawMediumText(x, y, kPlainStyle, textColor, backColor, wrapWidth, lineHeight, text,
                                 *surface, true);
      break;
    case 2:
      qo_Chinese->DrawLargeText(x, y, kPlainStyle, textColor, backColor, wrapWidth, lineHeight, text,
                                *surface, true);
      break;
    default:
      qo_Chinese->DrawText(x, y, kPlainStyle, textColor, backColor, wrapWidth, lineHeight, text, *surface,
                           true);
      break;
  }
}

void DrawCaretStrip(int32_t pictureId, int32_t x, int32_t y, int32_t height) {
  DrawInterfacePicturePart(pictureId, x, y, TRect{0, 0, 1, height}, false);
}
