// The shared standard dialogs and the installation of the HUD's standard windows.
#include "hud/standard_dialogs.h"

#include "hud/list_form.h"
#include "ui/editor.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kTextColour = 0x0841;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kMargin = 8;
constexpr int32_t kBoxWidth = 300;
constexpr int32_t kBoxHeight = 120;
constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;
constexpr int32_t kEditorHeight = 18;

template <typename Window, Window*& global>
Tqo_GrBasic* MakeInto() {
  global = new Window;
  return global;
}

const bool kMessageFormRegistered =
    RegisterWindowFactory("Tqo_MessageForm", []() -> Tqo_GrBasic* { return new Tqo_MessageForm; });
const bool kTextInputFormRegistered =
    RegisterWindowFactory("Tqo_TextInputForm", []() -> Tqo_GrBasic* { return new Tqo_TextInputForm; });
const bool kOKCancelFormRegistered =
    RegisterWindowFactory("Tqo_OKCancelForm", []() -> Tqo_GrBasic* { return new Tqo_OKCancelForm; });
const bool kCountdownFormRegistered =
    RegisterWindowFactory("TDox_OKCancelForm", []() -> Tqo_GrBasic* { return new TDox_OKCancelForm; });

}  // namespace

Tqo_MessageForm* qo_MessageForm = nullptr;
Tqo_TextInputForm* qo_TextInputForm = nullptr;
Tqo_TextInputForm* qo_GmTextInputForm1 = nullptr;
Tqo_TextInputForm* qo_GmTextInputForm2 = nullptr;
Tqo_TextInputForm* qo_GmTextInputForm3 = nullptr;
Tqo_OKCancelForm* qo_OKCancelForm = nullptr;
TDox_OKCancelForm* Dox_OKCancelForm = nullptr;

TStandardDialog::TStandardDialog(int32_t width, int32_t height) {
  SetBounds((kScreenWidth - width) / 2, (kScreenHeight - height) / 2, width, height);
}

void TStandardDialog::Paint() {
  const TPoint origin = GetClientOrigin();
  DrawSmallWidgetText(origin.X + kMargin, origin.Y + kMargin, 1, kTextColour, 0, width - 2 * kMargin,
                      kLineHeight, text_);
}

void TStandardDialog::Open(std::string text, std::function<void(bool ok)> finish) {
  text_ = std::move(text);
  finish_ = std::move(finish);
  if (qo_MenuHandler == nullptr) {
    SetVisible(true);
    return;
  }
  qo_MenuHandler->UnqueueHide(this);
  qo_MenuHandler->FocusWidget(this);
  qo_MenuHandler->SetModal(true, this);
}

void TStandardDialog::PressOK() {
  Finish(true);
}

void TStandardDialog::Cancel() {
  Finish(false);
}

void TStandardDialog::Finish(bool ok) {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetWindowVisible(this, false);
  } else {
    SetVisible(false);
  }
  // The answer may open the dialog again with a new question.
  const std::function<void(bool ok)> finish = std::move(finish_);
  finish_ = nullptr;
  if (finish) finish(ok);
}

Tqo_MessageForm::Tqo_MessageForm() : TStandardDialog(kBoxWidth, kBoxHeight) {}

void Tqo_MessageForm::ShowText(const std::string& text) {
  Open(text, nullptr);
}

void Tqo_MessageForm::ShowTextThen(const std::string& text, TDialogClosedEvent closed, int32_t data) {
  Open(text, [closed = std::move(closed), data](bool ok) {
    if (ok && closed) closed(data);
  });
}

Tqo_TextInputForm::Tqo_TextInputForm()
    : TStandardDialog(kBoxWidth, kBoxHeight), editor_(new Tqo_Editor(this)) {
  editor_->SetBounds(kMargin, kBoxHeight / 2, kBoxWidth - 2 * kMargin, kEditorHeight);
}

void Tqo_TextInputForm::AskText(const std::string& prompt, TTextAnswerEvent answer, int32_t data) {
  editor_->Clear();
  Open(prompt, [this, answer = std::move(answer), data](bool ok) {
    if (answer) answer(data, ok, editor_->Text());
  });
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(editor_);
}

void TConfirmDialog::Ask(const std::string& text, TConfirmAnswerEvent answer, int32_t data) {
  Open(text, [answer = std::move(answer), data](bool ok) {
    if (answer) answer(data, ok);
  });
}

Tqo_OKCancelForm::Tqo_OKCancelForm() : TConfirmDialog(kBoxWidth, kBoxHeight) {}

void Tqo_OKCancelForm::AskWithTag(int32_t newTag, const std::string& text, TConfirmAnswerEvent answer,
                                  int32_t data) {
  tag = newTag;
  Ask(text, std::move(answer), data);
}

TDox_OKCancelForm::TDox_OKCancelForm() : TConfirmDialog(kBoxWidth, kBoxHeight) {}

void InstallStandardDialogs() {
  SetStandardWindowMaker(TStandardWindow::MessageForm, MakeInto<Tqo_MessageForm, qo_MessageForm>);
  SetStandardWindowMaker(TStandardWindow::TextInputForm, MakeInto<Tqo_TextInputForm, qo_TextInputForm>);
  SetStandardWindowMaker(TStandardWindow::GmTextInputForm1, MakeInto<Tqo_TextInputForm, qo_GmTextInputForm1>);
  SetStandardWindowMaker(TStandardWindow::GmTextInputForm2, MakeInto<Tqo_TextInputForm, qo_GmTextInputForm2>);
  SetStandardWindowMaker(TStandardWindow::GmTextInputForm3, MakeInto<Tqo_TextInputForm, qo_GmTextInputForm3>);
  SetStandardWindowMaker(TStandardWindow::OKCancelForm, MakeInto<Tqo_OKCancelForm, qo_OKCancelForm>);
  SetStandardWindowMaker(TStandardWindow::ListForm, MakeInto<TDox_Form, Dox_Form>);
  SetStandardWindowMaker(TStandardWindow::CountdownForm, MakeInto<TDox_OKCancelForm, Dox_OKCancelForm>);
}
