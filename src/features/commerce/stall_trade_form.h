// Buying from another player's portable stall (TB_StallTradeForm; TK_StallTradeForm for the second kind):
// the server's answer to a goods request shows the goods, how many are left and the unit price, works out
// how many the player can pay for and carry, and OK sends the purchase (message 160) for the seller and
// goods entry the last request stored in the own role.
#pragma once

#include <cstdint>
#include <string>

#include "actors/own/stall_goods.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
struct TStallKind;

class TB_StallTradeForm : public Tqo_Form {
 public:
  static constexpr uint16_t kWaistPack = 40943;

  // At (300, 50), 317 x 449.
  explicit TB_StallTradeForm(int32_t kind = 1);
  ~TB_StallTradeForm() override;

  const TStallKind& Kind() const;
  // Keeps the goods, the texts and the largest count; focused and modal; with nothing to buy the editor
  // and the buy button are hidden.
  void ShowGoods(const TStallGoodsEntry& goods);
  // The count typed (digits only, saturating), at most the largest, sent; the window closes.
  void OnBuy();
  void CloseForm();
  // The most pieces the own character can pay for and carry (not capped by the goods' count).
  static int32_t MaxBuyable(const TStallGoodsEntry& goods);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t kind;
  TStallGoodsEntry goods{};
  int32_t largest = 0;
  bool tooltipShown = false;
  std::string remainingText;
  std::string priceText;
  std::string prompt;
  Tqo_Editor* countEditor = nullptr;  // children, owned by the window
  Tqo_Button* buyButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  int32_t framePicture_ = -1;
  int32_t sellerPicture_ = -1;
  int32_t stripPicture_ = -1;
};
using TK_StallTradeForm = TB_StallTradeForm;

extern TB_StallTradeForm* B_StallTradeForm;
extern TK_StallTradeForm* K_StallTradeForm;
TB_StallTradeForm*& StallTradeForm(int32_t kind);
// EnsureWindow and ShowGoods of the kind's buying window (nothing without a window manager).
void ShowStallTradeGoods(int32_t kind, const TStallGoodsEntry& goods);
