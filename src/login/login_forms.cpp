// The login window and the second-password window of the login stage.
#include "login/login_forms.h"

#include "common/format.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "login/command_line.h"
#include "login/contract.h"
#include "login/login_stage_services.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Takes the player from a typed account to a request sent to the server. The login window takes
// its first texts from LaunchArguments, checks them in LogIn and hands them to LoginStageServices;
// its busy flag shuts out a second attempt until EndAttempt runs. The second-password window
// checks four fields in Submit and sends at most once. Both work on upper-case copies of the
// fields and wipe the password copies afterwards. CreateLoginWindows and FreeLoginWindows manage
// the two globals, which the destructors clear.
Tqo_LoginForm* qo_LoginForm = nullptr;
Tqo_DarkCodeForm* qo_DarkCodeForm = nullptr;

namespace {

constexpr int32_t kAddressMemoryLength = 15;
// The busy pointer shown while a login is under way.
constexpr int32_t kBusyCursorKind = 11;

void Focus(Tqo_GrBasic* element) {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(element);
}

// Enter or Tab in an editor moves the focus on.
void FocusOnKeys(Tqo_Editor& editor, Tqo_GrBasic* onEnter, Tqo_GrBasic* onTab) {
  // The handlers keep bare pointers, so both targets must live as long as the editor; in this code
  // they are fields of the same window.
  editor.onEnter = [onEnter](TObject*, uint16_t&, TShiftState) { Focus(onEnter); };
  editor.onTab = [onTab](TObject*, uint16_t&, TShiftState) { Focus(onTab); };
}

Tqo_Button* MakeButton(Tqo_Form* parent, int32_t left, int32_t top, int32_t picture) {
  auto* button = new Tqo_Button(parent);
  button->SetBounds(left, top, 48, 20);
  button->pictureId = picture;
  return button;
}

// The constant exists for its initialiser, which registers both classes by name while the
// program's static objects are set up.
const bool kRegistered =
    RegisterWindowFactory("Tqo_LoginForm", []() -> Tqo_GrBasic* { return new Tqo_LoginForm; }) &&
    RegisterWindowFactory("Tqo_DarkCodeForm", []() -> Tqo_GrBasic* { return new Tqo_DarkCodeForm; });

}  // namespace

// --- Tqo_LoginForm

Tqo_LoginForm::Tqo_LoginForm() {
  SetBounds(105, 170, 591, 284);
  background_ = FindLanguagePicture("log010", "log010s");
  okButton = MakeButton(this, 159, 215, FindLanguagePicture("log011", "log011s"));
  okButton->onClick = [this](TObject*, int32_t) { LogIn(); };
  clearButton = MakeButton(this, 285, 215, FindLanguagePicture("log012", "log012s"));
  clearButton->onClick = [this](TObject*, int32_t) { ClearInput(); };
  closeButton = new Tqo_DoCloseButton(this);
  closeButton->SetBounds(409, 215, 48, 20);
  closeButton->pictureId = FindLanguagePicture("log013", "log013s");
  closeButton->onPress = [this](TObject*, TShiftState, int32_t) { CancelLogin(); };

  accountEditor = new Tqo_Editor(this);
  // The limit of 10 counts bytes, so five double-byte characters fill the field.
  SetUpEntryEditor(*accountEditor, 274, 92, 130, 26, 10, 2);
  passwordEditor = new Tqo_PasswdEditor(this);
  SetUpEntryEditor(*passwordEditor, 274, 152, 130, 26, 10, 2);
  FocusOnKeys(*accountEditor, passwordEditor, passwordEditor);
  // FocusOnKeys does not fit here, since Enter submits instead of moving on; Tab closes the circle
  // back to the account.
  passwordEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { LogIn(); };
  passwordEditor->onTab = [this](TObject*, uint16_t&, TShiftState) { Focus(accountEditor); };

  // The login memory never remembers an account, so the launcher's values fill the editors. The
  // password is handed to the field and then wiped from the launcher's arguments.
  if (Mox_ForTeststr != nullptr) Mox_ForTeststr->TouchLoginMemory(1, "", "");
  accountEditor->SetText(LaunchArguments.account);
  // SetText has to come before the wipe, which empties the string it reads. A login window made
  // later in the same run finds no password here and leaves its field empty.
  if (!LaunchArguments.password.empty()) {
    passwordEditor->SetText(LaunchArguments.password);
    WipeText(LaunchArguments.password);
  }
}

Tqo_LoginForm::~Tqo_LoginForm() {
  WipeEditor(*accountEditor);
  WipeEditor(*passwordEditor);
  // The window factory can make further instances, so only the one that the global names may clear
  // it.
  if (qo_LoginForm == this) qo_LoginForm = nullptr;
}

void Tqo_LoginForm::SetAccountText(const std::string& text) {
  accountEditor->SetText(text);
}

void Tqo_LoginForm::SetTexts(const std::string& account, const std::string& password) {
  accountEditor->SetText(account);
  // Wiped first, because a shorter text set over a longer one could leave the tail of the old
  // password in the buffer.
  WipeEditor(*passwordEditor);
  passwordEditor->SetText(password);
}

// Once set here, busy stays set on every way out, whether the input was refused or sent.
// EndAttempt drops it, so whoever reports the end of an attempt has to call that.
void Tqo_LoginForm::LogIn() {
  if (busy) return;
  busy = true;
  const std::string account = UpperCaseGbText(accountEditor->Text());
  std::string password = UpperCaseGbText(passwordEditor->Text());
  const std::string* refusal = nullptr;
  // Lengths are in bytes. The account "abc" is refused and "abcd" passes, as do two double-byte
  // characters; the password "1234" is refused and "12345" passes. The empty tests come first, or
  // an empty field would get the too-simple message.
  if (account.empty()) {
    refusal = &GB("账号未填写");
  } else if (account.size() <= 3) {
    refusal = &GB("账号或密码太简单,请重新输入");
  } else if (password.empty()) {
    refusal = &GB("密码未填写");
  } else if (password.size() <= 4) {
    refusal = &GB("账号或密码太简单,请重新输入");
  }
  if (refusal != nullptr) {
    // A std::string does not clear its bytes when it goes, so the local copy is wiped on this way
    // out as well as at the end.
    WipeText(password);
    // The box may outlive the window (the stage can end meanwhile), so it reaches it by its global.
    ShowLoginMessage(*refusal, [] {
      if (qo_LoginForm != nullptr) qo_LoginForm->EndAttempt();
    });
    return;
  }
  // Local refusals are not counted: after two of them the first good input is still attempt 1 and
  // opens the link.
  ++attempts;
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(kBusyCursorKind);
  if (TLoginStageServices* stage = LoginStageServices) {
    if (attempts == 1) {
      // Connect is given no address, so the gateway has to be set before it.
      stage->SetServerAddress(LaunchArguments.gatewayAddress, LaunchArguments.gatewayPort);
      stage->Connect(account, password);
    } else {
      stage->Relogin(account, password);
    }
    stage->RememberServerAddress(LaunchArguments.gatewayAddress.substr(0, kAddressMemoryLength));
  }
  WipeText(password);
  // The login memory file takes nothing of the password.
  if (Mox_ForTeststr != nullptr) Mox_ForTeststr->TouchLoginMemory(2, accountEditor->Text(), "");
}

void Tqo_LoginForm::ClearInput() {
  // After any other code the account stays as typed and only the password has to be entered again.
  if (lastRefusalCode == 2) accountEditor->SetText(LaunchArguments.account);
  WipeEditor(*passwordEditor);
  Focus(accountEditor);
}

void Tqo_LoginForm::EndAttempt() {
  ClearInput();
  busy = false;
}

void Tqo_LoginForm::CancelLogin() {
  if (qo_Commute != nullptr) qo_Commute->Disconnect();
  if (LoginStageServices != nullptr) LoginStageServices->CancelLoginAndClose();
}

void Tqo_LoginForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
}

// --- Tqo_DarkCodeForm

Tqo_DarkCodeForm::Tqo_DarkCodeForm() {
  SetBounds(100, 5, 591, 588);
  background_ = FindLanguagePicture("xchgps", "xchgpss");
  passwordsDiffer_ = FindLanguagePicture("pserr", "pserrs");
  secondPasswordsDiffer_ = FindLanguagePicture("dpserr", "dpserrs");
  passwordRefused_ = FindLanguagePicture("psscope", "psscopes");
  secondPasswordRefused_ = FindLanguagePicture("dpsscope", "dpsscops");
  for (size_t i = 0; i < editors.size(); ++i) {
    editors[i] = new Tqo_PasswdEditor(this);
    SetUpEntryEditor(*editors[i], 260, 95 + 60 * static_cast<int32_t>(i), 146, 26, 10, 2);
  }
  // Stops one short of the end: fields 0 to 2 lead to the next one, and the last gets its own
  // handlers below.
  for (size_t i = 0; i + 1 < editors.size(); ++i) FocusOnKeys(*editors[i], editors[i + 1], editors[i + 1]);
  editors[3]->onEnter = [this](TObject*, uint16_t&, TShiftState) { Submit(); };
  editors[3]->onTab = [this](TObject*, uint16_t&, TShiftState) { Focus(editors[0]); };
  submitButton = MakeButton(this, 482, 507, FindLanguagePicture("log011", "log011s"));
  submitButton->onClick = [this](TObject*, int32_t) { Submit(); };
}

Tqo_DarkCodeForm::~Tqo_DarkCodeForm() {
  for (Tqo_PasswdEditor* editor : editors) WipeEditor(*editor);
  if (qo_DarkCodeForm == this) qo_DarkCodeForm = nullptr;
}

bool Tqo_DarkCodeForm::IsPasswordText(const std::string& text) {
  return IsPrintableText(text);
}

// The upper-case copies make "abc123" and "ABC123" the same password. After an error the fields
// keep their texts, so the player can correct them.
void Tqo_DarkCodeForm::Submit() {
  if (sent) return;
  std::array<std::string, 4> texts;
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = UpperCaseGbText(editors[i]->Text());
  // A double-byte character counts as two bytes, so three of them reach the minimum of 6.
  const auto acceptable = [](const std::string& text) {
    return text.size() >= 6 && text.size() <= 10 && IsPasswordText(text);
  };
  // Both pairs are compared before their contents are judged, so testing texts[0] and texts[2]
  // further down covers all four fields. With several errors the first in this order is the one
  // shown.
  if (texts[0] != texts[1]) {
    ShowError(passwordsDiffer_);
  } else if (texts[2] != texts[3]) {
    ShowError(secondPasswordsDiffer_);
  } else if (!acceptable(texts[0])) {
    ShowError(passwordRefused_);
  } else if (!acceptable(texts[2])) {
    ShowError(secondPasswordRefused_);
  } else {
    sent = true;
    if (LoginStageServices != nullptr) {
      LoginStageServices->SetNewPassword(texts[0]);
      LoginStageServices->SetNewSecondPassword(texts[2]);
    }
    if (qo_MsgSender != nullptr) qo_MsgSender->SendSetPasswords(texts[0], texts[2]);
    // Sent once and never again: the fields need not keep the passwords while the answer is awaited.
    for (Tqo_PasswdEditor* editor : editors) WipeEditor(*editor);
  }
  for (std::string& text : texts) WipeText(text);
}

// A new error replaces the one showing and starts its time again.
void Tqo_DarkCodeForm::ShowError(int32_t picture) {
  errorShown = true;
  errorPicture = picture;
  errorTime = FrameTick;
}

TPoint Tqo_DarkCodeForm::ErrorPosition() const {
  // With the window at 100, 5 and 591 by 588 in size, this gives 100 + 191 / 2 = 195 and 5 + 478 /
  // 2 = 244.
  return {left + (width - kErrorWidth) / 2, top + (height - kErrorHeight) / 2};
}

void Tqo_DarkCodeForm::Paint() {
  // The picture is taken down only here, so ClaimWindowArea goes on treating it as shown until the
  // next paint.
  if (errorShown && FrameTick - errorTime > kErrorShowMs) errorShown = false;
  if (errorShown) {
    const TPoint at = ErrorPosition();
    DrawInterfacePicture(errorPicture, at.X, at.Y, true);
  } else {
    DrawInterfacePicture(background_, left, top, true);
  }
}

bool Tqo_DarkCodeForm::ClaimWindowArea(Tqo_MenuHandler& manager) {
  if (errorShown) {
    // The hit test follows the picture where it is drawn.
    const TPoint at = ErrorPosition();
    // The mouse is made relative to the picture's corner: with the picture at 195, 244 a mouse at
    // 200, 250 tests the point 5, 6.
    if (InterfacePictureOpaqueAt(errorPicture, manager.MouseX() - at.X, manager.MouseY() - at.Y))
      manager.ClaimHover(this);
    return false;
  }
  if (InterfacePictureOpaqueAt(background_, manager.MouseX() - left, manager.MouseY() - top))
    manager.ClaimHover(this);
  return true;
}

// --- The stage's windows

void CreateLoginWindows() {
  // A repeated call replaces the windows instead of losing the pointers to the old ones.
  FreeLoginWindows();
  qo_LoginForm = new Tqo_LoginForm;
  qo_DarkCodeForm = new Tqo_DarkCodeForm;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->AddWindow(qo_LoginForm);
    qo_MenuHandler->SetWindowVisible(qo_LoginForm, true);
    qo_MenuHandler->AddWindow(qo_DarkCodeForm);
    // Typing goes to the window at once, without a click: into the account editor while it is empty,
    // else (the account given by the launcher) into the password editor.
    Focus(qo_LoginForm->accountEditor->Text().empty() ? static_cast<Tqo_GrBasic*>(qo_LoginForm->accountEditor)
                                                      : qo_LoginForm->passwordEditor);
  }
}

void FreeLoginWindows() {
  // The list holds copies of both pointers, so the globals may be cleared while the loop runs.
  for (Tqo_Form* window : {static_cast<Tqo_Form*>(qo_LoginForm), static_cast<Tqo_Form*>(qo_DarkCodeForm)}) {
    if (window == nullptr) continue;
    // The window leaves the manager before it is freed, so that the manager is not left holding a
    // dangling pointer.
    if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(window);
    delete window;  // the destructor clears its global
  }
}
