// The running client's card recharge: the batch window's state for the point-card window and the
// handler of 146, and the recharge requests of the recharge windows.
#include "link/msg_sender.h"
#include "tools/plug_in_batchrecharge.h"
#include "tools/recharge_live.h"

bool TRechargeLive::BatchRechargeBusy() {
  return Form4 != nullptr && (Form4->visible || Form4->IsAwaitingResult());
}

bool TRechargeLive::BatchRechargeAwaitingResult() {
  return Form4 != nullptr && Form4->IsAwaitingResult();
}

void TRechargeLive::TakeBatchRechargeResult(const std::string& cardNumber, uint8_t code) {
  if (Form4 == nullptr) return;
  Form4->AddResultLine(cardNumber, code);
  Form4->SetState(TForm4::kRunning);
}

void TRechargeLive::SendPointCardRecharge(const std::string& number, const std::string& password,
                                          uint8_t kind) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendCardRechargeRequest(number, password, kind);
}

void TRechargeLive::SendMonthCardRecharge(const std::string& number, const std::string& password,
                                          uint8_t kind) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendMonthCardRecharge(number, password, kind);
}

void TRechargeLive::SendRechargeRefresh() {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendRechargeRefresh();
}
