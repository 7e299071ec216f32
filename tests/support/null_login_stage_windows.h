// The do-nothing answers of `TLoginStageWindows` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "shell/login_stage_windows.h"

class TNullLoginStageWindows : public TLoginStageWindows {
 public:
  void EnterLoginStage() override {}
  void LeaveLoginStage() override {}
  void ShowSecondPassword() override {}
  void HideLogin() override {}
  void KeepRefusalCode(int /*refusalCode*/) override {}
  void ReturnToLogin(int /*refusalCode*/) override {}
  bool LoginVisible() override { return false; }
  void AutomaticLogin(const std::string& /*account*/, const std::string& /*password*/) override {}
  void EnterRoleStage() override {}
  void LeaveRoleStage() override {}
  void NameTaken() override {}
  void NameAccepted(const std::string& /*name*/) override {}
  void CreationRecord(std::string& /*role*/) override {}
};
