// The running client's card-recharge and payment-code service (TRechargeServices): the batch card
// recharge window and the payment-code manager answer the recharge windows and the message handlers.
// Each area defines its members in its own file; members no area overrides answer the defaults.
#pragma once

#include "login/recharge_forms.h"

class TRechargeLive : public TRechargeServices {
 public:
  // --- payment: the payment-code manager (TQRcodeManager) and the refresh request
  // The payment-code manager's pictures, texts and symbols (tools/payment_codes.cpp); its defaults while
  // the manager does not exist.
  int32_t QrPictureId(uint8_t payKind) override;
  int32_t BuildPaymentTexts() override;
  bool WriteQrBitmaps() override;
  void LoadQrPictures() override;
  // --- end payment
  // --- batch: the batch card recharge window (TForm4) and the card recharge request
  // (recharge_live_batch.cpp)
  bool BatchRechargeBusy() override;
  bool BatchRechargeAwaitingResult() override;
  void TakeBatchRechargeResult(const std::string& cardNumber, uint8_t code) override;
  void SendPointCardRecharge(const std::string& number, const std::string& password, uint8_t kind) override;
  void SendMonthCardRecharge(const std::string& number, const std::string& password, uint8_t kind) override;
  void SendRechargeRefresh() override;
  // --- end batch
};

TRechargeLive& RechargeLive();

// Sets RechargeServices to the running client's card recharge and payment codes.
void InstallRechargeServices();
