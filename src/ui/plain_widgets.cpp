// The plain controls of the side windows and their host.
#include "ui/plain_widgets.h"

#include <algorithm>

#include "common/errors.h"
#include "common/text_utils.h"
#include "common/wipe.h"
#include "platform/clipboard.h"
#include "platform/code_pages.h"
#include "platform/display_surfaces.h"
#include "platform/keyboard.h"
#include "platform/message_box.h"
#include "ui/display_target.h"
#include "ui/widget_text.h"

namespace {

using namespace plain_colours;

// The small glyphs: 8 pixels per byte, 15 per line; rows of lists, trees and memos are 16 high.
constexpr int32_t kPlainGlyphWidth = 8;
constexpr int32_t kPlainLineHeight = 15;
constexpr int32_t kPlainRowHeight = 16;
constexpr int32_t kPlainTextInset = 3;
constexpr int32_t kPlainBoxSide = 13;
constexpr int32_t kPlainTreeIndent = 16;

// At 8 pixels a byte the default wrap width has room for 512 bytes, which keeps an ordinary
// caption on one line.
void PaintPlainText(int32_t x, int32_t y, uint16_t colour, const std::string& text,
                    int32_t wrapWidth = 4096) {
  DrawSmallWidgetText(x, y, 1, colour, kField, wrapWidth, kPlainLineHeight, text);
}

// Takes sizes instead of edges and drops empty or negative ones, so callers can pass differences
// such as width - 2 of a very narrow control without checking them first.
void FillPlain(int32_t left, int32_t top, int32_t width, int32_t height, uint16_t colour) {
  if (width <= 0 || height <= 0) return;
  FillBackRect(TRect{left, top, left + width, top + height}, colour);
}

// A one-pixel frame.
void PlainFrame(int32_t left, int32_t top, int32_t width, int32_t height, uint16_t colour) {
  FillPlain(left, top, width, 1, colour);
  FillPlain(left, top + height - 1, width, 1, colour);
  FillPlain(left, top, 1, height, colour);
  FillPlain(left + width - 1, top, 1, height, colour);
}

// A raised frame (buttons, tabs): lit top and left, shadowed bottom and right.
void PlainRaisedFrame(int32_t left, int32_t top, int32_t width, int32_t height) {
  FillPlain(left, top, width, 1, kLight);
  FillPlain(left, top, 1, height, kLight);
  // The shadow is drawn after the light, so the two corners they share, bottom left and top right,
  // end up dark.
  FillPlain(left, top + height - 1, width, 1, kShadow);
  FillPlain(left + width - 1, top, 1, height, kShadow);
}

// A white field with a shadowed frame (edits, lists, trees, memos).
void PlainField(int32_t left, int32_t top, int32_t width, int32_t height, bool enabled) {
  FillPlain(left, top, width, height, enabled ? kField : kFace);
  PlainFrame(left, top, width, height, kShadow);
}

// Falls back to the fixed glyph width when measuring yields nothing, so that centring, carets and
// tab widths still get a usable number.
int32_t PlainTextWidth(const std::string& text) {
  const int32_t measured = WidgetTextWidth(0, text, 0);
  return measured > 0 ? measured : FixedPitchWidth(text, kPlainGlyphWidth);
}

// The byte length of the last character of a GB text (two for a double-byte character).
size_t LastGbCharacterLength(const std::string& text) {
  if (text.empty()) return 0;
  // The scan has to start at the front: a trail byte can also be 0x81 or above, so looking at the
  // last byte alone does not tell whether it belongs to a pair. For the bytes 41 B0 A1, i goes 0,
  // 1, 3 and last ends at 1, giving 3 - 1 = 2. A lead byte with nothing after it counts as one.
  size_t i = 0;
  size_t last = 0;
  while (i < text.size()) {
    last = i;
    i += static_cast<uint8_t>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
  }
  return text.size() - last;
}

}  // namespace

// --- Tqo_PlainControl ------------------------------------------------------------------------------

Tqo_PlainControl::Tqo_PlainControl(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  visible = true;
  enabled = true;
  textColor = kText;
  backColor = kFace;
}

void Tqo_PlainControl::PaintAndHitTest(Tqo_MenuHandler& manager) {
  PaintAndClaimRectangle(manager);
}

// The right and bottom edges are exclusive: a control at left 10 with width 20 takes x 10 to 29,
// so two controls side by side do not both claim the pixel where they meet.
bool Tqo_PlainControl::Hit(int32_t x, int32_t y) const {
  return x >= left && y >= top && x < CheckedAdd(left, width) && y < CheckedAdd(top, height);
}

uint16_t Tqo_PlainControl::CaptionColour() const {
  return enabled ? textColor : kGreyText;
}

// --- Tqo_PlainLabel --------------------------------------------------------------------------------

Tqo_PlainLabel::Tqo_PlainLabel(Tqo_GrBasic* parent) : Tqo_PlainControl(parent) {}

void Tqo_PlainLabel::Paint() {
  // The wrap width is at least 16 pixels, so a label whose width was left at 0 still has room for
  // one double-byte character.
  PaintPlainText(left, top, CaptionColour(), caption, std::max(width, kPlainGlyphWidth * 2));
}

// --- Tqo_PlainButton -------------------------------------------------------------------------------

Tqo_PlainButton::Tqo_PlainButton(Tqo_GrBasic* parent) : Tqo_PlainControl(parent) {}

void Tqo_PlainButton::Paint() {
  FillPlain(left, top, width, height, kFace);
  if (pressed) {
    PlainFrame(left, top, width, height, kShadow);
  } else {
    PlainRaisedFrame(left, top, width, height);
  }
  // A pressed button moves its caption one pixel right and down, in step with the change from the
  // raised to the flat frame.
  const int32_t shift = pressed ? 1 : 0;
  PaintPlainText(left + (width - PlainTextWidth(caption)) / 2 + shift,
                 top + (height - kPlainLineHeight) / 2 + shift, CaptionColour(), caption);
}

void Tqo_PlainButton::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (enabled) pressed = true;
}

void Tqo_PlainButton::MouseUp(TShiftState /*shift*/, int32_t x, int32_t y) {
  // A click needs the press and the release on the button. Releasing elsewhere cancels it, and so
  // does disabling the button in between.
  const bool click = pressed && enabled && Hit(x, y);
  // Cleared before the handler runs, so the handler already finds the button up.
  pressed = false;
  if (click && onClick) onClick(this);
}

// --- Tqo_CheckBox ----------------------------------------------------------------------------------

Tqo_CheckBox::Tqo_CheckBox(Tqo_GrBasic* parent) : Tqo_PlainControl(parent) {}

void Tqo_CheckBox::Paint() {
  // Centres the box on the row: with height 20 it starts (20 - 13) / 2 = 3 pixels below the top.
  const int32_t boxTop = top + (height - kPlainBoxSide) / 2;
  PlainField(left, boxTop, kPlainBoxSide, kPlainBoxSide, enabled);
  if (checked) {
    // The tick: a short stroke down and a long one up.
    const uint16_t colour = enabled ? kText : kGreyText;
    // Each stroke is a row of columns 3 pixels high. The first covers x offsets 3 to 5 with tops
    // at 5, 6, 7; the second covers 6 to 10 with tops rising from 6 to 2.
    for (int32_t i = 0; i < 3; ++i) FillPlain(left + 3 + i, boxTop + 5 + i, 1, 3, colour);
    for (int32_t i = 0; i < 5; ++i) FillPlain(left + 6 + i, boxTop + 6 - i, 1, 3, colour);
  }
  PaintPlainText(left + kPlainBoxSide + 4, top + (height - kPlainLineHeight) / 2, CaptionColour(), caption);
}

void Tqo_CheckBox::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (!enabled) return;
  // The state changes, and Changed runs, before onClick, so a click handler reads the new value.
  // Setting the box from code runs Changed alone, and just when the value differs.
  SetChecked(!checked);
  if (onClick) onClick(this);
}

void Tqo_CheckBox::SetChecked(bool flag) {
  if (flag == checked) return;
  checked = flag;
  Changed();
}

// --- Tqo_PlainEdit ---------------------------------------------------------------------------------

Tqo_PlainEdit::Tqo_PlainEdit(Tqo_GrBasic* parent) : Tqo_PlainControl(parent) {}

void Tqo_PlainEdit::Paint() {
  // A read-only edit gets the same face-coloured ground as a disabled one, though its text keeps
  // the enabled colour.
  PlainField(left, top, width, height, enabled && !readOnly);
  PaintPlainText(left + kPlainTextInset, top + (height - kPlainLineHeight) / 2, CaptionColour(), text,
                 width - 2 * kPlainTextInset);
  // The caret stands behind the last character because typing and Backspace work at the end of the
  // text; there is no caret position to keep.
  if (focused) FillPlain(left + kPlainTextInset + PlainTextWidth(text), top + 3, 1, height - 6, kText);
}

void Tqo_PlainEdit::TypeChar(char c) {
  if (!enabled || readOnly) return;
  // The filter may replace the character or return 0 to swallow it, so the checks below apply to
  // its result and not to the typed byte.
  if (keyFilter) c = keyFilter(c);
  // The cast matters: where char is signed, bytes from 0x80 up are negative and would be dropped
  // as control characters.
  if (c == 0 || static_cast<uint8_t>(c) < 0x20) return;
  if (text.size() >= maxLength) return;
  text.push_back(c);
  Changed();
}

void Tqo_PlainEdit::KeyDown(uint16_t key, TShiftState /*shift*/) {
  if (!enabled || readOnly || key != kVkBack || text.empty()) return;
  // Backspace passes the filter as it does in a key-press handler.
  if (keyFilter && keyFilter(static_cast<char>(kVkBack)) == 0) return;
  // Removes a whole character, so deleting a double-byte one does not leave its lead byte behind.
  text.resize(text.size() - LastGbCharacterLength(text));
  Changed();
}

void Tqo_PlainEdit::Paste(const std::string& gbText) {
  // Pasted bytes take the same way as typed ones, so the filter and the length limit hold for them
  // too, line breaks are dropped, and Changed runs once for each byte accepted.
  for (char c : gbText) TypeChar(c);
}

void Tqo_PlainEdit::SetText(std::string value) {
  // Setting the same text again is silent, which lets a change handler write the text back without
  // calling itself forever. The filter and maxLength are not applied to text set this way.
  if (value == text) return;
  text = std::move(value);
  Changed();
}

// --- Tqo_DropDownList ------------------------------------------------------------------------------

Tqo_DropDownList::Tqo_DropDownList(Tqo_GrBasic* parent) : Tqo_PlainControl(parent) {}

int32_t Tqo_DropDownList::RowHeight() const {
  return kPlainRowHeight;
}

TRect Tqo_DropDownList::ListRect() const {
  // An empty list still opens one row high. The extra 2 pixels are the frame: 3 items give 3 * 16
  // + 2 = 50, provided kRowsShown is at least 3.
  const int32_t rows = std::min<int32_t>(kRowsShown, static_cast<int32_t>(items.size()));
  return TRect{left, top + height, left + width, top + height + std::max(rows, 1) * RowHeight() + 2};
}

bool Tqo_DropDownList::Hit(int32_t x, int32_t y) const {
  // While the list is open the control's area grows by it, which is how the host finds this
  // control for presses and wheel turns below the box.
  if (Tqo_PlainControl::Hit(x, y)) return true;
  if (!dropped) return false;
  const TRect list = ListRect();
  return x >= list.Left && y >= list.Top && x < list.Right && y < list.Bottom;
}

void Tqo_DropDownList::Paint() {
  PlainField(left, top, width, height, enabled);
  PaintPlainText(left + kPlainTextInset, top + (height - kPlainLineHeight) / 2, CaptionColour(), Text(),
                 width - height - kPlainTextInset);
  // The arrow button.
  const int32_t bx = left + width - height;
  FillPlain(bx, top + 1, height - 1, height - 2, kFace);
  PlainRaisedFrame(bx, top + 1, height - 1, height - 2);
  const uint16_t arrow = enabled ? kText : kGreyText;
  // The arrow is four rows, 8, 6, 4 and 2 pixels wide, each starting one pixel further right.
  for (int32_t i = 0; i < 4; ++i)
    FillPlain(bx + height / 2 - 4 + i, top + height / 2 - 2 + i, 8 - 2 * i, 1, arrow);
}

// Drawn in the host's second pass, after the Paint of the visible controls, so a control added
// later cannot cover the open list.
void Tqo_DropDownList::PaintOverlay() {
  if (!dropped) return;
  const TRect list = ListRect();
  PlainField(list.Left, list.Top, list.Width(), list.Height(), true);
  for (int32_t row = 0; row < kRowsShown; ++row) {
    const int32_t index = firstShown + row;
    if (index >= static_cast<int32_t>(items.size())) break;
    const int32_t y = list.Top + 1 + row * RowHeight();
    const bool chosen = index == itemIndex;
    if (chosen) FillPlain(list.Left + 1, y, list.Width() - 2, RowHeight(), kSelection);
    PaintPlainText(list.Left + kPlainTextInset, y, chosen ? kSelectedText : kText,
                   items[static_cast<size_t>(index)], list.Width() - 2 * kPlainTextInset);
  }
}

void Tqo_DropDownList::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!enabled) return;
  // The qualified Hit tests the closed box alone. A press outside it while the list is open was
  // routed here by the wider Hit, so it lies in the list.
  if (dropped && !Tqo_PlainControl::Hit(x, y)) {
    const TRect list = ListRect();
    // The 1 is the top frame line. A press 35 pixels below the list's top gives (35 - 1) / 16 = 2,
    // the third row shown.
    const int32_t row = (y - list.Top - 1) / RowHeight();
    // Closed before the choice is made, so a Changed handler already sees the list shut.
    dropped = false;
    if (row >= 0 && row < kRowsShown) SetItemIndex(firstShown + row);
    return;
  }
  dropped = !dropped;
  if (dropped) {
    const int32_t most = std::max<int32_t>(0, static_cast<int32_t>(items.size()) - kRowsShown);
    // Opens with the chosen item as the first row, or with the last full page when the item lies
    // near the end. No choice, -1, clamps to 0.
    firstShown = std::clamp(itemIndex, 0, most);
  }
}

void Tqo_DropDownList::Wheel(int32_t steps) {
  if (!dropped) return;
  const int32_t most = std::max<int32_t>(0, static_cast<int32_t>(items.size()) - kRowsShown);
  // Positive steps move towards the start of the list; the clamp stops at the first item and at
  // the last full page.
  firstShown = std::clamp(firstShown - steps, 0, most);
}

void Tqo_DropDownList::SetItemIndex(int32_t index) {
  // An index outside the items means no choice and is stored as -1, so passing -1 clears the
  // selection. Changed runs just when the stored index differs.
  if (index < 0 || index >= static_cast<int32_t>(items.size())) index = -1;
  if (index == itemIndex) return;
  itemIndex = index;
  Changed();
}

std::string Tqo_DropDownList::Text() const {
  // Checks the index against the present size of items, and gives an empty text when nothing is
  // chosen.
  if (itemIndex < 0 || itemIndex >= static_cast<int32_t>(items.size())) return {};
  return items[static_cast<size_t>(itemIndex)];
}

// --- Tqo_GroupFrame --------------------------------------------------------------------------------

Tqo_GroupFrame::Tqo_GroupFrame(Tqo_GrBasic* parent) : Tqo_PlainControl(parent) {}

void Tqo_GroupFrame::Paint() {
  // The frame starts half a text line down, 15 / 2 = 7 pixels, so that its top edge runs through
  // the middle of the caption.
  PlainFrame(left, top + kPlainLineHeight / 2, width, height - kPlainLineHeight / 2, kShadow);
  if (caption.empty()) return;
  // Cuts a gap in the top edge, 2 pixels wider than the caption on both sides, and has to come
  // after the frame and before the text.
  FillPlain(left + 6, top, PlainTextWidth(caption) + 4, kPlainLineHeight, kFace);
  PaintPlainText(left + 8, top, CaptionColour(), caption);
}

// --- Tqo_PageTabs ----------------------------------------------------------------------------------

Tqo_PageTabs::Tqo_PageTabs(Tqo_GrBasic* parent) : Tqo_PlainControl(parent) {}

// Returns the page's index in pages. Hiding a tab keeps its entry, so the indices of the other
// pages stay the same.
int32_t Tqo_PageTabs::AddPage(std::string caption) {
  pages.push_back(Page{std::move(caption), true});
  return static_cast<int32_t>(pages.size()) - 1;
}

// Visible tabs are laid side by side and a hidden one takes no room. Each is its text width plus 6
// pixels on both sides: captions 40 and 24 wide give tabs from left + 2 to left + 54 and from
// there to left + 90. A hidden or unknown page gets a default rectangle.
TRect Tqo_PageTabs::TabRect(size_t page) const {
  int32_t x = left + 2;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (!pages[i].tabVisible) continue;
    const int32_t w = PlainTextWidth(pages[i].caption) + 12;
    if (i == page) return TRect{x, top, x + w, top + kTabHeight};
    x += w;
  }
  return TRect{};
}

// The result is the index in pages, not the position among the visible tabs, so it can go straight
// to SetActivePage.
int32_t Tqo_PageTabs::TabAt(int32_t x, int32_t y) const {
  for (size_t i = 0; i < pages.size(); ++i) {
    if (!pages[i].tabVisible) continue;
    const TRect r = TabRect(i);
    if (x >= r.Left && y >= r.Top && x < r.Right && y < r.Bottom) return static_cast<int32_t>(i);
  }
  return -1;
}

void Tqo_PageTabs::Paint() {
  // The page body comes first because the tabs overlap its top edge.
  FillPlain(left, top + kTabHeight, width, height - kTabHeight, kFace);
  PlainRaisedFrame(left, top + kTabHeight - 1, width, height - kTabHeight + 1);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (!pages[i].tabVisible) continue;
    const TRect r = TabRect(i);
    const bool active = static_cast<int32_t>(i) == activePage;
    // Inactive tabs sit 2 pixels lower, while the active one keeps its full height and reaches one
    // pixel further down into the body.
    const int32_t lift = active ? 0 : 2;
    FillPlain(r.Left, r.Top + lift, r.Width(), kTabHeight - lift + (active ? 1 : 0), kFace);
    PlainRaisedFrame(r.Left, r.Top + lift, r.Width(), kTabHeight - lift + (active ? 1 : 0));
    // Removes the two lines between the active tab and its page, the lit top edge of the body and
    // the tab's own bottom shadow, so that both look like one sheet.
    if (active) FillPlain(r.Left + 1, r.Bottom - 1, r.Width() - 2, 2, kFace);
    PaintPlainText(r.Left + 6, r.Top + lift + 3, CaptionColour(), pages[i].caption);
  }
}

void Tqo_PageTabs::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!enabled) return;
  const int32_t tab = TabAt(x, y);
  if (tab >= 0) SetActivePage(tab);
}

void Tqo_PageTabs::SetActivePage(int32_t page) {
  // Tab visibility is not looked at, so code may select a page whose tab is hidden. Selecting the
  // active page again does not run Changed.
  if (page < 0 || page >= static_cast<int32_t>(pages.size()) || page == activePage) return;
  activePage = page;
  Changed();
}

// --- Tqo_TreeView ----------------------------------------------------------------------------------

Tqo_TreeView::Tqo_TreeView(Tqo_GrBasic* parent) : Tqo_PlainControl(parent) {}

// Nodes are shown in the order they were added, so children go in directly after their parent to
// appear beneath it. A parent index that does not exist yet makes a top-level node. The returned
// index serves as parentNode for later calls.
int32_t Tqo_TreeView::AddNode(std::string caption, int32_t parentNode) {
  if (parentNode < 0 || parentNode >= static_cast<int32_t>(nodes.size())) parentNode = -1;
  nodes.push_back(Node{std::move(caption), parentNode});
  return static_cast<int32_t>(nodes.size()) - 1;
}

// Indices handed out by AddNode lose their meaning here, so the selection and the scroll position
// are reset along with the nodes.
void Tqo_TreeView::Clear() {
  nodes.clear();
  selected = -1;
  firstShown = 0;
}

// Counts the steps up to a top-level node: if node 2 has parent 1 and node 1 has parent 0, the
// depth is 2 and Paint indents the caption by 32 pixels.
int32_t Tqo_TreeView::Depth(int32_t node) const {
  int32_t depth = 0;
  // Parents always come earlier, so the walk up ends.
  while (node >= 0 && node < static_cast<int32_t>(nodes.size())) {
    const int32_t up = nodes[static_cast<size_t>(node)].parent;
    if (up < 0 || up >= node) break;
    node = up;
    ++depth;
  }
  return depth;
}

int32_t Tqo_TreeView::NodeAt(int32_t x, int32_t y) const {
  if (!Tqo_PlainControl::Hit(x, y)) return -1;
  // The whole width of a row counts, whatever the node's indent. With firstShown 4, a press 20
  // pixels below the top gives row (20 - 1) / 16 = 1 and so node 5.
  const int32_t row = (y - top - 1) / kPlainRowHeight;
  const int32_t node = firstShown + row;
  return row >= 0 && node < static_cast<int32_t>(nodes.size()) ? node : -1;
}

void Tqo_TreeView::Paint() {
  PlainField(left, top, width, height, enabled);
  const int32_t rows = (height - 2) / kPlainRowHeight;
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t node = firstShown + row;
    if (node >= static_cast<int32_t>(nodes.size())) break;
    const int32_t x = left + kPlainTextInset + Depth(node) * kPlainTreeIndent;
    const int32_t y = top + 1 + row * kPlainRowHeight;
    const std::string& text = nodes[static_cast<size_t>(node)].caption;
    const bool chosen = node == selected;
    if (chosen)
      FillPlain(x - 1, y, PlainTextWidth(text) + 2, kPlainRowHeight, enabled ? kSelection : kShadow);
    PaintPlainText(x, y, chosen ? kSelectedText : CaptionColour(), text, left + width - x);
  }
}

void Tqo_TreeView::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!enabled) return;
  const int32_t node = NodeAt(x, y);
  // A press below the last node keeps the selection.
  if (node >= 0) selected = node;
}

void Tqo_TreeView::DblClick() {
  if (enabled && onDblClick) onDblClick(this);
}

void Tqo_TreeView::Wheel(int32_t steps) {
  // At least one row is assumed, so a very low tree can still scroll to its last node.
  const int32_t rows = std::max(1, (height - 2) / kPlainRowHeight);
  const int32_t most = std::max<int32_t>(0, static_cast<int32_t>(nodes.size()) - rows);
  firstShown = std::clamp(firstShown - steps, 0, most);
}

// --- Tqo_LongMemo ----------------------------------------------------------------------------------

Tqo_LongMemo::Tqo_LongMemo(Tqo_GrBasic* parent) : Tqo_PlainControl(parent) {}

// Splits the text afresh on each call, so the lines cannot fall out of step with it, at the cost
// of a full pass for each paint, scroll or append.
std::vector<std::string> Tqo_LongMemo::Lines() const {
  std::vector<std::string> lines;
  size_t start = 0;
  // The <= lets a text ending in a line feed yield one last empty piece; start then becomes size +
  // 1 and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  // Drops that last piece: "a\r\nb\r\n" gives "a" and "b", and an empty text gives no lines. Blank
  // lines further up are kept.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

int32_t Tqo_LongMemo::RowsShown() const {
  // Shared by painting and scrolling so that both agree on the page size; never below 1.
  return std::max(1, (height - 2) / kPlainRowHeight);
}

void Tqo_LongMemo::ScrollToEnd() {
  // With 20 lines and 6 rows the first line shown becomes 14, which puts the last one on the
  // bottom row.
  firstShown = std::max<int32_t>(0, static_cast<int32_t>(Lines().size()) - RowsShown());
}

void Tqo_LongMemo::Append(const std::string& gbText) {
  // The comparison guards the unsigned subtraction, which would wrap to a huge room if the text
  // were longer than maxLength.
  const size_t room = maxLength > text.size() ? maxLength - text.size() : 0;
  // Cuts at a character boundary, so a double-byte character that does not fit entirely is left
  // out.
  const std::string taken(WholeCharacterPrefix(gbText, room));
  if (taken.empty()) return;
  text += taken;
  ScrollToEnd();
  Changed();
}

void Tqo_LongMemo::AddLine(const std::string& line) {
  // Ends an unfinished line first: adding "x" to "abc" gives "abc\r\nx\r\n", while after a
  // finished line just "x\r\n" is added.
  const bool open = !text.empty() && text.back() != '\n';
  Append((open ? "\r\n" : "") + line + "\r\n");
}

void Tqo_LongMemo::SetText(std::string value) {
  // Keeps the front of a value that is too long. Unlike the edit's SetText, this runs Changed even
  // when the text stays the same.
  text = std::string(WholeCharacterPrefix(value, maxLength));
  ScrollToEnd();
  Changed();
}

void Tqo_LongMemo::Clear() {
  SetText({});
}

void Tqo_LongMemo::Wipe() {
  // Has to come before clear(), which sets the length to 0 and so leaves no bytes for WipeBytes to
  // reach.
  WipeBytes(text);
  text.clear();
  firstShown = 0;
  Changed();
}

void Tqo_LongMemo::TypeChar(char c) {
  // One byte at a time: a double-byte character's lead byte waits here for its trail.
  if (!TakesFocus() || static_cast<uint8_t>(c) < 0x20 || text.size() >= maxLength) return;
  text.push_back(c);
  ScrollToEnd();
  Changed();
}

void Tqo_LongMemo::KeyDown(uint16_t key, TShiftState /*shift*/) {
  // TakesFocus decides here, in TypeChar and in Paste whether the user may edit; Append, AddLine
  // and SetText do not ask, so code can still write to the memo.
  if (!TakesFocus()) return;
  if (key == kVkReturn) {
    Append("\r\n");
  } else if (key == kVkBack && !text.empty()) {
    // A line end goes as a pair, since removing one byte would leave a lone carriage return.
    const bool lineEnd = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
    text.resize(text.size() - (lineEnd ? 2 : LastGbCharacterLength(text)));
    ScrollToEnd();
    Changed();
  }
}

void Tqo_LongMemo::Paste(const std::string& gbText) {
  if (!TakesFocus()) return;
  // Lone line feeds of the clipboard become whole line ends.
  std::string normal;
  for (size_t i = 0; i < gbText.size(); ++i) {
    // Carriage returns are dropped and written anew before each line feed, so "a\r\nb\nc" becomes
    // "a\r\nb\r\nc" and existing pairs are not doubled.
    if (gbText[i] == '\r') continue;
    if (gbText[i] == '\n') {
      normal += "\r\n";
    } else {
      normal.push_back(gbText[i]);
    }
  }
  Append(normal);
}

void Tqo_LongMemo::Wheel(int32_t steps) {
  const int32_t most = std::max<int32_t>(0, static_cast<int32_t>(Lines().size()) - RowsShown());
  firstShown = std::clamp(firstShown - steps, 0, most);
}

void Tqo_LongMemo::Paint() {
  PlainField(left, top, width, height, enabled);
  const std::vector<std::string> lines = Lines();
  const int32_t rows = RowsShown();
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t index = firstShown + row;
    if (index >= static_cast<int32_t>(lines.size())) break;
    // A copy, so the mask changes what is drawn and not the text itself.
    std::string shown = lines[static_cast<size_t>(index)];
    const size_t blank = shown.find(' ');
    // Masks each line from behind its first blank, one star per byte: "abc 123 x" is drawn as "abc
    // *****". A line without a blank is shown in full.
    if (maskAfterFirstField && blank != std::string::npos) {
      std::fill(shown.begin() + static_cast<std::ptrdiff_t>(blank) + 1, shown.end(), '*');
    }
    PaintPlainText(left + kPlainTextInset, top + 1 + row * kPlainRowHeight, CaptionColour(), shown,
                   width - 2 * kPlainTextInset);
  }
}

// --- TPlainWidgetHost ------------------------------------------------------------------------------

namespace {
// Serves as the parent that holds the controls. Its own painting does nothing because the host
// walks the children itself.
class PlainRoot : public Tqo_GrBasic {
 public:
  PlainRoot() { visible = true; }
  void Paint() override {}
  void PaintAndHitTest(Tqo_MenuHandler& /*manager*/) override {}
};

// Visits the direct children in list order and skips those that are not plain controls; the
// painting order and the choice of the topmost control rest on this order.
template <class Visit>
void ForEachControl(Tqo_GrBasic& root, Visit visit) {
  for (int32_t i = 0; i < root.children.Count(); ++i) {
    if (auto* control = dynamic_cast<Tqo_PlainControl*>(root.children.Get(i))) visit(*control);
  }
}
}  // namespace

// Events enter through Handle. Presses, double clicks and wheel turns go to the control under the
// pointer, keys and text to focused_, and a release to pressed_. Present paints the result into
// the window's picture.
TPlainWidgetHost::TPlainWidgetHost() : root_(std::make_unique<PlainRoot>()) {}

TPlainWidgetHost::~TPlainWidgetHost() = default;

void TPlainWidgetHost::Paint(TDirectDrawSurface& picture) {
  // Directs the drawing calls below to this picture for as long as the scope lives.
  TDrawTargetScope target(picture);
  FillBackRect(TRect{0, 0, picture.Width(), picture.Height()}, kFace);
  ForEachControl(*root_, [this](Tqo_PlainControl& c) {
    // Set afresh for each control, hidden ones included, so that at most one shows a caret.
    c.focused = &c == focused_;
    if (c.visible) c.Paint();
  });
  ForEachControl(*root_, [](Tqo_PlainControl& c) {
    if (c.visible) c.PaintOverlay();
  });
}

Tqo_PlainControl* TPlainWidgetHost::ControlAt(int32_t x, int32_t y) const {
  Tqo_PlainControl* found = nullptr;
  // An open list lies over everything; otherwise the control added last is on top.
  ForEachControl(*root_, [&](Tqo_PlainControl& c) {
    auto* list = dynamic_cast<Tqo_DropDownList*>(&c);
    if (list != nullptr && list->dropped && list->visible && list->Hit(x, y)) found = list;
  });
  if (found != nullptr) return found;
  ForEachControl(*root_, [&](Tqo_PlainControl& c) {
    // Later hits overwrite earlier ones, which makes the last control in the list win.
    if (c.visible && c.Hit(x, y)) found = &c;
  });
  return found;
}

void TPlainWidgetHost::CloseListsExcept(const Tqo_PlainControl* keep) {
  ForEachControl(*root_, [keep](Tqo_PlainControl& c) {
    auto* list = dynamic_cast<Tqo_DropDownList*>(&c);
    if (list != nullptr && list != keep) list->dropped = false;
  });
}

void TPlainWidgetHost::MouseDown(int32_t x, int32_t y, TShiftState shift) {
  Tqo_PlainControl* control = ControlAt(x, y);
  // Runs before the press is delivered, and for a press on empty ground too, where control is null
  // and every list closes. The pressed list is spared so that it can handle its own rows.
  CloseListsExcept(control);
  pressed_ = control;
  if (control == nullptr) return;
  // A press on a control that takes no focus leaves the old focus, so an edit keeps receiving keys
  // after a button was used.
  if (control->TakesFocus()) focused_ = control;
  control->MouseDown(shift, x, y);
}

void TPlainWidgetHost::MouseUp(int32_t x, int32_t y, TShiftState shift) {
  // The release goes to the control that took the press, wherever the pointer is now; otherwise a
  // button left with the mouse held would stay pressed.
  Tqo_PlainControl* control = pressed_;
  pressed_ = nullptr;
  if (control != nullptr) control->MouseUp(shift, x, y);
}

void TPlainWidgetHost::DblClick(int32_t x, int32_t y) {
  Tqo_PlainControl* control = ControlAt(x, y);
  if (control == nullptr) return;
  // The double click's own press follows it and is handled as a press.
  control->DblClick();
}

void TPlainWidgetHost::Wheel(int32_t x, int32_t y, int32_t steps) {
  if (Tqo_PlainControl* control = ControlAt(x, y)) control->Wheel(steps);
}

void TPlainWidgetHost::KeyDown(uint16_t key, TShiftState shift) {
  // A hidden control gets no keys but keeps the focus, and receives them again once it is shown.
  if (focused_ == nullptr || !focused_->visible) return;
  // Virtual key codes of letters equal their capital letters, hence the comparison with 'V'. Other
  // combinations go to the control's KeyDown.
  if (key == 'V' && (shift & ssCtrl) != 0) {
    focused_->Paste(ClipboardText());
    return;
  }
  focused_->KeyDown(key, shift);
}

void TPlainWidgetHost::TypeText(const std::string& gbText) {
  if (focused_ == nullptr || !focused_->visible) return;
  // Fed byte by byte, so a double-byte character arrives as two TypeChar calls.
  for (char c : gbText) focused_->TypeChar(c);
}

bool TPlainWidgetHost::Handle(const TSideEvent& event) {
  switch (event.kind) {
    case TSideEvent::MouseDown:
      // Other buttons do nothing to the controls, but their events still count as handled.
      if (event.button == 0) MouseDown(event.x, event.y, event.shift);
      return true;
    case TSideEvent::MouseUp:
      if (event.button == 0) MouseUp(event.x, event.y, event.shift);
      return true;
    case TSideEvent::DblClick:
      DblClick(event.x, event.y);
      return true;
    case TSideEvent::Wheel:
      Wheel(event.x, event.y, event.wheel);
      return true;
    case TSideEvent::KeyDown:
      KeyDown(event.key, event.shift);
      return true;
    case TSideEvent::KeyUp:
    case TSideEvent::MouseMove:
      return true;
    case TSideEvent::Text:
      // The flag tells the conversion whether the display code page is GB, as the controls work on
      // GB bytes.
      TypeText(TypedTextForLocale(event.text, DisplayCodePage() == kCodePageGb));
      return true;
    case TSideEvent::Close:  // the window's owner closes its form
      return false;
    case TSideEvent::None:  // no event was taken
      return false;
  }
  return false;
}

// Brings the window in line with the wanted state and returns true just on the call that turns it
// from hidden to shown. Topmost and opacity are set on that call, before the window appears; new
// values for a window already showing wait until it is hidden and shown again.
bool TPlainWidgetHost::Follow(TSideWindow& window, bool visible, int32_t left, int32_t top, bool topmost,
                              uint8_t alpha) {
  if (!visible) {
    if (window.Visible()) window.SetVisible(false);
    return false;
  }
  // Moves the window just when its position differs, so this can be called repeatedly without
  // needless moves.
  if (window.Left() != left || window.Top() != top) window.Place(left, top);
  if (window.Visible()) return false;
  window.SetTopmost(topmost);
  window.SetOpacity(alpha);
  window.SetVisible(true);
  return true;
}

void TPlainWidgetHost::Present(TSideWindow& window, TDirectDrawSurface& picture) {
  // A hidden window costs no painting; its picture is drawn afresh on the first call after it is
  // shown.
  if (!window.Visible()) return;
  Paint(picture);
  window.Present(picture);
}
