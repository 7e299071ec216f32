// The multi-line editors TLir_Memo and TDox_Memo (lines, typing, editing keys, scrolling, drawing) and
// the plainer single-line TLir_Editor.
#include "ui/memo_editors.h"

#include <algorithm>

#include "ui/form.h"
#include "ui/interface_pictures.h"
#include "ui/markup_text.h"
#include "ui/text_input_support.h"
#include "ui/window_manager.h"

namespace {

// TLir_Memo ends the lines it stores after typing, Enter or a wrap with this byte, and SetText
// ends the pieces it cuts with kCutLineEnd. Readers strip the last byte whichever it is. TDox_Memo
// stores its lines without a terminator.
constexpr char kMemoLineEnd = '\r';
constexpr char kCutLineEnd = ' ';
constexpr uint32_t kDoxBlinkPaints = 3;

int32_t TextSize(const std::string& text) {
  return static_cast<int32_t>(text.size());
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Empty once blanks and control bytes are trimmed.
bool IsBlankText(const std::string& text) {
  // The cast matters: where char is signed, the bytes of two-byte characters are negative and
  // would otherwise count as blanks.
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<uint8_t>(c) <= 0x20; });
}

// The stored line without its terminator.
std::string WithoutTerminator(const std::string& line) {
  return line.empty() ? line : line.substr(0, line.size() - 1);
}

// The column kept inside the line and on the start of a character.
int32_t ColumnInLine(const std::string& line, int32_t column) {
  return CharStartAtOrBefore(line, std::clamp(column, 0, TextSize(line)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TLir_Memo

TLir_Memo::TLir_Memo(Tqo_GrBasic* parentElement) : Tqo_GrBasic(parentElement) {
  textColor = 0xFFFF;
  backColor = 0;
  caretPicture = FindInterfacePictureId("crt002");
  // An empty memo still holds one line consisting of its terminator, so the caret has a line to
  // stand on and the total starts at 1.
  lines = {std::string(1, kMemoLineEnd)};
  totalLength = 1;
  lineCount = 1;
}

// The text origin is taken from the current left and top, so this has to run after the position is
// set. Modes such as read-only and insert are left alone.
void TLir_Memo::Clear() {
  currentLine.clear();
  firstVisible = 0;
  caretColumn = 0;
  caretRow = 0;
  textLeft = left + 4;
  textTop = top + 8;
  lines = {std::string(1, kMemoLineEnd)};
  totalLength = 1;
  lineCount = 1;
}

void TLir_Memo::SetText(const std::string& text) {
  Clear();
  if (text.empty()) return;
  lines.clear();
  std::string_view rest = text;
  // A text of exactly kCutWidth bytes is already cut once. Each piece gains a space as its
  // terminator, which counts towards the total length.
  while (rest.size() >= static_cast<size_t>(kCutWidth)) {
    const int32_t cut = CutAtCharacter(rest, kCutWidth);
    lines.push_back(std::string(rest.substr(0, static_cast<size_t>(cut))) + kCutLineEnd);
    rest.remove_prefix(static_cast<size_t>(cut));
  }
  if (!rest.empty()) lines.emplace_back(rest);
  currentLine = WithoutTerminator(lines[0]);
  RecountTotal();
}

// Discards the text, because Clear runs once the new position is known. The limits follow from the
// size less 8 pixels: with 8-pixel characters and 15-pixel lines, 208 by 93 gives 25 columns and
// 85 / 17 = 5 rows. Character size changes made afterwards do not update them.
void TLir_Memo::SetBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) {
  Tqo_GrBasic::SetBounds(newLeft, newTop, newWidth, newHeight);
  Clear();
  lineWidth = (newWidth - 8) / charWidth;
  visibleRows = (newHeight - 8) / (lineHeight + 2);
  wrap = true;
}

// Counts terminators too, since the limit checks in InsertTyped and KeyDown are made against that
// total. It must follow every change to the lines; the 64-bit sum is capped rather than allowed to
// overflow.
void TLir_Memo::RecountTotal() {
  int64_t total = 0;
  for (const std::string& line : lines) total += TextSize(line);
  totalLength = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
  lineCount = static_cast<int32_t>(lines.size());
}

void TLir_Memo::SetFirstVisible(int32_t value) {
  // The parent form's hook runs only on a real change of the scroll position.
  if (value == firstVisible) return;
  firstVisible = value;
  if (auto* window = dynamic_cast<Tqo_Form*>(parent)) window->FormSpareHook();
}

void TLir_Memo::ScrollToCaret() {
  if (caretRow < 0) {
    SetFirstVisible(firstVisible + caretRow);
    caretRow = 0;
  } else if (caretRow >= visibleRows) {
    SetFirstVisible(firstVisible + caretRow - (visibleRows - 1));
    caretRow = visibleRows - 1;
  }
}

// Writes the edit buffer back. A line that SetText had ended with a space ends with '\r' from then
// on. The totals are not touched, so callers follow with RecountTotal.
void TLir_Memo::StoreCurrentLine() {
  if (ValidLine(CaretLine())) lines[static_cast<size_t>(CaretLine())] = currentLine + kMemoLineEnd;
}

// Replaces the buffer without saving it, so edits must already be stored. The column is pulled
// back to the end of a shorter line, or to the start of the character it would split.
void TLir_Memo::LoadCurrentLine() {
  if (!ValidLine(CaretLine())) return;
  currentLine = WithoutTerminator(lines[static_cast<size_t>(CaretLine())]);
  caretColumn = ColumnInLine(currentLine, caretColumn);
}

void TLir_Memo::InsertChar(char character) {
  ScrollToCaret();
  if (readOnly) return;
  // While a lead byte waits, the next byte is the second half of that character and must not be
  // taken for an editing key.
  if (!leadPending && IsEditingKeyByte(character)) return;
  if (digitsOnly && !IsDigit(character)) return;
  // Nothing is inserted until the character is whole, so half a character never reaches the lines.
  if (!CompleteTypedCharacter(character, leadPending, pendingChar)) return;
  if (ValidLine(CaretLine())) InsertTyped();
}

void TLir_Memo::InsertTyped() {
  const int32_t n = TextSize(pendingChar);
  const int32_t column = std::clamp(caretColumn, 0, TextSize(currentLine));
  const bool overwrite = !insertMode && column < TextSize(currentLine);
  const int32_t replaced = overwrite ? CharBytesAtColumn(currentLine, column) : 0;
  // The change is tried on a copy, so a refusal by the length limit below leaves both the buffer
  // and the stored line untouched.
  std::string line = currentLine;
  line.replace(static_cast<size_t>(column), static_cast<size_t>(replaced), pendingChar);
  const bool wraps = wrap && TextSize(line) > lineWidth;
  // A wrap adds the terminator of the new line.
  if (int64_t{totalLength} + n - replaced + (wraps ? 1 : 0) > kTotalLimit) return;
  const int32_t after = column + n;
  if (!wraps) {
    currentLine = line;
    caretColumn = after;
    StoreCurrentLine();
  } else {
    // Cut at the line width, or one byte earlier when a two-byte character covers it.
    const int32_t cut = CharStartAtOrBefore(line, std::max(lineWidth, 0));
    const std::string first = line.substr(0, static_cast<size_t>(cut));
    const std::string rest = line.substr(static_cast<size_t>(cut));
    const auto index = static_cast<size_t>(CaretLine());
    lines[index] = first + kMemoLineEnd;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index) + 1, rest + kMemoLineEnd);
    // With width 10 and "abcdefghij", typing "k" at the end puts "k" on a new line and the caret
    // after it at column 1. Typing at column 3 instead pushes "j" down, and the caret stays on the
    // first line at column 4. The overflow always gets a line of its own and is not merged into
    // the following one.
    if (after > cut) {
      ++caretRow;
      currentLine = rest;
      caretColumn = after - cut;
    } else {
      currentLine = first;
      caretColumn = after;
    }
  }
  RecountTotal();
  ScrollToCaret();
}

// The caret is brought into view first, so the key acts on a visible line. Moves within the line
// are tried before the switch. A read-only memo still allows moving and toggling insert mode, but
// not Backspace, Enter or Delete.
void TLir_Memo::KeyDown(uint16_t key, TShiftState /*shift*/) {
  ScrollToCaret();
  if (!ValidLine(CaretLine())) return;
  if (MoveCaretInLine(key, currentLine, caretColumn)) return;
  switch (key) {
    case kKeyBackspace:
      if (!readOnly) Backspace();
      break;
    case kKeyEnter:
      // Enter adds one terminator, so there must be room for at least one more byte.
      if (!readOnly && totalLength < kTotalLimit) Enter();
      break;
    case vkUp:
      if (CaretLine() > 0) MoveVertically(-1);
      break;
    case vkDown:
      if (CaretLine() < lineCount - 1) MoveVertically(1);
      break;
    case kKeyInsert:
      insertMode = !insertMode;
      break;
    case kKeyDelete:
      if (!readOnly) Delete();
      break;
    default:
      break;
  }
}

// Scrolling comes before loading, but the line reached is the same either way. A column of 12
// moved to a line of 5 bytes becomes 5, and the old column is not remembered.
void TLir_Memo::MoveVertically(int32_t delta) {
  caretRow += delta;
  ScrollToCaret();
  LoadCurrentLine();
}

void TLir_Memo::Backspace() {
  if (caretColumn > 0) {
    const int32_t size = CharBytesBeforeColumn(currentLine, caretColumn);
    caretColumn -= size;
    currentLine.erase(static_cast<size_t>(caretColumn), static_cast<size_t>(size));
    StoreCurrentLine();
    RecountTotal();
    return;
  }
  const int32_t index = CaretLine();
  if (index == 0) return;
  // Lines are never joined: the previous line loses its last character, or goes when it has none.
  std::string& previous = lines[static_cast<size_t>(index - 1)];
  std::string characters = WithoutTerminator(previous);
  // From column 0 with "abc" above, that line becomes "ab", the caret goes to its end and the line
  // it left is unchanged. An empty line above is erased instead, and the buffer stays valid
  // because its own line merely moves up one index.
  if (characters.empty()) {
    lines.erase(lines.begin() + index - 1);
    caretColumn = 0;
  } else {
    const int32_t size = CharBytesBeforeColumn(characters, TextSize(characters));
    characters.erase(characters.size() - static_cast<size_t>(size));
    // Reusing the last byte keeps the line's own terminator, be it a space or '\r'.
    previous = characters + previous.back();
    currentLine = characters;
    caretColumn = TextSize(characters);
  }
  // The caret goes up one line in both cases: on the top row only the view can move, otherwise the
  // row does.
  if (caretRow == 0) {
    SetFirstVisible(firstVisible - 1);
  } else {
    --caretRow;
  }
  RecountTotal();
}

// Splits the line at the caret: "abcd" at column 2 becomes "ab" and "cd", each with a '\r', and
// the caret stands at column 0 of the second. ScrollToCaret comes last because the new row may lie
// below the view.
void TLir_Memo::Enter() {
  const auto index = static_cast<size_t>(CaretLine());
  const int32_t column = std::clamp(caretColumn, 0, TextSize(currentLine));
  const std::string before = currentLine.substr(0, static_cast<size_t>(column));
  const std::string after = currentLine.substr(static_cast<size_t>(column));
  lines[index] = before + kMemoLineEnd;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index) + 1, after + kMemoLineEnd);
  currentLine = after;
  caretColumn = 0;
  ++caretRow;
  RecountTotal();
  ScrollToCaret();
}

void TLir_Memo::Delete() {
  const int32_t size = CharBytesAtColumn(currentLine, caretColumn);
  // With no character at the caret there is nothing to remove; the following line is not pulled
  // up.
  if (size == 0) return;
  currentLine.erase(static_cast<size_t>(caretColumn), static_cast<size_t>(size));
  StoreCurrentLine();
  RecountTotal();
}

void TLir_Memo::Paint() {
  const TPoint origin = ParentClientOrigin();
  const int32_t rowHeight = lineHeight + 2;
  const int64_t rows = std::min<int64_t>(visibleRows, static_cast<int64_t>(lines.size()) - firstVisible);
  // Starting at -firstVisible when that is positive keeps the index into the lines from going
  // negative.
  for (int32_t i = std::max(0, -firstVisible); i < rows; ++i) {
    DrawFieldText(0, origin.X + textLeft, origin.Y + textTop + i * rowHeight, textColor, backColor, width,
                  lineHeight, WithoutTerminator(lines[static_cast<size_t>(firstVisible + i)]));
  }
  if (caretRow < 0 || caretRow >= visibleRows) return;
  // Steady without the focus or when read-only; blinking while it takes input.
  bool shown = true;
  if (focused && !readOnly) {
    BlinkByTime(blinkTick, blinkPhase);
    shown = blinkPhase == 1;
  }
  if (shown) {
    DrawCaretStrip(caretPicture, origin.X + textLeft + caretColumn * charWidth,
                   origin.Y + textTop + caretRow * rowHeight - 1, lineHeight);
  }
}

void TLir_Memo::PaintAndHitTest(Tqo_MenuHandler& manager) {
  PaintAndClaimRectangle(manager);
}

// ---------------------------------------------------------------------------------------------------
// TDox_Memo

TDox_Memo::TDox_Memo(Tqo_GrBasic* parentElement) : Tqo_GrBasic(parentElement) {
  caretPicture = FindInterfacePictureId("crt002");
  lines = {std::string()};
}

// Only the character size changes. The line limit and row count are computed in SetBounds, so they
// match the new size only if SetBounds runs afterwards.
void TDox_Memo::SetFontSize(uint8_t size) {
  if (GetGlyphSize(size, charWidth, lineHeight)) fontSize = size;
}

// Zero turns the limit off and a negative value leaves the switch as it was. SetBounds replaces
// the limit with one derived from the width, so a limit of one's own has to be set after it.
void TDox_Memo::SetMaxLength(int32_t limit) {
  lineLimit = limit;
  if (limit > 0) limitOn = true;
  if (limit == 0) limitOn = false;
}

void TDox_Memo::Layout() {
  firstVisible = 0;
  captionX = left + 2;
  captionY = top + 2;
  // The text begins right of the caption: 4 bytes at 8 pixels put it 36 pixels from the left edge.
  textLeft = left + TextSize(caption) * charWidth + 4;
  textTop = top + 2;
  caretColumn = 0;
}

void TDox_Memo::SetBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) {
  Tqo_GrBasic::SetBounds(newLeft, newTop, newWidth, newHeight);
  Layout();
  lineLimit = newWidth / charWidth;
  // This is the index of the last row, not a count: a height of 170 with 17-pixel rows gives 9,
  // and Paint draws up to ten rows.
  maxRow = newHeight / (lineHeight + 2) - 1;
  limitOn = true;
}

void TDox_Memo::SetCurrentLine(const std::string& text) {
  currentLine = text;
  caretColumn = TextSize(currentLine);
}

// Guarantees at least one line and a valid caret line, which the direct indexing in the editing
// methods depends on.
void TDox_Memo::KeepCaretOnALine() {
  if (lines.empty()) lines.emplace_back();
  caretLine = std::clamp(caretLine, 0, static_cast<int32_t>(lines.size()) - 1);
}

void TDox_Memo::StoreCurrentLine() {
  if (ValidLine(caretLine)) lines[static_cast<size_t>(caretLine)] = currentLine;
}

void TDox_Memo::LoadCurrentLine() {
  KeepCaretOnALine();
  currentLine = lines[static_cast<size_t>(caretLine)];
  caretColumn = ColumnInLine(currentLine, caretColumn);
}

// With -1 the whole text is joined and cut anew; otherwise only line k and the one after it are
// rebalanced. The edit buffer is not refreshed, so callers load the current line afterwards.
void TDox_Memo::Reflow(int32_t k) {
  if (k == -1) {
    std::string text;
    for (const std::string& line : lines) text += line;
    lines.clear();
    // A line of exactly kLineBreak bytes stays whole, and a longer one is cut at kLineBreak - 1 or
    // where a character allows. Lines carry no terminator, so breaks between the joined lines are
    // not kept.
    while (TextSize(text) > kLineBreak) {
      const int32_t cut = CutAtCharacter(text, kLineBreak - 1);
      lines.push_back(text.substr(0, static_cast<size_t>(cut)));
      text.erase(0, static_cast<size_t>(cut));
    }
    if (!text.empty()) lines.push_back(text);
    KeepCaretOnALine();
    return;
  }
  if (!ValidLine(k)) return;
  const bool hasNext = ValidLine(k + 1);
  const std::string joined =
      lines[static_cast<size_t>(k)] + (hasNext ? lines[static_cast<size_t>(k) + 1] : "");
  const bool cut = TextSize(joined) > kLineBreak;
  std::string rest = joined;
  if (cut) {
    const int32_t at = CutAtCharacter(joined, kLineBreak - 1);
    lines[static_cast<size_t>(k)] = joined.substr(0, static_cast<size_t>(at));
    rest = joined.substr(static_cast<size_t>(at));
  }
  // Taken before any insertion or erasure, which would invalidate it. Without a following line it
  // is the end position, where the remainder is inserted.
  const auto next = lines.begin() + k + 1;
  if (cut) {
    // A remainder of blanks only does not earn a line of its own.
    if (IsBlankText(rest)) {
      if (hasNext) lines.erase(next);
    } else if (hasNext) {
      *next = rest;
    } else {
      lines.insert(next, rest);
    }
  } else if (!IsBlankText(rest)) {
    lines[static_cast<size_t>(k)] = rest;
    if (hasNext) lines.erase(next);
  } else {
    // Both lines were blank, so both go; KeepCaretOnALine then puts an empty line back if none is
    // left.
    lines.erase(lines.begin() + k, hasNext ? next + 1 : next);
  }
  KeepCaretOnALine();
}

bool TDox_Memo::TextTakes(int32_t added, int32_t replaced) const {
  if (textLimit <= 0) return true;
  // The caret's line counts as the current buffer holds it.
  int64_t total = TextSize(currentLine);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (static_cast<int32_t>(i) != caretLine) total += TextSize(lines[i]);
  }
  // With a limit of 100 and 99 bytes present, a new two-byte character is refused, but one that
  // replaces another two-byte character passes, as the total stays 99.
  return total + added - replaced <= textLimit;
}

void TDox_Memo::InsertChar(char character) {
  if (!leadPending && IsEditingKeyByte(character)) return;
  if (readOnly) return;
  if (digitsOnly && !IsDigit(character)) return;
  if (!CompleteTypedCharacter(character, leadPending, pendingChar)) return;
  KeepCaretOnALine();
  const int32_t n = TextSize(pendingChar);
  const int32_t column = std::clamp(caretColumn, 0, TextSize(currentLine));
  if (insertMode || column >= TextSize(currentLine)) {
    if (limitOn && TextSize(currentLine) + n > lineLimit) return;
    if (!TextTakes(n, 0)) return;
    // Enter adds no line from here on, so a character that would need the automatic break below is
    // refused instead.
    if (caretLine >= maxRow - 1 && column + n > kTypingColumns) return;
    currentLine.insert(static_cast<size_t>(column), pendingChar);
    caretColumn = column + n;
    StoreCurrentLine();
    // Remembered because the Enter below can move the caret to another line, while the length
    // check concerns the line that was typed on.
    const int32_t typedLine = caretLine;
    // Passing the typing column breaks the line at the caret by way of the normal Enter key, so
    // the onEnter event fires for it as well.
    if (caretColumn > kTypingColumns) KeyDown(kKeyEnter, 0);
    // The index is tested again because an onEnter handler may have changed the lines.
    if (ValidLine(typedLine) && TextSize(lines[static_cast<size_t>(typedLine)]) > kLineBreak) {
      Reflow(-1);
      LoadCurrentLine();
    }
    return;
  }
  const int32_t replaced = CharBytesAtColumn(currentLine, column);
  if (limitOn && TextSize(currentLine) + n - replaced > lineLimit) return;
  if (!TextTakes(n, replaced)) return;
  currentLine.replace(static_cast<size_t>(column), static_cast<size_t>(replaced), pendingChar);
  caretColumn = column + n;
  StoreCurrentLine();
}

void TDox_Memo::KeyDown(uint16_t key, TShiftState shift) {
  KeepCaretOnALine();
  caretColumn = std::clamp(caretColumn, 0, TextSize(currentLine));
  if (MoveCaretInLine(key, currentLine, caretColumn)) return;
  switch (key) {
    case kKeyBackspace:
      Backspace();
      break;
    case kKeyEnter:
      Enter(key, shift);
      break;
    case vkUp:
      // The view moves up together with the caret until it reaches the first line.
      caretLine = std::max(caretLine - 1, 0);
      firstVisible = std::max(firstVisible - 1, 0);
      LoadCurrentLine();
      break;
    case vkDown:
      if (caretLine < maxRow) {
        caretLine = std::min(caretLine + 1, static_cast<int32_t>(lines.size()) - 1);
        LoadCurrentLine();
      }
      break;
    case kKeyInsert:
      insertMode = !insertMode;
      break;
    case kKeyDelete:
      Delete();
      break;
    default:
      break;
  }
}

void TDox_Memo::Backspace() {
  // An empty line is removed, except the only one, and the caret goes to the end of the line
  // above.
  if (currentLine.empty()) {
    if (lines.size() == 1) {
      lines[0].clear();
    } else {
      lines.erase(lines.begin() + caretLine);
    }
    caretLine = std::max(caretLine - 1, 0);
    firstVisible = std::max(firstVisible - 1, 0);
    LoadCurrentLine();
    caretColumn = TextSize(currentLine);
    return;
  }
  if (caretColumn > 0) {
    const int32_t size = CharBytesBeforeColumn(currentLine, caretColumn);
    caretColumn -= size;
    currentLine.erase(static_cast<size_t>(caretColumn), static_cast<size_t>(size));
    StoreCurrentLine();
    return;
  }
  if (caretLine == 0 || TextSize(lines[static_cast<size_t>(caretLine) - 1]) >= kLineBreak) return;
  // Read before Reflow, which changes the line whose length marks the join.
  caretColumn = TextSize(lines[static_cast<size_t>(caretLine) - 1]);
  Reflow(caretLine - 1);
  --caretLine;
  LoadCurrentLine();
}

void TDox_Memo::Enter(uint16_t key, TShiftState shift) {
  // The event comes first and fires even when the row limit below lets no line be added. The
  // handler gets a copy of the key, so what it does to it has no effect here.
  if (onEnter) {
    uint16_t passed = key;
    onEnter(this, passed, shift);
  }
  if (caretLine >= maxRow - 1) return;
  const auto index = static_cast<size_t>(caretLine);
  if (caretColumn == 0) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::string());
    currentLine.clear();
  } else {
    // The tail has to be copied before the erase cuts it from the buffer.
    const std::string after = currentLine.substr(static_cast<size_t>(caretColumn));
    currentLine.erase(static_cast<size_t>(caretColumn));
    lines[index] = currentLine;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index) + 1, after);
    currentLine = after;
  }
  ++caretLine;
  caretColumn = 0;
  if (caretLine - firstVisible > maxRow) firstVisible = caretLine - maxRow;
}

void TDox_Memo::Delete() {
  LoadCurrentLine();
  if (!currentLine.empty()) {
    const int32_t size = CharBytesAtColumn(currentLine, caretColumn);
    if (size == 0) return;
    currentLine.erase(static_cast<size_t>(caretColumn), static_cast<size_t>(size));
    StoreCurrentLine();
    return;
  }
  // The memo keeps its one line.
  if (lines.size() == 1) return;
  // Determined before the erase, which changes the size it is compared with. After the last line
  // is removed the caret must step back; otherwise the next line slides into its index.
  const bool wasLast = caretLine == static_cast<int32_t>(lines.size()) - 1;
  lines.erase(lines.begin() + caretLine);
  if (wasLast) --caretLine;
  firstVisible = std::max(firstVisible - 1, 0);
  LoadCurrentLine();
  if (caretLine != 0) caretColumn = TextSize(currentLine);
}

void TDox_Memo::Paint() {
  const TPoint origin = ParentClientOrigin();
  const int32_t rowHeight = lineHeight + 2;
  const int64_t rows =
      std::min<int64_t>(int64_t{maxRow} + 1, static_cast<int64_t>(lines.size()) - firstVisible);
  for (int32_t i = std::max(0, -firstVisible); i < rows; ++i) {
    DrawFieldText(0, origin.X + textLeft, origin.Y + textTop + i * rowHeight, textColor, backColor, width,
                  lineHeight, lines[static_cast<size_t>(firstVisible + i)]);
  }
  if (!focused) return;
  BlinkByPaints(blinkCounter, blinkPhase, kDoxBlinkPaints);
  // Here the caret line is an index into the whole text, unlike the view-relative row of
  // TLir_Memo, so it is converted before drawing.
  const int32_t row = caretLine - firstVisible;
  if (blinkPhase == 1 && row >= 0 && row <= maxRow) {
    DrawCaretStrip(caretPicture, origin.X + textLeft + caretColumn * charWidth,
                   origin.Y + textTop + row * rowHeight, lineHeight);
  }
}

void TDox_Memo::PaintAndHitTest(Tqo_MenuHandler& manager) {
  PaintAndClaimRectangle(manager);
}

// ---------------------------------------------------------------------------------------------------
// TLir_Editor

TLir_Editor::TLir_Editor(Tqo_GrBasic* parentElement) : Tqo_Editor(parentElement) {
  caretPicture = FindInterfacePictureId("crt001");
}

// When not editable, every key is ignored, including caret moves. Tab and the page keys stop here
// so that the base editor does not see them; keys without a case of their own go on to it.
void TLir_Editor::KeyDown(uint16_t key, TShiftState shift) {
  if (!editable) return;
  switch (key) {
    case kKeyBackspace:
      DeleteBefore(false);
      break;
    case kKeyDelete:
      DeleteAt(false);
      break;
    case kKeyTab:
    case kKeyPageUp:
    case kKeyPageDown:
      break;
    default:
      Tqo_Editor::KeyDown(key, shift);
      break;
  }
}
