// The stall style picker TZeb_FaceOffForm2 and its opener.
#include "features/commerce/stall_style_picker.h"

#include <string>

#include "common/format.h"
#include "link/msg_sender.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lets the player choose a carpet and a character style for a stall, previews both and sends the
// pair to the server on OK. Each choice has a row with two buttons and a thumb, and all three
// write the same value, so every path must bring the other controls back in line with it. Both
// choices count from 1. OK and Cancel hide the picker without destroying it, so the next opening
// reuses the instance and resets its choices.
TZeb_FaceOffForm2* zeb_FaceOffForm2 = nullptr;

namespace {

constexpr uint8_t kStallStyleSubCode = 45;
constexpr uint16_t kStallStyleTitleColour = 0xFC00;

// Visible from creation; the factory list makes it hidden, as its windows are.
const bool kStallStyleRegistered = RegisterWindowFactory("TZeb_FaceOffForm2", []() -> Tqo_GrBasic* {
  auto* picker = new TZeb_FaceOffForm2;
  picker->visible = false;
  return picker;
});

}  // namespace

TZeb_FaceOffForm2::TZeb_FaceOffForm2() : TFaceOffWindow(250) {
  // Pictures are named from 1 while the array counts from 0, so index 0 holds "Venda1".
  for (size_t i = 0; i < carpetPictures.size(); ++i)
    carpetPictures[i] = FindInterfacePictureId("Venda" + std::to_string(i + 1));
  rows[kFirstRow].next->onClick = [this](TObject*, int32_t) { NextCarpet(); };
  rows[kFirstRow].previous->onClick = [this](TObject*, int32_t) { PreviousCarpet(); };
  rows[kSecondRow].next->onClick = [this](TObject*, int32_t) { NextStyle(); };
  rows[kSecondRow].previous->onClick = [this](TObject*, int32_t) { PreviousStyle(); };
  rows[kFirstRow].thumb->onChange = [this](TObject*) { CarpetThumbMoved(); };
  rows[kSecondRow].thumb->onChange = [this](TObject*) { StyleThumbMoved(); };
  // Dragging changes the value; releasing then moves the thumb to the exact position belonging to
  // that value.
  rows[kFirstRow].thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceCarpetThumb(); };
  rows[kSecondRow].thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceStyleThumb(); };
  okButton->onClick = [this](TObject*, int32_t) { OkClick(); };
  cancelButton->onClick = [this](TObject*, int32_t) { CancelClick(); };
}

TZeb_FaceOffForm2::~TZeb_FaceOffForm2() {
  if (zeb_FaceOffForm2 == this) zeb_FaceOffForm2 = nullptr;
}

// Maps a style to a body model in two ranges: 1 gives 11, 8 gives 18, and 9 jumps to 138. Anything
// outside 1..kStyles gives 0.
int32_t TZeb_FaceOffForm2::StyleBodyModel(int32_t value) {
  if (value >= 1 && value <= 8) return value + 10;
  if (value >= 9 && value <= kStyles) return value + 129;
  return 0;
}

// The values are stored before the buttons and thumbs are set, because those are derived from
// them.
void TZeb_FaceOffForm2::OpenWithChoice(uint8_t newCarpet, uint8_t newStyle) {
  ShowOpenedWindow(this);
  carpet = newCarpet;
  style = newStyle;
  // Both buttons of a row are set afresh, so that a picker shown again does not keep the last
  // opening's disabled next button.
  SetRowButtons(kFirstRow, carpet, 1, carpetLast);
  SetRowButtons(kSecondRow, style, 1, styleLast);
  PlaceCarpetThumb();
  PlaceStyleThumb();
}

// One step for either row and direction. The pressed button is disabled only when a press finds
// the value already at the end. With last = 5, a press at 4 gives 5 and leaves next enabled;
// another press keeps 5 and disables it. The opposite button is enabled either way. Testing the
// end first also keeps the byte from dropping below 1 when it starts in range.
void TZeb_FaceOffForm2::StepRow(int32_t row, uint8_t& value, uint8_t last, int32_t delta) {
  const TPickerRow& controls = rows[static_cast<size_t>(row)];
  Tqo_Button* pressed = delta > 0 ? controls.next : controls.previous;
  Tqo_Button* opposite = delta > 0 ? controls.previous : controls.next;
  const uint8_t end = delta > 0 ? last : 1;
  if (value == end) {
    pressed->SetEnabled(false);
  } else {
    value = static_cast<uint8_t>(value + delta);
  }
  opposite->SetEnabled(true);
  PlaceThumbAt(*controls.thumb, value, 1, last);
}

// Unlike StepRow, this sets both buttons at once from the new value. The thumb is left where the
// pointer holds it.
void TZeb_FaceOffForm2::ThumbMoved(int32_t row, uint8_t& value, uint8_t last) {
  value = static_cast<uint8_t>(ThumbValue(*rows[static_cast<size_t>(row)].thumb, 1, last));
  SetRowButtons(row, value, 1, last);
}

void TZeb_FaceOffForm2::NextCarpet() {
  StepRow(kFirstRow, carpet, carpetLast, 1);
}
void TZeb_FaceOffForm2::PreviousCarpet() {
  StepRow(kFirstRow, carpet, carpetLast, -1);
}
void TZeb_FaceOffForm2::NextStyle() {
  StepRow(kSecondRow, style, styleLast, 1);
}
void TZeb_FaceOffForm2::PreviousStyle() {
  StepRow(kSecondRow, style, styleLast, -1);
}
void TZeb_FaceOffForm2::CarpetThumbMoved() {
  ThumbMoved(kFirstRow, carpet, carpetLast);
}
void TZeb_FaceOffForm2::StyleThumbMoved() {
  ThumbMoved(kSecondRow, style, styleLast);
}
void TZeb_FaceOffForm2::PlaceCarpetThumb() {
  PlaceThumbAt(*rows[kFirstRow].thumb, carpet, 1, carpetLast);
}
void TZeb_FaceOffForm2::PlaceStyleThumb() {
  PlaceThumbAt(*rows[kSecondRow].thumb, style, 1, styleLast);
}

// The message holds one byte for the carpet and one for the style, in that order. The braces build
// a string from these two characters, so a zero byte would not shorten it. Without a sender
// nothing is sent, yet the picker still closes.
void TZeb_FaceOffForm2::OkClick() {
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendStallCmd(kStallStyleSubCode,
                               std::string{static_cast<char>(carpet), static_cast<char>(style)});
  CancelClick();
}

// The picker is hidden, not freed, so zeb_FaceOffForm2 stays set for the next opening. Without a
// window manager to queue the hide, it is made invisible directly.
void TZeb_FaceOffForm2::CancelClick() {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

void TZeb_FaceOffForm2::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawWidgetText(2, left + 100, top + 46, 1, kStallStyleTitleColour, 0, 250, 30, GB("请选择地毯与角色款式"),
                 1);
  // The pose is advanced before the body is drawn, and the carpet picture is drawn after the body.
  StepPose(false);
  DrawBody(StyleBodyModel(style));
  // The range check protects the array index, since carpet 1 reads element 0 and carpet 0 would
  // wrap to a huge index.
  if (carpet >= 1 && carpet <= kCarpets)
    DrawInterfacePicture(carpetPictures[static_cast<size_t>(carpet - 1)], left + 65, top + 142, true);
}

// The window is added to the manager only when it is created, so reopening does not register it
// twice. Each opening starts from carpet 1 and style 1, whatever was chosen before.
void OpenStallStylePicker() {
  if (zeb_FaceOffForm2 == nullptr) {
    zeb_FaceOffForm2 = new TZeb_FaceOffForm2;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_FaceOffForm2);
  }
  zeb_FaceOffForm2->OpenWithChoice(1, 1);
}
