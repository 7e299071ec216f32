// The small text-input window of the social features.
#include "features/organisations/social_text_input.h"

#include "ui/standard_windows.h"
#include "ui/window_factory.h"

namespace {

constexpr int32_t kLeft = 270;
constexpr int32_t kTop = 240;
constexpr int32_t kWidth = 260;
constexpr int32_t kHeight = 120;

const bool kRegistered =
    RegisterWindowFactory("Tfy_TextInputForm", []() -> Tqo_GrBasic* { return new Tfy_TextInputForm; });

}  // namespace

Tfy_TextInputForm* fy_TextInputForm = nullptr;

Tfy_TextInputForm::Tfy_TextInputForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
}

void InstallSocialTextInput() {
  SetStandardWindowMaker(TStandardWindow::SocialTextInputForm, []() -> Tqo_GrBasic* {
    fy_TextInputForm = new Tfy_TextInputForm;
    return fy_TextInputForm;
  });
}
