// The account password windows of play: Tqo_DeleteRoleForm confirms a grave action (deleting the
// character, leaving a sect or a master, deleting skills ...) with the password and the second password
// and sends that action's message; Tqo_ChgPasswdForm changes the account password.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form.h"

class Tqo_Button;
class Tqo_PasswdEditor;

// The actions the confirmation window sends.
enum TConfirmAction : uint32_t {
  caDeleteRole = 1,
  caLeaveSect = 2,
  caDeleteSkills = 3,
  caCastrate = 4,
  caLeaveMaster = 5,
  caSceneAction = 6,
  caGiveAwayChild = 7,
  caMigrateServer = 8,
  caLeaveSectByItem = 9,
};

class Tqo_DeleteRoleForm : public Tqo_Form {
 public:
  Tqo_DeleteRoleForm();
  // The editors' texts are wiped.
  ~Tqo_DeleteRoleForm() override;

  // Lays the window out for the action (1 has its own layout), empties both editors, sets the caption and
  // focuses the password editor (which shows the window); not modal.
  void OpenForAction(uint32_t action);
  // OK, or Enter in the second-password editor: the action's message with both texts upper-cased; the
  // editors are wiped and the window goes (the next use makes a new one).
  void Confirm();
  // Cancel: the editors are wiped; the button hides the window.
  void WipeEditors();
  void Paint() override;

  Tqo_PasswdEditor* passwordEditor = nullptr;
  Tqo_PasswdEditor* secondEditor = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  std::string captionText;
  uint32_t action = 0;

 private:
  // Editors and buttons at the rows of the layout: action 1 lower than the others.
  void PlaceWidgets(bool deleteRoleLayout);
  void SendAction(const std::string& password, const std::string& secondCode);
  int32_t background_ = -1;
  bool sent_ = false;
};

class Tqo_ChgPasswdForm : public Tqo_Form {
 public:
  Tqo_ChgPasswdForm();
  ~Tqo_ChgPasswdForm() override;

  // Empties the four editors and focuses the old-password editor (which shows the window).
  void Open();
  // OK, or Enter in the second-password editor: the new password must be printable ASCII and typed the
  // same twice; then message 20 and the window goes. A refusal empties the two new-password editors.
  void Confirm();
  void WipeEditors();
  void Paint() override;

  // Every byte lies in 0x20..0x7E (an empty text passes).
  static bool IsPrintableText(std::string_view text);

  Tqo_PasswdEditor* oldEditor = nullptr;
  Tqo_PasswdEditor* newEditor = nullptr;
  Tqo_PasswdEditor* confirmEditor = nullptr;
  Tqo_PasswdEditor* secondEditor = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  int32_t background_ = -1;
  bool sent_ = false;
};

// The windows while they exist; null otherwise.
extern Tqo_DeleteRoleForm* qo_DeleteRoleForm;
extern Tqo_ChgPasswdForm* qo_ChgPasswdForm;

// The callers' opening: the window made and registered when it does not exist, then opened.
void OpenDeleteRoleConfirm(uint32_t action);
void OpenChangePassword();
