// The growth-point window Tfy_PetPointForm.
#include "features/companions/pet_point_form.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Lets the player share out the current pet's unallotted growth points. Reset copies the points
// and the four attributes from qo_Role into read and newValues; the plus and minus buttons call
// Raise and Lower, which move single points between points and newValues without sending anything.
// OK sends what Changes finds and stores the remaining points with the current pet, while Cancel
// just closes. Open resets first, so a cancelled draft is not carried over.
constexpr int32_t kPetPointLineHeight = 12;
constexpr uint16_t kPetPointLabelColour = 0x0841;
constexpr uint16_t kPetPointNumberColour = 0x001F;

const bool kPetPointRegistered =
    RegisterWindowFactory("Tfy_PetPointForm", []() -> Tqo_GrBasic* { return new Tfy_PetPointForm; });

}  // namespace

Tfy_PetPointForm::Tfy_PetPointForm() {
  SetUpPictureWindow(this, 250, 150, 254, 240, "ash002");
  backgroundPicture = pictureId;
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(225, 13, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  // The loop index is both attribute and row: attribute 2, Stamina, gets its buttons at y 45 + 20
  // * 2 = 85, the offset at which DrawValues writes its numbers. The handlers capture attribute by
  // value, so each button keeps its own after the loop.
  for (int32_t i = 0; i < kAttributes; ++i) {
    const auto attribute = static_cast<TAttribute>(i);
    Tqo_Button* plus = MakePictureButton(this, false, 106, 45 + 20 * i, 15, 15, "new005");
    plus->onPress = [this, attribute](TObject*, TShiftState, int32_t) { Raise(attribute); };
    Tqo_Button* minus = MakePictureButton(this, false, 126, 45 + 20 * i, 15, 15, "new006");
    minus->onPress = [this, attribute](TObject*, TShiftState, int32_t) { Lower(attribute); };
    plusButtons[static_cast<size_t>(i)] = plus;
    minusButtons[static_cast<size_t>(i)] = minus;
  }
  okButton = MakePictureButton(this, false, 70, 200, 48, 20, "yes001");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { OkClick(); };
  cancelButton = MakePictureButton(this, false, 140, 200, 48, 20, "yes002");
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { CancelClick(); };
  Reset();
}

void Tfy_PetPointForm::Open() {
  Reset();
  ShowOpenedWindow(this);
}

void Tfy_PetPointForm::Close() {
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->QueueHide(this);
}

void Tfy_PetPointForm::Reset() {
  points = 0;
  read.fill(0);
  newValues.fill(0);
  maximum.fill(kMaximum);
  // With no role or no current pet everything stays 0, so Raise finds no points to spend and OK
  // has no changes to send.
  if (qo_Role == nullptr || qo_Role->CurrentPet == 0) return;
  Tqo_Role& role = *qo_Role;
  points = role.CurPetGrowthPoints();
  // Listed in TAttribute order, because Raise, Lower and Changes index the array by it.
  read = {role.CurPetLearning(), role.CurPetStrength(), role.CurPetStamina(), role.CurPetSpeed()};
  newValues = read;
}

void Tfy_PetPointForm::Raise(TAttribute attribute) {
  const auto i = static_cast<size_t>(attribute);
  // With 5 points and strength 12, one press gives 4 points and 13. Both conditions must hold,
  // which also keeps the unsigned points from wrapping below 0.
  if (newValues[i] < maximum[i] && points > 0) {
    ++newValues[i];
    --points;
  }
  newValues[i] = std::min(newValues[i], maximum[i]);
}

void Tfy_PetPointForm::Lower(TAttribute attribute) {
  const auto i = static_cast<size_t>(attribute);
  // The value read is the floor: only points added since Reset can be taken back.
  if (newValues[i] > read[i]) {
    --newValues[i];
    ++points;
  }
  newValues[i] = std::min(newValues[i], maximum[i]);
}

std::vector<std::pair<uint8_t, uint8_t>> Tfy_PetPointForm::Changes() const {
  std::vector<std::pair<uint8_t, uint8_t>> changes;
  for (size_t i = 0; i < kAttributes; ++i) {
    // Strength read as 12 and raised to 15 yields (2, 3): index 1 becomes code 2, and the amount
    // is the increase, not the new total.
    if (newValues[i] != read[i])
      changes.emplace_back(static_cast<uint8_t>(i + 1), static_cast<uint8_t>(newValues[i] - read[i]));
  }
  return changes;
}

void Tfy_PetPointForm::OkClick() {
  const auto changes = Changes();
  if (!changes.empty() && qo_MsgSender != nullptr) qo_MsgSender->SendQPetPoints(changes);
  // Closing only hides the window or queues that, so points can still be read afterwards; of 5
  // points with 3 spent, 2 are stored.
  Close();
  // The pet window shows the points left at once; the server's pet messages confirm or correct them.
  if (qo_Role != nullptr) qo_Role->ChangeCurPet([this](TPetRecord& pet) { pet.growthPoints = points; });
}

void Tfy_PetPointForm::CancelClick() {
  Close();
}

void Tfy_PetPointForm::DrawValues() {
  const auto text = [](int32_t x, int32_t y, uint16_t colour, const std::string& value) {
    DrawSmallWidgetText(x, y, 1, colour, 0, 12 * static_cast<int32_t>(value.size()), kPetPointLineHeight,
                        value);
  };
  const auto number = [](int32_t value) { return Format("%d", value); };
  text(left + 18, top + 15, kPetPointLabelColour, GB("成长点数"));
  text(left + 88, top + 15, kPetPointNumberColour, number(points));
  // Must follow TAttribute order, since i picks the label and the values alike.
  const std::string* labels[kAttributes] = {&GB("学习力"), &GB("力量"), &GB("体能"), &GB("速度")};
  for (size_t i = 0; i < kAttributes; ++i) {
    const int32_t y = top + 45 + 20 * static_cast<int32_t>(i);
    text(left + 18, y, kPetPointLabelColour, *labels[i]);
    text(left + 78, y, kPetPointNumberColour, number(read[i]));
    text(left + 158, y, kPetPointNumberColour, number(newValues[i]));
  }
}

void Tfy_PetPointForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
}

void Tfy_PetPointForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  DrawValues();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}
