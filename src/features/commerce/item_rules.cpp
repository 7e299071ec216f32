// The shared item rules of the windows that move the own character's items to someone else.
#include "features/commerce/item_rules.h"

#include <array>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/commerce_handles.h"
#include "items/item_table.h"
#include "media/item_table_view.h"
#include "services/ticker.h"

namespace {

constexpr uint8_t kStorableBoundClass = 9;

// Special items whose remaining value is ten bits of the second value and the grade.
constexpr std::array<uint16_t, 9> kTenBitValueItems = {11178, 12179, 13103, 14093, 15117,
                                                       18118, 23053, 24045, 24086};
// Special items whose remaining value is the second value.
constexpr std::array<uint16_t, 2> kWordValueItems = {26098, 26099};

template <size_t N>
bool ItemRulesListed(const std::array<uint16_t, N>& ids, uint16_t item) {
  for (const uint16_t id : ids) {
    if (id == item) return true;
  }
  return false;
}

struct TManualRange {
  uint16_t first;
  uint16_t last;
};
constexpr std::array<TManualRange, 5> kManualRanges = {
    {{33553, 33557}, {33624, 33635}, {56001, 56999}, {57001, 57699}, {57701, 57999}}};

}  // namespace

bool IsBook(uint16_t item) {
  for (const TManualRange& range : kManualRanges) {
    if (item >= range.first && item <= range.last) return true;
  }
  return false;
}

bool CanTransferItem(uint16_t item, int32_t mode) {
  const uint8_t transferClass = ItemTransferClassOfRecord(ItemRecordOfNumber(item));
  if (mode == kTransferTrade) return !IsBoundTransferClass(transferClass);
  if (mode == kTransferStorage)
    return transferClass == kStorableBoundClass || !IsBoundTransferClass(transferClass);
  return true;
}

int32_t SpecialItemRemainingValue(uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (ItemRulesListed(kTenBitValueItems, item)) return (secondValue & 3) * 256 + grade;
  if (ItemRulesListed(kWordValueItems, item)) return secondValue;
  return -1;
}

bool RefuseActivatedItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  const int32_t remaining = SpecialItemRemainingValue(item, secondValue, grade);
  if (remaining < 0 || remaining == kFreshSpecialItemValue) return false;
  PostTicker(GB("该物品已启用，无法执行此动作"));
  return true;
}

void ReleaseBagSlotMark(uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (qo_Role != nullptr) qo_Role->ReleaseSlotState(item, secondValue, grade, kSlotChosen);
}

bool TVO_SellsHandle::IsSlotOfferable(int32_t bag, int32_t slot) {
  // The role's usable-slot rule is the listing rule: bag 1-4, slot 0-514, an item whose state's low 7 bits
  // are below 16, and no escort-job item in bag 3.
  return qo_Role != nullptr && qo_Role->IsSlotUsable(bag, slot);
}
