// The general list window.
#include "hud/list_form.h"

#include <algorithm>

#include "common/format.h"
#include "hud/action_callbacks.h"
#include "hud/dialog_buttons.h"
#include "hud/special_lists.h"
#include "hud/valent_note_pop.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "services/item_services.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/picture_scroll_bar.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Starting bounds, used just once by the constructor; a later SetBounds replaces them and lays the
// parts out again.
constexpr int32_t kLeft = 200;
constexpr int32_t kTop = 150;
constexpr int32_t kWidth = 400;
constexpr int32_t kHeight = 300;

// Initialising this constant registers the class, so the factory can make the window by name. The
// function only constructs it and does not itself fill Dox_Form.
const bool kListFormRegistered =
    RegisterWindowFactory("TDox_Form", []() -> Tqo_GrBasic* { return new TDox_Form; });

Tqo_Button* MakeListButton(TDox_Form* form, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

}  // namespace

TDox_Form* Dox_Form = nullptr;

// Makes the window on first use. The destructor empties Dox_Form, so a call after the window was
// freed makes a new one instead of returning a dead reference.
TDox_Form& ListForm() {
  if (Dox_Form == nullptr) {
    Dox_Form = new TDox_Form;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_Form);
  }
  return *Dox_Form;
}

void TDox_Form::OnToolGroupHover(int32_t index) {
  PaintExchangeRow(this, index);
}

void TDox_Form::OnToolGroupChoice(int32_t row) {
  ExchangeChoice(this, row);
}

// Adjusts a list after ShowInMode, which sets Mode and would overwrite an earlier pitch. A zero
// argument keeps the present value.
void ApplyListPitch(TDox_Form& form, int32_t spacing, int32_t firstTop) {
  if (spacing != 0) form.SetLineSpacing(spacing);
  if (firstTop != 0) {
    if (form.Mode == 2) {
      // Written directly because SetFirstLineTop acts in mode 1 only. The value replaces the
      // offset from the window's top; nothing is added to it.
      form.FirstLineTop = firstTop;
    } else {
      form.SetFirstLineTop(firstTop);
    }
  }
  // Must come last: SetLineSpacing has changed the rows per page, and the scroll bar takes that up
  // only with an item count.
  if (form.Mode == 2) form.ScrollBar->SetItemCount(static_cast<int32_t>(form.Lines.size()));
}

TDox_Form::TDox_Form() {
  // The base version is named on purpose. The class's own SetBounds runs Reset, which uses
  // CloseBox and ScrollBar, and neither exists yet.
  Tqo_Form::SetBounds(kLeft, kTop, kWidth, kHeight);
  pictureId = FindInterfacePictureId(FramePicture);
  auto* close = new Tqo_CloseButton(this);
  close->SetBounds(100, 8, 16, 16);
  close->pictureId = FindInterfacePictureId("cls002");
  close->onClick = [this](TObject*, int32_t) { CloseBoxClick(); };
  CloseBox = close;
  OkButton = MakeListButton(this, 50, 170, 48, 20, "yes001");
  CancelButton = MakeListButton(this, 140, 170, 48, 20, "yes002");
  ScrollBar = new TDox_ScrollBar(this);
  StringSlots[0].clear();
  // The note pop-up is a window of its own that hover callbacks show beside the list; the list window
  // never shows it itself, but owns it and paints it after itself, so that it needs no place in the
  // window list (which would free it a second time).
  NotePop = new TValentNotePop;
  visible = false;
  // The tool-group list's answers, however the window is made (the standard windows' start-up or its
  // first use); they reach the list window through the global, whichever window it is then.
  SetSpecialListAnswer("OnToolGroupHover", [](int32_t index) {
    if (Dox_Form != nullptr) Dox_Form->OnToolGroupHover(index);
  });
  SetSpecialListAnswer("OnToolGroupChoice", [](int32_t row) {
    if (Dox_Form != nullptr) Dox_Form->OnToolGroupChoice(row);
  });
}

// The global is emptied only when it points at this very window, so freeing another instance
// leaves the shared one reachable.
TDox_Form::~TDox_Form() {
  delete NotePop;
  if (Dox_Form == this) Dox_Form = nullptr;
}

// Starts a new list: an open one is closed, then Reset drops lines, titles and callbacks. So
// callers set the bounds first, fill in the content next and call ShowInMode last. Without the
// close, ShowInMode would return at once because Showing was still set.
void TDox_Form::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (Showing) CloseList();
  Tqo_Form::SetBounds(left, top, width, height);
  Reset();
}

// Lays the parts out from the current size and restores the defaults. At 400 by 300 the close box
// stands at x 377 and the scroll bar is 213 high. Mode and Variant are left alone, since
// ShowInMode sets them.
void TDox_Form::Reset() {
  CloseBox->SetBounds(width - 23, 8, 16, 16);
  ScrollBar->SetBounds(width - 23, 70, 15, height - 87);
  ScrollBar->SetUpButtonPicture("cwugon22");
  ScrollBar->SetDownButtonPicture("cwugon23");
  ScrollBar->SetThumbPicture("cwugon24");
  ScrollBar->ScrollToTop();
  LargeTitle = false;
  LineColor = 31;
  TitleColor = 31;
  // Zero matters here, because outside mode 1 ShowInMode adds 90 to this value.
  FirstLineTop = 0;
  FixedLineLeft = 0;
  Title.clear();
  Heading1.clear();
  Heading2.clear();
  TitleTop = 30;
  Heading1Top = 65;
  Heading2Top = 65;
  HighlightHover = true;
  OnChoose = nullptr;
  OnRightChoose = nullptr;
  OnHover = nullptr;
  CloseOnChoose = true;
  CloseOnRightChoose = true;
  HoverIndex = -1;
  Value1 = 0;
  ListKind = 0;
  ListValue = 0;
  ClearLines();
}

void TDox_Form::AddLine(const std::string& text) {
  AddLineWithObject(text, nullptr);
}

// Lines, LineObjects and LineLefts grow together and share one index. LineLefts holds just the
// byte length until ShowInMode turns it into a centred offset, so lines are added before showing.
void TDox_Form::AddLineWithObject(const std::string& text, TObject* object) {
  Lines.push_back(text);
  LineObjects.push_back(object);
  LineLefts.push_back(static_cast<int32_t>(text.size()));
}

// Empties the parallel lists together so their indexes stay matched. The objects' pointers are
// dropped, not deleted; they belong to whoever passed them.
void TDox_Form::ClearLines() {
  Lines.clear();
  LineObjects.clear();
  LineLefts.clear();
  DataList1.clear();
  DataList2.clear();
  DataList3.clear();
  DataStrings.clear();
}

// Opens the filled list as a modal window; a call while it is open changes nothing. Mode 1 fits
// all rows into the window, mode 2 scrolls them.
void TDox_Form::ShowInMode(uint8_t mode) {
  if (Showing) return;
  SetVisible(true);
  Showing = true;
  // Set before SetLineSpacing below, which works out the page only when it sees mode 2.
  Mode = mode;
  // A caller that wants the regions or the tabs sets Variant after this call.
  Variant = 0;
  if (!FramePicture.empty()) pictureId = FindInterfacePictureId(FramePicture);
  // Rows centred by their byte length (8 pixels a byte); mode 1 spreads them over the window.
  for (size_t i = 0; i < Lines.size(); ++i)
    LineLefts[i] = (width - static_cast<int32_t>(Lines[i].size()) * 8) / 2;
  TitleLeft = (width - static_cast<int32_t>(Title.size()) * (LargeTitle ? 12 : 8)) / 2;
  if (mode == 1) {
    FirstLineTop = 80;
    // Five lines in a height of 300 stand 190 / 5 = 38 pixels apart. The empty case avoids
    // dividing by zero.
    LineSpacing = Lines.empty() ? 0 : (height - 110) / static_cast<int32_t>(Lines.size());
  } else {
    // Adds to what the caller set after Reset, so an extra offset of 10 gives 100. Showing again
    // without a Reset between would add another 90.
    FirstLineTop += 90;
    SetLineSpacing(20);
    ScrollBar->SetItemCount(static_cast<int32_t>(Lines.size()));
  }
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  }
  if (mode != 2) ScrollBar->SetAllVisible(false);
  OkButton->SetVisible(false);
  CancelButton->SetVisible(false);
}

// With the up button at top 70 and 16 high, and the down button at top 270, a pitch of 20 gives
// (270 - 70 - 16 - 4) / 20 = 9 rows a page. A pitch of zero or less is stored but never divided
// by.
void TDox_Form::SetLineSpacing(int32_t pixels) {
  LineSpacing = pixels;
  if (Mode != 2 || pixels <= 0) return;
  // The page: the track between the buttons in rows of this pitch. The rows drawn follow at the next
  // item count.
  const Tqo_Button* up = ScrollBar->upButton;
  ScrollBar->rowsPerPage = (ScrollBar->downButton->top - up->top - up->height - 4) / pixels;
}

void TDox_Form::SetFirstLineTop(int32_t offset) {
  if (Mode == 1) FirstLineTop = offset;
}

// Ends the modal state and clears what holds for one showing: disabled rows and item tooltips. The
// lines stay, so a choice callback that runs after the close can still read them.
void TDox_Form::CloseList() {
  DisableRows = false;
  DisabledMarks.fill(0);
  Showing = false;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
  ItemTooltips = false;
  SetVisible(false);
}

void TDox_Form::CloseBoxClick() {
  CloseList();
}

namespace {

// Each non-zero number replaces that property of the part, a non-empty name its picture.
void PlacePart(Tqo_GrBasic* part, int32_t left, int32_t top, int32_t width, int32_t height,
               const std::string& picture) {
  // Zero means keep, so a part cannot be moved to coordinate 0 this way.
  part->SetBounds(left != 0 ? left : part->left, top != 0 ? top : part->top, width != 0 ? width : part->width,
                  height != 0 ? height : part->height);
  if (!picture.empty()) part->pictureId = FindInterfacePictureId(picture);
}

}  // namespace

void TDox_Form::RelayoutScrollBar() {
  // The track, the thumb's range and the page follow the moved buttons; the rows shown stay.
  const int32_t count = ScrollBar->itemCount;
  // Count and first row are saved before Relayout and written back after it. The page is
  // recomputed before SetItemCount, which applies it, and the thumb is placed last, from the final
  // values.
  const int32_t first = ScrollBar->firstVisibleItem;
  ScrollBar->Relayout();
  if (Mode == 2 && LineSpacing > 0) SetLineSpacing(LineSpacing);
  ScrollBar->firstVisibleItem = first;
  ScrollBar->SetItemCount(count);
  ScrollBar->PlaceThumb();
}

void TDox_Form::PlaceUpButton(int32_t left, int32_t top, int32_t width, int32_t height,
                              const std::string& picture) {
  PlacePart(ScrollBar->upButton, left, top, width, height, picture);
  RelayoutScrollBar();
}

void TDox_Form::PlaceDownButton(int32_t left, int32_t top, int32_t width, int32_t height,
                                const std::string& picture) {
  PlacePart(ScrollBar->downButton, left, top, width, height, picture);
  RelayoutScrollBar();
}

void TDox_Form::PlaceThumb(int32_t left, int32_t top, int32_t width, int32_t height,
                           const std::string& picture) {
  // No relayout here: the page is computed from the two buttons alone.
  PlacePart(ScrollBar->thumb, left, top, width, height, picture);
}

// Moves the top of the scroll area. The down button follows sideways only, so the track shortens
// by dy: 20 pixels at a pitch of 20 cost one row. The rows move down by dy but not sideways. A
// shift that would put the up button at 0 or further left is ignored whole.
void TDox_Form::ShiftScrollArea(int32_t dx, int32_t dy) {
  Tqo_Button* up = ScrollBar->upButton;
  if (up->left + dx <= 0) return;
  up->SetBounds(up->left + dx, up->top + dy, up->width, up->height);
  Tqo_Button* down = ScrollBar->downButton;
  down->SetBounds(down->left + dx, down->top, down->width, down->height);
  FirstLineTop += dy;
  RelayoutScrollBar();
}

// Starts the tooltip's wait for a row. Reporting the same row again does not restart it, so a
// tooltip already shown is not asked for repeatedly; UpdateItemTooltip forgets the row once the
// pointer leaves the rows.
void TDox_Form::TrackTooltipRow(int32_t index) {
  if (index == -1 || TooltipPending) return;
  if (TooltipRow != -1 && index == TooltipRow) return;
  TooltipRow = index;
  TooltipStart = GetTickCount();
  TooltipPending = true;
}

int32_t TDox_Form::ScrollPosition() const {
  return Mode == 2 ? ScrollBar->firstVisibleItem : 0;
}

// With 12 lines, 9 visible and the list scrolled to 5, min(9, 7) gives 7. This limit keeps the
// indexes RowRect uses inside the lists.
int32_t TDox_Form::RowsShown() const {
  const auto count = static_cast<int32_t>(Lines.size());
  if (Mode != 2) return count;
  return std::clamp<int32_t>(std::min(ScrollBar->visibleCount, count - ScrollPosition()), 0, count);
}

// Takes a row on screen, not a line index, and does not check it: i must be below RowsShown. The
// area is as wide as the text at 8 pixels a byte, so an empty line has no width and cannot be hit.
TRect TDox_Form::RowRect(int32_t i) const {
  const auto index = static_cast<size_t>(i + ScrollPosition());
  const int32_t rowLeft = left + (FixedLineLeft != 0 ? FixedLineLeft : LineLefts[index]);
  const int32_t rowTop = top + FirstLineTop + i * LineSpacing;
  return TRect{rowLeft, rowTop, rowLeft + static_cast<int32_t>(Lines[index].size()) * 8, rowTop + 16};
}

// Returns the row on screen; callers add ScrollPosition. Rows are 16 high whatever the pitch, so
// the gaps between them give -1.
int32_t TDox_Form::RowAt(int32_t x, int32_t y) const {
  const int32_t shown = RowsShown();
  for (int32_t i = 0; i < shown; ++i) {
    const TRect r = RowRect(i);
    if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return i;
  }
  return -1;
}

void TDox_Form::DrawText(int32_t x, int32_t y, uint16_t colour, uint16_t back, const std::string& text,
                         bool large) {
  if (text.empty()) return;
  // A background of 0 chooses the other drawing mode, so 0 cannot itself be used as a background
  // colour.
  DrawWidgetText(large ? 2 : 0, x, y, back == 0 ? 1 : 0, colour, back, kWrapWidth, kLineHeight, text);
}

void TDox_Form::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawText(left + TitleLeft, top + TitleTop, TitleColor, 0, Title, LargeTitle);
  DrawText(left + Heading1Left, top + Heading1Top, Heading1Color, 0, Heading1, false);
  DrawText(left + Heading2Left, top + Heading2Top, Heading2Color, 0, Heading2, false);
}

// Draws the rows and finds the hovered one in the same pass, so OnHover runs again at each
// painting while the pointer rests on a row. It receives a line index counted from 0, whereas the
// choice callbacks count from 1.
void TDox_Form::PaintRows(Tqo_MenuHandler& manager) {
  const int32_t shown = RowsShown();
  const int32_t scroll = ScrollPosition();
  const bool regions = Variant == 1 && Mode == 1 && FixedLineLeft != 0 && HighlightHover;
  int32_t hovered = -1;
  for (int32_t i = 0; i < shown; ++i) {
    const TRect r = RowRect(i);
    const std::string& text = Lines[static_cast<size_t>(i + scroll)];
    const bool over = HighlightHover && manager.MouseX() >= r.Left && manager.MouseX() < r.Right &&
                      manager.MouseY() >= r.Top && manager.MouseY() < r.Bottom;
    uint16_t colour = LineColor;
    uint16_t back = 0;
    if (over) {
      colour = kColourGreen;
      back = kColourRed;
      hovered = i + scroll;
      if (OnHover) {
        // Set before the callback so that it can read it; clamped because the field has 16 bits.
        HoverIndex = static_cast<int16_t>(std::clamp<int32_t>(hovered, INT16_MIN, INT16_MAX));
        OnHover(hovered);
      }
    } else if (regions && (i == 2 || i == 3)) {
      colour = kColourWhite;
      back = kColourRed;
    } else if (regions && i >= 5 && i <= 7) {
      colour = kColourWhite;
      back = kColourBlue;
    }
    DrawText(r.Left, r.Top, colour, back, text, false);
  }
  if (regions)
    DrawText(left, top + FirstLineTop + 11 * LineSpacing + 5, kColourWhite, kRegionNoteBack,
             GB("※(红,蓝)两区效用互斥,同区域只能择一"), false);
  if (Variant == 2) {
    for (int32_t n = 1; n <= kTabCount; ++n) {
      const bool selected = n == SelectedTab;
      // Tab positions are screen coordinates without the window's left and top. MouseDown repeats
      // the same sums, so both must change together.
      DrawText(kTabLeft + kTabStep * (n - 1), kTabTop, selected ? kColourWhite : kColourBlue,
               selected ? kColourRed : kColourGreen, TabText(n), false);
    }
  }
  // Item tooltips work only for centred rows in mode 2; otherwise -1 is passed, which takes the
  // pop-up away.
  if (ItemTooltips) UpdateItemTooltip(manager, Mode == 2 && FixedLineLeft == 0 ? hovered : -1);
}

void TDox_Form::UpdateItemTooltip(Tqo_MenuHandler& manager, int32_t hovered) {
  if (hovered < 0) {
    TooltipRow = -1;
    TooltipPending = false;
    manager.SetPopup(nullptr);
    return;
  }
  if (!TooltipPending || GetTickCount() - TooltipStart <= kTooltipDelayMs) return;
  // Cleared before the range check, so a row without a record is tried once and not at every
  // painting.
  TooltipPending = false;
  if (TooltipRow < 0 || TooltipRow >= static_cast<int32_t>(TooltipItems.size())) return;
  const TListItemRecord& record = TooltipItems[static_cast<size_t>(TooltipRow)];
  if (ItemServices != nullptr)
    ItemServices->ShowItemTooltip(record.item, record.word, record.byte, manager.MouseX(), manager.MouseY(),
                                  -1);
}

void TDox_Form::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (visible) {
    Paint();
    PaintRows(manager);
    ClaimWindowArea(manager);
    PaintChildren(manager);
  }
  // Outside the visibility test, so the note is handled even while the list is hidden, and it
  // comes last to lie over the list.
  NotePop->PaintAndHitTest(manager);
}

void TDox_Form::HitTest(Tqo_MenuHandler& manager) {
  Tqo_Form::HitTest(manager);
  NotePop->HitTest(manager);
}

const std::string& TDox_Form::TabText(int32_t n) {
  switch (n) {
    case 1:
      return GB("武器");
    case 2:
      return GB("防具");
    case 3:
      return GB("其他");
    default:
      return GB("原料");
  }
}

// A click on a tab does not end the handling; the rows are tested afterwards too.
void TDox_Form::MouseDown(TShiftState, int32_t x, int32_t y) {
  ChosenRow = -1;
  if (Variant == 2) {
    for (int32_t n = 1; n <= kTabCount; ++n) {
      const int32_t tabLeft = kTabLeft + kTabStep * (n - 1);
      const int32_t tabRight = tabLeft + static_cast<int32_t>(TabText(n).size()) * 8;
      if (x < tabLeft || x >= tabRight || y < kTabTop || y >= kTabTop + 16) continue;
      SelectedTab = static_cast<uint8_t>(n);
      if (OnTabChosen) OnTabChosen(n);
      break;
    }
  }
  const int32_t i = RowAt(x, y);
  if (i < 0) return;
  // The row on screen serves as the index here because mode 1 never scrolls. Rows beyond the size
  // of DisabledMarks cannot be disabled.
  if (Mode == 1 && DisableRows && i < static_cast<int32_t>(DisabledMarks.size()) &&
      DisabledMarks[static_cast<size_t>(i)] != 0)
    return;
  // Counted from 1: the third row on screen, with the list scrolled to 5, gives 2 + 5 + 1 = 8.
  ChosenRow = i + ScrollPosition() + 1;
  if (!OnChoose) return;
  // Copied because the callback may set up a new list in this window, and Reset clears OnChoose
  // while the call is still running. Closing first lets that new list open, as ShowInMode does
  // nothing while Showing is set.
  const TListRowEvent choose = OnChoose;
  if (CloseOnChoose) CloseList();
  choose(ChosenRow);
}

// Works like the left click, with its own callback and close flag, but looks at neither the tabs
// nor the disabled marks.
void TDox_Form::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  ChosenRow = -1;
  const int32_t i = RowAt(x, y);
  if (i < 0) return;
  ChosenRow = i + ScrollPosition() + 1;
  if (!OnRightChoose) return;
  const TListRowEvent choose = OnRightChoose;
  if (CloseOnRightChoose) CloseList();
  choose(ChosenRow);
}
