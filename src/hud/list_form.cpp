// The general list window.
#include "hud/list_form.h"

#include "ui/window_factory.h"

namespace {

constexpr int32_t kLeft = 200;
constexpr int32_t kTop = 150;
constexpr int32_t kWidth = 400;
constexpr int32_t kHeight = 300;

const bool kListFormRegistered =
    RegisterWindowFactory("TDox_Form", []() -> Tqo_GrBasic* { return new TDox_Form; });

}  // namespace

TDox_Form* Dox_Form = nullptr;

TDox_Form::TDox_Form() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
}
