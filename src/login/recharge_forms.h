// The recharge windows opened during play: Tqo_SelectRechargeForm offers the three ways to add points,
// Tqo_UsePointCardForm redeems one prepaid point card, Tqo_PhoneRechargeForm shows the payment code of
// one payment service with the current points and a refresh button.
#pragma once

#include <cstdint>
#include <string>

#include "common/timers.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_PasswdEditor;

// What these windows need of the card recharge and payment codes (the batch card-recharge window, the
// payment-code manager and their two messages); filled by their owner when it is made.
class TRechargeServices {
 public:
  virtual ~TRechargeServices() = default;
  // The batch card-recharge window is visible or waits for the server's answer to a card.
  virtual bool BatchRechargeBusy() = 0;
  // TForm4.IsAwaitingResult: the batch card-recharge window waits for the server's answer to a card; it
  // then takes the answer (card number, result code) and goes on with its next card.
  virtual bool BatchRechargeAwaitingResult() = 0;
  virtual void TakeBatchRechargeResult(const std::string& /*cardNumber*/, uint8_t /*code*/) = 0;
  // Message 120 (card number, card password, kind byte), its play-card form 193/8 with the same fields,
  // and message 193/5 (the refresh request).
  virtual void SendPointCardRecharge(const std::string& /*number*/, const std::string& /*password*/,
                                     uint8_t /*kind*/) = 0;
  virtual void SendMonthCardRecharge(const std::string& /*number*/, const std::string& /*password*/,
                                     uint8_t /*kind*/) = 0;
  virtual void SendRechargeRefresh() = 0;
  // The interface picture id of the payment-code picture of the pay kind (2 or 4); -1 while there is none.
  virtual int32_t QrPictureId(uint8_t /*payKind*/) = 0;
  // TQRcodeManager.BuildPaymentTexts: the two payment texts and picture file names from the game-server
  // number and the account, in the playing stage; 0 outside it.
  virtual int32_t BuildPaymentTexts() = 0;
  // Writes the payment-code pictures (true when written), and loads them as pictures.
  virtual bool WriteQrBitmaps() = 0;
  virtual void LoadQrPictures() = 0;
};
extern TRechargeServices* RechargeServices;

// The choice of the way to recharge.
class Tqo_SelectRechargeForm : public Tqo_Form {
 public:
  Tqo_SelectRechargeForm();
  ~Tqo_SelectRechargeForm() override;
  // Focuses the window, then its first payment-service button, and makes it modal.
  void Open();
  // The buttons' actions: the point-card window, the payment window of pay kind 2 or 4 (which needs the
  // kind's payment switch and a payment site in the settings; otherwise a ticker notice).
  void OpenPointCard();
  void OpenPayment(uint8_t payKind);
  void Paint() override;

  Tqo_Button* pointCardButton = nullptr;
  Tqo_Button* firstPaymentButton = nullptr;
  Tqo_Button* secondPaymentButton = nullptr;

 private:
  int32_t background_ = -1;
};

class Tqo_UsePointCardForm : public Tqo_Form {
 public:
  // Card numbers and passwords have 10 to 20 bytes.
  static constexpr int32_t kMinCardLength = 10;
  static constexpr int32_t kMaxCardLength = 20;

  Tqo_UsePointCardForm();
  // The editors' texts are wiped.
  ~Tqo_UsePointCardForm() override;
  // Empty editors, the window focused, then the number editor; modal.
  void Open();
  // Empty editors, modality ended, hidden.
  void Close();
  // The OK button: message 120 for a valid card, after which the window goes (the next opening builds
  // a new one); otherwise a message box.
  void Submit();
  void Paint() override;

  Tqo_Editor* numberEditor = nullptr;
  Tqo_PasswdEditor* passwordEditor = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  void WipeEditors();
  int32_t background_ = -1;
};

class Tqo_PhoneRechargeForm : public Tqo_Form {
 public:
  static constexpr uint32_t kRefreshMs = 5000;
  static constexpr uint32_t kQrRetryMs = 5000;

  Tqo_PhoneRechargeForm();
  ~Tqo_PhoneRechargeForm() override;
  // Focuses the window and makes it modal.
  void Open();
  // The refresh button: message 193/5 unless the program's refresh timer shows less than 5000 ms (the
  // first refresh of each window needs no waiting); otherwise a ticker notice.
  void Refresh();
  // The close box: modality ended, the window hidden and queued for freeing, its global cleared.
  void CloseAndFree();
  void Paint() override;

  Tqo_Button* closeBox = nullptr;
  Tqo_Button* refreshButton = nullptr;
  bool firstRefreshFree = true;
  uint8_t payKind = 2;  // 2 first payment service, 4 second

 private:
  int32_t background_ = -1;
};

// One for the whole program: a refresh within 5000 ms of any earlier one is refused, also in a window
// built again; and the retry of missing payment-code pictures.
extern TvoTime_New RechargeRefreshTimer;
extern TvoTime_New QrRetryTimer;

// The windows while they exist; null otherwise.
extern Tqo_SelectRechargeForm* qo_SelectRechargeForm;
extern Tqo_UsePointCardForm* qo_UsePointCardForm;
extern Tqo_PhoneRechargeForm* qo_PhoneRechargeForm;

// The command menu's entry: the choice window made and registered on first use, then opened.
void OpenRechargeChoice();
