// The own character's answers to the inventory window and its item cells (TInventoryRole).
#pragma once

#include "items/inventory_role.h"

// Adapts the own character record to the TInventoryRole interface, so that inventory code can
// query and command it through virtual calls without touching Tqo_Role. The class has no data
// members: queries read the live globals and commands act on the current record. Bag numbers and
// equipment positions count from 1, bag slots and waist-pack entries from 0. Calls are accepted
// whether or not an own record exists.
class TOwnInventoryRole : public TInventoryRole {
 public:
  int32_t SlotsInUse(int32_t bag) override;
  TBagSlotView BagSlot(int32_t bag, int32_t slot) override;
  bool IsSlotUsable(int32_t bag, int32_t slot) override;
  TBagSlotView EquipEntry(int32_t position) override;
  TBagSlotView PocketEntry(int32_t entry) override;
  bool HoldsItem(uint16_t item) override;
  int32_t CountItemVariant(uint16_t item, uint16_t valueWord, uint8_t uses) override;
  int32_t CountFreeItem(uint16_t item) override;
  bool Riding() override;
  bool InCarriage() override;
  bool OnShip() override;
  bool InJailScene() override;
  // The own person's point lies in the footprint of a placed map object.
  bool CoveredByMapObject() override;
  int32_t GroundItemCount() override;
  // The companions' rule is not known yet: true.
  bool MayUseSummonItem() override { return true; }
  bool AllowAction() override;
  void UseBagItem(int32_t mode, int32_t slot, uint32_t targetId) override;
  void WearItem(int32_t position, int32_t bag, int32_t slot) override;
  void TakeOffEquipment(int32_t position) override;
  void PutInWaistPack(int32_t entry, int32_t bag, int32_t slot) override;
  void TakeFromWaistPack(int32_t entry) override;
  void DropBagItem(int32_t bag, int32_t slot) override;
  void SortFirstBag() override;
  // Can answer 5 or 0, for which SlotsInUse gives 0 and BagSlot an empty view.
  int32_t BagOfItem(uint16_t item) override;
  void PutOnQuickBar(int32_t bag, int32_t slot) override;
  void PutOnShortcut(int32_t entry, int32_t bag, int32_t slot) override;
  bool ChildFollows() override;
  bool CarriesRestrictedItem() override;
  int32_t SchoolNumber() override;
  int32_t LearningPoints() override;
  void SetLearningPoints(int32_t value) override;
  int32_t KillingAura() override;
  void SetKillingAura(int32_t value) override;
  // The result is a copy and does not follow later changes of the record.
  TStudyFacts StudyFacts(uint16_t art) override;
  void SetVitalityAndSpirit(int32_t vitality, int32_t spirit) override;
  void SetPendingItem(uint16_t item) override;
  int32_t CommandPendingSlot() override;
};

// The one instance.
TOwnInventoryRole& OwnInventoryRole();
