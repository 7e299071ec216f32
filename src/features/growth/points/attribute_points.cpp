// The attribute point window TVOTransmigration and the openings of server message 176.
#include "features/growth/points/attribute_points.h"

#include "common/format.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lets the player shift attribute points and sends the result to the server. OpenTransmigration
// closes any open window, builds a new one and loads it; the plus and minus buttons then move
// points between the values and the free count, with the type deciding which steps are allowed.
// The loaded values remain the baseline for the change limit and for Reset. Confirm sends only
// when no point is left free.
TVOTransmigration* VOTransmigration = nullptr;

namespace {

constexpr int32_t kAttributeLowest = 15;
constexpr int32_t kAttributeHighest = 100;
// For type 11 an attribute stays between 15 and 30: 29 may still rise and 30 may still fall.
constexpr int32_t kAttributeBandTop = 30;
constexpr int32_t kAttributeOnePointTop = 60;
constexpr int32_t kAttributeType7Top = 90;
constexpr int32_t kAttributeRowStep = 34;

// The value itself is not read here; initialising it is what registers the factory. A window made
// this way is not stored in VOTransmigration, which OpenTransmigration sets.
const bool kAttributeRegistered =
    RegisterWindowFactory("TVOTransmigration", []() -> Tqo_GrBasic* { return new TVOTransmigration; });

// The types that refuse every lowering, and those that receive one free point on a reset.
bool AttributeLowerRefused(uint8_t type) {
  return type == 5 || type == 6 || type == 7 || type == 9;
}

}  // namespace

TVOTransmigration::TVOTransmigration() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(250, 50, 411, 368);
  pictureId = FindInterfacePictureId("bne001");
  okButton = MakePictureButton(this, false, 88, 347, 56, 30, "Saf001");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  resetButton = MakePictureButton(this, false, 185, 347, 56, 30, "Saf002");
  resetButton->onPress = [this](TObject*, TShiftState, int32_t) { Reset(); };
  // Buttons pass k from 1, the arrays count from 0. The handlers capture k by value because they
  // run long after the loop has ended.
  for (int32_t k = 1; k <= kAttributes; ++k) {
    const int32_t y = 68 + kAttributeRowStep * (k - 1);
    Tqo_Button* plus = MakePictureButton(this, false, 216, y, 15, 15, "new005");
    plus->onPress = [this, k](TObject*, TShiftState, int32_t) { RaiseAttribute(k); };
    plusButtons[static_cast<size_t>(k - 1)] = plus;
    Tqo_Button* minus = MakePictureButton(this, false, 247, y, 15, 15, "new006");
    minus->onPress = [this, k](TObject*, TShiftState, int32_t) { LowerAttribute(k); };
    minusButtons[static_cast<size_t>(k - 1)] = minus;
  }
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(300, 20, 20, 20);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseForm(); };
  visible = false;
}

TVOTransmigration::~TVOTransmigration() {
  // A newer window may already be in the global when an older one is destroyed, so only its own
  // pointer is cleared.
  if (VOTransmigration == this) VOTransmigration = nullptr;
}

void TVOTransmigration::ShowForm() {
  ShowOpenedWindow(this);
}

void TVOTransmigration::Load(const std::array<uint8_t, kAttributes>& newValues, int32_t newType,
                             int32_t newFree) {
  // Both copies are filled, since CanStep measures from the initial values and Reset returns to
  // them.
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] = newValues[i];
    initialValues[i] = newValues[i];
  }
  type = static_cast<uint8_t>(newType);
  // A negative count leaves the free points as they were.
  if (newFree >= 0) freePoints = newFree;
}

// The limit is measured from the loaded value, not the current one. From 25 it is 10 steps, so up
// to 35; from 26 it is 5, so 21 to 31. From 20 it would be 8, but lowering stops at 15 rather than
// 12. An attribute loaded at 15 cannot be lowered even after a raise.
bool TVOTransmigration::CanStep(int32_t k, bool raise) const {
  if (k < 1 || k > kAttributes) return false;
  const int32_t initial = initialValues[static_cast<size_t>(k - 1)];
  const int32_t value = values[static_cast<size_t>(k - 1)];
  // × 0.4 and × 0.2 truncated, taken exactly on integers.
  const int32_t limit = initial <= 25 ? initial * 2 / 5 : initial / 5;
  if (raise) return value + 1 <= initial + limit;
  return initial > kAttributeLowest && value > kAttributeLowest && value - 1 >= initial - limit;
}

void TVOTransmigration::SetStepButtonsVisible(bool flag) {
  for (Tqo_Button* button : plusButtons) button->SetVisible(flag);
  for (Tqo_Button* button : minusButtons) button->SetVisible(flag);
}

void TVOTransmigration::RaiseAttribute(int32_t k) {
  if (k < 1 || k > kAttributes) return;
  int32_t& value = values[static_cast<size_t>(k - 1)];
  if (type == 7 && value >= kAttributeType7Top) return;
  // Type 11 skips the change limit and relies on its own band below.
  if (type != 11 && !CanStep(k, true)) return;
  if (freePoints < 1 || value >= kAttributeHighest) return;
  switch (type) {
    // Type 3 spends its single point once, then hides the step buttons until Reset shows them
    // again.
    case 3:
      if (value < kAttributeOnePointTop && freePoints == 1) {
        ++value;
        freePoints = 0;
        SetStepButtonsVisible(false);
      }
      return;
    case 11:
      if (value < kAttributeLowest || value >= kAttributeBandTop) return;
      break;
    default:
      break;
  }
  ++value;
  --freePoints;
}

void TVOTransmigration::LowerAttribute(int32_t k) {
  if (k < 1 || k > kAttributes) return;
  int32_t& value = values[static_cast<size_t>(k - 1)];
  // Tested before the refusal, so a step beyond the limit is ignored silently and the message
  // appears only for one within it.
  if (type != 11 && !CanStep(k, false)) return;
  if (AttributeLowerRefused(type)) {
    PostTicker(GB("无法使用"));
    return;
  }
  switch (type) {
    case 3:
      // Only one point may be out at a time: a second lowering waits until the first is placed.
      if (value > kAttributeLowest && freePoints == 0) {
        --value;
        freePoints = 1;
      }
      return;
    case 11:
      if (value <= kAttributeLowest || value > kAttributeBandTop) return;
      break;
    default:
      // The change limit already keeps the value above 15.
      if (value <= kAttributeLowest) return;
      break;
  }
  --value;
  ++freePoints;
}

void TVOTransmigration::Reset() {
  values = initialValues;
  // The count follows from the type, not from the one given to Load. Type 10 also gets a point,
  // though it may lower attributes.
  freePoints = AttributeLowerRefused(type) || type == 10 ? 1 : 0;
  if (type == 3) SetStepButtonsVisible(true);
}

void TVOTransmigration::Confirm() {
  if (freePoints > 0) {
    if (qo_MessageForm != nullptr) qo_MessageForm->ShowText(GB("属性点未分配完毕"));
    return;
  }
  if (qo_MsgSender == nullptr) return;
  uint8_t points[kAttributes];
  // The narrowing loses nothing: values are loaded from bytes, and no raise goes past 100.
  for (size_t i = 0; i < values.size(); ++i) points[i] = static_cast<uint8_t>(values[i]);
  qo_MsgSender->SendTransmigrationPoints(points, type);
}

void TVOTransmigration::CloseForm() {
  SetVisible(false);
  CloseOpenedWindow(this, VOTransmigration);
}

void TVOTransmigration::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void TVOTransmigration::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // One extra pass draws the free points in the row below the last attribute, using the same 34
  // pixel step as the buttons.
  for (int32_t i = 0; i <= kAttributes; ++i) {
    const int32_t number = i < kAttributes ? values[static_cast<size_t>(i)] : freePoints;
    DrawSmallWidgetText(left + 175, top + 68 + kAttributeRowStep * i, 1, kNumberColour, 0, 150, 20,
                        Format("%d", number));
  }
  PaintChildren(manager);
}

void OpenTransmigration(const std::array<uint8_t, TVOTransmigration::kAttributes>& values, int32_t type,
                        int32_t freePoints) {
  // Only the window manager can free a closed window: without it nothing opens.
  if (qo_MenuHandler == nullptr) return;
  // The old window must be closed while the global still points to it, before the new one takes
  // its place.
  CloseTransmigration();
  auto* window = new TVOTransmigration;
  VOTransmigration = window;
  qo_MenuHandler->AddWindow(window);
  window->ShowForm();
  window->Load(values, type, freePoints);
}

void CloseTransmigration() {
  if (VOTransmigration != nullptr) VOTransmigration->CloseForm();
}
