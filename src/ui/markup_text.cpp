// Markup text: parsing of the colour commands, layout, drawing and stripping; glyph sizes; the start
// of the millisecond clock.
#include "ui/markup_text.h"

#include "common/errors.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "ui/display_target.h"

// Indexed by the position of a name in kColorNames, so both tables and TColorType must keep the
// same order. "Yellow" is entry 13 in each and gives 0xFFE0.
const std::array<uint16_t, 23> kMarkupColors = {
    0x0000, 0x0841, 0xFFFF, 0xF800, 0xA800, 0x07E0, 0x0540, 0x001F, 0x0015, 0xF81F, 0xA815, 0xFD55,
    0xAD55, 0xFFE0, 0xAD60, 0xFE04, 0xFC00, 0xAAA0, 0x07FF, 0x0575, 0xC618, 0x8410, 0x528A};

namespace {

constexpr std::string_view kOpen = "[[[";
constexpr std::string_view kClose = "]]]";

// The position of a name is its TCommandType value, which ApplyCommands compares with ctFontColor.
constexpr std::array<std::string_view, 2> kCommandNames = {"FontColor", "BackColor"};
constexpr std::array<std::string_view, 23> kColorNames = {
    "Black",    "NearBlack",  "White",      "Red",     "DarkRed",   "Green",  "DarkGreen",  "Blue",
    "DarkBlue", "Purple",     "DarkPurple", "Pink",    "DarkPink",  "Yellow", "DarkYellow", "Gold",
    "Orange",   "DarkOrange", "Sky",        "DarkSky", "LightGray", "Gray",   "DarkGray"};

// Folds only A to Z, independently of the locale, so "fontcolor=RED" works while bytes of two-byte
// characters must match exactly.
bool SameAsciiText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

template <size_t N>
int32_t IndexOfName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (SameAsciiText(names[i], name)) return static_cast<int32_t>(i);
  }
  return -1;
}

// True when the text holds a command: a "[[[" that comes before the first "]]]".
bool FindCommand(std::string_view text, size_t& open, size_t& close) {
  open = text.find(kOpen);
  close = text.find(kClose);
  return open != std::string_view::npos && close != std::string_view::npos && open < close;
}

// Applies a command list to the colours; false when a colour name is unknown (the drawing ends).
bool ApplyCommands(std::string_view list, uint16_t& textColor, uint16_t& backColor) {
  // Items are separated by single spaces. An unknown command, or the empty item between two
  // spaces, is skipped, whereas a known command without "=" has an empty colour name and ends the
  // text. "FontColor=Red BackColor=Blue" sets 0xF800 and 0x001F; a colour that is not named keeps
  // its value.
  while (!list.empty()) {
    const size_t space = list.find(' ');
    const std::string_view item = list.substr(0, space);
    list = space == std::string_view::npos ? std::string_view{} : list.substr(space + 1);
    const size_t equals = item.find('=');
    const std::string_view name = item.substr(0, equals);
    const std::string_view colorName =
        equals == std::string_view::npos ? std::string_view{} : item.substr(equals + 1);
    const int32_t command = IndexOfName(kCommandNames, name);
    if (command < 0) continue;
    const int32_t color = IndexOfName(kColorNames, colorName);
    if (color < 0) return false;
    (command == ctFontColor ? textColor : backColor) = kMarkupColors[static_cast<size_t>(color)];
  }
  return true;
}

// Keeps the pen between runs, so a colour change in the middle of a line continues on that line.
// It holds a reference to the width function, which must outlive the layout.
class MarkupLayout {
 public:
  MarkupLayout(int32_t x, int32_t y, int32_t wrapWidth, int32_t lineHeight, const TCharWidth& charWidth)
      : x_(x),
        wrapRight_(CheckedAdd(x, wrapWidth)),
        lineHeight_(lineHeight),
        penX_(x),
        penY_(y),
        charWidth_(charWidth) {}

  // Places a run of text in one pair of colours, character by character.
  void AddRun(std::string_view run, uint16_t textColor, uint16_t backColor) {
    TMarkupPiece piece{penX_, penY_, textColor, backColor, {}};
    size_t i = 0;
    while (i < run.size()) {
      // A byte from 0x80 up takes the next one with it, so a two-byte character is never split by
      // a wrap; such a byte at the end of a run stands alone.
      const size_t length = (static_cast<uint8_t>(run[i]) >= 0x80 && i + 1 < run.size()) ? 2 : 1;
      const std::string_view character = run.substr(i, length);
      const int32_t width = charWidth_(character);
      // The test on the pen puts a character wider than the whole line at the line's start instead
      // of leaving an empty line before it. With x 0, wrap width 20 and 8-pixel characters, two
      // fit and the third, ending at 24, starts the next line. Ending exactly on the edge still
      // fits.
      if (penX_ > x_ && CheckedAdd(penX_, width) > wrapRight_) {
        // The collected text has to go out before the pen moves, because the piece still carries
        // the position of the old line.
        Flush(piece);
        penX_ = x_;
        penY_ = CheckedAdd(penY_, lineHeight_);
        piece.x = penX_;
        piece.y = penY_;
      }
      piece.text.append(character);
      penX_ = CheckedAdd(penX_, width);
      i += length;
    }
    Flush(piece);
  }

  std::vector<TMarkupPiece> Take() { return std::move(pieces_); }

 private:
  void Flush(TMarkupPiece& piece) {
    // Empty pieces are dropped, as when a run wraps at its first character. Only the text is
    // cleared afterwards, so the piece keeps its colours for the next line.
    if (!piece.text.empty()) pieces_.push_back(piece);
    piece.text.clear();
  }

  int32_t x_;
  int32_t wrapRight_;
  int32_t lineHeight_;
  int32_t penX_;
  int32_t penY_;
  const TCharWidth& charWidth_;
  std::vector<TMarkupPiece> pieces_;
};

}  // namespace

bool GetGlyphSize(int32_t fontSize, int32_t& glyphWidth, int32_t& lineHeight) {
  switch (fontSize) {
    case 0:
      glyphWidth = 8;
      lineHeight = 15;
      return true;
    case 1:
      glyphWidth = 10;
      lineHeight = 19;
      return true;
    case 2:
      glyphWidth = 12;
      lineHeight = 24;
      return true;
    default:
      return false;
  }
}

std::vector<TMarkupPiece> LayoutMarkupText(int32_t x, int32_t y, int32_t wrapWidth, uint16_t textColor,
                                           uint16_t backColor, int32_t fontSize, std::string_view text,
                                           const TCharWidth& charWidth) {
  // A font size code outside 0..2 lays out as code 0.
  int32_t glyphWidth = 8;
  int32_t lineHeight = 15;
  GetGlyphSize(fontSize, glyphWidth, lineHeight);
  MarkupLayout layout(x, y, wrapWidth, lineHeight, charWidth);
  size_t open = 0;
  size_t close = 0;
  // In "ab[[[FontColor=Red]]]cd" the command opens at 2 and closes at 18, so "ab" is placed in the
  // old colours, the 13 bytes between are applied and "cd" is placed in red. The colours are this
  // function's own copies and stay changed for the runs that follow.
  while (FindCommand(text, open, close)) {
    layout.AddRun(text.substr(0, open), textColor, backColor);
    const std::string_view list = text.substr(open + kOpen.size(), close - open - kOpen.size());
    // Only moves the start of the view; the list taken above still points into the caller's text.
    text.remove_prefix(close + kClose.size());
    if (!ApplyCommands(list, textColor, backColor)) return layout.Take();
  }
  layout.AddRun(text, textColor, backColor);
  return layout.Take();
}

void DrawMarkupText(int32_t x, int32_t y, int32_t wrapWidth, uint16_t textColor, uint16_t backColor,
                    int32_t fontSize, std::string_view text) {
  TDirectDrawSurface* surface = BackSurface();
  if (text.empty() || qo_Chinese == nullptr || surface == nullptr) return;
  constexpr uint8_t kStyle = 1;
  Tqo_Chinese& renderer = *qo_Chinese;
  // Measures with the same renderer and style as the drawing below, so the computed line breaks
  // agree with what is drawn.
  const TCharWidth width = [&renderer](std::string_view character) {
    return renderer.TextWidth(character, kStyle);
  };
  int32_t glyphWidth = 8;
  int32_t lineHeight = 15;
  GetGlyphSize(fontSize, glyphWidth, lineHeight);
  // Each piece may use what is left of its line: with x 10 and wrap width 200, a piece starting at
  // 50 gets 160 pixels.
  const int32_t wrapRight = CheckedAdd(x, wrapWidth);
  for (const TMarkupPiece& piece :
       LayoutMarkupText(x, y, wrapWidth, textColor, backColor, fontSize, text, width)) {
    // Every piece fits its line, so the renderer never wraps it.
    renderer.DrawText(piece.x, piece.y, kStyle, piece.textColor, piece.backColor, wrapRight - piece.x,
                      lineHeight, piece.text, *surface, true);
  }
}

// Removes commands without reading them, so an unknown colour name does not end the text here as
// it does in LayoutMarkupText. Every pass removes at least the six bracket bytes, so the loop
// ends.
std::string StripMarkup(std::string_view text) {
  std::string result(text);
  size_t open = 0;
  size_t close = 0;
  while (FindCommand(result, open, close)) result.erase(open, close + kClose.size() - open);
  return result;
}

void StartMillisecondClock() {
  SetMillisecondsSinceStart(kClockReadingAtStart);
}
