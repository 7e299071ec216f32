// The item rules asked before an item of the own character leaves its bags through a trade, a sale, a
// consignment or a storage (the auction's slot listing rule, TVO_SellsHandle::IsSlotOfferable, is
// defined beside them in item_rules.cpp).
#pragma once

#include <cstdint>

// The modes of CanTransferItem.
constexpr int32_t kTransferTrade = 0;    // trade, sale or consignment
constexpr int32_t kTransferStorage = 1;  // a safe box or the bank

// The martial-arts manuals (33553-33557, 33624-33635, 56001-56999, 57001-57699, 57701-57999): only the
// house bookcase takes them, the sundries cabinet and the pet refuse them.
bool IsBook(uint16_t item);

// A fresh special item's remaining value; an activated one holds less.
constexpr int32_t kFreshSpecialItemValue = 1000;

// False when the item's transfer class forbids the mode: trade refuses classes 4, 5, 8, 9 and 12,
// storage 4, 5, 8 and 12; every other mode and class is allowed. An id without a record reads record 0.
bool CanTransferItem(uint16_t item, int32_t mode);

// The remaining value of a special item that is used up over time: for nine of them ten bits (the low two
// bits of the second value above the grade), for 26098 and 26099 the second value itself; -1 for every
// other item.
int32_t SpecialItemRemainingValue(uint16_t item, uint16_t secondValue, uint8_t grade);
// True, with the ticker notice "该物品已启用，无法执行此动作", when the item is a special item already
// activated (its remaining value is not the fresh 1000); false, silently, for every other item.
bool RefuseActivatedItem(uint16_t item, uint16_t secondValue, uint8_t grade);
// Gives the first slot of the item's bag that a feature set aside for it (state 21, same id, second value
// and grade) its normal state again; nothing when no slot matches. The timed bit of the state stays.
void ReleaseBagSlotMark(uint16_t item, uint16_t secondValue, uint8_t grade);
