// Tqo_MonthCardForm, the play-card window of play: five payment pages (opened in the system browser on
// the payment site of the settings; none while no site is set up), the account's points with a refresh,
// and a prepaid card's number and password handed to the card recharge request. The server's payment
// switches decide what is open.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_PasswdEditor;

// Bits of the payment switches the server delivers with the own character.
constexpr uint16_t kPaymentWindowSwitch = 0x08;
constexpr uint16_t kPaymentAtmSwitch = 0x10;
constexpr uint16_t kPaymentWebCardSwitch = 0x20;

class Tqo_MonthCardForm : public Tqo_Form {
 public:
  static constexpr int32_t kRowCount = 5;
  static constexpr uint32_t kRefreshMs = 5000;
  // Card numbers and passwords have 10 to 20 bytes.
  static constexpr int32_t kMinCardBytes = 10;
  static constexpr int32_t kMaxCardBytes = 20;

  Tqo_MonthCardForm();
  // The editors' texts are wiped.
  ~Tqo_MonthCardForm() override;

  // Focuses the ATM button, which shows the window and brings it to the top.
  void Open();
  // Cancel and the close box: the editors wiped, modality off, the window hidden.
  void Close();
  // Row 1..5: the row's page in the system browser when the row's payment switch is on; with no payment
  // site set up a ticker notice says so and nothing opens.
  void OpenPaymentPage(int32_t row);
  void AtmButtonPress();
  void WebCardButtonPress();
  // Message 193/5, at most once every 5000 ms (the first refresh of a new window is never refused).
  void Refresh();
  // OK: a card of 10..20 bytes in both editors goes to the card recharge request, anything else gets a
  // message box; both editors are wiped either way.
  void Confirm();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The first row (1..5) whose rectangle holds the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  Tqo_Button* refreshButton = nullptr;
  Tqo_Button* closeBox = nullptr;
  int32_t hoveredRow = -1;
  Tqo_Button* atmButton = nullptr;
  Tqo_Button* webCardButton = nullptr;
  Tqo_Editor* cardEditor = nullptr;
  Tqo_PasswdEditor* passwordEditor = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  bool firstRefresh = true;

 private:
  void WipeEditors();
  int32_t background_ = -1;
};

// The address of a payment row (1..5) on the payment site; empty for another row or while no site is set
// up.
std::string PaymentPageAddress(int32_t row);

// Made and registered on first use, never freed; null before.
extern Tqo_MonthCardForm* qo_MonthCardForm;
// The command menu's opening: only with the window's payment switch, else a ticker notice (false).
bool OpenMonthCardFromCommandMenu();
// The shop question's opening (the server offered it).
void OpenMonthCardForm();
