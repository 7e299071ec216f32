// The choices of the item-store lists in the general list window: the safe-box withdrawal list, the
// storage-box list, the money-house and logistics-centre lists and the list of players who authorised
// the own character. Each list stays open after a choice; while an amount is asked its hover highlight
// is off, and the answer gives the list its modality and highlight back. A choice keeps the entry and
// values it asked about in its answer, so that a list shown in the meantime cannot change what goes out.
#pragma once

#include <cstdint>
#include <string>

struct TStoreEntry;

// The safe-box list's rows: the entry index (from 0) behind each row is kept in the window's
// DataList2, the item id in DataList1, since rows skip entries of count 0.
void ShowStoreRowTooltip(int32_t index);
void WithdrawOneFromSafeBox(int32_t row);
void AskSafeBoxAmount(int32_t row);
// The amount answer for safe-box entry `entry` (from 1) of `count` pieces named `name`.
void SafeBoxAmountAnswer(int32_t entry, int32_t count, const std::string& name, bool ok, int32_t amount);

// The money-house list (deposit) and the grantor's item list (withdrawal): rows are the entries.
void AskDepositAmount(int32_t row);
void AskGrantorWithdrawAmount(int32_t row);
// The grantor-name list: its row becomes a two-row menu (take the grantor's items, drop the grantor).
void ShowGrantorMenu(int32_t row);
void GrantorMenuChoose(int32_t row);

// The storage-box list: rows are the entries in list order; the box kind is the window's Value1.
void ShowStorageBoxRowTooltip(int32_t index);
void TakeOneFromStorageBox(int32_t row);
void AskStorageBoxAmount(int32_t row);
// The amount answer for storage-box entry `entry` (from 1) as it stood when the amount was asked.
void StorageBoxAmountAnswer(int32_t entry, uint8_t kind, const TStoreEntry& asked, bool ok, int32_t amount);

// The text of a store row: the name padded to 24 bytes, "x " and the count.
std::string StoreRowText(const std::string& name, int32_t count);
// The titles of the three logistics lists.
const std::string& LogisticsListTitle();
const std::string& DepositListTitle();
const std::string& GrantorItemsListTitle();
