// The scrolled pick list in its four layouts and the organisation member list.
#include "features/organisations/pick_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/format.h"
#include "hud/dialog_buttons.h"
#include "platform/colours16.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Fills, scrolls, paints and hit-tests a list whose geometry and colours come from one of four
// fixed layouts, found by frame name. The owner sets visibleRows and adds items before Open, which
// fixes how many rows are shown; topIndex plus a shown row then gives the item for painting and
// for clicks. A click stores selectedIndex and, except in the member list, calls onPick. The
// member list reuses all this: ShowOrgMemberList decodes the body into ordered lines, refills the
// one window and opens it.
constexpr uint16_t kNamesColour = 0x0841;
constexpr int32_t kArrowSize = 12;
constexpr int32_t kCloseBoxSize = 16;
constexpr int32_t kLargeGlyphs = 2;
constexpr int32_t kMemberRows = 14;

// Themes, wishes, names, members. The pickers draw the colours under the pointer from x = 10 while a
// click counts from x = 5; the other two layouts use one edge for both.
constexpr std::array<TPickListLayout, 4> kLayouts = {{
    {"tnd005",
     86,
     107,
     {70, 6},
     {70, 90},
     72,
     17,
     81,
     true,
     {72, 6, 82, 91},
     5,
     5,
     5,
     224,
     10,
     kColourWhite,
     kColourYellow,
     kColourRed,
     kColourYellow,
     false},
    {"tnd006",
     474,
     107,
     {458, 3},
     {458, 92},
     460,
     13,
     83,
     true,
     {460, 6, 470, 98},
     5,
     5,
     5,
     448,
     10,
     kColourRed,
     kColourYellow,
     kColourRed,
     kColourYellow,
     false},
    {"add007",     254,         300,          {230, 13},   {230, 276},
     232,          23,          266,          true,        {231, 15, 241, 285},
     15,           15,          15,           230,         15,
     kNamesColour, kColourBlue, kColourGreen, kColourBlue, false},
    {"alf001", 599, 422, {518, 87}, {518, 314},   520,           98,         304,           false, {}, 75,
     90,       75,  525, 75,        kColourWhite, kColourYellow, kColourRed, kColourYellow, true},
}};

// Both constants exist for their initialisers, which enter the two class names during static
// initialisation. A Tfy_AirLightList made through its factory gets the theme layout.
const bool kMemberFormRegistered =
    RegisterWindowFactory("Tfy_OrgMemberForm", []() -> Tqo_GrBasic* { return new Tfy_OrgMemberForm; });
const bool kPickListRegistered = RegisterWindowFactory(
    "Tfy_AirLightList", []() -> Tqo_GrBasic* { return new Tfy_AirLightList("tnd005"); });

// The rank's first digit: the third byte of the line (after the two bytes of "第").
uint8_t RankDigit(const std::string& line) {
  // A line too short to have a digit gives 0 and so sorts first. The digit is compared as a
  // character, so rank 12 counts as '1'.
  return line.size() > 2 ? static_cast<uint8_t>(line[2]) : 0;
}

}  // namespace

Tfy_OrgMemberForm* fy_OrgMemberForm = nullptr;

Tqo_Button* PressButton(Tqo_Form* owner, int32_t x, int32_t y, int32_t width, int32_t height,
                        const char* picture, std::function<void()> press) {
  Tqo_Button* button = MakePictureButton(owner, false, x, y, width, height, picture);
  // The button keeps the action, so whatever the action captures, such as a window's `this`, has
  // to live as long as the button can be pressed.
  button->onPress = [press = std::move(press)](TObject*, TShiftState, int32_t) { press(); };
  return button;
}

Tqo_ScrollButton* VerticalThumb(Tqo_GrBasic* owner, int32_t x, int32_t minimum, int32_t maximum) {
  auto* thumb = new Tqo_ScrollButton(owner);
  thumb->orientation = kVertical;
  thumb->SetBounds(x, minimum, 10, 10);
  thumb->pictureId = FindInterfacePictureId("scr005");
  thumb->SetMinPos(minimum);
  thumb->SetMaxPos(maximum);
  return thumb;
}

const TPickListLayout& PickListLayoutOf(std::string_view frame) {
  for (const TPickListLayout& layout : kLayouts) {
    if (frame == layout.frame) return layout;
  }
  return kLayouts[0];
}

// layout refers to an entry of the constant table, which outlives the list, while frameName is a
// copy, so the caller's text need not last.
Tfy_AirLightList::Tfy_AirLightList(std::string_view frame)
    : layout(PickListLayoutOf(frame)), frameName(frame) {
  SetBounds(0, 0, layout.width, layout.height);
  pictureId = FindInterfacePictureId(frameName);
  visible = false;
  if (layout.closeBox) {
    closeBox = new Tqo_CloseButton(this);
    closeBox->SetBounds(555, 28, kCloseBoxSize, kCloseBoxSize);
    closeBox->pictureId = FindInterfacePictureId("cls002");
    closeBox->onPress = [this](TObject*, TShiftState, int32_t) { CloseBoxClick(); };
  }
  upButton = PressButton(this, layout.upButton.X, layout.upButton.Y, kArrowSize, kArrowSize, "lvr008",
                         [this] { ScrollUp(); });
  downButton = PressButton(this, layout.downButton.X, layout.downButton.Y, kArrowSize, kArrowSize, "lvr009",
                           [this] { ScrollDown(); });
  thumb = VerticalThumb(this, layout.thumbX, layout.thumbMin, layout.thumbMax);
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  trackPicture = FindInterfacePictureId("scr004");
}

Tfy_AirLightList::~Tfy_AirLightList() {
  if (forgetOnDestroy != nullptr && *forgetOnDestroy == this) *forgetOnDestroy = nullptr;
}

void Tfy_AirLightList::ClearItems() {
  items.clear();
  secondItems.clear();
  itemCount = 0;
}

void Tfy_AirLightList::AddItem(const std::string& item, const std::string& second) {
  items.push_back(item);
  secondItems.push_back(second);
  itemCount = static_cast<int32_t>(items.size());
}

void Tfy_AirLightList::Open(TPickPurpose newPurpose) {
  purpose = newPurpose;
  itemCount = static_cast<int32_t>(items.size());
  // visibleRows starts at 0, so an owner that does not set it before this call gets an open list
  // without rows. Items added later do not raise the count until the next Open.
  shownRows = std::min(visibleRows, itemCount);
  if (qo_MenuHandler == nullptr) {
    SetVisible(true);
    return;
  }
  qo_MenuHandler->SetModal(false, nullptr);
  // Takes back a hide still queued by Close, so that it cannot act on the list being opened.
  qo_MenuHandler->UnqueueHide(this);
  qo_MenuHandler->QueueShow(this);
}

void Tfy_AirLightList::Close() {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->UnqueueShow(this);
    qo_MenuHandler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

void Tfy_AirLightList::PlaceThumb() {
  const int32_t span = layout.thumbMax - layout.thumbMin;
  // When all items fit there is nothing to scroll; this case also keeps the divisor below above
  // zero.
  if (visibleRows >= itemCount) {
    thumb->SetTop(layout.thumbMin);
  } else {
    // For the member list with 40 lines, 14 of them visible, top index 13 gives 98 + 206 * 13 / 26
    // = 201.
    thumb->SetTop(layout.thumbMin + span * topIndex / (itemCount - visibleRows));
  }
}

void Tfy_AirLightList::ScrollUp() {
  if (topIndex >= 1) --topIndex;
  PlaceThumb();
}

void Tfy_AirLightList::ScrollDown() {
  if (topIndex < itemCount - visibleRows) ++topIndex;
  PlaceThumb();
}

void Tfy_AirLightList::ThumbMoved() {
  if (visibleRows >= itemCount) return;
  const int32_t span = layout.thumbMax - layout.thumbMin;
  // The inverse of PlaceThumb, rounded down: in the same 40-line list a thumb at 200 gives 26 *
  // 102 / 206 = 12.
  topIndex = (itemCount - visibleRows) * (thumb->Position() - layout.thumbMin) / span;
}

void Tfy_AirLightList::CloseBoxClick() {
  topIndex = 0;
}

int32_t Tfy_AirLightList::RowAt(int32_t x, int32_t y, int32_t fromX) const {
  if (x < left + fromX || x > left + layout.rowRight) return -1;
  for (int32_t row = 0; row < shownRows; ++row) {
    const int32_t rowTop = top + layout.textY + kRowPitch * row;
    // The bottom edge is excluded and the pitch is 17, so the one pixel between neighbouring rows
    // belongs to neither.
    if (y >= rowTop && y < rowTop + kRowHeight) return row;
  }
  return -1;
}

void Tfy_AirLightList::PaintRows() {
  DrawInterfacePicture(pictureId, left, top, true);
  if (layout.hasTrack) {
    const TRect& t = layout.track;
    DrawInterfacePicturePart(trackPicture, left + t.Left, top + t.Top, TRect{0, 0, t.Width(), t.Height()},
                             true);
  }
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : -1;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : -1;
  const int32_t hoverRow = RowAt(mouseX, mouseY, layout.hoverLeft);
  // The second column is drawn only in the name layout, at a fixed 150 pixels from the list's left
  // edge.
  const bool second = twoColumns && frameName == "add007";
  const int32_t wrap = layout.rowRight - layout.textX;
  for (int32_t row = 0; row < shownRows; ++row) {
    const int32_t index = topIndex + row;
    // shownRows dates from Open, while the items may have been cleared since or topIndex may come
    // from a longer list; this check ends the loop before it reads past the end.
    if (index < 0 || index >= static_cast<int32_t>(items.size())) break;
    const int32_t x = left + layout.textX;
    const int32_t y = top + layout.textY + kRowPitch * row;
    const bool hovered = row == hoverRow;
    const uint16_t colour = hovered ? layout.hoverText : layout.normalColour;
    const uint8_t mode = hovered ? 0 : 1;
    DrawSmallWidgetText(x, y, mode, colour, layout.hoverBack, wrap, kRowHeight, items[index]);
    if (second)
      DrawSmallWidgetText(left + 150, y, mode, colour, layout.hoverBack, wrap, kRowHeight,
                          secondItems[index]);
    if (index != selectedIndex) continue;
    DrawSmallWidgetText(x, y, 1, layout.selectedColour, 0, wrap, kRowHeight, items[index]);
    if (second)
      DrawSmallWidgetText(left + 150, y, 1, layout.selectedColour, 0, wrap, kRowHeight, secondItems[index]);
  }
}

void Tfy_AirLightList::Paint() {
  PaintRows();
}

void Tfy_AirLightList::PaintAndHitTest(Tqo_MenuHandler& manager) {
  Tqo_PopForm::PaintAndHitTest(manager);
}

void Tfy_AirLightList::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y, layout.rowLeft);
  if (row < 0) return;
  selectedIndex = topIndex + row;
  if (purpose == TPickPurpose::Members) return;
  // The last statement, so nothing of the list is read here after the owner's action has run.
  if (onPick) onPick(selectedIndex);
}

// --- Tfy_OrgMemberForm -----------------------------------------------------------------------------

Tfy_OrgMemberForm::Tfy_OrgMemberForm() : Tfy_AirLightList("alf001") {}

Tfy_OrgMemberForm::~Tfy_OrgMemberForm() {
  if (fy_OrgMemberForm == this) fy_OrgMemberForm = nullptr;
}

void Tfy_OrgMemberForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (visible) {
    DrawWidgetText(kLargeGlyphs, left + 184, top + 40, 1, kColourYellow, 0, 24 * 12, 24,
                   GB("组 织 成 员 名 单"), 1);
  }
  Tfy_AirLightList::PaintAndHitTest(manager);
}

std::vector<std::string> OrgMemberLines(std::string_view body) {
  std::vector<std::string> lines;
  size_t at = 0;
  // Each record is a rank byte, a length byte and the name. Bytes 3 and 4 followed by a four-byte
  // name make 6 bytes, and `at` moves on by 6; a lone last byte is not read.
  while (at + 2 <= body.size()) {
    const uint8_t rank = static_cast<uint8_t>(body[at]);
    // Goes through uint8_t first, since a plain char may be signed and a length from 128 up would
    // then turn into a huge size.
    const size_t length = static_cast<uint8_t>(body[at + 1]);
    if (at + 2 + length > body.size()) break;
    lines.push_back(GB("第") + Format("%d", rank) + GB("位阶") + "  " +
                    std::string(body.substr(at + 2, length)));
    at += 2 + length;
  }
  // An exchange sort on the rank's first digit, as the list has always been ordered (not stable).
  for (size_t i = 0; i < lines.size(); ++i) {
    for (size_t j = i + 1; j < lines.size(); ++j) {
      // Ranks 3, 12, 2 become 12, 3, 2 in the first round and 12, 2, 3 in the second, because 12
      // is compared by its '1'.
      if (RankDigit(lines[j]) < RankDigit(lines[i])) std::swap(lines[i], lines[j]);
    }
  }
  return lines;
}

void ShowOrgMemberList(std::string_view body) {
  if (fy_OrgMemberForm == nullptr) {
    fy_OrgMemberForm = new Tfy_OrgMemberForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(fy_OrgMemberForm);
  }
  Tfy_OrgMemberForm& list = *fy_OrgMemberForm;
  list.SetLeft(90);
  list.SetTop(60);
  // The window is reused for later messages, so the old lines have to go first or the new ones
  // would be added below them.
  list.ClearItems();
  for (const std::string& line : OrgMemberLines(body)) list.AddItem(line);
  // Has to be set before Open, which counts the shown rows from it.
  list.visibleRows = kMemberRows;
  list.Open(TPickPurpose::Members);
}

void FreeOrgMemberList() {
  // A window being destroyed leaves the window manager by itself.
  delete fy_OrgMemberForm;
  fy_OrgMemberForm = nullptr;
}
