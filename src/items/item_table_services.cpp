// The item services answered from the item table.
#include "items/item_table_services.h"

#include "items/item_form.h"
#include "items/item_table.h"

uint8_t TItemTableServices::ItemKind(uint16_t item) {
  // Record 0 (no definition) holds a still scrambled record: unknown items have kind 0 here.
  int32_t record = 0;
  const ItemDefinition& definition = ItemDefinitionOfId(item, record);
  return record == 0 ? 0 : definition.ItemKind;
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

TItemTableServices& ItemTableServices() {
  static TItemTableServices services;
  return services;
}

Tqo_GrBasic* TItemTableServices::ItemForm() {
  return qo_ItemForm;
}
