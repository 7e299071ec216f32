// Two modal input windows: Tzeb_InputPriceForm offers a prepaid card on the point-card market for money,
// an item or both, and Tzeb_InputEditForm_Money takes money out of the portable stall's cash box.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_PasswdEditor;

class Tzeb_InputPriceForm : public Tqo_Form {
 public:
  // The resend button is made only when the server's extra switch is on now.
  Tzeb_InputPriceForm();
  ~Tzeb_InputPriceForm() override;

  // Field 0..4 (card number, card password, item name, item count, money) focused; the window modal.
  void FocusField(int32_t field);
  // Checks the fields and sends the offer; a failed check keeps the window with the named field focused.
  void Confirm();
  // The kept copy of the last offer again, when the server's extra switch is on.
  void Resend();
  void Close();

  void Paint() override;

  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  std::string keptOffer;
  Tqo_Button* resendButton = nullptr;
  Tqo_Editor* cardNumberEditor = nullptr;
  Tqo_PasswdEditor* cardPasswordEditor = nullptr;  // masked, wiped whenever the window lets go of it
  Tqo_Editor* itemNameEditor = nullptr;
  Tqo_Editor* itemCountEditor = nullptr;
  Tqo_Editor* moneyEditor = nullptr;

 protected:
  // The hover wherever the mouse is, so that nothing under the modal window takes it.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;

 private:
  Tqo_Editor* Field(int32_t field) const;
  // The offer message of the checked fields; empty when a check failed (the field is then focused).
  std::string BuildOffer();
  int32_t background_ = -1;
};

class Tzeb_InputEditForm_Money : public Tqo_Form {
 public:
  Tzeb_InputEditForm_Money();
  ~Tzeb_InputEditForm_Money() override;

  // The amount editor focused; the window modal.
  void Open();
  void Confirm();
  // Modality off, out of the window manager; the stall stock window focused and modal again.
  void Close();

  void Paint() override;

  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Editor* amountEditor = nullptr;

 protected:
  // No hover of its own: only its children take the mouse.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;

 private:
  int32_t background_ = -1;
};

// The windows while they exist; null otherwise.
extern Tzeb_InputPriceForm* zeb_InputPriceForm;
extern Tzeb_InputEditForm_Money* zeb_InputEditForm_Money;

// The stall stock window's withdraw press: the money window made and registered when needed, then Open.
void OpenStallMoneyWindow();
