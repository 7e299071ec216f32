// The drop-down list (rows, scrolling, thumb drag, the press routes of an open list), the combo box
// around it, the modal chooser with its hold layout, and the pressable label.
#include "ui/combo_box.h"

#include <algorithm>
#include <memory>

#include "common/code_tables.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "platform/colours16.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/picture_widgets.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// The chooser currently in use. EnsureCreated fills it and CloseChooser sets it back to null, so a
// chooser serves one question and a pointer to it must not be kept after the answer.
TB_ChooseForm* B_ChooseForm = nullptr;

namespace {

// The column of the thumb, the scroll buttons and the track, directly right of the list's own 140
// pixels.
constexpr int32_t kPartsX = 140;
// Lists up to this height are painted in two pieces; the constructor's 199 is just above it and
// needs only one.
constexpr int32_t kFullHeight = 198;
constexpr int32_t kPictureHeight = 199;
constexpr int32_t kEditorMaxBytes = 16;
constexpr uint16_t kEditorTextColor = kColourYellow;
constexpr uint16_t kLabelTextColor = 31;
constexpr uint16_t kNoteTextColor = kColourRed;

// A chooser closed without a window manager to free it waits here until the next one closes.
std::unique_ptr<TB_ChooseForm>& RetiredChooser() {
  // Created on first use. Putting a new chooser in frees the one held before, and the last one is
  // freed at program exit.
  static std::unique_ptr<TB_ChooseForm> retired;
  return retired;
}

Tqo_Editor* MakeNameEditor(Tqo_GrBasic* window) {
  auto* editor = new Tqo_Editor(window);
  editor->SetTextColor(kEditorTextColor);
  editor->SetMaxLength(kEditorMaxBytes);
  editor->caretPicture = FindInterfacePictureId("crt007");
  editor->pictureId = FindInterfacePictureId("yes003");
  return editor;
}

Tqo_Label* MakeLabel(Tqo_GrBasic* window, uint16_t backColor, uint16_t textColor) {
  auto* label = new Tqo_Label(window);
  label->SetBackColor(backColor);
  label->SetTextColor(textColor);
  return label;
}

// The lambda runs during static initialisation just to make both registrations; the bool only
// gives it something to initialise. Windows made by these factories start with sample rows:
// TB_ChooseForm::Open clears them, while a bare TB_SelectForm keeps them until Clear.
const bool kComboWindowsRegistered = [] {
  RegisterWindowFactory("TB_SelectForm", []() -> Tqo_GrBasic* {
    auto* list = new TB_SelectForm;
    for (int i = 0; i < 12; ++i) list->AddItem("DDDD");
    return list;
  });
  RegisterWindowFactory("TB_ChooseForm", []() -> Tqo_GrBasic* {
    auto* chooser = new TB_ChooseForm;
    chooser->AddName("DDDD");
    return chooser;
  });
  return true;
}();

}  // namespace

// --- TB_SelectForm ---------------------------------------------------------------------------------

TB_SelectForm::~TB_SelectForm() {
  // Tells the combo box that its list is gone, which keeps ~TB_ComboBox from deleting it a second
  // time.
  if (owner != nullptr) owner->list = nullptr;
}

TB_SelectForm::TB_SelectForm() {
  SetBounds(0, 32, 140, 199);
  pictureId = FindInterfacePictureId("mav001");
  for (int32_t i = 0; i < static_cast<int32_t>(rowRects.size()); ++i) {
    // Row rectangles are relative to the list. ForShownRows adds the list's position on each pass,
    // so moving the list needs no new rectangles.
    rowRects[static_cast<size_t>(i)] = TRect{8, 8 + kRowHeight * i, 138, 28 + kRowHeight * i};
  }
  // Added first, the thumb is drawn last, over the track.
  thumb = new TB_Image(this);
  thumb->pictureId = FindInterfacePictureId("cwugon24");
  thumb->SetBounds(kPartsX, 15, 13, 13);
  // The press only records where the thumb was grabbed; the movement itself is followed in
  // PaintAndHitTest.
  thumb->onPress = [this](TObject*, int32_t, int32_t) { StartThumbDrag(); };
  thumb->onRelease = [this](TObject*, int32_t, int32_t) { dragging = false; };

  upButton = new Tqo_Button(this);
  upButton->pictureId = FindInterfacePictureId("cwugon22");
  upButton->SetBounds(kPartsX, 0, 15, 15);
  upButton->onClick = [this](TObject*, int32_t) { ScrollUp(); };

  downButton = new Tqo_Button(this);
  downButton->pictureId = FindInterfacePictureId("cwugon23");
  downButton->SetBounds(kPartsX, 185, 15, 15);
  downButton->onClick = [this](TObject*, int32_t) { ScrollDown(); };

  track = new TB_Image(this);
  track->pictureId = FindInterfacePictureId("cwugon21");
  track->SetBounds(kPartsX, 0, 15, 200);

  spareImage = new TB_Image(this);
}

// Walks the rows on show and hands each entry's index and screen rectangle to the visitor, until
// the rows or the entries run out or the visitor returns true. With firstVisible 3 the second row
// is entry 4. Painting returns false to reach every row, a press returns true at the row it hits.
template <typename Visit>
void TB_SelectForm::ForShownRows(Visit visit) const {
  for (int32_t i = 0; i < visibleRows && i < static_cast<int32_t>(rowRects.size()); ++i) {
    const int32_t index = firstVisible + i;
    if (index >= Count()) break;
    const TRect& row = rowRects[static_cast<size_t>(i)];
    const TRect rect{row.Left + left, row.Top + top, row.Right + left, row.Bottom + top};
    if (visit(index, rect)) break;
  }
}

// Entries beyond kMaxEntries are dropped without notice, and IndexOf then gives -1 for their text.
void TB_SelectForm::AddItem(const std::string& text) {
  if (entries.size() < kMaxEntries) entries.push_back(text);
}

// Does not call onChoice, and a combo box's editor keeps the text it had.
void TB_SelectForm::Clear() {
  entries.clear();
  firstVisible = 0;
  thumb->SetTop(thumbTop);
  chosenText.clear();
  chosenIndex = -1;
}

// An index out of range gives the same empty string as an empty entry.
std::string TB_SelectForm::GetItem(int32_t index) const {
  return index >= 0 && index < Count() ? entries[static_cast<size_t>(index)] : std::string();
}

// Exact match; among duplicates the lowest index wins.
int32_t TB_SelectForm::IndexOf(const std::string& text) const {
  const auto found = std::find(entries.begin(), entries.end(), text);
  return found == entries.end() ? -1 : static_cast<int32_t>(found - entries.begin());
}

// With firstVisible 2 and visibleRows 5 only the indexes 2 to 6 are accepted. On an empty list
// index 0 is refused too, and onChoice does not fire. The chosen fields are set before the event
// because its handlers read them.
void TB_SelectForm::SelectIndex(int32_t index) {
  // Only a row shown, and only an entry that exists.
  if (index < firstVisible || index > firstVisible + visibleRows - 1 || index >= Count()) return;
  chosenIndex = index;
  chosenText = entries[static_cast<size_t>(index)];
  if (onChoice) onChoice(this);
}

// Stops once the last entry is on show, so a list of one page or less does not move.
void TB_SelectForm::ScrollDown() {
  if (firstVisible + visibleRows < Count()) {
    ++firstVisible;
    PlaceThumb();
  }
}

void TB_SelectForm::ScrollUp() {
  if (firstVisible > 0) {
    --firstVisible;
    PlaceThumb();
  }
}

// Maps the first shown entry to the thumb's travel. With thumbTop 15, thumbBottom 91, 20 entries
// and 10 rows, firstVisible 5 gives 5 * 76 / 10 = 38 and a thumb top of 53. A list shorter than a
// page leaves the thumb where it is.
void TB_SelectForm::PlaceThumb() {
  const int32_t hidden = Count() - visibleRows;
  if (hidden < 0 || firstVisible > hidden) return;
  // A list exactly one page long has nowhere to scroll: the thumb stays at the top.
  const int32_t offset =
      hidden == 0 ? 0 : RoundToInt(static_cast<double>(firstVisible) * (thumbBottom - thumbTop) / hidden);
  thumb->SetTop(std::min(thumbTop + offset, thumbBottom));
}

// The inverse of PlaceThumb: with the same numbers, a thumb top of 53 gives 38 / 76 * 10 = 5 as
// the first shown entry. It leaves the thumb itself alone, so rounding does not make it jump
// during a drag.
void TB_SelectForm::ThumbMoved() {
  const int32_t hidden = Count() - visibleRows;
  if (hidden < 0) return;
  const int32_t travel = thumbBottom - thumbTop;
  // Without travel the division below would be by zero.
  if (travel <= 0) {
    firstVisible = 0;
    return;
  }
  const int32_t first = RoundToInt(static_cast<double>(thumb->top - thumbTop) / travel * hidden);
  // The clamp also keeps a negative value from reaching the unsigned cast.
  firstVisible = static_cast<uint16_t>(std::clamp(first, 0, hidden));
}

// h is both the height of the track and the top of the down button. For h = 106 the thumb's lowest
// top is 91, so its 13 pixels end at 104, above the button. The list's height and its number of
// rows are separate and must be set to match by the caller.
void TB_SelectForm::SetScrollHeight(int32_t h) {
  downButton->SetBounds(kPartsX, h, downButton->width, downButton->height);
  track->SetBounds(kPartsX, 0, track->width, h);
  spareImage->SetBounds(kPartsX, 0, spareImage->width, h);
  thumbBottom = h - 15;
}

// Remembers which point of the thumb was grabbed: list top 100, thumb top 30 and pointer 136 give
// 6. With the pointer at 150 the thumb then goes to 150 - 6 - 100 = 44; without the offset its top
// edge would jump to the pointer.
void TB_SelectForm::StartThumbDrag() {
  const int32_t pointerY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
  grabOffset = pointerY - top - thumb->top;
  dragging = true;
}

void TB_SelectForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, width, height}, true);
  // For height 120 the second piece takes picture rows 99 to 199 and covers the list from 20 to
  // 120 pixels down, which ends it exactly at the list's bottom.
  if (height <= kFullHeight) {
    // A shorter list keeps the picture's bottom edge: its lower part is drawn from 20 pixels down.
    DrawInterfacePicturePart(pictureId, left, top + 20, TRect{0, 219 - height, width, kPictureHeight}, true);
  }
  const int32_t mouseX = manager.MouseX();
  const int32_t mouseY = manager.MouseY();
  ForShownRows([&](int32_t index, const TRect& rect) {
    const uint16_t back = rect.Contains(mouseX, mouseY) ? hoverBackColor : rowBackColor;
    DrawSmallWidgetText(rect.Left, rect.Top, 1, rowTextColor, back, kRowWidth, kRowHeight,
                        entries[static_cast<size_t>(index)]);
    return false;
  });
  // The drag is polled once per paint from the current mouse position. The rows are already drawn
  // by then, so a new first entry shows in the next frame.
  if (dragging) {
    // std::clamp needs an upper bound no lower than the lower one; the max ensures that for a very
    // short track.
    thumb->SetTop(std::clamp(mouseY - grabOffset - top, thumbTop, std::max(thumbTop, thumbBottom)));
    ThumbMoved();
  }
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

// Choosing the entry that is already chosen fires onChoice again. A press below the last entry or
// between the rows changes nothing.
void TB_SelectForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (entries.empty()) return;
  ForShownRows([&](int32_t index, const TRect& rect) {
    if (!rect.Contains(x, y)) return false;
    chosenIndex = index;
    chosenText = entries[static_cast<size_t>(index)];
    if (onChoice) onChoice(this);
    return true;
  });
}

// Also ends a drag whose release reaches the list and not the thumb.
void TB_SelectForm::MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  dragging = false;
}

// Decides by the type of the widget, not by whether it belongs to this list: a Tqo_Button or
// TB_Image of another window keeps the list open as well. A null hover fails every cast and closes
// it.
TDropDownPress TB_SelectForm::DropDownPress(const TObject* hover) {
  if (dynamic_cast<const TB_SelectForm*>(hover) != nullptr) return TDropDownPress::ClickThenClose;
  if (dynamic_cast<const Tqo_Button*>(hover) != nullptr || dynamic_cast<const TB_Image*>(hover) != nullptr)
    return TDropDownPress::ClickKeepOpen;
  return TDropDownPress::Close;
}

// --- TB_ComboBox -----------------------------------------------------------------------------------

TB_ComboBox::TB_ComboBox(Tqo_GrBasic* window) : Tqo_GrBasic(window) {
  // The button joins before the editor, so that it is drawn over the editor's field and takes the
  // mouse there.
  dropButton = new Tqo_Button(window);
  dropButton->pictureId = FindInterfacePictureId("ivt005");
  dropButton->SetBounds(136, 6, 17, 20);
  dropButton->onClick = [this](TObject*, int32_t) { ToggleList(); };

  editor = MakeNameEditor(window);
  editor->SetBounds(5, 0, 150, 32);

  // Button and editor are children of the window, but the list is a window of its own without a
  // parent. The combo box therefore registers it, places it in screen coordinates and frees it.
  list = new TB_SelectForm;
  list->owner = this;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(list);
  list->SetLeft(0);
  list->SetTop(32);
  // The default reaction to a choice; ShowHoldChoice replaces it with EntryChosen.
  list->onChoice = [this](TObject*) { SetText(list->chosenText); };
}

TB_ComboBox::~TB_ComboBox() {
  // The list is a window of its own: it goes with its combo box, so that no hidden list is left behind
  // in the window manager. A list already freed by the manager has said so (list is null).
  if (list == nullptr) return;
  // Cleared first, so that the list's destructor does not write back into this combo box. The list
  // is then hidden and taken out of the window manager before the delete, which would otherwise
  // leave the manager with a dangling pointer.
  list->owner = nullptr;
  if (list->visible) {
    if (qo_MenuHandler != nullptr) qo_MenuHandler->SetWindowVisible(list, false);
    list->SetVisible(false);
  }
  if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(list);
  delete list;
}

void TB_ComboBox::AddItem(const std::string& text) {
  list->AddItem(text);
}
void TB_ComboBox::Clear() {
  list->Clear();
}
std::string TB_ComboBox::GetItem(int32_t index) const {
  return list->GetItem(index);
}
int32_t TB_ComboBox::IndexOf(const std::string& text) const {
  return list->IndexOf(text);
}
const std::string& TB_ComboBox::GetText() const {
  return editor->Text();
}
void TB_ComboBox::SetText(const std::string& text) {
  editor->SetText(text);
}

// Button and editor move within the window, while the list also gets the window's position added.
// For the chooser at (300, 170), MoveBy(50, 70) puts the editor at (55, 70) and the list at (350,
// 272), level with the editor's lower edge. A further call adds the window's position again, so
// the list must then be placed explicitly, as ShowHoldChoice does.
void TB_ComboBox::MoveBy(int32_t dx, int32_t dy) {
  dropButton->SetBounds(CheckedAdd(dropButton->left, dx), CheckedAdd(dropButton->top, dy), dropButton->width,
                        dropButton->height);
  editor->SetBounds(CheckedAdd(editor->left, dx), CheckedAdd(editor->top, dy), editor->width, editor->height);
  const TPoint window = parent != nullptr ? TPoint{parent->left, parent->top} : TPoint{};
  list->SetLeft(CheckedAdd(list->left, CheckedAdd(dx, window.X)));
  list->SetTop(CheckedAdd(list->top, CheckedAdd(dy, window.Y)));
}

void TB_ComboBox::ToggleList() {
  if (list->visible) {
    if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(list);
    return;
  }
  ShowPopupAt(list, left, top);
}

// Hiding also closes an open list, which as a separate window would stay on screen; showing does
// not open it again.
void TB_ComboBox::SetShown(bool flag) {
  shown = flag;
  dropButton->SetVisible(flag);
  editor->SetVisible(flag);
  if (!flag && list->visible && qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(list);
}

// Only the list is handled here, since the window paints the button and the editor as its own
// children.
void TB_ComboBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (list->visible) list->PaintAndHitTest(manager);
}

void TB_ComboBox::HitTest(Tqo_MenuHandler& manager) {
  list->HitTest(manager);
}

// --- TB_ChooseForm ---------------------------------------------------------------------------------

TB_ChooseForm::TB_ChooseForm() {
  // Must precede MoveBy, which reads the window's left and top to place the list.
  SetBounds(300, 170, 254, 240);
  pictureId = FindInterfacePictureId("ash002");
  comboBox = new TB_ComboBox(this);
  comboBox->MoveBy(50, 70);
  titleLabel = MakeLabel(this, 0, kLabelTextColor);

  okButton = new Tqo_Button(this);
  okButton->pictureId = FindInterfacePictureId("yes001");
  okButton->SetBounds(50, 149, 48, 20);
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = new Tqo_Button(this);
  cancelButton->pictureId = FindInterfacePictureId("yes002");
  cancelButton->SetBounds(150, 149, 48, 20);
  cancelButton->onClick = [this](TObject*, int32_t) { Cancel(); };

  nameEditor = MakeNameEditor(this);
  nameEditor->SetVisible(false);
  noteLabel = MakeLabel(this, 31, kNoteTextColor);
  captionLabel = MakeLabel(this, 0, kLabelTextColor);
}

// Call before each question, since CloseChooser drops the previous chooser.
void TB_ChooseForm::EnsureCreated() {
  if (B_ChooseForm != nullptr) return;
  B_ChooseForm = new TB_ChooseForm;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(B_ChooseForm);
}

// Empties the list and hides the extra fields, so AddName and ShowHoldChoice belong after this
// call.
void TB_ChooseForm::Open(const std::string& title, TChooseAnswerEvent answer) {
  comboBox->Clear();
  onAnswer = std::move(answer);
  titleLabel->SetCaption(title.empty() ? std::string() : GB("《") + title + GB("》"));
  // Eight pixels per byte of the title, plus 32 for the two brackets. A title of 10 bytes gives a
  // width of 112 and, in the 254 pixel window, a left of 71.
  const int32_t labelWidth = CheckedAdd(CheckedMul(RangeChecked<int32_t>(title.size()), 8), 32);
  titleLabel->Tqo_GrBasic::SetBounds((width - labelWidth) / 2, 25, labelWidth, 20);
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetWindowVisible(this, true);
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  }
  nameEditor->SetVisible(false);
  noteLabel->SetVisible(false);
  captionLabel->SetVisible(false);
}

void TB_ChooseForm::AddName(const std::string& text) {
  comboBox->AddItem(text);
}

// Kind 1 adds an editor for a name, kind 2 a note; other kinds keep the combo box where it was.
// Call it once per chooser, because MoveBy shifts from the current position.
void TB_ChooseForm::ShowHoldChoice(int32_t kind, TChooseEvent chosen,
                                   const std::vector<std::string>& entries) {
  onChosen = std::move(chosen);
  TB_SelectForm* list = comboBox->list;
  // Has to be in place before SelectIndex(0) below: that call already runs EntryChosen, so the
  // caller's chosen event can fire before this method returns.
  list->onChoice = [this](TObject*) { EntryChosen(); };
  if (!entries.empty()) {
    for (const std::string& entry : entries) comboBox->AddItem(entry);
  } else {
    for (const std::string* hold : {&GB("材1舱"), &GB("材2舱"), &GB("材3舱"), &GB("材4舱"), &GB("材5舱")}) {
      comboBox->AddItem(*hold);
    }
  }
  titleLabel->SetTop(5);
  captionLabel->SetCaption(GB("纪录名称"));
  captionLabel->SetVisible(true);
  if (kind == 1 || kind == 2) {
    const bool withName = kind == 1;
    // The editor starts at y 70, so it lands at 60 or 120. The list gets the same offsets from the
    // window's top below, replacing the position MoveBy computed.
    comboBox->MoveBy(0, withName ? -10 : 50);
    list->SetLeft(CheckedAdd(left, 50));
    list->SetTop(CheckedAdd(top, withName ? 60 : 120));
    list->SetHeight(120);
    list->SetScrollHeight(106);
    // The thumb of the short list cannot be dragged.
    list->thumb->onPress = nullptr;
    list->thumb->onRelease = nullptr;
    captionLabel->Tqo_GrBasic::SetBounds(95, withName ? 103 : 63, 256, 24);
    if (withName) {
      nameEditor->SetBounds(55, 125, 150, 32);
      nameEditor->SetVisible(true);
    } else {
      // The note is only placed and shown here; its text has to be set by the caller.
      noteLabel->Tqo_GrBasic::SetBounds(57, 90, 150, 32);
      noteLabel->SetVisible(true);
    }
  }
  list->SelectIndex(0);
  okButton->SetBounds(50, 179, okButton->width, okButton->height);
  cancelButton->SetBounds(150, 179, cancelButton->width, cancelButton->height);
  titleLabel->SetTop(CheckedAdd(titleLabel->top, 30));
}

// The index comes from the editor's text and not from the last row clicked, so typed text that
// equals an entry counts and other text gives -1. The event also fires on Cancel, with ok false.
// It runs before closing, so the handler can still read the editors; B_ChooseForm still names this
// chooser then, and EnsureCreated makes no new one.
void TB_ChooseForm::Answer(bool ok) {
  answeredIndex = comboBox->IndexOf(comboBox->GetText());
  if (onAnswer) onAnswer(this, ok, answeredIndex);
  CloseChooser();
}

void TB_ChooseForm::Confirm() {
  Answer(true);
}

void TB_ChooseForm::Cancel() {
  Answer(false);
}

void TB_ChooseForm::CloseChooser() {
  // The check leaves the global alone when it already names another chooser.
  if (B_ChooseForm == this) B_ChooseForm = nullptr;
  // The chooser closes from its own button's handler, so it is freed only once that has returned.
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetModal(false, nullptr);
    qo_MenuHandler->RemoveWindow(this);
    qo_MenuHandler->SetWindowVisible(this, false);
    qo_MenuHandler->QueueFree(this);
  } else {
    SetVisible(false);
    // Held until the next chooser retires, since the button handler that led here is still running
    // inside this object.
    RetiredChooser().reset(this);
  }
}

// The editor is filled before onChosen, so the handler finds the new text there. For Simplified
// Chinese the shown text is converted from Big5, while the list keeps the entry as it was added.
void TB_ChooseForm::EntryChosen() {
  TB_SelectForm* list = comboBox->list;
  if (list->chosenIndex == -1) return;
  comboBox->SetText(IsSimplifiedChinese(false) ? ConvertBig5ToGb(list->chosenText) : list->chosenText);
  if (onChosen) onChosen(this, list->chosenIndex);
}

void TB_ChooseForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

// --- TB_Label --------------------------------------------------------------------------------------

TB_Label::TB_Label(Tqo_GrBasic* parentElement) : Tqo_Label(parentElement) {
  // MouseDown ignores presses while this is false.
  enabled = true;
}

// Fires on the press itself, not on the release, and has no pressed state, so every press counts.
void TB_Label::MouseDown(TShiftState /*shift*/, int32_t x, int32_t /*y*/) {
  if (enabled && onPress) onPress(this, tag, x);
}
