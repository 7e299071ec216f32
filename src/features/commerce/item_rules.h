// The item rules asked before an item of the own character leaves its bags through a trade, a sale, a
// consignment or a storage (the auction's slot listing rule, TVO_SellsHandle::IsSlotOfferable, is
// defined beside them in item_rules.cpp).
#pragma once

#include <cstdint>

// The modes of CanTransferItem.
constexpr int32_t kTransferTrade = 0;    // trade, sale or consignment
constexpr int32_t kTransferStorage = 1;  // a safe box or the bank

// False when the item's transfer class forbids the mode: trade refuses classes 4, 5, 8, 9 and 12,
// storage 4, 5, 8 and 12; every other mode and class is allowed. An id without a record reads record 0.
bool CanTransferItem(uint16_t item, int32_t mode);
