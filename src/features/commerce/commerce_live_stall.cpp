// The commerce service's members of the portable stalls: the windows of both stall kinds follow the own
// stall's goods and prices, a goods entry of another stall opens the buying window, and scene 66 closes
// them all.
#include "actors/own/stall_goods.h"
#include "features/commerce/commerce_live.h"
#include "features/commerce/stall_hawking.h"
#include "features/commerce/stall_price_form.h"
#include "features/commerce/stall_stock_form.h"
#include "features/commerce/stall_trade_form.h"

void TCommerceLive::CloseStallWindows() {
  for (int32_t kind : {1, 2}) {
    if (TB_InputPriceForm* input = StallPriceInputForm(kind)) input->CloseForm();
    if (TB_SetItemPriceForm* prices = StallPriceForm(kind)) prices->CloseForm();
    if (TB_SetHawkString* hawking = StallHawkForm(kind)) hawking->CloseForm();
    if (TB_StallTradeForm* trade = StallTradeForm(kind)) trade->CloseForm();
    if (TB_StallInOutItemForm* stock = StallStockForm(kind)) stock->CloseForm();
  }
}

Tqo_GrBasic* TCommerceLive::StallStockWindow() {
  return K_StallInOutItemForm;
}

void TCommerceLive::UpdateStallStockPrice(int32_t kind, const TStallGoodsEntry& entry) {
  if (TB_StallInOutItemForm* stock = StallStockForm(kind))
    stock->ApplyPendingPrice(entry.item, entry.secondValue);
}

void TCommerceLive::UpdateStallPriceList(int32_t kind, const TStallGoodsEntry& entry) {
  if (TB_SetItemPriceForm* prices = StallPriceForm(kind))
    prices->ApplyPendingPrice(entry.item, entry.secondValue);
}

void TCommerceLive::ShowStallBuyEntry(int32_t kind, const TStallGoodsEntry& entry) {
  ShowStallTradeGoods(kind, entry);
}

void TCommerceLive::RefreshStallStock() {
  for (int32_t kind : {1, 2}) {
    if (TB_StallInOutItemForm* stock = StallStockForm(kind)) stock->ReloadGoods();
  }
}

void TCommerceLive::UpdateStallGoodsRow(const TStallGoodsEntry& goods, bool refill) {
  for (int32_t kind : {1, 2}) {
    if (TB_StallInOutItemForm* stock = StallStockForm(kind)) stock->AddOrUpdateRow(goods, refill);
  }
}
