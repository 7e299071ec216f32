// The commerce service's NPC shop members: the goods list and window of npc_shop.h as the shop's message
// handlers and the battle's start reach them.
#include "features/commerce/commerce_live.h"
#include "features/commerce/npc_shop.h"

// Gives message handlers access to the shop through two separate pointers: Lir_Store for goods,
// flags and the buy and sell lists, Lir_Store_Form for the window. Each is tested on its own,
// since one being set does not show that the other is. Goods or flags that arrive while Lir_Store
// is null are lost.
bool TCommerceLive::ShopGoodsListExists() {
  return Lir_Store != nullptr;
}

int32_t TCommerceLive::ShopGoodsCount() {
  // Zero means either an empty list or none at all; ShopGoodsListExists tells them apart.
  return Lir_Store != nullptr ? Lir_Store->goodsCount : 0;
}

void TCommerceLive::AddShopGoods(uint16_t item, uint16_t secondValue, int32_t price) {
  if (Lir_Store != nullptr) Lir_Store->PushGoods(item, secondValue, 0, price);
}

bool TCommerceLive::ShopWindowPresent() {
  return Lir_Store_Form != nullptr;
}

void TCommerceLive::SetShopSellRequestReady() {
  if (Lir_Store != nullptr) Lir_Store->ready = 1;
}

void TCommerceLive::SetShopPurchaseAllowed() {
  // Same flag as SetShopSellRequestReady, so a change to what ready means affects both callers.
  if (Lir_Store != nullptr) Lir_Store->ready = 1;
}

void TCommerceLive::SetShopSaleAllowed() {
  if (Lir_Store != nullptr) Lir_Store->closable = 1;
}

void TCommerceLive::ClearShopPurchaseList() {
  if (Lir_Store != nullptr) Lir_Store->ClearBuyList();
}

void TCommerceLive::ClearShopSaleList() {
  if (Lir_Store != nullptr) Lir_Store->ClearSellList();
}

void TCommerceLive::SendShopPurchaseList() {
  if (Lir_Store != nullptr) Lir_Store->SendBuyList();
}

void TCommerceLive::OpenShopWindow() {
  OpenNpcShopWindow();
}

void TCommerceLive::UpdateShopPageCount() {
  if (Lir_Store_Form != nullptr) Lir_Store_Form->RecountBagRows();
}

void TCommerceLive::FreeShop() {
  FreeNpcShop();
}
