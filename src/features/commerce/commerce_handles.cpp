// The commerce dialogue handles: the safe trade's offers and money, the auction's four channels, and the job
// lines of the escort agency and the post office (the bank's handle: bank_handle.cpp; the agency's:
// escort_handle.cpp; the post office's: post_office_form.cpp).
#include "features/commerce/commerce_handles.h"

#include <algorithm>
#include <memory>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/commerce_services.h"
#include "services/hud_services.h"
#include "services/talk_services.h"
#include "services/ticker.h"

// The two globals only point at the handles; the unique_ptrs below own them. Change them through
// the Make and Free functions, which keep pointer and owner in step.
TVO_PlayerTradeHandle* VO_PlayerTradeHandle = nullptr;
TVO_SellsHandle* VO_SellsHandle = nullptr;

namespace {

std::unique_ptr<TVO_PlayerTradeHandle> tradeOwner;
std::unique_ptr<TVO_SellsHandle> sellsOwner;

constexpr uint8_t kNormalState = 0;
constexpr uint8_t kOnAuctionState = 21;
// Ids of the game masters' characters, named "GM" + id in a trade.
constexpr int32_t kFirstGmId = 351;
constexpr int32_t kLastGmId = 360;

// The state is left out, so pieces that differ only in state count as the same variant.
bool SameVariant(const TTradeCell& cell, uint16_t item, uint16_t secondValue, uint8_t grade) {
  return cell.item == item && cell.secondValue == secondValue && cell.grade == grade;
}

// Item 0 marks a free cell and the cells are never closed up: with cells 0 to 4 filled, clearing
// cell 2 makes it the next one used, before cell 5.
template <size_t N>
TTradeCell* FirstFreeCell(std::array<TTradeCell, N>& cells) {
  for (TTradeCell& cell : cells) {
    if (cell.item == 0) return &cell;
  }
  return nullptr;
}

}  // namespace

void HideConversationWindow() {
  if (TalkFormServices != nullptr) TalkFormServices->Hide();
}

// --- Safe trade

TVO_PlayerTradeHandle::TVO_PlayerTradeHandle() {
  if (qo_Role != nullptr) {
    StartMoney = qo_Role->Money;
    OwnName = qo_Role->GetOwnName();
  }
  // This runs inside the constructor, before MakeTradeHandle sets VO_PlayerTradeHandle, so the
  // global is still null while the window opens.
  if (CommerceServices != nullptr) CommerceServices->OpenTradeItemWindow();
}

void TVO_PlayerTradeHandle::SetParties(int32_t requester, int32_t target) {
  const int32_t ownId = qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
  // With own id 7, the pair (7, 352) gives partner 352 and the name "GM352"; the pair (352, 7)
  // gives the same.
  const int32_t partner = requester == ownId ? target : requester;
  if (IsGameMasterTrader(partner)) {
    PartnerName = "GM" + Format("%d", partner);
    return;
  }
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(partner) : nullptr;
  PartnerName = player != nullptr ? player->GetName() : std::string();
}

bool TVO_PlayerTradeHandle::PutOwnItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  TTradeCell* cell = FirstFreeCell(OwnCells);
  // The cell is checked before RemoveItem runs, so a full offer cannot cost the player the piece.
  if (cell == nullptr || qo_Role == nullptr || !qo_Role->RemoveItem(item, secondValue, grade, kNormalState))
    return false;
  *cell = TTradeCell{item, secondValue, grade, kNormalState};
  ++OwnCount;
  return true;
}

bool TVO_PlayerTradeHandle::TakeOwnItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  for (TTradeCell& cell : OwnCells) {
    // Without the test for 0, a request for item 0 could match an empty cell and lower OwnCount
    // wrongly.
    if (cell.item == 0 || !SameVariant(cell, item, secondValue, grade)) continue;
    cell = TTradeCell{};
    --OwnCount;
    if (qo_Role != nullptr) qo_Role->AddItem(item, secondValue, grade, kNormalState);
    return true;
  }
  return false;
}

bool TVO_PlayerTradeHandle::PutPartnerItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  TTradeCell* cell = FirstFreeCell(PartnerCells);
  if (cell == nullptr) return false;
  *cell = TTradeCell{item, secondValue, grade, kNormalState};
  ++PartnerCount;
  return true;
}

bool TVO_PlayerTradeHandle::TakePartnerItem(uint16_t item, uint16_t secondValue) {
  for (TTradeCell& cell : PartnerCells) {
    // The grade takes no part here: of two cells differing only in grade, the one with the lower
    // index is cleared.
    if (cell.item == 0 || cell.item != item || cell.secondValue != secondValue) continue;
    cell = TTradeCell{};
    --PartnerCount;
    return true;
  }
  return false;
}

// The cells stay filled, so a second call would add the items again; CloseTrade frees the handle
// right afterwards.
void TVO_PlayerTradeHandle::ReturnOwnItems() {
  if (qo_Role == nullptr) return;
  for (const TTradeCell& cell : OwnCells) {
    if (cell.item != 0) qo_Role->AddItem(cell.item, cell.secondValue, cell.grade, cell.state);
  }
}

void TVO_PlayerTradeHandle::AskConfirm() {
  if (qo_OKCancelForm == nullptr) return;
  // The answer comes later and captures no handle; CloseTrade reads the global again and does
  // nothing when the trade has ended meanwhile.
  qo_OKCancelForm->AskWithTag(kAskConfirmTag, GB("你确认要完成此交易吗？"), [](bool ok, int32_t /*tag*/) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendTradeState(ok ? 3 : 4);
    if (ok) {
      if (CommerceServices != nullptr) CommerceServices->MakeTradeWindowModal();
    } else {
      CloseTrade();
    }
  });
}

// Only the partner's side is booked here, since the own pieces left the bags in PutOwnItem. The
// handle stays open, and a second call would book everything twice.
void TVO_PlayerTradeHandle::Complete() {
  if (qo_Role == nullptr) return;
  ChangeOwnMoney(PartnerMoney);
  for (const TTradeCell& cell : PartnerCells) {
    if (cell.item != 0) qo_Role->AddItem(cell.item, cell.secondValue, cell.grade, cell.state);
  }
}

void TVO_PlayerTradeHandle::ChangeOwnMoney(int64_t change) {
  if (qo_Role == nullptr) return;
  // The sum is made in 64 bits: 4294967000 + 1000 would wrap to 704 in 32 bits but is held at
  // 4294967295, and 50 - 80 gives 0.
  const int64_t money = std::clamp<int64_t>(int64_t{qo_Role->Money} + change, 0, UINT32_MAX);
  qo_Role->Money = static_cast<uint32_t>(money);
}

bool TVO_PlayerTradeHandle::IsGameMasterTrader(int32_t id) {
  return id >= kFirstGmId && id <= kLastGmId;
}

TVO_PlayerTradeHandle& MakeTradeHandle() {
  FreeTradeHandle();
  tradeOwner = std::make_unique<TVO_PlayerTradeHandle>();
  VO_PlayerTradeHandle = tradeOwner.get();
  return *tradeOwner;
}

// Frees the handle without giving anything back; CloseTrade returns money and items before calling
// this.
void FreeTradeHandle() {
  VO_PlayerTradeHandle = nullptr;
  tradeOwner.reset();
}

void CloseTrade() {
  if (VO_PlayerTradeHandle == nullptr) return;
  TVO_PlayerTradeHandle::ChangeOwnMoney(VO_PlayerTradeHandle->OwnMoneyConfirmed);
  VO_PlayerTradeHandle->OwnMoneyConfirmed = 0;
  VO_PlayerTradeHandle->ReturnOwnItems();
  // The refunds must come first because the amounts and cells live in the handle. With the global
  // null, a nested CloseTrade from the window's closing returns at once.
  FreeTradeHandle();
  if (CommerceServices != nullptr) CommerceServices->CloseTradeItemWindow();
}

// --- Auction

TAuctionEntry& TVO_SellsHandle::Channel(int32_t channel) {
  if (channel < 1 || channel > kChannels) throw ERangeError();
  // Channels count from 1 here, unlike CurrentChannel: channel 4 is index 3, while 0 and 5 throw.
  return Channels[static_cast<size_t>(channel - 1)];
}

bool TVO_SellsHandle::ReleaseItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  return qo_Role != nullptr && qo_Role->ReleaseSlotState(item, secondValue, grade, kOnAuctionState);
}

TVO_SellsHandle& MakeSellsHandle() {
  // The new handle is built before the assignment destroys an old one, whose destructor runs while
  // VO_SellsHandle still points at it.
  sellsOwner = std::make_unique<TVO_SellsHandle>();
  VO_SellsHandle = sellsOwner.get();
  return *sellsOwner;
}

void FreeSellsHandle() {
  VO_SellsHandle = nullptr;
  sellsOwner.reset();
}

// --- Escort agency and post office

std::vector<std::string> JobListLines(const std::vector<int32_t>& rewards) {
  std::vector<std::string> lines;
  lines.reserve(rewards.size());
  for (int32_t reward : rewards) {
    // Reward 1000 gives "报酬 1000 元的工作", 1001 gives "报酬1001 元的工作".
    lines.push_back(GB("报酬") + (reward < 1001 ? " " : "") + Format("%d", reward) + " " + GB("元的工作"));
  }
  return lines;
}

int32_t JobWageAt(const std::vector<int32_t>& rewards, int32_t line) {
  return line >= 0 && static_cast<size_t>(line) < rewards.size() ? rewards[static_cast<size_t>(line)] : 0;
}
