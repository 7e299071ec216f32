// The portable stall's price list (TB_SetItemPriceForm; TK_SetItemPriceForm for the second kind) and its
// price input (TB_InputPriceForm; TK_InputPriceForm). The list shows the own stall's goods; a left press
// asks a row's price, a right press takes priced goods off sale. Each change is sent (message 160) and
// kept in the kind's price book until the server answers; only the answer changes the goods.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "actors/own/stall_goods.h"
#include "features/commerce/stall_stock_form.h"
#include "ui/form.h"

class TB_ListBox;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;
class TB_StallInOutItemForm;
struct TStallKind;

class TB_SetItemPriceForm : public TStallGoodsListForm {
 public:
  // At (300, 50), 317 x 449.
  explicit TB_SetItemPriceForm(int32_t kind = 1);
  ~TB_SetItemPriceForm() override;

  // Remembers the stock window, LoadGoods, focused and modal.
  void ShowFor(TB_StallInOutItemForm* stock);
  void LoadGoods();
  // Modality off, the stock window (still open) modal again, out of the window manager and freed.
  void CloseForm();
  void MakeModal();

  // The first kind refuses to price one more goods over its limit; then the price input asks.
  void EditRowPrice(int32_t row);
  // The price input's answer: sent and booked unless it is the row's price already.
  void AnswerPrice(int32_t row, uint16_t priceItem, int32_t count, int32_t money);
  void AskCancelSelling(int32_t row);
  void AnswerCancelSelling(bool ok, int32_t row);
  void HoverRow(int32_t row);

  void Paint() override;

  TB_StallInOutItemForm* stock = nullptr;
  Tqo_CloseButton* closeBox = nullptr;  // a child, owned by the window

 private:
  // Sends the price of the row's goods and books it as the kind does.
  void SendPrice(const TStallGoodsEntry& goods, uint16_t priceItem, uint16_t count, int32_t money);
  int32_t framePicture_ = -1;
};
using TK_SetItemPriceForm = TB_SetItemPriceForm;

class TB_InputPriceForm : public Tqo_Form {
 public:
  using TPriceAnswer = std::function<void(int32_t row, uint16_t priceItem, int32_t count, int32_t money)>;

  // At (350, 150), 250 x 350.
  explicit TB_InputPriceForm(int32_t kind = 1);
  ~TB_InputPriceForm() override;

  // Focused and modal; a non-empty title replaces the title; the editors take the current price (the
  // name converted from Big5 in the simplified setting).
  void AskPrice(int32_t row, const std::string& title, TPriceAnswer answer, const std::string& name,
                int32_t count, int32_t money);
  // The editors checked; a refusal posts its notice and keeps the window.
  void OnOK();
  void CloseForm();

  void Paint() override;

  int32_t kind;
  int32_t row = -1;
  TPriceAnswer answer;
  std::string title;
  Tqo_Editor* nameEditor = nullptr;  // children, owned by the window
  Tqo_Editor* countEditor = nullptr;
  Tqo_Editor* moneyEditor = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  int32_t framePicture_ = -1;
};
using TK_InputPriceForm = TB_InputPriceForm;

extern TB_SetItemPriceForm* B_SetItemPriceForm;
extern TK_SetItemPriceForm* K_SetItemPriceForm;
extern TB_InputPriceForm* B_InputPriceForm;
extern TK_InputPriceForm* K_InputPriceForm;
TB_SetItemPriceForm*& StallPriceForm(int32_t kind);
TB_InputPriceForm*& StallPriceInputForm(int32_t kind);
// EnsureWindow of each (nothing without a window manager); the window or null.
TB_SetItemPriceForm* EnsureStallPriceForm(int32_t kind);
TB_InputPriceForm* EnsureStallPriceInputForm(int32_t kind);
