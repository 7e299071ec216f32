// What the own character record reaches above its layer and the values it hands upward: the battle's
// flag of changed own values, the saved short-cut pages of the per-character settings, and the values of
// the enter-world message that the stage controller and the payment codes read.
#pragma once

#include <array>
#include <cstdint>

#include "actors/own/role_records.h"

// Pages 1..50 of eight entries (index 0 = page 1), laid out like the quick bar.
using TSavedShortcutPages = std::array<std::array<QuickBarEntry, kQuickBarEntries>, kShortcutPages>;

// The per-character settings' short-cut pages; filled by their owner (the shell). Null: no pages.
extern TSavedShortcutPages* (*SavedShortcutPagesHook)();
// The battle state's flag that the own values changed, set by the attribute setters while a battle
// runs; filled by the battle engine.
extern void (*OwnValuesChangedHook)();

// Whether the per-character setting allows the automatic use of learning-point items in battle; filled
// by the settings' owner (the shell).
extern bool (*AutoLearningItemsOptionHook)();

// The enter-world message's values (written by Tqo_Role::LoadEnterWorld, 0 from the record's creation
// until then): the first four bytes of the login block as a 32-bit value, the game-server number and the
// byte handed to the stage controller (which copies them once the message is read), the feature switch
// (a feature answers "尚未开放" while it is below 1), the world-entry mode flag that the persons read
// and the payment-feature bit set (the automation panel's switch is PanelEnabled,
// services/automation_services.h).
struct TEnterWorldValues {
  uint32_t loginValue = 0;
  uint32_t gameServerNumber = 0;
  uint8_t stageByte = 0;
  uint8_t featureSwitch = 0;
  uint8_t worldEntryMode = 0;
  uint16_t paymentBits = 0;
};
extern TEnterWorldValues EnterWorldValues;
