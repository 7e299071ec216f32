// The small answer routines of the list window and the standard dialogs that other features install: the
// apprentice and sect-merge answers, the advanced skill's prospect and restore choices, the quick bar's
// restore doll and the coin exchange.
#include "features/lists/other_choice_answers.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/role_sync.h"
#include "features/kit/high_level_skill.h"
#include "features/lists/item_list_window.h"
#include "hud/command_menu.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/ticker.h"

namespace {

constexpr uint16_t kOtherRestoreDoll = 37114;
constexpr int32_t kOtherDollSearchSlots = 200;
constexpr int32_t kOtherBagRoom = 400;

// The catalogue entry of a list row (from 1), or null outside the catalogue.
const ExchangeEntry* OtherExchangeEntry(int32_t row) {
  if (row < 1 || row > static_cast<int32_t>(CoinExchangeList.size())) return nullptr;
  return &CoinExchangeList[static_cast<size_t>(row - 1)];
}

}  // namespace

void ApprenticeAnswer(bool ok, uint32_t requesterId) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendTeachAnswer16(requesterId, ok ? 1 : 2);
}

void SectMergeAnswer(bool ok) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd59(ok ? 1 : 2);
}

void Tmav_HighLevelSkill::ProspectChoose(int32_t row) {
  if (qo_MsgSender == nullptr || qo_CommandForm == nullptr) return;
  const Tqo_CommandForm& form = *qo_CommandForm;
  qo_MsgSender->SendHighSkillCmd1(form.pendingItemId, form.pendingItemValue, form.pendingItemGrade,
                                  static_cast<uint16_t>(row));
}

void Tmav_HighLevelSkill::RestoreChoose(int32_t row) {
  // A row outside the stored entries sends nothing.
  if (row < 1 || row > static_cast<int32_t>(RestoreEntries.size())) return;
  ChosenRestoreEntry = row - 1;
  const TRestoreEntry& entry = RestoreEntries[static_cast<size_t>(row - 1)];
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendHighSkillCmd8(entry.item, entry.attributeWord, entry.slot, entry.restoreValue);
}

void RestoreDollAnswer(bool ok, int32_t tag) {
  if (!ok || qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  if (tag < 0 || tag >= static_cast<int32_t>(role.QuickBar.size())) return;
  // The doll lies in bag 3; the first piece within the first 200 slots is used.
  const Bag& bag = role.Bags[2];
  const int32_t searched = std::min(kOtherDollSearchSlots, static_cast<int32_t>(bag.size()));
  for (int32_t slot = 0; slot < searched; ++slot) {
    if (bag[static_cast<size_t>(slot)].item != kOtherRestoreDoll) continue;
    role.RemoveFromQuickBar(tag);
    role.UseBagItem(3, slot, 0);
    return;
  }
  QuickBarEntry& entry = role.QuickBar[static_cast<size_t>(tag)];
  entry.item = 0;
  entry.valueWord = 0;
  entry.uses = 0;
  entry.present = 0;
}

void CoinExchangeChoose(int32_t row) {
  if (CoinExchangeList.empty() || qo_Role == nullptr) return;
  const ExchangeEntry* entry = OtherExchangeEntry(row);
  if (entry == nullptr) return;
  const Tqo_Role& role = *qo_Role;
  // A price of 0 would divide by zero: the entry is refused as broken.
  if (entry->price == 0) return PostTicker(GB("物品信息有误"));
  const int64_t balance = role.AmusementCoins;
  if (entry->price > balance) return PostTicker(GB("兑换点数不足"));
  int64_t most = balance / entry->price;
  most = std::min<int64_t>(most, kOtherBagRoom - role.CountCarriedSlots(false));
  const int32_t weight = ItemWeightOfRecord(ItemRecordOfNumber(entry->itemId));
  if (weight != 0) most = std::min<int64_t>(most, (int64_t{role.MaxLoad()} - role.CurrentLoad()) / weight);
  if (most <= 0) return PostTicker(GB("空间或负重不足"));
  if (qo_TextInputForm == nullptr) return;
  const auto limit = static_cast<int32_t>(std::min<int64_t>(most, INT32_MAX));
  qo_TextInputForm->AskNumberInRange(row, GB("请输入要兑换的数量1..") + Format("%d", limit), 0, limit,
                                     &CoinExchangeAnswer);
}

void CoinExchangeAnswer(bool ok, int32_t amount, int32_t tag) {
  if (!ok || CoinExchangeList.empty() || qo_Role == nullptr) return;
  const ExchangeEntry* entry = OtherExchangeEntry(tag);
  if (amount <= 0 || entry == nullptr) return PostTicker(GB("物品信息有误"));
  if (int64_t{amount} * entry->price > int64_t{qo_Role->AmusementCoins})
    return PostTicker(GB("兑换点数不足"));
  if (ItemRecordOfNumber(entry->itemId) == 0) return PostTicker(GB("物品信息有误"));
  Tqo_MsgSender::Queue(CodeBytes({49, 197}) + Int16ToLeBytes(static_cast<uint16_t>(tag)) +
                       Int16ToLeBytes(static_cast<uint16_t>(amount)));
}

void InstallOtherChoiceAnswers() {
  ItemListWindowLive().coinExchangeChoice = &CoinExchangeChoose;
}
