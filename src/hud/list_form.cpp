// The general list window.
#include "hud/list_form.h"

#include <algorithm>

#include "hud/dialog_buttons.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/picture_scroll_bar.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kLeft = 200;
constexpr int32_t kTop = 150;
constexpr int32_t kWidth = 400;
constexpr int32_t kHeight = 300;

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

TDox_Form& ListForm() {
  if (Dox_Form == nullptr) {
    Dox_Form = new TDox_Form;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_Form);
  }
  return *Dox_Form;
}

TDox_Form::TDox_Form() {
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
  visible = false;
}

TDox_Form::~TDox_Form() {
  if (Dox_Form == this) Dox_Form = nullptr;
}

void TDox_Form::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (Showing) CloseList();
  Tqo_Form::SetBounds(left, top, width, height);
  Reset();
}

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

void TDox_Form::AddLineWithObject(const std::string& text, TObject* object) {
  Lines.push_back(text);
  LineObjects.push_back(object);
  LineLefts.push_back(static_cast<int32_t>(text.size()));
}

void TDox_Form::ClearLines() {
  Lines.clear();
  LineObjects.clear();
  LineLefts.clear();
  DataList1.clear();
  DataList2.clear();
  DataList3.clear();
  DataStrings.clear();
}

void TDox_Form::ShowInMode(uint8_t mode) {
  if (Showing) return;
  SetVisible(true);
  Showing = true;
  Mode = mode;
  Variant = 0;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  }
  // Rows centred by their byte length (8 pixels a byte); mode 1 spreads them over the window.
  for (size_t i = 0; i < Lines.size(); ++i)
    LineLefts[i] = (width - static_cast<int32_t>(Lines[i].size()) * 8) / 2;
  if (mode == 1) {
    FirstLineTop = 80;
    LineSpacing = Lines.empty() ? 0 : (height - 110) / static_cast<int32_t>(Lines.size());
  } else {
    FirstLineTop += 90;
    LineSpacing = 20;
    ScrollBar->SetItemCount(static_cast<int32_t>(Lines.size()));
  }
  OkButton->SetVisible(false);
  CancelButton->SetVisible(false);
}

void TDox_Form::SetLineSpacing(int32_t pixels) {
  LineSpacing = pixels;
}

void TDox_Form::SetFirstLineTop(int32_t offset) {
  if (Mode == 1) FirstLineTop = offset;
}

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

void TDox_Form::PlaceUpButton(int32_t, int32_t, int32_t, int32_t, const std::string&) {}
void TDox_Form::PlaceDownButton(int32_t, int32_t, int32_t, int32_t, const std::string&) {}
void TDox_Form::PlaceThumb(int32_t, int32_t, int32_t, int32_t, const std::string&) {}
void TDox_Form::ShiftScrollArea(int32_t, int32_t) {}
void TDox_Form::TrackTooltipRow(int32_t) {}

int32_t TDox_Form::ScrollPosition() const {
  return Mode == 2 ? ScrollBar->firstVisibleItem : 0;
}

void TDox_Form::Paint() {}
void TDox_Form::PaintAndHitTest(Tqo_MenuHandler& manager) {
  Tqo_Form::PaintAndHitTest(manager);
}
void TDox_Form::MouseDown(TShiftState, int32_t x, int32_t y) {
  ChosenRow = -1;
  const int32_t scroll = ScrollPosition();
  const int32_t shown =
      Mode == 2 ? std::min<int32_t>(ScrollBar->visibleCount, static_cast<int32_t>(Lines.size()) - scroll)
                : static_cast<int32_t>(Lines.size());
  for (int32_t i = 0; i < shown; ++i) {
    const int32_t rowLeft = left + (FixedLineLeft != 0 ? FixedLineLeft : LineLefts[i + scroll]);
    const int32_t rowTop = top + FirstLineTop + i * LineSpacing;
    const int32_t rowWidth = static_cast<int32_t>(Lines[i + scroll].size()) * 8;
    if (x < rowLeft || x >= rowLeft + rowWidth || y < rowTop || y >= rowTop + 16) continue;
    if (Mode == 1 && DisableRows && i < 10 && DisabledMarks[i] != 0) return;
    ChosenRow = i + scroll + 1;
    break;
  }
  if (ChosenRow < 0 || !OnChoose) return;
  const TListRowEvent choose = OnChoose;
  if (CloseOnChoose) CloseList();
  choose(ChosenRow);
}
void TDox_Form::RightMouseDown(TShiftState, int32_t, int32_t) {}
