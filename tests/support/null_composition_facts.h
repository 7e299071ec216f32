// The do-nothing answers of `TCompositionFacts` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "features/commerce/composition_facts.h"

class TNullCompositionFacts : public TCompositionFacts {
 public:
  int32_t CurrentTool() override { return 0; }
  bool HasHighSkillAtLevel(int32_t /*family*/, int32_t /*grade*/, int32_t /*level*/) override {
    return false;
  }
  int32_t SkillTableValue(int32_t /*tier*/, int32_t /*kind*/) override { return 0; }
  int32_t SkillTableIndex(int32_t /*tier*/, int32_t /*kind*/) override { return 255; }
  int32_t Weekday() override { return 0; }
  void HallBytes(int32_t /*hall*/, uint8_t& a, uint8_t& w) override { a = w = 0; }
  int32_t OwnMapNumber() override { return 0; }
  bool IsSpecialEquipment(uint16_t /*item*/) override { return false; }
  void SetWorkKind(uint8_t /*kind*/) override {}
  int32_t WeaponAttributeSlotsUsed() override { return 0; }
  int32_t Energy() override { return 0; }
  int32_t EnergyRelief() override { return 0; }
  void AutoRefillEnergy() override {}
  int32_t Profession() override { return 0; }
  int32_t MaxLoad() override { return 0; }
  int32_t CurrentLoad() override { return 0; }
  int32_t OwnGuildRank() override { return -1; }
  int32_t CountItemSlots(uint16_t /*item*/) override { return 0; }
  bool HasItemCount(uint16_t /*item*/, int64_t /*count*/) override { return false; }
  int32_t StoredMaterialCount(uint16_t /*item*/) override { return -1; }
  bool HasArtLevel(uint16_t /*art*/, int32_t /*level*/) override { return false; }
  bool HasAttribute(int32_t /*condition*/, int32_t /*level*/) override { return false; }
  uint16_t HolyBeastWord(int32_t /*index*/) override { return 0; }
  int32_t HolyBeastLevel() override { return 0; }
  bool ToolUsePending() override { return false; }
  std::vector<TEquipmentChoice> BagChoices(int32_t /*bag*/, uint16_t /*item*/) override { return {}; }
  void ClearResourceWork() override {}
  uint32_t Now() override { return 0; }
  void RelinkRememberedQuickBarEntry() override {}
  void ClearAdvancedWorkMark() override {}
  int32_t PendingAuxiliarySlot() override { return 0; }
  void SetPendingAuxiliarySlot(int32_t /*slot*/) override {}
  void UseThirdBagItem(int32_t /*slot*/) override {}
  void StartWorkPointer(const std::string& /*file*/) override {}
  void ReturnPointerToNormal() override {}
};
