// The do-nothing answers of `TLoginStageServices` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "login/login_stage_services.h"

class TNullLoginStageServices : public TLoginStageServices {
 public:
  void SetServerAddress(const std::string& /*address*/, int32_t /*port*/) override {}
  void Connect(const std::string& /*account*/, const std::string& /*password*/) override {}
  void Relogin(const std::string& /*account*/, const std::string& /*password*/) override {}
  void RememberServerAddress(const std::string& /*address*/) override {}
  void CancelLoginAndClose() override {}
  void SetNewPassword(const std::string& /*text*/) override {}
  void SetNewSecondPassword(const std::string& /*text*/) override {}
  void RequestRoleName(const std::string& /*name*/) override {}
  bool IsForbiddenText(const std::string& /*text*/) override { return false; }
  int32_t BaseAttribute(int32_t /*index*/) override { return 0; }
  int32_t ServerKind() override { return 0; }
};
