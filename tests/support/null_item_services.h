// The do-nothing answers of the item services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "services/item_services.h"

class TNullItemServices : public TItemServices {
 public:
  Tqo_GrBasic* ItemForm() override { return nullptr; }
  uint8_t ItemGrade(uint16_t /*item*/) override { return 0; }
  void ShowItemTooltip(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/, int32_t /*x*/,
                       int32_t /*y*/, int32_t /*price*/) override {}
  void HideItemTooltip() override {}
  uint8_t ItemKind(uint16_t /*item*/) override { return 0; }
  int32_t ItemGearClass(uint16_t /*item*/) override { return 0; }
  int32_t ItemUpgradeClass(uint16_t /*item*/) override { return 0; }
  void RebuildArtLists() override {}
  uint16_t ArtHotKey(int32_t /*slot*/) override { return 0; }
  uint16_t WeaponArtHotKey(int32_t /*row*/, int32_t /*slot*/) override { return 0; }
  void SetItemFormFrame(const std::string& /*picture*/, int32_t /*layout*/, uint8_t /*frame*/) override {}
  bool SelectedItemVariant(uint16_t& /*item*/, uint16_t& /*valueWord*/, uint8_t& /*uses*/) override {
    return false;
  }
  void OpenHorseNameWindow() override {}
  Tqo_GrBasic* ArtsForm() override { return nullptr; }
  Tqo_GrBasic* InfoForm(bool /*merchant*/) override { return nullptr; }
  void RefreshInfoForm(bool /*merchant*/) override {}
};
