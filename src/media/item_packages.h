// The package item ids of an item definition record (offset 472, read through the item table view): a
// package's contents, and a slot-machine item's nine prizes with its no-line prize tenth.
#pragma once

#include <cstdint>

inline constexpr int32_t kItemPackageItems = 15;

// Package item `index` (0..14) of the record; 0 outside, or for a record the view does not hold.
uint16_t ItemPackageItemOfRecord(int32_t record, int32_t index);
