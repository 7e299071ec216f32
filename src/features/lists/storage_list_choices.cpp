// The choices of the item-store lists: item tooltips, the safe box's withdrawals through its code window,
// the money-house deposit and grantor withdrawal amounts, the grantor menu and the storage box's takes.
#include "features/lists/storage_list_choices.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/kit/choice_list_rows.h"
#include "features/kit/high_level_skill.h"
#include "features/lists/store_lists.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "items/item_info_form.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/growth_services.h"
#include "services/item_services.h"
#include "services/ticker.h"

TStoreLists StoreLists;

namespace {

// The storage box's take request: message '1' 'x'.
constexpr uint8_t kStoreTakeType = 0x31;
constexpr uint8_t kStoreTakeCode = 0x78;
// Transfer classes of items that never go into a logistics centre.
constexpr uint8_t kStoreBoundClassA = 9;
constexpr uint8_t kStoreBoundClassB = 12;
// Bags hold 300 slots in all.
constexpr int32_t kStoreBagRoom = 300;
constexpr int32_t kStoreRoomNoticeColour = 2;
// The tooltip stands 100 pixels left of the list.
constexpr int32_t kStoreTooltipShift = 100;
// Safe-box code window modes: one piece, the typed amount.
constexpr int32_t kStoreOnePiece = 1;
constexpr int32_t kStoreTypedAmount = 2;
// The grantor menu's look.
constexpr uint16_t kStoreMenuTitleColour = 1397;
constexpr uint16_t kStoreMenuRowColour = 31;

// A tooltip is shown once per row the mouse comes onto while it stays visible.
int32_t storeTooltipIndex = -1;

bool StoreTooltipShows(int32_t index) {
  if (ItemTooltipVisible() && index == storeTooltipIndex) return true;
  storeTooltipIndex = index;
  return false;
}

void StoreTooltip(uint16_t item, uint16_t word, uint8_t byte) {
  if (ItemServices == nullptr || Dox_Form == nullptr) return;
  ItemServices->ShowItemTooltip(item, word, byte, Dox_Form->left - kStoreTooltipShift, Dox_Form->top, -1);
}

void StoreHighlight(bool on) {
  if (Dox_Form != nullptr) Dox_Form->HighlightHover = on;
}

// The list titled `title`, when it still shows, takes back the modality and its hover highlight.
void ReturnToStoreList(const std::string& title) {
  if (Dox_Form == nullptr || !Dox_Form->Showing || Dox_Form->Title != title) return;
  ReturnModalityToList(*Dox_Form);
  Dox_Form->HighlightHover = true;
}

std::string CountText(int64_t count) {
  return Format("%lld", static_cast<long long>(count));
}

void AskStoreAmount(const std::string& head, const std::string& name, int32_t count, TNumberAnswer answer) {
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskNumber(head + name + GB("  请输入数量 1..") + CountText(count), 0, std::move(answer));
}

// The safe-box entry (from 0) behind list row `row` (from 1); -1 when the row has none.
int32_t SafeBoxEntryOfRow(int32_t row) {
  if (Dox_Form == nullptr || row < 1) return -1;
  const auto at = static_cast<size_t>(row - 1);
  if (at >= Dox_Form->DataList2.size()) return -1;
  const int32_t entry = Dox_Form->DataList2[at];
  return entry >= 0 && static_cast<size_t>(entry) < StoreLists.SafeBox.size() ? entry : -1;
}

TStoreEntry* StorageBoxEntryOfRow(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > StoreLists.StorageBox.size()) return nullptr;
  return &StoreLists.StorageBox[static_cast<size_t>(row - 1)];
}

uint8_t StoreItemWeight(uint16_t item) {
  return ItemWeightOfRecord(ItemRecordOfNumber(item));
}

// The bag checks of a storage-box take of `pieces`: false (with its notice) when the bags cannot take it.
bool StoreBagsTake(uint16_t item, int32_t pieces) {
  if (qo_Role == nullptr) return false;
  if (qo_Role->CountUsedSpaceBagsOneToFour() > kStoreBagRoom) {
    PostTicker(GB("空间或负重不足"));
    return false;
  }
  if (static_cast<int64_t>(qo_Role->CountUsedSpace()) + pieces > kStoreBagRoom) {
    PostTicker(GB("空间不足"), kStoreRoomNoticeColour);
    return false;
  }
  // The weight of many pieces is taken in 64 bits.
  const int64_t load = static_cast<int64_t>(qo_Role->CurrentLoad()) + int64_t{pieces} * StoreItemWeight(item);
  if (load > qo_Role->MaxLoad()) {
    PostTicker(GB("空间或负重不足"));
    return false;
  }
  return true;
}

void SendStorageBoxTake(uint8_t kind, const TStoreEntry& entry, const std::string& tail) {
  Tqo_MsgSender::Queue(CodeBytes({kStoreTakeType, kStoreTakeCode, kind}) +
                       Tqo_MsgSender::WordToBytes(entry.item) + Tqo_MsgSender::WordToBytes(entry.word) +
                       std::string(1, static_cast<char>(entry.slot)) + tail);
}

void SendGrantorChoice(const std::string& grantor, int32_t row) {
  if (qo_MsgSender == nullptr) return;
  if (row == 1) qo_MsgSender->SendServiceCmd45(grantor);
  if (row == 2) qo_MsgSender->SendServiceCmd73(grantor);
}

// The amount of a logistics row (from 1) to move: a valid amount (1..the row's count) is kept with its
// item and row for the move's result, and the model's answer `answer` gets it, or (false, -1).
void AskLogisticsAmount(int32_t row, const std::vector<Tmav_HighLevelSkill::TStoredCount>& items,
                        const std::vector<std::string>& names, const std::string& title,
                        void (TGrowthServices::*answer)(bool, int32_t)) {
  if (row < 1 || static_cast<size_t>(row) > items.size() || names.size() < items.size()) return;
  const Tmav_HighLevelSkill::TStoredCount stored = items[static_cast<size_t>(row - 1)];
  StoreLists.ChosenStoreLine = row;
  const std::string name = names[static_cast<size_t>(row - 1)];
  AskStoreAmount(GB("您将存入"), name, stored.count,
                 [row, stored, name, title, answer](bool ok, int32_t amount) {
                   const bool valid = ok && amount >= 1 && amount <= stored.count;
                   if (ok && amount > stored.count)
                     PostTicker(GB("您没有那么多 ") + name + GB(" 请重新输入"));
                   if (valid) {
                     StoreLists.ChosenStoreLine = row;
                     Tmav_HighLevelSkill::StoreItemId = stored.item;
                     Tmav_HighLevelSkill::StoreAmount = static_cast<uint16_t>(amount);
                   }
                   // The list first: the model's confirmation question then stands modal above it.
                   ReturnToStoreList(title);
                   if (GrowthServices != nullptr) (GrowthServices->*answer)(valid, valid ? amount : -1);
                 });
  StoreHighlight(false);
}

const std::string& StorageBoxListTitle() {
  return GB("按右键可输入数量");
}

const std::string& SafeBoxListTitle() {
  return GB("请选择欲提领物品");
}

}  // namespace

std::string StoreRowText(const std::string& name, int32_t count) {
  return PadRight(name, 24) + "x " + CountText(count);
}

const std::string& LogisticsListTitle() {
  return GB("物流中心所有物品");
}

const std::string& DepositListTitle() {
  return GB("请选择欲存放物品");
}

const std::string& GrantorItemsListTitle() {
  // The grantor list and the safe-box list share their title; the safe-box rows keep entry indexes in
  // DataList2, which tells them apart.
  return SafeBoxListTitle();
}

void ShowStoreRowTooltip(int32_t index) {
  if (Dox_Form == nullptr || index < 0 || StoreTooltipShows(index)) return;
  const auto at = static_cast<size_t>(index);
  if (!Dox_Form->DataList2.empty()) {
    const int32_t entry = SafeBoxEntryOfRow(index + 1);
    if (entry < 0) return;
    const TStoreEntry& stored = StoreLists.SafeBox[static_cast<size_t>(entry)];
    StoreTooltip(stored.item, stored.word, stored.slot);
    return;
  }
  if (at >= Dox_Form->DataList1.size()) return;
  const auto item = static_cast<uint16_t>(Dox_Form->DataList1[at]);
  StoreTooltip(item, 0, ItemMaxUsesOfRecord(ItemRecordOfNumber(item)));
}

void WithdrawOneFromSafeBox(int32_t row) {
  const int32_t entry = SafeBoxEntryOfRow(row);
  if (entry < 0) return;
  StoreLists.SafeBoxEntry = entry + 1;
  if (GrowthServices != nullptr) GrowthServices->OpenSafeBoxWindow(kStoreOnePiece);
  StoreHighlight(false);
}

void AskSafeBoxAmount(int32_t row) {
  const int32_t entry = SafeBoxEntryOfRow(row);
  if (entry < 0) return;
  const TStoreEntry stored = StoreLists.SafeBox[static_cast<size_t>(entry)];
  StoreLists.SafeBoxEntry = entry + 1;
  // One withdrawal carries its count in one byte: the number asked is at most that.
  const int32_t most = std::min<int32_t>(stored.count, TGrowthServices::kMostStoredPieces);
  AskStoreAmount(GB("您将提领"), stored.name, most, [entry, stored](bool ok, int32_t amount) {
    SafeBoxAmountAnswer(entry + 1, stored.count, stored.name, ok, amount);
  });
  StoreHighlight(false);
}

void SafeBoxAmountAnswer(int32_t entry, int32_t count, const std::string& name, bool ok, int32_t amount) {
  StoreLists.SafeBoxAmount = amount;
  if (!ok || amount <= 0) {
    ReturnToStoreList(SafeBoxListTitle());
    return;
  }
  if (amount > count || amount > TGrowthServices::kMostStoredPieces) {
    PostTicker(GB("您没有那么多 ") + name + GB(" 请重新输入"));
    ReturnToStoreList(SafeBoxListTitle());
    return;
  }
  StoreLists.SafeBoxEntry = entry;
  if (GrowthServices != nullptr) GrowthServices->OpenSafeBoxWindow(kStoreTypedAmount);
}

void AskDepositAmount(int32_t row) {
  const auto& items = Tmav_HighLevelSkill::MoneyHouseItems;
  if (row < 1 || static_cast<size_t>(row) > items.size()) return;
  const uint32_t item = items[static_cast<size_t>(row - 1)].item;
  const int32_t record = item <= UINT16_MAX ? ItemRecordOfNumber(static_cast<uint16_t>(item)) : 0;
  const uint8_t transfer = ItemTransferClassOfRecord(record);
  if (transfer == kStoreBoundClassA || transfer == kStoreBoundClassB) {
    PostTicker(GB("此物品不能放入物流中心"));
    return;
  }
  AskLogisticsAmount(row, items, Tmav_HighLevelSkill::MoneyHouseNames, DepositListTitle(),
                     &TGrowthServices::AnswerMoneyHouseDeposit);
}

void AskGrantorWithdrawAmount(int32_t row) {
  AskLogisticsAmount(row, Tmav_HighLevelSkill::GrantorItems, Tmav_HighLevelSkill::GrantorItemNames,
                     GrantorItemsListTitle(), &TGrowthServices::AnswerGrantorWithdraw);
}

void ShowGrantorMenu(int32_t row) {
  const auto& names = Tmav_HighLevelSkill::GrantorNames;
  if (row < 1 || static_cast<size_t>(row) > names.size()) return;
  const std::string grantor = names[static_cast<size_t>(row - 1)];
  TDox_Form& form = ListForm();
  form.SetBounds(300, 200, 194, 133);
  form.Value3 = row;
  form.FramePicture = "add009";
  form.Title = GB("请选择");
  form.TitleColor = kStoreMenuTitleColour;
  form.LargeTitle = true;
  form.TitleTop = 22;
  form.LineColor = kStoreMenuRowColour;
  form.AddLine(GB("领取物品"));
  form.AddLine(GB("删除授权人"));
  // The grantor is kept with the choice: the window's slots may belong to another list by then.
  form.OnChoose = [grantor](int32_t choice) { SendGrantorChoice(grantor, choice); };
  form.ShowInMode(1);
  ApplyListPitch(form, 26, 66);
}

void GrantorMenuChoose(int32_t row) {
  const auto& names = Tmav_HighLevelSkill::GrantorNames;
  if (Dox_Form == nullptr || Dox_Form->Value3 < 1 || static_cast<size_t>(Dox_Form->Value3) > names.size())
    return;
  SendGrantorChoice(names[static_cast<size_t>(Dox_Form->Value3 - 1)], row);
}

void ShowStorageBoxRowTooltip(int32_t index) {
  const TStoreEntry* entry = StorageBoxEntryOfRow(index + 1);
  if (entry == nullptr || StoreTooltipShows(index)) return;
  StoreTooltip(entry->item, entry->word, entry->slot);
}

void TakeOneFromStorageBox(int32_t row) {
  const TStoreEntry* entry = StorageBoxEntryOfRow(row);
  if (entry == nullptr || entry->count == 0 || Dox_Form == nullptr) return;
  if (StoreBagsTake(entry->item, 1)) {
    StoreLists.StorageBoxEntry = row;
    SendStorageBoxTake(static_cast<uint8_t>(Dox_Form->Value1), *entry, std::string(1, '\x01'));
  }
  StoreHighlight(true);
}

void AskStorageBoxAmount(int32_t row) {
  const TStoreEntry* entry = StorageBoxEntryOfRow(row);
  if (entry == nullptr || entry->count == 0 || Dox_Form == nullptr) return;
  StoreLists.StorageBoxEntry = row;
  const TStoreEntry asked = *entry;
  const auto kind = static_cast<uint8_t>(Dox_Form->Value1);
  AskStoreAmount(GB("您将提领"), asked.name, asked.count, [row, kind, asked](bool ok, int32_t amount) {
    StorageBoxAmountAnswer(row, kind, asked, ok, amount);
  });
  StoreHighlight(false);
}

void StorageBoxAmountAnswer(int32_t entry, uint8_t kind, const TStoreEntry& asked, bool ok, int32_t amount) {
  if (!ok || amount <= 0) {
    ReturnToStoreList(StorageBoxListTitle());
    return;
  }
  StoreHighlight(true);
  if (!StoreBagsTake(asked.item, amount)) return;
  StoreLists.StorageBoxAmount = amount;
  if (amount > asked.count) {
    PostTicker(GB("您没有那么多 ") + asked.name + GB(" 请重新输入"));
    ReturnToStoreList(StorageBoxListTitle());
    return;
  }
  StoreLists.StorageBoxEntry = entry;
  SendStorageBoxTake(kind, asked, Tqo_MsgSender::WordToBytes(static_cast<uint16_t>(amount)));
}
