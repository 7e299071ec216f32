// The item services answered from the item table.
#include "items/item_table_services.h"

#include "items/item_form.h"
#include "items/item_info_form.h"
#include "items/item_table.h"
#include "services/actor_services.h"
#include "ui/interface_pictures.h"

// Answers item questions of the toolkit by forwarding them to the item table, the actor services
// or whichever window currently exists. Each target may be absent, so the methods test it first
// and otherwise do nothing or return zero, null or false. The arts and character windows are
// reached through function members that are filled in from outside.
uint8_t TItemTableServices::ItemKind(uint16_t item) {
  // Record 0 (no definition) holds a still scrambled record: unknown items have kind 0 here.
  int32_t record = 0;
  const ItemDefinition& definition = ItemDefinitionOfId(item, record);
  return record == 0 ? 0 : definition.ItemKind;
}

// Searches bag by bag, so the first matching slot decides when several hold the item. Item 0 is
// turned away early, or it would match a slot whose item number is 0.
uint8_t TItemTableServices::ItemGrade(uint16_t item) {
  if (ActorServices == nullptr || item == 0) return 0;
  for (int32_t bag = kMainBag; bag <= 4; ++bag) {
    const int32_t count = ActorServices->BagSlotCount(bag);
    for (int32_t i = 0; i < count; ++i) {
      const TBagSlotView slot = ActorServices->BagSlotAt(bag, i);
      if (slot.item == item) return slot.grade;
    }
  }
  return 0;
}

int32_t TItemTableServices::ItemGearClass(uint16_t item) {
  // The toolkit counts "no class" as 0, the table as -1.
  const int32_t gearClass = ::ItemGearClass(item);
  return gearClass > 0 ? gearClass : 0;
}

int32_t TItemTableServices::ItemUpgradeClass(uint16_t item) {
  int32_t level = 0;
  return ItemUpgradeClassStub(item, level);
}

void TItemTableServices::ShowItemTooltip(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t x,
                                         int32_t y, int32_t price) {
  if (qo_ItemInfoForm != nullptr) qo_ItemInfoForm->ShowItemTooltip(item, secondValue, grade, x, y, price);
}

void TItemTableServices::HideItemTooltip() {
  if (qo_ItemInfoForm != nullptr) qo_ItemInfoForm->SetVisible(false);
}

// Null until the hook is installed; OpenHorseNameWindow then does nothing.
void (*HorseNameWindowHook)() = nullptr;

void TItemTableServices::OpenHorseNameWindow() {
  if (HorseNameWindowHook != nullptr) HorseNameWindowHook();
}

// One static instance, because ForgetItemTable recognises its own services by this address.
TItemTableServices& ItemTableServices() {
  static TItemTableServices services;
  return services;
}

Tqo_GrBasic* TItemTableServices::ItemForm() {
  return qo_ItemForm;
}

// Does nothing without the window. The frame argument is not used.
void TItemTableServices::SetItemFormFrame(const std::string& picture, int32_t layout, uint8_t /*frame*/) {
  if (qo_ItemForm == nullptr) return;
  qo_ItemForm->framePicture = FindInterfacePictureId(picture);
  qo_ItemForm->layout = layout;
  qo_ItemForm->ApplyFrameLayout(layout);
}

// On false the three outputs keep the caller's values, so they may be read only after true.
bool TItemTableServices::SelectedItemVariant(uint16_t& item, uint16_t& valueWord, uint8_t& uses) {
  if (qo_ItemForm == nullptr || qo_ItemForm->selectedItem == 0) return false;
  item = qo_ItemForm->selectedItem;
  valueWord = qo_ItemForm->selectedValueWord;
  uses = qo_ItemForm->selectedUses;
  return true;
}

// Calling an empty std::function throws, hence the test here and in the methods below.
void TItemTableServices::RebuildArtLists() {
  if (rebuildArtLists) rebuildArtLists();
}

uint16_t TItemTableServices::ArtHotKey(int32_t slot) {
  return artHotKey ? artHotKey(slot) : 0;
}

uint16_t TItemTableServices::WeaponArtHotKey(int32_t row, int32_t slot) {
  return weaponArtHotKey ? weaponArtHotKey(row, slot) : 0;
}

Tqo_GrBasic* TItemTableServices::ArtsForm() {
  return artsForm ? artsForm() : nullptr;
}

Tqo_GrBasic* TItemTableServices::InfoForm(bool merchant) {
  return infoForm ? infoForm(merchant) : nullptr;
}

void TItemTableServices::RefreshInfoForm(bool merchant) {
  if (refreshInfoForm) refreshInfoForm(merchant);
}
