// The running client's automation service (TAutomationServices): the automation panel TForm3 answers the
// key handler, the toggles of F12, the command window and message 30, and the compose answers of the
// message handlers; its tick runs from the stage controller's world stage.
#pragma once

#include <cstdint>
#include <string>

#include "services/automation_services.h"

class TForm3;

class TAutomationLive : public TAutomationServices {
 public:
  bool HandleHotKey(uint16_t key, TShiftState shift) override;
  void TogglePanel(int32_t show) override;
  int32_t ComposeRecipe() override;
  void UncheckAutoCompose() override;
  int32_t ComposeSuccesses() override;
  void SetComposeSuccesses(int32_t count, const std::string& label) override;
  int32_t ComposeFailures() override;
  void SetComposeFailures(int32_t count, const std::string& label) override;
};

TAutomationLive& AutomationLive();

// The panel, made hidden on first need and kept for the rest of the run.
TForm3& EnsureForm3();
// Frees the panel (tests, shut-down).
void FreeForm3();

// Sets AutomationServices to the running client's panel and fills the stage controller's panel tick.
void InstallAutomationServices();
