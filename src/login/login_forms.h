// The windows of the login stage: Tqo_LoginForm takes the account and password and starts the
// connection and login through the stage controller; Tqo_DarkCodeForm lets a new account set its
// password and second password.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class Tqo_DoCloseButton;
class Tqo_Editor;
class Tqo_PasswdEditor;

class Tqo_LoginForm : public Tqo_Form {
 public:
  // The buttons and editors; the account editor gets the launcher's -account, the password editor its
  // -password, which the launcher's arguments then no longer keep.
  Tqo_LoginForm();
  // The editors' texts are wiped.
  ~Tqo_LoginForm() override;

  void SetAccountText(const std::string& text);
  // Both editors (the stage controller's automatic login).
  void SetTexts(const std::string& account, const std::string& password);
  // The OK button and Enter in the password editor: the local checks, then connect or log in again.
  void LogIn();
  // The clear button: the account again after a refusal of kind 2, the password emptied, the account
  // editor focused.
  void ClearInput();
  // The closing action of every error or refusal box of an attempt: ClearInput, then not busy.
  void EndAttempt();
  // The close button: the link is dropped and the stage controller closes the program.
  void CancelLogin();

  void Paint() override;

  bool busy = false;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* clearButton = nullptr;
  Tqo_DoCloseButton* closeButton = nullptr;
  uint8_t lastRefusalCode = 0;  // byte 1 of the last refused login reply (the reply handler sets it)
  Tqo_Editor* accountEditor = nullptr;
  Tqo_PasswdEditor* passwordEditor = nullptr;
  int32_t attempts = 0;  // attempts that passed the local checks

 private:
  int32_t background_ = -1;
};

class Tqo_DarkCodeForm : public Tqo_Form {
 public:
  static constexpr uint32_t kErrorShowMs = 2000;
  static constexpr int32_t kErrorWidth = 400;
  static constexpr int32_t kErrorHeight = 110;

  // The editors and the submit button; the window stays hidden until its first editor is focused.
  Tqo_DarkCodeForm();
  // The editors' texts are wiped.
  ~Tqo_DarkCodeForm() override;

  // The submit button and Enter in the last editor.
  void Submit();
  static bool IsPasswordText(const std::string& text);

  // The error picture goes once it has shown for more than 2000 ms; it is drawn centred in place of the
  // window while it shows.
  void Paint() override;

  bool sent = false;
  bool errorShown = false;
  uint32_t errorTime = 0;
  int32_t errorPicture = -1;
  // 0 new password, 1 the same again, 2 new second password, 3 the same again.
  std::array<Tqo_PasswdEditor*, 4> editors{};
  Tqo_Button* submitButton = nullptr;

 protected:
  // While an error picture shows, only it takes the mouse (where it is opaque) and no child is drawn
  // or tested; otherwise the background takes it where it is opaque, then the children.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;

 private:
  void ShowError(int32_t picture);
  TPoint ErrorPosition() const;

  int32_t background_ = -1;
  int32_t passwordsDiffer_ = -1;
  int32_t secondPasswordsDiffer_ = -1;
  int32_t passwordRefused_ = -1;
  int32_t secondPasswordRefused_ = -1;
};

// The stage's windows while stage 1 runs; null otherwise.
extern Tqo_LoginForm* qo_LoginForm;
extern Tqo_DarkCodeForm* qo_DarkCodeForm;

// Stage 1 begins: the login window is made, registered and shown, its account editor focused when it
// is empty and its password editor otherwise; the second-password window is made and registered.
void CreateLoginWindows();
// Stage 1 ends: both windows are removed from the window manager and freed.
void FreeLoginWindows();
