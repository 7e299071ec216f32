// The running housing service's house trade windows: the buy stall, the house shop's two windows, the
// permission list and the mini-game chooser board.
#include "features/housing/house_buy_stall.h"
#include "features/housing/house_game_board.h"
#include "features/housing/house_permit_list.h"
#include "features/housing/house_shop_windows.h"
#include "features/housing/housing_live.h"

// Connects the housing service to the global trade, permission and game board windows. The Open
// members for the stall and the shops go through the form's own opening function, while the plain
// getters only look at the global pointer; both return the address of the book or shop inside the
// form, or null. Such an address is good only while its form lives. The members that show, fill or
// close a window do nothing when it does not exist, so opening comes first.
TPurchaseOrderBook* THousingLive::PurchaseOrderWindow() {
  return mav_RegraterForm != nullptr ? &mav_RegraterForm->book : nullptr;
}

TPurchaseOrderBook* THousingLive::OpenPurchaseOrderWindow() {
  Tmav_RegraterForm* stall = OpenRegraterForm();
  // The test comes before the member's address is taken, because an address formed from a null
  // form need not compare equal to null.
  return stall != nullptr ? &stall->book : nullptr;
}

void THousingLive::RebuildPurchaseCatalogue() {
  if (mav_RegraterForm != nullptr) mav_RegraterForm->book.BuildGoodsList();
}

void THousingLive::ShowPurchaseOrders() {
  if (mav_RegraterForm != nullptr) mav_RegraterForm->ShowStall();
}

void THousingLive::ClosePurchaseOrderWindow() {
  if (mav_RegraterForm != nullptr) mav_RegraterForm->CloseStall();
}

THouseShopGoods* THousingLive::OwnShopWindow() {
  return mav_ChandleryForm != nullptr ? &mav_ChandleryForm->shop : nullptr;
}

THouseShopGoods* THousingLive::OpenOwnShopWindow() {
  Tmav_ChandleryForm* shop = OpenChandleryForm();
  return shop != nullptr ? &shop->shop : nullptr;
}

void THousingLive::ShowOwnShopGoods() {
  if (mav_ChandleryForm != nullptr) mav_ChandleryForm->ShowShop();
}

THouseShopGoods* THousingLive::CustomerShopWindow() {
  // The owner's and the customer's windows both give a THouseShopGoods, but from separate forms,
  // so the type does not tell a caller which one it holds.
  return mav_Chandlery_BuyerForm != nullptr ? &mav_Chandlery_BuyerForm->shop : nullptr;
}

THouseShopGoods* THousingLive::OpenCustomerShopWindow() {
  Tmav_Chandlery_BuyerForm* shop = OpenChandleryBuyerForm();
  return shop != nullptr ? &shop->shop : nullptr;
}

void THousingLive::ShowCustomerShopGoods() {
  if (mav_Chandlery_BuyerForm != nullptr) mav_Chandlery_BuyerForm->ShowShop();
}

void THousingLive::CloseCustomerShop() {
  if (mav_Chandlery_BuyerForm != nullptr) mav_Chandlery_BuyerForm->CloseShop();
}

bool THousingLive::GameBoardExists() {
  return mav_Game_BoardForm != nullptr;
}

void THousingLive::CreateGameBoard() {
  CreateGameBoardForm();
}

void THousingLive::FillAndShowGameBoard() {
  if (mav_Game_BoardForm != nullptr) mav_Game_BoardForm->FillAndShow();
}

void THousingLive::OpenPermitList() {
  OpenPermitFriList();
}

void THousingLive::SetPermitOrganisationMark() {
  if (mav_PermitFriListForm != nullptr) mav_PermitFriListForm->organisation = true;
}

void THousingLive::AddPermitName(const std::string& name) {
  // A name that comes while no list exists is dropped, so OpenPermitList has to run before the
  // names are added.
  if (mav_PermitFriListForm != nullptr) mav_PermitFriListForm->AddName(name);
}

void THousingLive::ShowPermitList() {
  if (mav_PermitFriListForm != nullptr) mav_PermitFriListForm->ShowList();
}
