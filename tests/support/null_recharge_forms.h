// The do-nothing answers of `TRechargeServices` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "login/recharge_forms.h"

class TNullRechargeServices : public TRechargeServices {
 public:
  bool BatchRechargeBusy() override { return false; }
  bool BatchRechargeAwaitingResult() override { return false; }
  void TakeBatchRechargeResult(const std::string& /*cardNumber*/, uint8_t /*code*/) override {}
  void SendPointCardRecharge(const std::string& /*number*/, const std::string& /*password*/,
                             uint8_t /*kind*/) override {}
  void SendMonthCardRecharge(const std::string& /*number*/, const std::string& /*password*/,
                             uint8_t /*kind*/) override {}
  void SendRechargeRefresh() override {}
  int32_t QrPictureId(uint8_t /*payKind*/) override { return -1; }
  int32_t BuildPaymentTexts() override { return 0; }
  bool WriteQrBitmaps() override { return false; }
  void LoadQrPictures() override {}
};
