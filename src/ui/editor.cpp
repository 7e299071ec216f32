// The single-line editor: item links, typing, the editing keys, scrolling, drawing and the caret; the
// password field's drawing.
#include "ui/editor.h"

#include <algorithm>
#include <limits>

#include "common/format.h"
#include "media/item_table_view.h"
#include "platform/colours16.h"
#include "ui/form.h"
#include "ui/interface_pictures.h"
#include "ui/markup_text.h"
#include "ui/text_input_support.h"
#include "ui/window_manager.h"

namespace {

// Keeps one line of text in two forms: rawText, where an item link is a zero byte followed by its
// data, and displayText, where it appears as a bracketed name. Typing and deleting change rawText,
// and RefreshTexts then derives the rest. Each form has its own caret, and both must move
// together: passing a link takes its name's length in one and kItemLinkRawBytes in the other.
// caretColumn is the caret's cell in the visible area, from which VisibleBytes finds the part to
// draw.
constexpr uint32_t kPasswordBlinkPaints = 6;
constexpr uint16_t kLinkColor = kColourYellow;

int32_t Size(const std::string& text) {
  return static_cast<int32_t>(text.size());
}

int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The value of a digits-only text, saturated at the int64 range; 0 for any other text.
int64_t DigitsValue(const std::string& text) {
  int64_t value = 0;
  if (text.empty()) return 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    // The test leaves room for the digit before multiplying, so nothing overflows; a saturated
    // value stays above the threshold and so stays at the maximum.
    value = value > (std::numeric_limits<int64_t>::max() - 9) / 10 ? std::numeric_limits<int64_t>::max()
                                                                   : value * 10 + (c - '0');
  }
  return value;
}

Tqo_GrBasic* CreateStreamedEditor(Tqo_Form* parent) {
  return new Tqo_Editor(parent);
}
bool IsEditor(const Tqo_GrBasic* element) {
  return dynamic_cast<const Tqo_Editor*>(element) != nullptr;
}

// A window's stream record holds its editors as children of kind 2.
const bool kEditorStreamKindRegistered = [] {
  RegisterStreamChildKind(kStreamChildEditor, CreateStreamedEditor, IsEditor);
  return true;
}();

}  // namespace

Tqo_Editor::Tqo_Editor(Tqo_GrBasic* parentElement) : Tqo_GrBasic(parentElement) {
  textColor = 0xFFFF;
  backColor = 0;
  secondColor = 0x07E0;
  pictureId = -1;
  caretPicture = FindInterfacePictureId("crt003");
}

// --- Setters and layout.

void Tqo_Editor::SetBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) {
  Tqo_GrBasic::SetBounds(newLeft, newTop, newWidth, newHeight);
  // Moving or resizing the field also resets the carets: to the start, or to the end with
  // alignment 2.
  Layout();
}

void Tqo_Editor::SetLeft(int32_t value) {
  Tqo_GrBasic::SetLeft(value);
  Layout();
}

void Tqo_Editor::SetTop(int32_t value) {
  Tqo_GrBasic::SetTop(value);
  Layout();
}

void Tqo_Editor::SetMaxLength(int32_t n) {
  maxLength = n;
  // 0 switches the limit off; a negative n is stored but leaves limitOn as it was.
  if (n >= 0) limitOn = n > 0;
}

// Layout divides by glyphWidth, so it must not be 0. The text position and visibleWidth follow the
// new size only at the next Layout.
void Tqo_Editor::SetFontSize(uint8_t size) {
  fontSize = size;
  GetGlyphSize(size, glyphWidth, lineHeight);
}

void Tqo_Editor::Layout() {
  // The caption offset of an editor is parent-relative, like its text area.
  const int64_t captionWidth = static_cast<int64_t>(caption.size()) * glyphWidth;
  captionX = ClampToInt32(int64_t{left} + 2);
  // With width 100, no caption and 6-pixel glyphs, area is 94: 15 whole cells and 4 spare pixels.
  // For alignment 2 textX is the right end, left + 94, and the cells reach back 90 pixels to left
  // + 4, exactly where the other alignment starts.
  const int64_t area = int64_t{width} - captionWidth - 6;
  visibleWidth = ClampToInt32(area / glyphWidth);
  const int64_t spare = area % glyphWidth;
  if (alignment == 2) {
    textX = ClampToInt32(int64_t{left} + width - spare - 2);
    displayCaret = displayLength;
    rawCaret = rawLength;
    caretColumn = visibleWidth;
  } else {
    textX = ClampToInt32(int64_t{left} + captionWidth + 4);
    displayCaret = 0;
    rawCaret = 0;
    caretColumn = 0;
  }
  textY = ClampToInt32(int64_t{top} + (int64_t{height} - lineHeight) / 2);
  captionY = textY;
}

// --- Texts and links.

void Tqo_Editor::SetText(const std::string& text) {
  rawText = text;
  displayText = ExpandItemLinks(rawText);
  displayLength = Size(displayText);
  rawLength = Size(rawText);
  KeyDown(kKeyEnd, 0);
  // A field that is not editable ignores End; its carets still stay inside the new text.
  displayCaret = std::min(displayCaret, displayLength);
  rawCaret = std::min(rawCaret, rawLength);
}

void Tqo_Editor::Clear() {
  rawText.clear();
  displayText.clear();
  pendingChar.clear();
  displayLength = 0;
  rawLength = 0;
  links = {};
  linkCount = 0;
  hasLinks = false;
  lastWasLink = false;
  canAddLink = true;
  // Must come last: with alignment 2 Layout takes the carets from the lengths, which have to be 0
  // by now.
  Layout();
}

// Rebuilds the link table while replacing markers by names. Earlier markers are already replaced,
// so the next one's position in work is its final display position: for a, link, b, link with
// 8-byte names, the positions are 1 and 10.
std::string Tqo_Editor::ExpandItemLinks(const std::string& raw) {
  linkCount = 0;
  std::string work = raw;
  // The search goes on behind each inserted name, so that a name never yields a marker.
  size_t searchFrom = 0;
  while (true) {
    const size_t marker = work.find('\0', searchFrom);
    if (marker == std::string::npos) break;
    // The table holds five links; later markers stay in the text as they are.
    if (linkCount >= kMaxItemLinks) break;
    ++linkCount;
    TItemLinkEntry& entry = links[linkCount - 1];
    // A marker cut short is still counted, with an empty entry, and ends the expansion.
    // LinkAtDisplayByte and Paint pass over entries without a name.
    if (work.size() - marker < static_cast<size_t>(kItemLinkRawBytes)) {
      entry = {};
      break;
    }
    const auto* linkBytes = reinterpret_cast<const uint8_t*>(work.data() + marker + 1);
    const uint16_t itemId = static_cast<uint16_t>(linkBytes[0] | (linkBytes[1] << 8));
    const int32_t record = ItemTableView.idMap != nullptr ? ItemTableView.idMap[itemId] : 0;
    if (record > kLastItemRecord) {
      entry = {};
      break;
    }
    entry.name = GB("【") + ItemNameOfRecord(record) + GB("】");
    std::copy_n(work.data() + marker + 1, kItemLinkBytes, entry.bytes.begin());
    entry.displayPosition = static_cast<int32_t>(marker);
    work.replace(marker, kItemLinkRawBytes, entry.name);
    searchFrom = marker + entry.name.size();
    canAddLink = linkCount < kMaxItemLinks;
    hasLinks = linkCount > 0;
  }
  return work;
}

std::string Tqo_Editor::GetItemLinkBytes() const {
  std::string result(1, static_cast<char>(linkCount));
  for (int32_t i = 0; i < linkCount; ++i) result.append(links[i].bytes.data(), kItemLinkBytes);
  return result;
}

// Must follow each change of rawText, since the display text, lengths and link positions derive
// from it. Callers move the carets first; the clamps then keep them inside the new lengths.
void Tqo_Editor::RefreshTexts(bool expand) {
  displayText = (expand || hasLinks) ? ExpandItemLinks(rawText) : rawText;
  displayLength = Size(displayText);
  rawLength = Size(rawText);
  displayCaret = std::clamp(displayCaret, 0, displayLength);
  rawCaret = std::clamp(rawCaret, 0, rawLength);
}

void Tqo_Editor::InsertTextAtCaret(const std::string& text) {
  // Read before the insertion, which changes the raw length. At the end the caret goes behind all
  // the text; elsewhere vkRight passes one character or one whole link.
  const bool atEnd = rawCaret >= rawLength;
  if (!(limitOn && int64_t{rawLength} + Size(text) > maxLength))
    rawText.insert(static_cast<size_t>(rawCaret), text);
  RefreshTexts(true);
  KeyDown(atEnd ? kKeyEnd : vkRight, 0);
}

// --- Character sizes.

bool Tqo_Editor::IsCharBoundary(int32_t p) const {
  const std::string& text = WorkingText();
  if (p < 1 || p > Size(text)) return true;
  int32_t start = 0;
  while (true) {
    const int32_t end = start + (IsLeadByte(text[static_cast<size_t>(start)]) ? 2 : 1);
    if (end >= p) return end == p;
    start = end;
  }
}

int32_t Tqo_Editor::LinkAtDisplayByte(int32_t i) const {
  if (!hasLinks) return -1;
  for (int32_t k = 0; k < linkCount; ++k) {
    const TItemLinkEntry& link = links[k];
    if (!link.name.empty() && i >= link.displayPosition && i < link.displayPosition + Size(link.name))
      return k;
  }
  return -1;
}

// Returns the display bytes to step back, 0 at the start. A link is one unit and sets lastWasLink,
// which callers read before the next call to choose the raw step.
int32_t Tqo_Editor::CharBytesBefore(int32_t caret) {
  lastWasLink = false;
  if (caret <= 0 || caret > displayLength) return 0;
  const int32_t link = LinkAtDisplayByte(caret - 1);
  if (link >= 0) {
    lastWasLink = true;
    return std::min(Size(links[link].name), caret);
  }
  return IsCharBoundary(caret - 1) ? 1 : 2;
}

int32_t Tqo_Editor::CharBytesAt(int32_t caret) {
  lastWasLink = false;
  if (caret < 0 || caret >= displayLength) return 0;
  const int32_t link = LinkAtDisplayByte(caret);
  if (link >= 0 && caret != links[link].displayPosition + Size(links[link].name) - 1) {
    lastWasLink = true;
    return std::min(Size(links[link].name), displayLength - caret);
  }
  return IsCharBoundary(caret + 1) ? 1 : std::min(2, displayLength - caret);
}

// --- Scrolling.

void Tqo_Editor::ScrollBack() {
  const int32_t c = displayCaret;
  const int32_t w = visibleWidth;
  if (alignment == 2) {
    caretColumn = IsCharBoundary(c + w - 5) ? 5 : 4;
  } else if (c <= 4) {
    caretColumn = c;
  } else {
    caretColumn = IsCharBoundary(c - 4) ? 4 : 3;
  }
}

// Leaves about four cells after the caret. Left-aligned with 20 cells and caret 30, column 16
// starts the view at byte 14, or column 17 at 13 if 14 splits a character. With alignment 2,
// length 50 and caret 48, column 18 keeps the text's end at the right edge.
void Tqo_Editor::ScrollForward() {
  const int32_t c = displayCaret;
  const int32_t w = visibleWidth;
  const int32_t l = displayLength;
  if (alignment != 2) {
    caretColumn = IsCharBoundary(c - w + 4) ? w - 4 : w - 3;
  } else if (c >= l - 4) {
    caretColumn = w - l + c;
  } else {
    caretColumn = IsCharBoundary(c + 4) ? w - 4 : w - 5;
  }
}

// With 30 bytes in 20 cells, column 20 starts the view at byte 10; if that splits a character,
// column 19 starts it at 11.
int32_t Tqo_Editor::EndColumn() const {
  return IsCharBoundary(displayLength - visibleWidth) ? visibleWidth : visibleWidth - 1;
}

int32_t Tqo_Editor::HomeColumn() const {
  return IsCharBoundary(visibleWidth) ? 0 : 1;
}

// --- Typing.

void Tqo_Editor::InsertChar(char character) {
  if (!editable) return;
  // While a lead byte waits, the next byte completes its character and must not be taken for an
  // editing key.
  if (!leadPending && IsEditingKeyByte(character)) return;
  if (numeric == 1 && (character < '0' || character > '9')) return;
  if (!CompleteTypedCharacter(character, leadPending, pendingChar)) return;
  if (insertMode || displayCaret >= displayLength) {
    InsertTyped();
  } else {
    OverwriteTyped();
  }
}

void Tqo_Editor::InsertTyped() {
  const int32_t n = Size(pendingChar);
  if (limitOn && int64_t{displayLength} + n > maxLength) return;
  rawText.insert(static_cast<size_t>(rawCaret), pendingChar);
  displayCaret += n;
  rawCaret += n;
  RefreshTexts(false);
  // With alignment 2 the part behind the caret keeps its place and the text grows leftwards, so
  // the column changes only when the character does not fit before it.
  if (alignment == 2) {
    if (n > caretColumn) ScrollBack();
  } else if (caretColumn + n > visibleWidth) {
    ScrollForward();
  } else {
    caretColumn += n;
  }
  if (numeric == 1) ApplyNumericLimits();
}

void Tqo_Editor::OverwriteTyped() {
  const int32_t n = Size(pendingChar);
  int32_t step = 1;
  if (IsCharBoundary(displayCaret + 1)) {
    // A two-byte character over a one-byte one adds one byte: at length 9 with maxLength 10, 9 + 2
    // - 1 = 10 still fits.
    if (limitOn && int64_t{displayLength} + n - 1 > maxLength) return;
    rawText.replace(static_cast<size_t>(rawCaret), 1, pendingChar);
  } else {
    const int32_t c = CharBytesAt(displayCaret);
    const int32_t rawBytes = lastWasLink ? kItemLinkRawBytes : c;
    rawText.replace(static_cast<size_t>(rawCaret), static_cast<size_t>(rawBytes), pendingChar);
    step = 2;
    if (limitOn && int64_t{maxLength} - kItemLinkRawBytes >= int64_t{displayLength} + n - c &&
        linkCount < kMaxItemLinks) {
      canAddLink = true;
    }
  }
  displayCaret += n;
  rawCaret += n;
  RefreshTexts(true);
  if (alignment == 2) {
    if (n > caretColumn + step) {
      ScrollBack();
    } else if (caretColumn + step > visibleWidth) {
      ScrollForward();
    } else {
      caretColumn += step;
    }
  } else if (caretColumn + n > visibleWidth) {
    ScrollForward();
  } else {
    caretColumn += n;
  }
  if (numeric == 1) ApplyNumericLimits();
}

// Runs after typed characters but not after deletions, so the field can be emptied. With limits 10
// and 99, typing 5 gives 10 at once; a 3 typed next makes 103, which becomes 99. A limit of 0
// means none.
void Tqo_Editor::ApplyNumericLimits() {
  const int64_t number = DigitsValue(rawText);
  if (minValue != 0 && number < minValue) SetText(std::to_string(minValue));
  if (maxValue != 0 && number > maxValue) SetText(std::to_string(maxValue));
}

// --- Keys.

void Tqo_Editor::FireKeyEvent(const TKeyEvent& event, uint16_t key, TShiftState shift) {
  if (!event) return;
  uint16_t passed = key;
  event(this, passed, shift);
}

void Tqo_Editor::KeyDown(uint16_t key, TShiftState shift) {
  if (!editable) return;
  switch (key) {
    case kKeyBackspace:
      DeleteBefore(true);
      break;
    case kKeyTab:
      FireKeyEvent(onTab, key, shift);
      break;
    case kKeyEnter:
      FireKeyEvent(onEnter, key, shift);
      break;
    case kKeyEsc:
      Clear();
      break;
    case kKeyPageUp:
      FireKeyEvent(onPageUp, key, shift);
      break;
    case kKeyPageDown:
      FireKeyEvent(onPageDown, key, shift);
      break;
    case kKeyEnd:
      MoveEnd();
      break;
    case kKeyHome:
      MoveHome();
      break;
    case vkLeft:
      MoveLeft();
      break;
    case vkRight:
      MoveRight();
      break;
    case kKeyInsert:
      insertMode = !insertMode;
      break;
    case kKeyDelete:
      DeleteAt(true);
      break;
    default:
      break;
  }
}

// With linkUnits a link goes as a whole: an 8-byte name takes 8 from displayCaret but
// kItemLinkRawBytes from rawText. AfterDeletion needs the new length and link count, so it follows
// RefreshTexts.
void Tqo_Editor::DeleteBefore(bool linkUnits) {
  if (displayLength < 1) return;
  int32_t c = 0;
  if (linkUnits) {
    c = CharBytesBefore(displayCaret);
  } else {
    lastWasLink = false;
    c = (displayCaret <= 0 || displayCaret > displayLength) ? 0 : (IsCharBoundary(displayCaret - 1) ? 1 : 2);
  }
  if (c == 0) return;
  const int32_t rawBytes = std::min(lastWasLink ? kItemLinkRawBytes : c, rawCaret);
  displayCaret -= c;
  rawText.erase(static_cast<size_t>(rawCaret - rawBytes), static_cast<size_t>(rawBytes));
  rawCaret -= rawBytes;
  RefreshTexts(true);
  AfterDeletion();
  if (alignment == 2) {
    if (c > caretColumn) ScrollBack();
  } else if (caretColumn - c >= 1) {
    caretColumn -= c;
  } else {
    ScrollBack();
  }
}

void Tqo_Editor::DeleteAt(bool linkUnits) {
  if (displayLength < 1) return;
  int32_t c = 0;
  if (linkUnits) {
    c = CharBytesAt(displayCaret);
  } else {
    lastWasLink = false;
    c = (displayCaret < 0 || displayCaret >= displayLength) ? 0 : (IsCharBoundary(displayCaret + 1) ? 1 : 2);
  }
  if (c == 0) return;
  const int32_t rawBytes = std::min(lastWasLink ? kItemLinkRawBytes : c, rawLength - rawCaret);
  rawText.erase(static_cast<size_t>(rawCaret), static_cast<size_t>(std::max(rawBytes, 0)));
  RefreshTexts(true);
  AfterDeletion();
  // Neither caret moves, so a left-aligned column stays. With alignment 2 the part behind the
  // caret is now c bytes shorter, which moves the caret c cells to the right.
  if (alignment == 2) {
    if (caretColumn < visibleWidth) {
      caretColumn += c;
    } else {
      ScrollForward();
    }
  }
}

void Tqo_Editor::AfterDeletion() {
  if (limitOn && int64_t{maxLength} - kItemLinkRawBytes >= displayLength && linkCount < kMaxItemLinks) {
    canAddLink = true;
  }
}

void Tqo_Editor::MoveEnd() {
  displayCaret = displayLength;
  rawCaret = rawLength;
  if (alignment == 2) {
    caretColumn = visibleWidth;
  } else {
    caretColumn = displayLength < visibleWidth ? displayLength : EndColumn();
  }
}

void Tqo_Editor::MoveHome() {
  displayCaret = 0;
  rawCaret = 0;
  if (alignment == 2) {
    // Short text stays flush right: 6 bytes in 20 cells put the caret at column 14, before the
    // first byte.
    caretColumn = visibleWidth < displayLength ? HomeColumn() : visibleWidth - displayLength;
  } else {
    caretColumn = 0;
  }
}

void Tqo_Editor::MoveLeft() {
  const int32_t c = CharBytesBefore(displayCaret);
  if (c == 0) return;
  rawCaret = std::max(rawCaret - (lastWasLink ? kItemLinkRawBytes : c), 0);
  displayCaret -= c;
  // Left-aligned, the view scrolls before the caret reaches column 0. In one-byte text, a step
  // from caret 10 at column 1 goes to 9, and ScrollBack picks column 4, so the view starts at byte
  // 5.
  const bool scroll = alignment == 2 ? caretColumn < c : caretColumn - c < 1;
  if (scroll) {
    ScrollBack();
  } else {
    caretColumn -= c;
  }
}

void Tqo_Editor::MoveRight() {
  const int32_t c = CharBytesAt(displayCaret);
  if (c == 0) return;
  rawCaret = std::min(rawCaret + (lastWasLink ? kItemLinkRawBytes : c), rawLength);
  displayCaret += c;
  const bool scroll = alignment == 2 ? caretColumn >= visibleWidth : caretColumn + c > visibleWidth;
  if (scroll) {
    ScrollForward();
  } else {
    caretColumn += c;
  }
}

// --- Drawing.

Tqo_Editor::TVisibleBytes Tqo_Editor::VisibleBytes() const {
  TVisibleBytes bytes;
  const int32_t w = visibleWidth;
  if (alignment == 2) {
    bytes.to = displayCaret + w - caretColumn;
    bytes.from = bytes.to + 1 - w;
    // A two-byte character cut by the left edge is left out whole.
    if (!IsCharBoundary(bytes.from - 1)) ++bytes.from;
  } else {
    bytes.from = displayCaret - caretColumn + 1;
    bytes.to = bytes.from + w - 1;
    // Nor is one cut by the right edge.
    if (!IsCharBoundary(bytes.to)) --bytes.to;
  }
  // Clamping can wait until here because the boundary tests accept positions outside the text.
  // Empty text ends as 1 to 0, which Paint treats as length 0.
  bytes.from = std::max(bytes.from, 1);
  bytes.to = std::min(bytes.to, Size(WorkingText()));
  return bytes;
}

void Tqo_Editor::DrawCaret(TPoint origin, bool countPaints) {
  if (!focused) return;
  const int32_t x =
      alignment == 2 ? textX - (visibleWidth - caretColumn) * glyphWidth : textX + caretColumn * glyphWidth;
  if (countPaints) {
    BlinkByPaints(blinkTick, blinkPhase, kPasswordBlinkPaints);
  } else {
    BlinkByTime(blinkTick, blinkPhase);
  }
  if (blinkPhase == 1) DrawCaretStrip(caretPicture, origin.X + x, origin.Y + textY, lineHeight);
}

void Tqo_Editor::Paint() {
  const TPoint origin = ParentClientOrigin();
  const TVisibleBytes bytes = VisibleBytes();
  const std::string& text = WorkingText();
  const int32_t visibleLength = std::max(bytes.to - bytes.from + 1, 0);
  const std::string visible =
      visibleLength > 0 ? text.substr(static_cast<size_t>(bytes.from - 1), static_cast<size_t>(visibleLength))
                        : std::string();
  if (pictureId != -1) DrawInterfacePicture(pictureId, origin.X + left - 10, origin.Y + top, true);
  if (!caption.empty()) {
    DrawFieldText(fontSize, origin.X + captionX, origin.Y + captionY, secondColor, 0, width, lineHeight,
                  caption);
  }
  const int32_t x = alignment == 2 ? textX - visibleLength * glyphWidth : textX;
  DrawFieldText(fontSize, origin.X + x, origin.Y + textY, textColor, backColor, width, lineHeight, visible);
  // The links again in yellow, each clipped to its visible bytes; always with the small glyphs.
  if (hasLinks) {
    for (int32_t k = 0; k < linkCount; ++k) {
      const TItemLinkEntry& link = links[k];
      // A link at displayPosition 4 with an 8-byte name covers bytes 5 to 12. If the view starts
      // at 7, the part is the name's last 6 bytes, drawn at the first cell.
      const int32_t first = std::max(link.displayPosition + 1, bytes.from);
      const int32_t last = std::min(link.displayPosition + Size(link.name), bytes.to);
      if (link.name.empty() || first > last) continue;
      const std::string part = link.name.substr(static_cast<size_t>(first - link.displayPosition - 1),
                                                static_cast<size_t>(last - first + 1));
      DrawFieldText(0, origin.X + x + (first - bytes.from) * glyphWidth, origin.Y + textY, kLinkColor,
                    backColor, width, lineHeight, part);
    }
  }
  DrawCaret(origin, false);
}

void Tqo_Editor::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  HitTest(manager);
}

void Tqo_Editor::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const TPoint origin = ParentClientOrigin();
  // Paint draws the picture 10 pixels left of the field, so 10 is added back to get the point
  // inside the picture.
  const bool hit = pictureId == -1
                       ? RectangleHit(origin, manager.MouseX(), manager.MouseY())
                       : InterfacePictureOpaqueAt(pictureId, manager.MouseX() - (origin.X + left) + 10,
                                                  manager.MouseY() - (origin.Y + top));
  if (hit) manager.ClaimHover(this);
}

void Tqo_PasswdEditor::Paint() {
  const TPoint origin = ParentClientOrigin();
  // One star stands for each raw byte, so a two-byte character shows two.
  maskText.assign(static_cast<size_t>(rawLength), '*');
  if (pictureId != -1) DrawInterfacePicture(pictureId, origin.X + left - 10, origin.Y + top, true);
  const int32_t x = alignment == 2 ? textX - rawLength * glyphWidth : textX;
  DrawFieldText(fontSize, origin.X + x, origin.Y + textY, textColor, backColor, width, lineHeight, maskText);
  DrawCaret(origin, true);
}
