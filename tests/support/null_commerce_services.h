// The do-nothing answers of the commerce services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "services/commerce_services.h"

// Answers commerce calls with constants and drops the arguments of commands, so code under test
// can run without windows, goods lists or a server. The class adds no fields, which means a setter
// never changes what a later getter returns: each call stands alone and no call order matters.
// Questions about windows get false and window pointers are null, steering callers to their
// branches for an absent window. A test that needs a value to survive between calls has to
// override both sides of the pair and keep the value in the derived double.
class TNullCommerceServices : public TCommerceServices {
 public:
  // False here means the item is not refused, whatever item, value word or number of uses is
  // passed. Code that asks first therefore carries on with the activation unless a double
  // overrides this.
  bool RefuseActivatedItem(uint16_t /*item*/, uint16_t /*valueWord*/, uint8_t /*uses*/) override {
    return false;
  }
  bool CompositionWindowPresent() override { return false; }
  bool ShopWindowPresent() override { return false; }
  void ClearCompositionAuto() override {}
  void FinishComposing(int32_t /*pendingValue*/) override {}
  int32_t CompositionPage() override { return 0; }
  uint16_t RecipeItemId(int32_t /*index*/) override { return 0; }
  uint8_t RecipeGrade(int32_t /*index*/) override { return 0; }
  // The index is -1 rather than 0, because 0 could be read as the first row of a zero-based list.
  // It stays -1 after SetSelectedRecipe(12, 3) as well.
  int32_t SelectedRecipeIndex() override { return -1; }
  void SetSelectedRecipe(uint16_t /*id*/, int32_t /*index*/) override {}
  void ShowRecipe(uint16_t /*id*/) override {}
  void OpenMallWithCatalogue() override {}
  void SetMallFeaturedItems(uint16_t /*first*/, uint16_t /*second*/, uint16_t /*third*/) override {}
  bool MallWindowShowing() override { return false; }
  // No window is made, so the caller gets null even though the name promises a creation. A test
  // whose path goes on to use the returned window must supply one.
  Tqo_GrBasic* CreateBankItemWindow() override { return nullptr; }
  void CloseStallWindows() override {}
  Tqo_GrBasic* StallStockWindow() override { return nullptr; }
  void OpenCompositionKindChooser(int32_t /*set*/) override {}
  void OpenCompositionWindow(int32_t /*set*/) override {}
  bool ShopGoodsListExists() override { return false; }
  // The count does not follow AddShopGoods: after three additions it is still 0, and
  // ShopGoodsListExists still answers false. A loop bounded by this count runs no rounds.
  int32_t ShopGoodsCount() override { return 0; }
  void AddShopGoods(uint16_t /*item*/, uint16_t /*secondValue*/, int32_t /*price*/) override {}
  void SetShopSellRequestReady() override {}
  void SetShopPurchaseAllowed() override {}
  void SetShopSaleAllowed() override {}
  void ClearShopPurchaseList() override {}
  void ClearShopSaleList() override {}
  void SendShopPurchaseList() override {}
  void OpenShopWindow() override {}
  void UpdateShopPageCount() override {}
  bool EscortHandleExists() override { return false; }
  void SetEscortJobState(int32_t /*state*/) override {}
  void FreeEscortHandle() override {}
  bool PostOfficeHandleExists() override { return false; }
  void FreePostOfficeHandle() override {}
  // The three reference parameters are outputs, and they are left untouched along with the false
  // result. A caller's variables keep what they held before the call, so they must not be read as
  // a pending item unless the answer was true. An override that returns true should fill all
  // three.
  bool BankPendingItem(uint16_t& /*item*/, uint16_t& /*secondValue*/, uint8_t& /*grade*/) override {
    return false;
  }
  void ClearCabinetList() override {}
  // Both lists arrive by const reference and nothing is copied, so the double keeps no hold on the
  // caller's vectors after the call. An override that records them must copy, not store the
  // references.
  void StoreCabinetList(const std::vector<TCabinetEntry>& /*entries*/,
                        const std::vector<TCabinetUnit>& /*expanded*/) override {}
  void ShowCabinetList() override {}
  void HideCabinetList() override {}
  bool AuctionWindowExists() override { return false; }
  void ClearAuctionLists() override {}
  void AddAuctionLine(int32_t /*list*/, const std::string& /*line*/) override {}
  void RefreshAuctionLists() override {}
  void OpenTradeItemWindow() override {}
  void MakeTradeWindowModal() override {}
  void CloseTradeItemWindow() override {}
  void ClearBankReceiveList() override {}
  void ShowBankReceiveList(const std::vector<std::string>& /*lines*/) override {}
  void CloseBankReceiveWindow() override {}
  int32_t BankStorableCount() override { return 0; }
  bool BankQuoteByDrop() override { return false; }
  void MakeBankItemWindowModal() override {}
  void ConfirmStorage(int32_t /*data*/, bool /*ok*/, int32_t /*count*/) override {}
  bool AuctionListVisible() override { return false; }
  void ShowAuctionChannel(int32_t /*channel*/, const std::string& /*itemName*/) override {}
  void ShowConsignedGoods(const std::vector<std::string>& /*lines*/) override {}
  void ShowAgencyJobs(const std::vector<std::string>& /*lines*/) override {}
  void ShowPostOfficeJobs(const std::vector<std::string>& /*lines*/) override {}
  void CloseBankWindow() override {}
  void CloseRewardBag() override {}
  void FreeShop() override {}
  // Unlike the neighbouring void Free calls, this one and FreeCompositionWindow report a result,
  // and false is given on every call.
  bool FreeCompositionState() override { return false; }
  bool FreeCompositionWindow() override { return false; }
  void CloseDotaStore() override {}
  bool HouseStoreExists(bool /*bookcase*/) override { return false; }
  void ReplaceHouseStore(bool /*bookcase*/, uint8_t /*piece*/) override {}
  void SetHouseStorePageMode(bool /*bookcase*/, int32_t /*mode*/) override {}
  void SetHouseStoreCell(bool /*bookcase*/, int32_t /*column*/, int32_t /*row*/, uint16_t /*item*/,
                         uint16_t /*secondValue*/, uint8_t /*grade*/) override {}
  // The same 0 is given for either value of the bookcase flag. SetHouseStoreCount(true, 5)
  // followed by HouseStoreCount(true) gives 0, not 5.
  int32_t HouseStoreCount(bool /*bookcase*/) override { return 0; }
  void SetHouseStoreCount(bool /*bookcase*/, int32_t /*count*/) override {}
  void AddOwnBook(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/, uint8_t /*flag*/) override {
  }
  void LeaveAuction() override {}
  void UpdateStallStockPrice(int32_t /*kind*/, const TStallGoodsEntry& /*entry*/) override {}
  void UpdateStallPriceList(int32_t /*kind*/, const TStallGoodsEntry& /*entry*/) override {}
  void ShowStallBuyEntry(int32_t /*kind*/, const TStallGoodsEntry& /*entry*/) override {}
  void RefreshStallStock() override {}
  void UpdateStallGoodsRow(const TStallGoodsEntry& /*goods*/, bool /*refill*/) override {}
  void OpenNumberTicketWindow() override {}
  void SetTicketOwnPicks(uint16_t /*count*/) override {}
  void SetTicketComputerPicks(uint16_t /*count*/) override {}
  void AddTicketGroup(const std::string& /*numbers*/) override {}
  // Stays 0 after SetTicketDrawNumber(7), just as TicketDrawn stays false after
  // SetTicketDrawn(true). A test of a whole draw has to store both values itself.
  uint16_t TicketDrawNumber() override { return 0; }
  void SetTicketDrawNumber(uint16_t /*number*/) override {}
  void SetTicketDrawn(bool /*drawn*/) override {}
  bool TicketDrawn() override { return false; }
  void CloseNumberTicketWindow() override {}
  bool NumberPrizeWindowOpen() override { return false; }
  void OpenNumberPrizeWindow() override {}
  void SetPrizeDrawNumbers(uint16_t /*count*/, const std::string& /*records*/) override {}
  void ShowNumberPrizeList(uint16_t /*first*/, uint8_t /*kind*/, const std::string& /*text*/,
                           uint16_t /*second*/) override {}
  void ShowWinningGroups(uint16_t /*value*/, const std::string& /*text*/, uint16_t /*specialDraw*/) override {
  }
  void CloseNumberPrizeWindow() override {}
  // StartLotteryAnimation does not turn this to true, so code that waits for the animation to be
  // visible would wait without end on this double.
  bool LotteryAnimationVisible() override { return false; }
  void OpenLotteryAnimation() override {}
  void StartLotteryAnimation(uint16_t /*draw*/, const std::string& /*numbers*/) override {}
  void ShowAnimationPrizeList(uint16_t /*first*/, uint8_t /*kind*/, const std::string& /*text*/,
                              uint16_t /*second*/) override {}
};
