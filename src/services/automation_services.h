// The automation panel's service (TAutomationServices) and the server's panel switch; the running client's
// panel fills it (InstallAutomationServices, tools/automation_live.h).
#pragma once

#include <cstdint>
#include <string>

#include "services/events.h"

// Automation panel (TForm3): its hot keys, offered every key first, and its panel.
class TAutomationServices {
 public:
  virtual ~TAutomationServices() = default;
  // True when the panel consumed the key.
  virtual bool HandleHotKey(uint16_t /*key*/, TShiftState /*shift*/) = 0;
  virtual void TogglePanel(int32_t /*show*/) = 0;
  // --- service results: the composing page, the chosen composition recipe (0 while none is set), its
  // check box chk1 ("开始自动合成") unchecked, and the success and failure counters with their labels
  // lbl10 and lbl11.
  virtual int32_t ComposeRecipe() = 0;
  virtual void UncheckAutoCompose() = 0;
  virtual int32_t ComposeSuccesses() = 0;
  virtual void SetComposeSuccesses(int32_t /*count*/, const std::string& /*label*/) = 0;
  virtual int32_t ComposeFailures() = 0;
  virtual void SetComposeFailures(int32_t /*count*/, const std::string& /*label*/) = 0;
  // --- end service results
};
extern TAutomationServices* AutomationServices;
// Non-zero while the server enables the automation panel; written only by the own character record when
// it reads message 30, read by the panel. 0 at start.
extern int32_t PanelEnabled;
