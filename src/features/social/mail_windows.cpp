// The write-mail window's recipient and title, opened blank by the mail pigeon.
#include "features/social/mail_windows.h"

#include "common/format.h"
#include "ui/editor.h"
#include "ui/memo_editors.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

TLir_EditMailForm* Lir_EditMailForm = nullptr;

namespace {

constexpr int32_t kEditorLeft = 60;
constexpr int32_t kEditorWidth = 200;
constexpr int32_t kEditorHeight = 20;

const bool kRegistered =
    RegisterWindowFactory("TLir_EditMailForm", []() -> Tqo_GrBasic* { return new TLir_EditMailForm; });

Tqo_Editor* MakeEditor(TLir_EditMailForm* form, int32_t top) {
  auto* editor = new Tqo_Editor(form);
  editor->SetBounds(kEditorLeft, top, kEditorWidth, kEditorHeight);
  editor->SetVisible(true);
  return editor;
}

}  // namespace

TLir_EditMailForm::TLir_EditMailForm() {
  SetBounds(200, 100, 400, 300);
  recipientEditor = MakeEditor(this, 40);
  titleEditor = MakeEditor(this, 80);
  bodyMemo = new TLir_Memo(this);
  bodyMemo->SetBounds(kEditorLeft, 120, kEditorWidth, 140);
  bodyMemo->SetVisible(true);
  visible = false;
}

TLir_EditMailForm::~TLir_EditMailForm() {
  if (Lir_EditMailForm == this) Lir_EditMailForm = nullptr;
}

void TLir_EditMailForm::OpenBlank() {
  recipientEditor->Clear();
  titleEditor->Clear();
  titleEditor->Layout();
  FocusOrShow(recipientEditor);
}

void TLir_EditMailForm::OpenForAllMembers(const std::string& recipient) {
  bodyMemo->Clear();
  recipientEditor->SetText(recipient);
  recipientEditor->SetEnabled(false);
  titleEditor->Clear();
  titleEditor->Layout();
  FocusOrShow(titleEditor);
}

// Focusing an editor shows the window; without a window manager it is only shown.
void TLir_EditMailForm::FocusOrShow(Tqo_GrBasic* editor) {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(editor);
  } else {
    SetVisible(true);
  }
}

namespace {

TLir_EditMailForm& EditMailForm() {
  if (Lir_EditMailForm == nullptr) {
    Lir_EditMailForm = new TLir_EditMailForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Lir_EditMailForm);
  }
  return *Lir_EditMailForm;
}

}  // namespace

void OpenWriteMailWindow() {
  TLir_EditMailForm& form = EditMailForm();
  form.recipientEditor->SetEnabled(true);
  form.OpenBlank();
}

void OpenSectWriteMailWindow() {
  EditMailForm().OpenForAllMembers(GB("全门派人员"));
}

void OpenOrgWriteMailWindow() {
  EditMailForm().OpenForAllMembers(GB("全组织人员"));
}
