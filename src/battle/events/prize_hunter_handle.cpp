// The bounty hunter's questions and its two messages.
#include "battle/events/prize_hunter_handle.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// The amount box takes a 32-bit number's digits.
constexpr int32_t kAmountDigits = 10;

std::unique_ptr<TVO_PrizeHunterHandle> prizeHunterOwner;

// Whether any bag slot of the own role holds the item.
bool RoleHoldsItem(const Tqo_Role& role, uint16_t item) {
  for (int32_t bag = 1; bag <= static_cast<int32_t>(role.Bags.size()); ++bag) {
    const auto& slots = role.BagAt(bag);
    const auto length =
        std::clamp(role.BagLength[static_cast<size_t>(bag - 1)], 0, static_cast<int32_t>(slots.size()));
    if (std::any_of(slots.begin(), slots.begin() + length,
                    [item](const BagSlot& s) { return s.item == item; }))
      return true;
  }
  return false;
}

}  // namespace

TVO_PrizeHunterHandle* VO_PrizeHunterHandle = nullptr;

TVO_PrizeHunterHandle::TVO_PrizeHunterHandle() : amountBox_(std::make_unique<Tqo_TextInputForm>()) {
  amountBox_->Editor().SetMaxLength(kAmountDigits);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(amountBox_.get());
}

TVO_PrizeHunterHandle::~TVO_PrizeHunterHandle() {
  if (qo_MenuHandler == nullptr) return;
  if (qo_MenuHandler->modalWindow == amountBox_.get()) qo_MenuHandler->SetModal(false, amountBox_.get());
  qo_MenuHandler->RemoveWindow(amountBox_.get());
}

void TVO_PrizeHunterHandle::AskLicence() {
  if (qo_Role == nullptr) return;
  if (qo_Role->PkValue != 0) {
    PostTicker(GB("您的PK值需为零"));
    return;
  }
  if (RoleHoldsItem(*qo_Role, kLicenceItem)) {
    PostTicker(GB("您身上已经有赏金猎人执照了"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendBountyLicence();
}

void TVO_PrizeHunterHandle::AskTarget() {
  if (qo_TextInputForm == nullptr) return;
  // The answers find the handle again: a licence answer may have freed it while the box was open.
  qo_TextInputForm->AskText(GB("请输入悬赏对象姓名"), [](bool ok, const std::string& name) {
    if (VO_PrizeHunterHandle != nullptr) VO_PrizeHunterHandle->TargetAnswer(ok, name);
  });
}

void TVO_PrizeHunterHandle::TargetAnswer(bool ok, const std::string& name) {
  if (!ok) return;
  TargetName = name;
  amountBox_->AskNumber(GB("请输入悬赏金额"), 0, [](bool answered, int32_t amount) {
    if (VO_PrizeHunterHandle != nullptr) VO_PrizeHunterHandle->AmountAnswer(answered, amount);
  });
}

void TVO_PrizeHunterHandle::AmountAnswer(bool ok, int32_t amount) {
  if (!ok) return;
  LastAmount = amount;
  // A text that is no number answers -1, which would go out as 0xFFFFFFFF: no negative bounty. An
  // amount of 0 goes out like any other within the money.
  if (amount < 0) {
    PostTicker(GB("请输入正确数字"));
    return;
  }
  const int64_t money = qo_Role != nullptr ? static_cast<int64_t>(qo_Role->Money) : 0;
  if (static_cast<int64_t>(amount) > money) {
    PostTicker(GB("您的钱不够喔"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendBountyOffer(TargetName, static_cast<uint32_t>(amount));
}

TVO_PrizeHunterHandle& PrizeHunterHandle() {
  if (VO_PrizeHunterHandle == nullptr) {
    prizeHunterOwner = std::make_unique<TVO_PrizeHunterHandle>();
    VO_PrizeHunterHandle = prizeHunterOwner.get();
  }
  return *VO_PrizeHunterHandle;
}

void FreePrizeHunterHandle() {
  VO_PrizeHunterHandle = nullptr;
  prizeHunterOwner.reset();
}
