// The housing feature's two small modal dialogs, both 194 × 133 at (300, 200): the confirmation dialog
// Tmav_OkCancelForm (buying a plot, a loan instalment, selling to or withdrawing a buyer-stall order,
// withdrawing a house-shop good) and the input dialog Tmav_InPutForm (a name, a price or a signboard
// name). The home handle's ConfirmMode and InputMode choose what they show and send; the caller sets the
// mode, then shows the dialog, which is made and registered when absent and freed when it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;

// The confirmation dialog's modes (the home handle's ConfirmMode).
enum THouseConfirmMode : uint8_t {
  kConfirmBuyPlot = 0,
  kConfirmLoanInstalment = 2,
  kConfirmSellToStall = 3,
  kConfirmWithdrawOrder = 4,
  kConfirmWithdrawGood = 5,
};

// The input dialog's modes (the home handle's InputMode).
enum THouseInputMode : uint8_t {
  kInputTenant = 0,
  kInputName = 2,  // what the name does follows the command window's mode
  kInputRent = 3,
  kInputSignboardName = 4,
  kInputShopPrice = 5,
  kInputUsePrice = 6,
  kInputBuyer = 7,
  kInputSalePrice = 8,
};

// One text of a dialog at its place relative to the window's top-left corner.
struct THouseDialogText {
  int32_t x = 0;
  int32_t y = 0;
  std::string text;
  int32_t wrap = 0;
};

class Tmav_OkCancelForm : public Tqo_Form {
 public:
  static constexpr uint16_t kTextColour = 31;
  static constexpr int32_t kMostCarriedSlots = 300;

  // The look of the mode at creation: "add006" with OK at (36, 96) and Cancel at (142, 96) for mode 0,
  // "add004" with them at (30, 89) and (112, 89) otherwise; hidden.
  Tmav_OkCancelForm();
  ~Tmav_OkCancelForm() override;

  void ShowForm();
  // The OK button: the mode's request when the money, the plots or the load allow it (see the modes).
  void Confirm();
  // Ends modality, leaves the window manager, is freed at the next flush; the global is emptied.
  void Close();

  // The mode's texts.
  std::vector<THouseDialogText> Texts() const;
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
};

class Tmav_InPutForm : public Tqo_Form {
 public:
  static constexpr uint16_t kPromptColour = 31;
  static constexpr int32_t kEditorBytes = 32;
  static constexpr size_t kSignboardBytes = 16;
  static constexpr uint8_t kMostShopGoods = 30;
  static constexpr int64_t kMostShopPrice = 6000000;

  // "add004", the editor at (18, 45) 140 × 32 (32 bytes, yellow on black, Enter confirms), OK at (30, 89)
  // and Cancel at (112, 89); hidden.
  Tmav_InPutForm();
  ~Tmav_InPutForm() override;

  // Focus to the editor, modality.
  void ShowForm();
  // The OK button and the editor's Enter: the mode's step with the typed text.
  void Confirm();
  // The cancel button: the signboard goes up without a name (mode 4, empty editor); then Close.
  void Cancel();
  void Close();

  // The prompt of the mode (empty for a mode, command mode or grant action without one).
  THouseDialogText Prompt() const;
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  // The furniture grant names: the text cut at every "," (empty pieces kept), each piece as a length
  // byte and its bytes.
  static std::string GrantNameList(const std::string& text);

  Tqo_Editor* editor = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  void ConfirmName(const std::string& text);
  void ConfirmPrice(uint8_t mode, const std::string& text);
  // The typed player's id, or 0 (the dialog then closed with "查无此人或此人不在线上").
  int32_t KnownPlayerOrClose(const std::string& text);
  // Refuses a text that is not all digits (the editor cleared, "请输入正确数字"); otherwise its value,
  // at most 10^17.
  bool DigitsOrRefuse(const std::string& text, int64_t& value);
};

extern Tmav_OkCancelForm* mav_OkCancelForm;
extern Tmav_InPutForm* mav_InPutForm;

// The dialog in the mode the home handle holds: made and registered when absent, shown modally. With a
// mode they set it first.
void ShowHouseConfirmForm();
void ShowHouseConfirmForm(uint8_t mode);
void ShowHouseInputForm();
void ShowHouseInputForm(uint8_t mode);

// The value of a typed amount of digits (blanks at both ends allowed), at most 10^17; false for an empty
// text or one with any other character.
bool HouseAmountOf(const std::string& text, int64_t& value);
// The own character's money covers the amount; a negative amount always passes.
bool HouseMoneyCovers(int64_t amount);
