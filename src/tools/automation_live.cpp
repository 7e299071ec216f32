// The running client's automation service: the one panel, made on first need, and its installation.
#include "tools/automation_live.h"

#include <memory>

#include "login/stage_hooks.h"
#include "tools/plug_in.h"

namespace {
// Owns the single panel and passes the service's calls on to it. The unique_ptr holds the panel,
// while Form3 is the plain pointer that the calls test. Of the service's calls only TogglePanel
// makes the panel; without one the others do nothing or answer false or 0.
std::unique_ptr<TForm3> form3Owner;
}  // namespace

TForm3& EnsureForm3() {
  if (form3Owner == nullptr) {
    form3Owner = std::make_unique<TForm3>();
    Form3 = form3Owner.get();
  }
  return *form3Owner;
}

void FreeForm3() {
  // Cleared first, so that Form3 does not point at a panel being destroyed.
  Form3 = nullptr;
  form3Owner.reset();
}

bool TAutomationLive::HandleHotKey(uint16_t key, TShiftState shift) {
  return Form3 != nullptr && Form3->HandleHotKey(key, shift);
}

void TAutomationLive::TogglePanel(int32_t show) {
  // Even a call with 0 makes the panel if there is none.
  EnsureForm3().TogglePanel(show != 0);
}

int32_t TAutomationLive::ComposeRecipe() {
  return Form3 != nullptr ? static_cast<int32_t>(Form3->PendingComposeItem()) : 0;
}

void TAutomationLive::UncheckAutoCompose() {
  if (Form3 != nullptr) Form3->chk1.checked = false;
}

int32_t TAutomationLive::ComposeSuccesses() {
  return Form3 != nullptr ? Form3->ComposeSuccesses() : 0;
}

void TAutomationLive::SetComposeSuccesses(int32_t count, const std::string& label) {
  if (Form3 != nullptr) Form3->SetComposeSuccesses(count, label);
}

int32_t TAutomationLive::ComposeFailures() {
  return Form3 != nullptr ? Form3->ComposeFailures() : 0;
}

void TAutomationLive::SetComposeFailures(int32_t count, const std::string& label) {
  if (Form3 != nullptr) Form3->SetComposeFailures(count, label);
}

TAutomationLive& AutomationLive() {
  static TAutomationLive live;
  return live;
}

void InstallAutomationServices() {
  AutomationServices = &AutomationLive();
  // Form3 is tested on each tick, so the hook can be installed before the panel exists and stay
  // after FreeForm3.
  StageHooks.automationTick = [] {
    if (Form3 != nullptr) Form3->Tick();
  };
}
