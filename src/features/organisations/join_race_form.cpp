// The contest sign-up result window: its texts, the two labels and the OK button.
#include "features/organisations/join_race_form.h"

#include "common/format.h"
#include "platform/colours16.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Shows a contest account and password in a small modal window until OK is pressed.
// ShowContestAccount makes the shared window on first use and passes both texts to ShowAccount,
// which fills the labels and asks the window manager to show it; CloseClick undoes the modality.
// Paint draws the fixed wording, while the two values are child labels.
constexpr int32_t kJoinRaceLineHeight = 18;

// The form is passed as the label's owner, so the caller keeps a plain pointer and must not delete
// it.
Tqo_FixedLabel* JoinRaceLabel(Tqo_JoinRaceForm* form, int32_t y) {
  auto* label = new Tqo_FixedLabel(form);
  label->SetBounds(84, y, 128, 15);
  label->SetTextColor(kColourNearBlack);
  label->SetBackColor(0);
  return label;
}

const bool kJoinRaceRegistered =
    RegisterWindowFactory("Tqo_JoinRaceForm", []() -> Tqo_GrBasic* { return new Tqo_JoinRaceForm; });

}  // namespace

Tqo_JoinRaceForm* qo_JoinRaceForm = nullptr;

Tqo_JoinRaceForm::Tqo_JoinRaceForm() {
  SetBorder(8);
  UseFrameStyle3();
  SetBounds(300, 200, 196, 144);
  pictureId = FindInterfacePictureId("add004");
  visible = false;
  SetFontSize(0);
  accountLabel = JoinRaceLabel(this, 54);
  passwordLabel = JoinRaceLabel(this, 76);
  okButton = new Tqo_DoCloseButton(this);
  okButton->SetBounds(64, 100, 48, 20);
  okButton->pictureId = FindInterfacePictureId("yes001");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { CloseClick(); };
}

Tqo_JoinRaceForm::~Tqo_JoinRaceForm() {
  // Leaves the pointer alone when a different window, such as one from the factory, is destroyed.
  if (qo_JoinRaceForm == this) qo_JoinRaceForm = nullptr;
}

void Tqo_JoinRaceForm::SetFontSize(uint8_t size) {
  textFontSize = size;
  switch (size) {
    case 1:
      glyphWidth = 10;
      glyphHeight = 19;
      break;
    case 2:
      glyphWidth = 12;
      glyphHeight = 24;
      break;
    // Any size other than 1 or 2 gets the glyphs of size 0, although textFontSize keeps the value
    // passed in.
    default:
      glyphWidth = 8;
      glyphHeight = 15;
      break;
  }
}

void Tqo_JoinRaceForm::ShowAccount(const std::string& account, const std::string& password) {
  accountLabel->SetCaption(account);
  passwordLabel->SetCaption(password);
  // Without a manager there is no modality or show queue, so the window is simply made visible.
  if (qo_MenuHandler == nullptr) {
    SetVisible(true);
    return;
  }
  qo_MenuHandler->SetModal(true, this);
  qo_MenuHandler->QueueShow(this);
}

void Tqo_JoinRaceForm::CloseClick() {
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->SetWindowVisible(this, false);
  qo_MenuHandler->SetModal(false, this);
  // Passing null leaves no widget with the keyboard focus once the window is gone.
  qo_MenuHandler->FocusWidget(nullptr);
}

void Tqo_JoinRaceForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // Twenty columns of 8 pixels give a wrap width of 160 at font size 0; the heading, starting
  // further right, gets 142.
  const int32_t wrap = textWidth * glyphWidth;
  DrawSmallWidgetText(left + 30, top + 18, 1, kColourNearBlack, 0, wrap - 18, kJoinRaceLineHeight,
                      GB("报名成功！请记好帐号密码"));
  DrawSmallWidgetText(left + 20, top + 62, 1, kColourNearBlack, 0, wrap, kJoinRaceLineHeight,
                      GB("比赛帐号 "));
  DrawSmallWidgetText(left + 20, top + 84, 1, kColourNearBlack, 0, wrap, kJoinRaceLineHeight,
                      GB("比赛密码 "));
}

void ShowContestAccount(const std::string& account, const std::string& password) {
  if (qo_JoinRaceForm == nullptr) {
    // Returns before making anything, so a result arriving with no manager and no window is
    // dropped.
    if (qo_MenuHandler == nullptr) return;
    qo_JoinRaceForm = new Tqo_JoinRaceForm;
    qo_MenuHandler->AddWindow(qo_JoinRaceForm);
  }
  qo_JoinRaceForm->ShowAccount(account, password);
}
