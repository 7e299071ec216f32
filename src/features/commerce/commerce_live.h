// The running client's commerce service (TCommerceServices): the NPC shop and zone store, the bank with
// its deposit window and the reward bag, and item composition. Each area defines its members in its own
// file (commerce_live_<area>.cpp); members an area does not override answer the defaults.
#pragma once

#include "services/commerce_services.h"

class TCommerceLive : public TCommerceServices {
 public:
  // --- NPC shop and zone store (commerce_live_shop.cpp)
  // The goods list (TLir_Store) and the window (TLir_Store_Form) of features/commerce/npc_shop.h.
  bool ShopGoodsListExists() override;
  int32_t ShopGoodsCount() override;
  void AddShopGoods(uint16_t item, uint16_t secondValue, int32_t price) override;
  bool ShopWindowPresent() override;
  // The ready flag (message 26's refusal, replies 10 and 52) and the closable flag (message 27).
  void SetShopSellRequestReady() override;
  void SetShopPurchaseAllowed() override;
  void SetShopSaleAllowed() override;
  void ClearShopPurchaseList() override;
  void ClearShopSaleList() override;
  void SendShopPurchaseList() override;
  void OpenShopWindow() override;
  void UpdateShopPageCount() override;
  void FreeShop() override;

  // --- end shop

  // --- bank, deposit window and reward bag (commerce_live_bank.cpp)
  Tqo_GrBasic* CreateBankItemWindow() override;
  bool BankPendingItem(uint16_t& item, uint16_t& secondValue, uint8_t& grade) override;
  void ClearCabinetList() override;
  void StoreCabinetList(const std::vector<TCabinetEntry>& entries,
                        const std::vector<TCabinetUnit>& expanded) override;
  void ShowCabinetList() override;
  void HideCabinetList() override;
  void ClearBankReceiveList() override;
  void ShowBankReceiveList(const std::vector<std::string>& lines) override;
  void CloseBankReceiveWindow() override;
  int32_t BankStorableCount() override;
  bool BankQuoteByDrop() override;
  void MakeBankItemWindowModal() override;
  void ConfirmStorage(int32_t data, bool ok, int32_t count) override;
  void CloseBankWindow() override;
  void CloseRewardBag() override;
  // --- end bank

  // --- composition (commerce_live_compose.cpp)
  bool CompositionWindowPresent() override;
  void ClearCompositionAuto() override;
  void FinishComposing(int32_t pendingValue) override;
  int32_t CompositionPage() override;
  uint16_t RecipeItemId(int32_t index) override;
  uint8_t RecipeGrade(int32_t index) override;
  int32_t SelectedRecipeIndex() override;
  void SetSelectedRecipe(uint16_t id, int32_t index) override;
  void ShowRecipe(uint16_t id) override;
  void OpenCompositionKindChooser(int32_t set) override;
  void OpenCompositionWindow(int32_t set) override;
  bool FreeCompositionState() override;
  bool FreeCompositionWindow() override;
  // --- end composition

  // --- player trade (commerce_live_trade.cpp)
  // The shared rule of features/commerce/item_rules.h, with its ticker notice.
  bool RefuseActivatedItem(uint16_t item, uint16_t secondValue, uint8_t grade) override;
  // The trade window of features/commerce/player_trade_form.h: made anew for each trade, shown modal;
  // modal again; closed and freed through the window manager's queue.
  void OpenTradeItemWindow() override;
  void MakeTradeWindowModal() override;
  void CloseTradeItemWindow() override;
  // --- end player trade

  // --- stalls: portable stalls of both kinds: goods and stock, prices, buying, hawking lines
  // (commerce_live_stall.cpp)
  void CloseStallWindows() override;
  Tqo_GrBasic* StallStockWindow() override;
  void UpdateStallStockPrice(int32_t kind, const TStallGoodsEntry& entry) override;
  void UpdateStallPriceList(int32_t kind, const TStallGoodsEntry& entry) override;
  void ShowStallBuyEntry(int32_t kind, const TStallGoodsEntry& entry) override;
  void RefreshStallStock() override;
  void UpdateStallGoodsRow(const TStallGoodsEntry& goods, bool refill) override;
  // --- end stalls

  // --- auction: the auction hall and its consignment selection (commerce_live_auction.cpp)
  // The hall (features/commerce/auction_hall.h): its four rank lists (181/32), its places pop-up
  // (UpdateRankPositions for 55 and 56/8) and leaving it when a battle starts.
  bool AuctionWindowExists() override;
  void ClearAuctionLists() override;
  void AddAuctionLine(int32_t list, const std::string& line) override;
  void RefreshAuctionLists() override;
  bool AuctionListVisible() override;
  void ShowAuctionChannel(int32_t channel, const std::string& itemName) override;
  void LeaveAuction() override;
  // --- end auction

  // --- mall: the mall catalogue, bulletin and window (commerce_live_mall.cpp)
  // The mall window of features/commerce/mall_store.h and the featured items of mall_catalogue.h.
  void OpenMallWithCatalogue() override;
  void SetMallFeaturedItems(uint16_t first, uint16_t second, uint16_t third) override;
  bool MallWindowShowing() override;
  // --- end mall

  // --- lottery: the number lottery ticket window and its combination worker (commerce_live_lottery.cpp)
  // TB_SelectNumForm of features/commerce/number_lottery_form.h, made when missing.
  void OpenNumberTicketWindow() override;
  void SetTicketOwnPicks(uint16_t count) override;
  void SetTicketComputerPicks(uint16_t count) override;
  void AddTicketGroup(const std::string& numbers) override;
  uint16_t TicketDrawNumber() override;
  void SetTicketDrawNumber(uint16_t number) override;
  void SetTicketDrawn(bool drawn) override;
  bool TicketDrawn() override;
  void CloseNumberTicketWindow() override;
  // --- end lottery

  // --- prizes: the number lottery's results, prizes and draw animation (commerce_live_prizes.cpp)
  // The prize window of features/commerce/lottery_prize_form.h and the animation with its ticket list of
  // lottery_draw_anim.h.
  bool NumberPrizeWindowOpen() override;
  void OpenNumberPrizeWindow() override;
  void SetPrizeDrawNumbers(uint16_t count, const std::string& records) override;
  void ShowNumberPrizeList(uint16_t first, uint8_t kind, const std::string& text, uint16_t second) override;
  void ShowWinningGroups(uint16_t value, const std::string& text, uint16_t specialDraw) override;
  void CloseNumberPrizeWindow() override;
  bool LotteryAnimationVisible() override;
  void OpenLotteryAnimation() override;
  void StartLotteryAnimation(uint16_t draw, const std::string& numbers) override;
  void ShowAnimationPrizeList(uint16_t first, uint8_t kind, const std::string& text,
                              uint16_t second) override;
  // --- end prizes

  // --- escort: the escort agency, its windows and the post office (commerce_live_escort.cpp)
  // The handles of features/commerce/commerce_handles.h, as the server's result notices reach them.
  bool EscortHandleExists() override;
  void SetEscortJobState(int32_t state) override;
  void FreeEscortHandle() override;
  bool PostOfficeHandleExists() override;
  void FreePostOfficeHandle() override;
  // The windows of features/commerce/escort_windows.h and post_office_form.h with their lines.
  void ShowConsignedGoods(const std::vector<std::string>& lines) override;
  void ShowAgencyJobs(const std::vector<std::string>& lines) override;
  void ShowPostOfficeJobs(const std::vector<std::string>& lines) override;
  // --- end escort

  // --- shops: the battle-map shop and the house cabinets (commerce_live_shops.cpp)
  // The shop of features/commerce/dota_store.h closed (CloseShop) when it is open.
  void CloseDotaStore() override;
  // The cabinet (false) or bookcase (true) of features/commerce/house_cabinets.h.
  bool HouseStoreExists(bool bookcase) override;
  void ReplaceHouseStore(bool bookcase, uint8_t piece) override;
  void SetHouseStorePageMode(bool bookcase, int32_t mode) override;
  void SetHouseStoreCell(bool bookcase, int32_t column, int32_t row, uint16_t item, uint16_t secondValue,
                         uint8_t grade) override;
  int32_t HouseStoreCount(bool bookcase) override;
  void SetHouseStoreCount(bool bookcase, int32_t count) override;
  void AddOwnBook(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t flag) override;
  // --- end shops
};

// The one instance; InstallCommerceServices sets CommerceServices to it.
TCommerceLive& CommerceLive();
void InstallCommerceServices();
