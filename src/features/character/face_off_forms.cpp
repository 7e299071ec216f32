// The appearance pickers Tfy_FaceOffForm and TZeb_FaceOffForm, and the window they share with the stall
// style picker.
#include "features/character/face_off_forms.h"

#include <algorithm>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/role_drawing.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Set by OpenFaceOffWithChoice and emptied by CloseAndFree or the destructor. A picker made by the
// window factory is not stored here.
Tfy_FaceOffForm* fy_FaceOffForm = nullptr;
TZeb_FaceOffForm* zeb_FaceOffForm = nullptr;

namespace {

constexpr int32_t kFaceOffBodyX = 285;
constexpr int32_t kFaceOffBodyY = 238;
constexpr int32_t kFaceOffPortraitX = 65;
constexpr int32_t kFaceOffPortraitY = 142;
constexpr int32_t kFaceOffDirection = 4;
constexpr int32_t kFaceOffPortraitGroups = 16;  // numbers 1..16 of a portrait group
constexpr int32_t kFaceOffSpecialGroup = 4;
constexpr uint8_t kFaceOffSpecialFirstMale = 11;
constexpr uint8_t kFaceOffPlainFirstMale = 1;
// The third turn's extra figures and the body models they stand for (value + 11).
constexpr int32_t kFaceOffThirdTurnShift = 11;

// The pickers are visible from creation; the factory list makes them hidden, as its windows are.
template <typename TPicker>
Tqo_GrBasic* MakeHiddenFaceOffPicker() {
  auto* picker = new TPicker;
  picker->visible = false;
  return picker;
}

// Registration runs as a side effect of initialising this constant, before anything asks the
// factory for a window by name. The && means the second picker is registered only when the first
// call returns true.
const bool kFaceOffRegistered =
    RegisterWindowFactory("Tfy_FaceOffForm", MakeHiddenFaceOffPicker<Tfy_FaceOffForm>) &&
    RegisterWindowFactory("TZeb_FaceOffForm", MakeHiddenFaceOffPicker<TZeb_FaceOffForm>);

bool FaceOffWithin(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

// The own person's face and figure bytes (0 without an own person or record).
uint8_t OwnFaceValue() {
  // The face byte comes from GetFactionRank and the figure byte from GetProfession. A 0 matches no
  // portrait and no body, so the picker then opens with neither drawn.
  const Tqo_Man* person = OwnPersonLink != nullptr ? OwnPersonLink->Person() : nullptr;
  return person != nullptr ? person->GetFactionRank() : 0;
}
uint8_t OwnFigureValue() {
  const Tqo_Man* person = OwnPersonLink != nullptr ? OwnPersonLink->Person() : nullptr;
  return person != nullptr ? person->GetProfession() : 0;
}

// The flag is read afresh at each call. The picker's constructor fixes the last figures from it
// once, while BodyModel asks again at every paint and on OK.
bool OwnThirdTurnDone() {
  return qo_Role != nullptr && qo_Role->ResistanceMaxRaised != 0;
}

Tqo_Button* MakeFaceOffStepButton(Tqo_Form* form, int32_t x, int32_t y, int32_t width, int32_t height,
                                  const char* picture, bool enabled) {
  Tqo_Button* button = MakePictureButton(form, false, x, y, width, height, picture);
  button->SetEnabled(enabled);
  return button;
}

Tqo_ScrollButton* MakeFaceOffThumb(Tqo_Form* form, int32_t x, int32_t y) {
  constexpr int32_t kTravel = 51;
  auto* thumb = new Tqo_ScrollButton(form);
  thumb->orientation = kHorizontal;
  thumb->SetBounds(x, y, 24, 20);
  thumb->pictureId = FindInterfacePictureId("new009");
  // The travel of 51 pixels is not stored anywhere else: ThumbValue and PlaceThumbAt work it out
  // again from the two limits set here.
  thumb->SetMaxPos(x + kTravel);
  thumb->SetMinPos(x);
  return thumb;
}

}  // namespace

// The two ranges are the male and female halves of one set, 127 apart: 11 + 127 = 138 and 18 + 127
// = 145.
bool IsSpecialAppearance(int32_t value) {
  return FaceOffWithin(value, 11, 18) || FaceOffWithin(value, 138, 145);
}

// --- TFaceOffWindow ------------------------------------------------------------------------------------

TFaceOffWindow::TFaceOffWindow(int32_t x) {
  SetUpPictureWindow(this, x, 10, 410, 476, "cfc001");
  // Previous starts disabled and next enabled, which fits a value at the start of its range.
  // SetRowButtons corrects both once real values are known.
  rows[kFirstRow].previous = MakeFaceOffStepButton(this, 62, 287, 20, 18, "new007", false);
  rows[kFirstRow].thumb = MakeFaceOffThumb(this, 87, 286);
  rows[kFirstRow].next = MakeFaceOffStepButton(this, 165, 287, 20, 18, "new008", true);
  rows[kSecondRow].previous = MakeFaceOffStepButton(this, 223, 318, 20, 18, "new007", false);
  rows[kSecondRow].thumb = MakeFaceOffThumb(this, 248, 317);
  rows[kSecondRow].next = MakeFaceOffStepButton(this, 326, 318, 20, 16, "new008", true);
  okButton = MakePictureButton(this, false, 100, 376, 56, 30, "Saf001");
  cancelButton = MakePictureButton(this, false, 251, 376, 56, 30, "Saf002");
  visible = true;
}

// Division rounds down, so the last value is reached only at the far end. With 1..4 over 51
// pixels, offset 16 gives 1 + 48 / 51 = 1, offset 17 gives 2 and offset 51 gives 4. A thumb
// without travel yields the first value instead of dividing by zero.
int32_t TFaceOffWindow::ThumbValue(const Tqo_ScrollButton& thumb, int32_t first, int32_t last) {
  const int32_t travel = thumb.maxPosition - thumb.minPosition;
  if (travel <= 0) return first;
  return first + (thumb.Position() - thumb.minPosition) * (last - first) / travel;
}

// The reverse of ThumbValue: in 1..4 the values sit at offsets 0, 17, 34 and 51. A range of a
// single value puts the thumb at its start, which also avoids a division by zero.
void TFaceOffWindow::PlaceThumbAt(Tqo_ScrollButton& thumb, int32_t value, int32_t first, int32_t last) {
  const int32_t travel = thumb.maxPosition - thumb.minPosition;
  const int32_t x =
      last > first ? thumb.minPosition + travel * (value - first) / (last - first) : thumb.minPosition;
  // The clamp matters for a value outside its range: 0 in 1..4 works out at -17 pixels and is held
  // at the left limit.
  thumb.SetLeft(std::clamp(x, thumb.minPosition, thumb.maxPosition));
}

// The tests are for equality, so a value outside the range leaves both buttons enabled. The step
// methods therefore check the limits themselves.
void TFaceOffWindow::SetRowButtons(int32_t row, int32_t value, int32_t first, int32_t last) {
  rows[static_cast<size_t>(row)].previous->SetEnabled(value != first);
  rows[static_cast<size_t>(row)].next->SetEnabled(value != last);
}

void TFaceOffWindow::StepPose(bool slow) {
  // At most one step is made per call, however long the pause was, so a delayed paint doesn't skip
  // through poses.
  if (FrameTick - lastStepTick <= kStepMs) return;
  ++frameCounter;
  lastStepTick = FrameTick;
  uint8_t next = pose;
  const bool moving = pose >= 4 && pose <= 6;
  if (slow) {
    if (pose == 2 && frameCounter >= 12) next = static_cast<uint8_t>(4 + Random(3));
    if (pose == 3 && frameCounter >= 12) next = 2;
    if (moving && frameCounter >= 15) next = 3;
  } else if (frameCounter >= 7) {
    if (pose == 2) next = 4;
    if (pose == 3) next = 2;
    if (moving) next = 3;
  }
  // The counter restarts only when the pose changes, so each pose begins at frame 0. The limits
  // above use >= because slow can change in the middle of a pose: a slow pose at frame 9 ends on
  // the next step once a fast figure is chosen.
  if (next != pose) {
    pose = next;
    frameCounter = 0;
  }
}

void TFaceOffWindow::DrawBody(int32_t model) const {
  if (model == 0 || mainrole == nullptr || DXDraw == nullptr) return;
  DrawRoleInRect(*mainrole, left + kFaceOffBodyX, top + kFaceOffBodyY, this, model, pose, kFaceOffDirection,
                 frameCounter, EquipmentCodes{0, 0, 0}, *DXDraw, TRect{}, 0, 0);
}

// --- TAppearancePicker ---------------------------------------------------------------------------------

TAppearancePicker::TAppearancePicker(int32_t x) : TFaceOffWindow(x) {
  rows[kFirstRow].next->onClick = [this](TObject*, int32_t) { NextFace(); };
  rows[kFirstRow].previous->onClick = [this](TObject*, int32_t) { PreviousFace(); };
  rows[kSecondRow].next->onClick = [this](TObject*, int32_t) { NextFigure(); };
  rows[kSecondRow].previous->onClick = [this](TObject*, int32_t) { PreviousFigure(); };
  // onChange turns the thumb's position into a value and leaves the thumb where it is. onRelease
  // then moves it to the exact place of that value.
  rows[kFirstRow].thumb->onChange = [this](TObject*) { FaceThumbMoved(); };
  rows[kSecondRow].thumb->onChange = [this](TObject*) { FigureThumbMoved(); };
  rows[kFirstRow].thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceFaceThumb(); };
  rows[kSecondRow].thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceFigureThumb(); };
}

// The value itself decides the sex, so a male value gets the male start and a female one the base.
// With base 128, 3 gives 1 and 130 gives 128; with base 138, 12 gives 11 and 140 gives 138. Face
// and figure share their first values, hence the unused flag.
int32_t TAppearancePicker::FirstOf(bool /*ofFigure*/, int32_t value) const {
  const int32_t base = RangeBase();
  if (value >= base) return base;
  return base == kSpecialBase ? kFaceOffSpecialFirstMale : kFaceOffPlainFirstMale;
}

int32_t TAppearancePicker::LastOf(bool ofFigure, int32_t value) const {
  if (value >= RangeBase()) return ofFigure ? figureLastFemale : faceLastFemale;
  return ofFigure ? figureLastMale : faceLastMale;
}

TAppearancePicker::TPortrait TAppearancePicker::PortraitOf(int32_t face, bool special) {
  // Female plain faces are shifted down by 127, so 128 becomes number 1 and 132 becomes number 5
  // of sex 1.
  if (!special) return {face >= kPlainBase ? 1 : 0, 0, face >= kPlainBase ? face - 127 : face};
  // Special faces do not map in one straight run: 11 gives 1, 12 gives 3, and 13..18 give 5..10,
  // with the same numbers for 138..145. Any other face keeps number 0, which Paint does not draw.
  TPortrait portrait{face >= kSpecialBase ? 1 : 0, kFaceOffSpecialGroup, 0};
  if (face == 11 || face == 138) portrait.number = 1;
  if (face == 12 || face == 139) portrait.number = 3;
  if (FaceOffWithin(face, 13, 18)) portrait.number = face - 8;
  if (FaceOffWithin(face, 140, 145)) portrait.number = face - 135;
  return portrait;
}

void TAppearancePicker::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // The animation has no timer of its own and advances only while the window is painted. The slow
  // rhythm is chosen by the figure value, not by the body model.
  StepPose(figure == 1 || figure == 2 || figure == 128);
  DrawBody(BodyModel());
  const TPortrait portrait = PortraitOf(face, SpecialPortraits());
  // A value outside the portraits (a face the server never gave) draws none.
  if (qo_CachePicDB == nullptr || !FaceOffWithin(portrait.number, 1, kFaceOffPortraitGroups)) return;
  DrawInterfacePicture(qo_CachePicDB->GetHeadPictureId(portrait.sex, portrait.group, portrait.number),
                       left + kFaceOffPortraitX, top + kFaceOffPortraitY, true);
}

void TAppearancePicker::SetButtons() {
  SetRowButtons(kFirstRow, face, FirstOf(false, face), LastOf(false, face));
  SetRowButtons(kSecondRow, figure, FirstOf(true, figure), LastOf(true, figure));
}

void TAppearancePicker::StepFace(int32_t delta) {
  // The steps stay inside the range of the value's sex.
  if (delta > 0 && face < LastOf(false, face)) ++face;
  if (delta < 0 && face > FirstOf(false, face)) --face;
  SetButtons();
  PlaceFaceThumb();
}

// The skip works in both directions: 4 steps up to 6, 6 steps down to 4, and 130 steps up to 132.
// At a limit the figure stays, but buttons and thumb are still refreshed.
void TAppearancePicker::StepFigure(int32_t delta) {
  const int32_t first = FirstOf(true, figure);
  const int32_t last = LastOf(true, figure);
  if ((delta > 0 && figure < last) || (delta < 0 && figure > first)) {
    int32_t next = figure + delta;
    // Figures 5 and 131 do not exist.
    if (next == 5 || next == 131) next += delta;
    figure = static_cast<uint8_t>(std::clamp(next, first, last));
  }
  SetButtons();
  PlaceFigureThumb();
}

void TAppearancePicker::NextFace() {
  StepFace(1);
}
void TAppearancePicker::PreviousFace() {
  StepFace(-1);
}
void TAppearancePicker::NextFigure() {
  StepFigure(1);
}
void TAppearancePicker::PreviousFigure() {
  StepFigure(-1);
}

// The range is taken from the present face, so dragging can't cross from one sex to the other.
void TAppearancePicker::FaceThumbMoved() {
  face = static_cast<uint8_t>(ThumbValue(*rows[kFirstRow].thumb, FirstOf(false, face), LastOf(false, face)));
  SetButtons();
}

void TAppearancePicker::FigureThumbMoved() {
  int32_t value = ThumbValue(*rows[kSecondRow].thumb, FirstOf(true, figure), LastOf(true, figure));
  // The missing figures fall back to the one below. In 1..8 over 51 pixels, offsets 30..36 would
  // give 5 and so count as 4, and 37 gives 6.
  if (value == 5) value = 4;
  if (value == 131) value = 130;
  figure = static_cast<uint8_t>(value);
  SetButtons();
}

void TAppearancePicker::PlaceFaceThumb() {
  PlaceThumbAt(*rows[kFirstRow].thumb, face, FirstOf(false, face), LastOf(false, face));
}

void TAppearancePicker::PlaceFigureThumb() {
  PlaceThumbAt(*rows[kSecondRow].thumb, figure, FirstOf(true, figure), LastOf(true, figure));
}

void TAppearancePicker::Open(uint8_t newFace, uint8_t newFigure) {
  ShowOpenedWindow(this);
  // Both values must be set before the buttons and thumbs, since the ranges are looked up from
  // them.
  face = newFace;
  figure = newFigure;
  SetButtons();
  PlaceFaceThumb();
  PlaceFigureThumb();
}

// --- Tfy_FaceOffForm -----------------------------------------------------------------------------------

Tfy_FaceOffForm::Tfy_FaceOffForm() : TAppearancePicker(200) {
  okButton->onClick = [this](TObject*, int32_t) { OkClick(); };
  cancelButton->onClick = [this](TObject*, int32_t) { CancelClick(); };
  // The six extra figures per sex, 9..14 and 135..140, are the ones BodyModel shifts to other
  // models.
  if (OwnThirdTurnDone()) {
    figureLastMale = 14;
    figureLastFemale = 140;
  }
  // This block has to come after the third turn's, because it overwrites the same last figures:
  // with both conditions true the male figures end at 18, not 14.
  if (IsSpecialAppearance(OwnFaceValue())) {
    faceLastMale = 14;
    figureLastMale = 18;
    faceLastFemale = 141;
    figureLastFemale = 145;
    face = 11;
    figure = 11;
  }
}

Tfy_FaceOffForm::~Tfy_FaceOffForm() {
  // The check is needed because the factory can make further pickers; freeing one of those must
  // not empty the global of the open picker.
  if (fy_FaceOffForm == this) fy_FaceOffForm = nullptr;
}

// The own person's figure decides, not the one being chosen, so stepping doesn't move the base.
// The constructor's last values and SpecialPortraits go by the own face instead.
int32_t Tfy_FaceOffForm::RangeBase() const {
  return IsSpecialAppearance(OwnFigureValue()) ? kSpecialBase : kPlainBase;
}

bool Tfy_FaceOffForm::SpecialPortraits() const {
  return IsSpecialAppearance(OwnFaceValue());
}

int32_t Tfy_FaceOffForm::BodyModel() const {
  // For example 9 becomes 20 and 140 becomes 151. Without the third turn the figure is its own
  // model, so special figures such as 11 pass unchanged.
  if (OwnThirdTurnDone() && (FaceOffWithin(figure, 9, 14) || FaceOffWithin(figure, 135, 140)))
    return figure + kFaceOffThirdTurnShift;
  return figure;
}

void Tfy_FaceOffForm::OpenWithChoice(uint8_t newFace, uint8_t newFigure, uint8_t newMode) {
  mode = newMode;
  if (OwnThirdTurnDone()) {
    // These are body models as OkClick sends them, and they lie outside the range the steps use.
    // They are not turned back into 9..14 or 135..140 but open at the first plain figure of the
    // same sex.
    if (FaceOffWithin(newFigure, 20, 25)) newFigure = 1;
    if (FaceOffWithin(newFigure, 146, 151)) newFigure = kPlainBase;
  }
  Open(newFace, newFigure);
}

void Tfy_FaceOffForm::OkClick() {
  // The builder names its first byte the face value; message 145 carries the figure there.
  if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendFaceOff(static_cast<uint8_t>(BodyModel()), face, mode == kThirdTurnMode ? 1 : mode);
  }
  CloseAndFree();
}

void Tfy_FaceOffForm::CancelClick() {
  if (mode == kThirdTurnMode) {
    if (qo_Role != nullptr) qo_Role->ResistanceMaxRaised = 0;
    // With the mode at 1, a second cancel before the window is freed does not clear the flag
    // again.
    mode = 1;
  }
  CloseAndFree();
}

void Tfy_FaceOffForm::CloseAndFree() {
  // Emptying the global makes the next opening build a new picker, whose constructor works out the
  // ranges afresh.
  CloseOpenedWindow(this, fy_FaceOffForm);
}

// --- TZeb_FaceOffForm ----------------------------------------------------------------------------------

TZeb_FaceOffForm::TZeb_FaceOffForm() : TAppearancePicker(200) {
  okButton->onClick = [this](TObject*, int32_t) { OkClick(); };
  cancelButton->onClick = [this](TObject*, int32_t) { CancelClick(); };
}

TZeb_FaceOffForm::~TZeb_FaceOffForm() {
  if (zeb_FaceOffForm == this) zeb_FaceOffForm = nullptr;
}

void TZeb_FaceOffForm::OpenWithChoice(uint8_t newFace, uint8_t newFigure, uint8_t newMode) {
  mode = newMode;
  Open(newFace, newFigure);
}

void TZeb_FaceOffForm::OkClick() {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendFaceOff(figure, face, kChildMode);
  // CancelClick serves here only to hide the window; the choice has already been sent.
  CancelClick();
}

void TZeb_FaceOffForm::CancelClick() {
  if (qo_MenuHandler != nullptr) {
    // The window is hidden, not freed, so zeb_FaceOffForm stays set and OpenChildFaceOff uses the
    // same picker again.
    qo_MenuHandler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

// --- Openers -------------------------------------------------------------------------------------------

void OpenFaceOffWithChoice(uint8_t face, uint8_t figure, uint8_t mode) {
  // If a picker already exists, only its values and mode are replaced; the last values from its
  // construction stay.
  if (fy_FaceOffForm == nullptr) {
    fy_FaceOffForm = new Tfy_FaceOffForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(fy_FaceOffForm);
  }
  fy_FaceOffForm->OpenWithChoice(face, figure, mode);
}

void OpenOwnFaceOff(uint8_t mode) {
  OpenFaceOffWithChoice(OwnFaceValue(), OwnFigureValue(), mode);
}

void OpenChildFaceOff(uint8_t face, uint8_t figure) {
  if (zeb_FaceOffForm == nullptr) {
    zeb_FaceOffForm = new TZeb_FaceOffForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_FaceOffForm);
  }
  zeb_FaceOffForm->OpenWithChoice(face, figure, TZeb_FaceOffForm::kChildMode);
}

void HideOwnFaceOff() {
  // Unlike CancelClick, this leaves the mode and the third turn's flag as they are.
  if (fy_FaceOffForm != nullptr && fy_FaceOffForm->visible && qo_MenuHandler != nullptr)
    qo_MenuHandler->QueueHide(fy_FaceOffForm);
}
