// What the window toolkit needs of the character, inventory and items subsystem: the inventory window,
// the item table and the shared item description pop-up (Tqo_ItemInfoForm).
// Filled by TItemTableServices (items/item_table.cpp), set once LoadItemTable has loaded the table.
#pragma once

#include <cstdint>
#include <string>

class Tqo_GrBasic;

class TItemServices {
 public:
  virtual ~TItemServices() = default;
  // The inventory window (Tqo_ItemForm); null while not made.
  virtual Tqo_GrBasic* ItemForm() = 0;
  // The grade byte of the item's definition in the item table; 0 for unknown items.
  virtual uint8_t ItemGrade(uint16_t /*item*/) = 0;
  // Fills and shows the shared item description at the screen point; a price of -1 shows none.
  virtual void ShowItemTooltip(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/, int32_t /*x*/,
                               int32_t /*y*/, int32_t /*price*/) = 0;
  // Hides it (its SetVisible with false).
  virtual void HideItemTooltip() = 0;
  // The kind byte of the item's definition; 0 for unknown items.
  virtual uint8_t ItemKind(uint16_t /*item*/) = 0;
  // The gear class 1 to 6 of the item, 0 for other items.
  virtual int32_t ItemGearClass(uint16_t /*item*/) = 0;
  // The upgrade class of the item, 0 for none.
  virtual int32_t ItemUpgradeClass(uint16_t /*item*/) = 0;
  // Tqo_WugonForm.RebuildArtLists: the martial-arts window rebuilds its lists from the own arts.
  virtual void RebuildArtLists() = 0;
  // The art number in hot-key slot 0..49 of the martial-arts window; 0 when empty.
  virtual uint16_t ArtHotKey(int32_t /*slot*/) = 0;
  // The art number in slot 0..49 of row 0..11 of the weapon hot-key table; 0 when empty.
  virtual uint16_t WeaponArtHotKey(int32_t /*row*/, int32_t /*slot*/) = 0;
  // The inventory window's frame: the picture of that name (Tqo_CachePicDB.FindPictureId), the layout of
  // its labels and button (Tqo_ItemForm.ApplyFrameLayout, 1 large or 2 normal) and its frame number.
  virtual void SetItemFormFrame(const std::string& /*picture*/, int32_t /*layout*/, uint8_t /*frame*/) = 0;
  // The item variant selected in the inventory window; false when none is.
  virtual bool SelectedItemVariant(uint16_t& /*item*/, uint16_t& /*valueWord*/, uint8_t& /*uses*/) = 0;
  // --- Horses: the horse command window (Tqo_HorseNameForm: rename or give up the own horse), made on
  // first use and shown.
  virtual void OpenHorseNameWindow() = 0;
  // --- The windows the main HUD buttons open besides the inventory: the martial-arts window
  // (Tqo_WugonForm) and the character window (Tqo_InfoForm) or the merchant's (Tqo_InfoForm2); null
  // while not made. RefreshInfoForm refreshes the character window of that kind.
  virtual Tqo_GrBasic* ArtsForm() = 0;
  virtual Tqo_GrBasic* InfoForm(bool /*merchant*/) = 0;
  virtual void RefreshInfoForm(bool /*merchant*/) = 0;
};

// Set by the item subsystem once the item table, the inventory window and the item description exist;
// null before.
extern TItemServices* ItemServices;
