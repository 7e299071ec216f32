// The do-nothing answers of `TWindowEvents` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "platform/main_window_host.h"

class TNullWindowEvents : public TWindowEvents {
 public:
  void KeyDown(uint16_t /*key*/, uint8_t /*shift*/) override {}
  void KeyUp(uint16_t /*key*/, uint8_t /*shift*/) override {}
  void CharTyped(char /*gbByte*/) override {}
  void MouseDown(int32_t /*button*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  void MouseUp(int32_t /*button*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  void MouseMove(uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  void DblClick() override {}
  void Activated() override {}
  void Deactivated() override {}
  void CloseRequested() override {}
  bool ScriptedConditionHolds(const std::string& /*name*/) override { return false; }
  void DeliverSocketNotifications() override {}
};
