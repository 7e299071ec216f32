// The login stage's windows as the stage controller sees them: stage 1 and 2 entry and exit and the
// replies' steps on the windows; and the stage controller as the windows see it (TLoginStageServices).
#include "shell/login_stage_windows.h"

#include "common/dirty_words.h"
#include "login/login_forms.h"
#include "login/login_stage_services.h"
#include "login/new_role_form.h"
#include "login/text_checks.h"
#include "shell/stage_ctrl.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

class TLoginStageWindowSet : public TLoginStageWindows, public TLoginStageServices {
 public:
  TLoginStageWindowSet() { LoginStageServices = this; }
  ~TLoginStageWindowSet() override {
    FreeLoginWindows();
    FreeNewRoleWindows();
    if (LoginStageServices == this) LoginStageServices = nullptr;
  }
  TLoginStageWindowSet(const TLoginStageWindowSet&) = delete;
  TLoginStageWindowSet& operator=(const TLoginStageWindowSet&) = delete;

  // --- What the stage controller calls.
  void EnterLoginStage() override { CreateLoginWindows(); }
  void LeaveLoginStage() override { FreeLoginWindows(); }
  void ShowSecondPassword() override {
    if (qo_MenuHandler == nullptr || qo_DarkCodeForm == nullptr) return;
    if (qo_LoginForm != nullptr) qo_MenuHandler->SetWindowVisible(qo_LoginForm, false);
    qo_MenuHandler->FocusWidget(qo_DarkCodeForm->editors[0]);
  }
  void HideLogin() override {
    if (qo_MenuHandler != nullptr && qo_LoginForm != nullptr) qo_MenuHandler->QueueHide(qo_LoginForm);
  }
  void KeepRefusalCode(int refusalCode) override {
    if (qo_LoginForm != nullptr) qo_LoginForm->lastRefusalCode = static_cast<uint8_t>(refusalCode);
  }
  void ReturnToLogin(int refusalCode) override {
    if (qo_LoginForm == nullptr) return;
    qo_LoginForm->lastRefusalCode = static_cast<uint8_t>(refusalCode);
    qo_LoginForm->EndAttempt();
  }
  bool LoginVisible() override { return qo_LoginForm != nullptr && qo_LoginForm->visible; }
  void AutomaticLogin(const std::string& account, const std::string& password) override {
    if (qo_LoginForm == nullptr) return;
    qo_LoginForm->SetTexts(account, password);
    qo_LoginForm->LogIn();
  }
  void EnterRoleStage() override { CreateNewRoleWindows(); }
  void LeaveRoleStage() override { FreeNewRoleWindows(); }
  void NameTaken() override {
    if (qo_NewRoleForm != nullptr) qo_NewRoleForm->NameTaken();
  }
  void NameAccepted(const std::string& /*name*/) override {
    if (qo_NewRoleForm != nullptr) qo_NewRoleForm->NameAccepted();
  }
  void CreationRecord(std::string& role) override {
    if (qo_NewRoleForm != nullptr) qo_NewRoleForm->BuildRoleRecord(role);
  }

  // --- What the windows call.
  void SetServerAddress(const std::string& address, int32_t port) override {
    if (Tqo_StageCtrl* stage = qo_StageCtrl) {
      stage->ServerAddress = address;
      stage->ServerPort = port;
    }
  }
  void Connect(const std::string& account, const std::string& password) override {
    if (qo_StageCtrl != nullptr) qo_StageCtrl->Connect(account, password);
  }
  void Relogin(const std::string& account, const std::string& password) override {
    if (qo_StageCtrl != nullptr) qo_StageCtrl->Relogin(account, password);
  }
  void RememberServerAddress(const std::string& address) override {
    if (qo_StageCtrl != nullptr) qo_StageCtrl->LoginMemory.serverAddress = address;
  }
  void CancelLoginAndClose() override {
    if (qo_StageCtrl != nullptr) qo_StageCtrl->CancelLoginAndClose();
  }
  void SetNewPassword(const std::string& text) override {
    if (qo_StageCtrl != nullptr) qo_StageCtrl->SetNewPassword(text);
  }
  void SetNewSecondPassword(const std::string& text) override {
    if (qo_StageCtrl != nullptr) qo_StageCtrl->SetNewSecondPassword(text);
  }
  void RequestRoleName(const std::string& name) override {
    if (qo_StageCtrl != nullptr) qo_StageCtrl->RequestRoleName(name);
  }
  bool IsForbiddenText(const std::string& text) override {
    return qo_StageCtrl != nullptr
               ? ::IsForbiddenText(text, qo_StageCtrl->ServerGroup)
               : DirtyWordFilter != nullptr && DirtyWordFilter->ContainsForbiddenWord(text);
  }
  // The seven base attributes that the login reply (and message 90/3) bring.
  int32_t BaseAttribute(int32_t index) override {
    return qo_StageCtrl != nullptr ? qo_StageCtrl->LoginBytes.at(static_cast<size_t>(index)) : 0;
  }
  // Groups 2 to 4 are the kinds a login reply announces; group 1 stands for none.
  int32_t ServerKind() override {
    const uint8_t group = qo_StageCtrl != nullptr ? qo_StageCtrl->ServerGroup : 1;
    return group >= 2 && group <= 4 ? group : 0;
  }
};

}  // namespace

std::unique_ptr<TLoginStageWindows> CreateLoginStageWindows() {
  return std::make_unique<TLoginStageWindowSet>();
}
