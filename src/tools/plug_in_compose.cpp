// The automation panel's compose page: automatic composition at the organisation headquarters at a
// chosen speed with its counters, donation of building materials, and money for the own organisation.
#include <algorithm>

#include "actors/directories/org_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/move_map_table.h"
#include "features/commerce/recipe_catalogue.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "tools/plug_in.h"

namespace {

// The compose items in list order; the first eleven are listed but never composed automatically.
constexpr uint16_t kFirstListedOnly = 49053, kLastListedOnly = 49063;
constexpr uint16_t kComposeItemRanges[][2] = {{49053, 49063}, {49009, 49022}, {49025, 49026}, {49064, 49070}};
// The items the materials "木材", "石头", "钢铁", "炭火" donate.
constexpr uint16_t kMaterialItems[] = {37155, 37152, 37154, 37153};
// Bag choice of UseItemOfId: bag 3 only.
constexpr int32_t kMaterialBag = 1;
// The compose request carries a sequence number and its check byte.
constexpr uint8_t kGuardedCompose = 3;
// An own character without a rank (GetOwnRank) may compose recipes of this rank and above.
constexpr int32_t kRanklessLimit = 5;

uint16_t ComposeItemAt(int32_t entry) {
  int32_t passed = 0;
  for (const auto& range : kComposeItemRanges) {
    const int32_t size = range[1] - range[0] + 1;
    if (entry < passed + size) return static_cast<uint16_t>(range[0] + (entry - passed));
    passed += size;
  }
  return 0;
}

int32_t CountCarried(int32_t item) {
  return qo_Role != nullptr && item > 0 ? qo_Role->CountItemSlots(static_cast<uint16_t>(item)) : 0;
}

}  // namespace

void TForm3::FillComposeLists() {
  cbb1.items.clear();
  for (const auto& range : kComposeItemRanges) {
    for (int32_t item = range[0]; item <= range[1]; ++item)
      cbb1.Add(GbToDisplayText(ItemDefinitionOfId(static_cast<uint16_t>(item)).Name.str()));
  }
  cbb2.items.clear();
  for (int32_t m = 0; m < static_cast<int32_t>(std::size(kMaterialItems)); ++m)
    cbb2.Add(GbToDisplayText(MaterialNames[m]));
}

int32_t TForm3::MaterialOfList(const TPanelComboBox& list) const {
  if (&list != &cbb2) return 0;
  const int32_t entry = list.Chosen();
  return entry >= 0 && entry < static_cast<int32_t>(std::size(kMaterialItems))
             ? kMaterialItems[static_cast<size_t>(entry)]
             : 0;
}

void TForm3::TickCompose() {
  const int32_t speed = std::max(EditValue(edt1), kMinComposeSpeedMs);
  if (!composeTimer_.HasElapsed(static_cast<uint32_t>(speed))) return;
  composeTimer_.Restart();
  if (!chk1.checked || edt1.text.empty() || EditValue(edt1) < kMinComposeSpeedMs) return;
  const int32_t entry = cbb1.Chosen();
  const uint16_t item = entry >= 0 ? ComposeItemAt(entry) : 0;
  if (item >= kFirstListedOnly && item <= kLastListedOnly) return;
  pendingComposeItem_ = item;
  RequestCompose();
}

void TForm3::RequestCompose() {
  if (pendingComposeItem_ == 0) {
    chk1.checked = false;
    return;
  }
  const auto item = static_cast<uint16_t>(pendingComposeItem_);
  const int32_t recipe = Lir_ComPos != nullptr ? Lir_ComPos->RecordOfProduct(item) : 0;
  // An item without a recipe in the catalogue cannot be asked for: auto compose stops.
  if (recipe == 0) {
    chk1.checked = false;
    return;
  }
  const int32_t rank = Lir_ComPos->Record(recipe).rank;
  if (rank != 0) {
    const int32_t own = OwnRank();
    if ((own == -1 && rank < kRanklessLimit) || (own != -1 && own > rank)) {
      PostTicker(GB("组织位阶不够"), 0);
      return;
    }
  }
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendAutoComposeRequest(kGuardedCompose, static_cast<uint16_t>(recipe));
}

int32_t TForm3::OwnRank() const {
  return qo_OrgManager != nullptr ? qo_OrgManager->GetOwnRank() : -1;
}

void TForm3::ResetCompose() {
  ShowMaterialCount(false);
  composeTimer_.Restart();
}

void TForm3::ShowMaterialCount(bool refresh) {
  const int32_t m = MaterialOfList(cbb2);
  if (m <= 0 || refresh) return;
  ShowCount(lbl(12), CountCarried(m));
}

void TForm3::DonateOne(bool use, int32_t material, int32_t count) {
  if (material > 0 && use && count > 0 && qo_Role != nullptr) {
    UseItemOfId(*qo_Role, kMaterialBag, static_cast<uint16_t>(material));
    --count;
  }
  ShowCount(lbl(12), count);
}

void TForm3::cbb1Change() {
  chk1.checked = false;
  SetComposeSuccesses(0, GbToDisplayText(GB("成功：0")));
  SetComposeFailures(0, GbToDisplayText(GB("失败：0")));
}

void TForm3::cbb2Change() {
  ShowMaterialCount(false);
}

void TForm3::btn1Click() {
  TPanelEdit& amount = Edit(16);
  if (amount.text.empty() || EditValue(amount) <= 0) return;
  const int32_t asked = EditValue(amount);
  const int32_t m = MaterialOfList(cbb2);
  const int32_t carried = CountCarried(m);
  if (m == 0 || carried <= 0) return;
  for (int32_t i = 0; i < std::min(carried, asked); ++i) DonateOne(true, m, carried - i);
}

void TForm3::btn2Click() {
  if (!edt2.text.empty() && qo_OrgManager != nullptr) qo_OrgManager->OnDonateAmount(true, EditValue(edt2));
}

void TForm3::btn3Click() {
  if (!edt2.text.empty() && qo_OrgManager != nullptr) qo_OrgManager->OnWithdrawAmount(true, EditValue(edt2));
}

void TForm3::SetComposeSuccesses(int32_t count, const std::string& label) {
  composeSuccesses_ = count;
  lbl(10).caption = label;
}

void TForm3::SetComposeFailures(int32_t count, const std::string& label) {
  composeFailures_ = count;
  lbl(11).caption = label;
}
