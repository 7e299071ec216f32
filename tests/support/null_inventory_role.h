// The do-nothing answers of `TInventoryRole` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "items/inventory_role.h"

class TNullInventoryRole : public TInventoryRole {
 public:
  int32_t KillingAura() override { return 0; }
  void SetKillingAura(int32_t /*value*/) override {}
  TStudyFacts StudyFacts(uint16_t /*art*/) override { return {}; }
  void SetVitalityAndSpirit(int32_t /*vitality*/, int32_t /*spirit*/) override {}
  void SetPendingItem(uint16_t /*item*/) override {}
  int32_t CommandPendingSlot() override { return 0; }
  void PutOnShortcut(int32_t /*entry*/, int32_t /*bag*/, int32_t /*slot*/) override {}
  bool ChildFollows() override { return false; }
  bool CarriesRestrictedItem() override { return false; }
};
