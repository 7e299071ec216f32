// The running client's bank members of the commerce service: the withdrawal and deposit windows behind
// the bank's and the cabinet's messages, the fee answer, and the closing when a battle begins.
#include "features/commerce/bank_windows.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/commerce_live.h"
#include "features/commerce/reward_bag.h"
#include "ui/window_manager.h"

Tqo_GrBasic* TCommerceLive::CreateBankItemWindow() {
  // The house cabinet's menu shows the bank's deposit window; its caller registers it.
  CreateBankWindows();
  if (qo_MenuHandler != nullptr && qo_MenuHandler->IsRegistered(VO_BankItemForm))
    qo_MenuHandler->RemoveWindow(VO_BankItemForm);
  return VO_BankItemForm;
}

bool TCommerceLive::BankPendingItem(uint16_t& item, uint16_t& secondValue, uint8_t& grade) {
  if (VO_BankHandle == nullptr || VO_BankHandle->QuoteItem == 0) return false;
  item = VO_BankHandle->QuoteItem;
  secondValue = VO_BankHandle->QuoteSecondValue;
  grade = VO_BankHandle->QuoteGrade;
  return true;
}

void TCommerceLive::ClearCabinetList() {
  ClearWithdrawList();
}

void TCommerceLive::StoreCabinetList(const std::vector<TCabinetEntry>& entries,
                                     const std::vector<TCabinetUnit>& /*expanded*/) {
  if (VO_BankHandle == nullptr) return;
  std::vector<TBankEntry> records;
  records.reserve(entries.size());
  for (const TCabinetEntry& entry : entries)
    records.push_back({entry.item, entry.count, entry.secondValue, entry.grade});
  VO_BankHandle->LoadCabinet(records);
}

void TCommerceLive::ShowCabinetList() {
  if (VO_BankHandle != nullptr) VO_BankHandle->ShowCabinetList();
}

void TCommerceLive::HideCabinetList() {
  HideWithdrawWindow();
}

void TCommerceLive::ClearBankReceiveList() {
  ClearWithdrawList();
}

void TCommerceLive::ShowBankReceiveList(const std::vector<std::string>& lines) {
  ShowWithdrawList(lines);
}

void TCommerceLive::CloseBankReceiveWindow() {
  HideWithdrawWindow();
}

int32_t TCommerceLive::BankStorableCount() {
  return BankMaxDepositCount;
}

bool TCommerceLive::BankQuoteByDrop() {
  return BankSinglePiece == 1;
}

void TCommerceLive::MakeBankItemWindowModal() {
  MakeDepositWindowModal();
}

void TCommerceLive::ConfirmStorage(int32_t /*data*/, bool ok, int32_t count) {
  TVO_BankHandle::FeeConfirmed(ok, count);
}

// A battle closes only what is open: without a bank handle, a shown bank window or a shown reward bag the
// conversation window stays as it is.
void TCommerceLive::CloseBankWindow() {
  const bool shown = (VO_BankReciveObjForm != nullptr && VO_BankReciveObjForm->visible) ||
                     (VO_BankItemForm != nullptr && VO_BankItemForm->visible);
  if (VO_BankHandle != nullptr || shown) TVO_BankHandle::CloseAll();
}

void TCommerceLive::CloseRewardBag() {
  if (VO_BackHandle != nullptr && VO_BackHandle->window != nullptr && VO_BackHandle->window->visible)
    VO_BackHandle->CloseWindows();
}
