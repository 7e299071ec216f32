// The windows of an account whose play period ran out at login: Tqo_SaveMonthCardForm takes a prepaid
// card and sorts it by its prefix and number into a road (a recharge question of the general list
// window, the gift choice Tqo_ShoesOrDrug, the top-up window Tqo_MonthCardForm2, or a card request).
// Cancel ends the game.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_PasswdEditor;

class Tqo_SaveMonthCardForm : public Tqo_Form {
 public:
  static constexpr size_t kFieldBytes = 10;

  Tqo_SaveMonthCardForm();
  ~Tqo_SaveMonthCardForm() override;

  // Empty editors, the card editor focused (the window shown), the login's answer watchdog cleared.
  void Open();
  // OK, or Enter in the password editor: the card's road; the window goes on every road.
  void Confirm();
  // Cancel: the editors wiped and the game ended.
  void QuitFromCardWindow();
  void Paint() override;

  Tqo_Editor* cardEditor = nullptr;
  Tqo_PasswdEditor* passwordEditor = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  void WipeEditors();
  // The road of a card whose two fields were padded with blanks to 10 bytes.
  void ChooseRoad(const std::string& card10, const std::string& password10);
  int32_t background_ = -1;
};

class Tqo_ShoesOrDrug : public Tqo_Form {
 public:
  Tqo_ShoesOrDrug();
  ~Tqo_ShoesOrDrug() override;

  // Keeps the card and password, gift 1 chosen, OK focused (the window shown), modal.
  void Open(const std::string& card, const std::string& password, uint8_t kind);
  // OK: the card request with the chosen gift; the kept texts wiped.
  void Confirm();
  // Cancel: the kept texts wiped and the recharge-card window back, empty.
  void BackToCardWindow();
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Gift line 1 or 2 under the screen point; 0 for none.
  int32_t GiftAt(int32_t x, int32_t y) const;
  const std::string& GiftText(int32_t gift) const;

  std::string cardText;
  std::string passwordText;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  uint8_t giftKind = 1;
  int32_t chosenGift = 1;

 private:
  void WipeKept();
  int32_t background_ = -1;
};

class Tqo_MonthCardForm2 : public Tqo_Form {
 public:
  Tqo_MonthCardForm2();
  ~Tqo_MonthCardForm2() override;

  // Empty editors and kept texts, the account editor focused (the window shown).
  void Open();
  // OK, or Enter in the password editor: nothing is sent; what was typed and kept is wiped.
  void Confirm();
  // Cancel: wiped, and the window goes.
  void Cancel();
  void Paint() override;

  Tqo_Editor* accountEditor = nullptr;
  Tqo_PasswdEditor* passwordEditor = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  std::string keptCard;
  std::string keptPassword;

 private:
  void WipeAll();
  int32_t background_ = -1;
};

// The windows while they exist; null otherwise.
extern Tqo_SaveMonthCardForm* qo_SaveMonthCardForm;
extern Tqo_ShoesOrDrug* qo_ShoesOrDrug;
extern Tqo_MonthCardForm2* qo_MonthCardForm2;

// The logout notice "play period over" in the login stage: the window made when needed, then opened.
void OpenRechargeCardWindow();
// Lets the stage controller open the login's account windows (the recharge card, the real-name
// registration) through its stage hooks.
void InstallAccountWindowHooks();
