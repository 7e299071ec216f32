// The do-nothing answers of the automation services interfaces for test doubles: a double derives from its
// base here and overrides what its test needs.
#pragma once

#include "services/automation_services.h"

class TNullAutomationServices : public TAutomationServices {
 public:
  bool HandleHotKey(uint16_t /*key*/, TShiftState /*shift*/) override { return false; }
  void TogglePanel(int32_t /*show*/) override {}
  int32_t ComposeRecipe() override { return 0; }
  void UncheckAutoCompose() override {}
  int32_t ComposeSuccesses() override { return 0; }
  void SetComposeSuccesses(int32_t /*count*/, const std::string& /*label*/) override {}
  int32_t ComposeFailures() override { return 0; }
  void SetComposeFailures(int32_t /*count*/, const std::string& /*label*/) override {}
};
