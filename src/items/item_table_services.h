// The item services the item table answers by itself (kind byte, gear and upgrade classes), offered to
// the toolkit until the inventory window's services take their place.
#pragma once

#include <functional>

#include "services/item_services.h"

class TItemTableServices : public TItemServices {
 public:
  uint8_t ItemKind(uint16_t item) override;
  int32_t ItemGearClass(uint16_t item) override;
  int32_t ItemUpgradeClass(uint16_t item) override;
  // The item description pop-up (Tqo_ItemInfoForm), while it exists.
  void ShowItemTooltip(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t x, int32_t y,
                       int32_t price) override;
  void HideItemTooltip() override;
  // The inventory window while it exists.
  Tqo_GrBasic* ItemForm() override;
  void SetItemFormFrame(const std::string& picture, int32_t layout, uint8_t frame) override;
  bool SelectedItemVariant(uint16_t& item, uint16_t& valueWord, uint8_t& uses) override;
  // The own horse's menu, through HorseNameWindowHook.
  void OpenHorseNameWindow() override;
  // The martial-arts window (above the items, in the HUD) answers through these while it exists.
  void RebuildArtLists() override;
  uint16_t ArtHotKey(int32_t slot) override;
  uint16_t WeaponArtHotKey(int32_t row, int32_t slot) override;
  // The martial-arts and character windows the main HUD buttons open, and the character window's
  // refresh, likewise.
  Tqo_GrBasic* ArtsForm() override;
  Tqo_GrBasic* InfoForm(bool merchant) override;
  void RefreshInfoForm(bool merchant) override;

  std::function<void()> rebuildArtLists;
  std::function<uint16_t(int32_t slot)> artHotKey;
  std::function<uint16_t(int32_t row, int32_t slot)> weaponArtHotKey;
  std::function<Tqo_GrBasic*()> artsForm;
  std::function<Tqo_GrBasic*(bool merchant)> infoForm;
  std::function<void(bool merchant)> refreshInfoForm;

  // The grade byte of the first slot of the own character's item table (the main bag, then bags 1 to 4)
  // that holds the item; 0 when none does.
  uint8_t ItemGrade(uint16_t item) override;
};

// Makes (on first use) and opens the own horse's menu; the HUD, which holds the window, fills it.
extern void (*HorseNameWindowHook)();

// The one instance.
TItemTableServices& ItemTableServices();
