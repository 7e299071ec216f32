// Commerce and trade's service (TCommerceServices) and the bank cabinet records; filled by TCommerceLive
// (features/commerce/commerce_live.h) with the world windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Tqo_GrBasic;
struct TStallGoodsEntry;

// A cabinet entry of the bank handle (item id, count, second value, grade) and one unit of its expanded
// list (an entry with count n stands n times in it, each unit with the entry's count).
struct TCabinetEntry {
  uint16_t item = 0;
  int32_t count = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};
struct TCabinetUnit {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint16_t count = 0;
};

// Commerce and trade: the item-composition window (TLir_ComChooseForm2) and the bank's item window.
class TCommerceServices {
 public:
  virtual ~TCommerceServices() = default;
  // RefuseActivatedItem: true when an activated item's remaining-use figure is not the expected one, so
  // that the own character's action on it is refused; the answer posts the ticker notice itself, callers
  // post none.
  virtual bool RefuseActivatedItem(uint16_t /*item*/, uint16_t /*valueWord*/, uint8_t /*uses*/) = 0;
  virtual bool CompositionWindowPresent() = 0;
  virtual bool ShopWindowPresent() = 0;
  virtual void ClearCompositionAuto() = 0;
  // Finishes the composition at the end of its timed action, using the bag-3 item of the general list
  // window's pending value.
  virtual void FinishComposing(int32_t /*pendingValue*/) = 0;
  // The composition window's recipe page and its recipe entries (index 0..255; other indexes answer 0).
  virtual int32_t CompositionPage() = 0;
  virtual uint16_t RecipeItemId(int32_t /*index*/) = 0;
  virtual uint8_t RecipeGrade(int32_t /*index*/) = 0;
  // The selected recipe's entry index (-1 none), and the selected recipe set by id and index.
  virtual int32_t SelectedRecipeIndex() = 0;
  virtual void SetSelectedRecipe(uint16_t /*id*/, int32_t /*index*/) = 0;
  // Makes the recipe the selected one and fills the material list (TLir_ComChooseForm2.ShowRecipe).
  virtual void ShowRecipe(uint16_t /*id*/) = 0;
  // --- mall: the point mall (TMox_store), filled by features/commerce/commerce_live_mall.cpp. A
  // catalogue has arrived (message 93/9/2, already read into the catalogue): the mall made when missing,
  // its pages built, and opened with its request. The three featured item ids of message 172/52. Whether
  // the mall is shown (the item descriptions read it).
  virtual void OpenMallWithCatalogue() = 0;
  virtual void SetMallFeaturedItems(uint16_t /*first*/, uint16_t /*second*/, uint16_t /*third*/) = 0;
  virtual bool MallWindowShowing() = 0;
  // --- end mall
  // Makes the bank's item window (TVO_BankItemForm), owned by this subsystem; null when it cannot.
  virtual Tqo_GrBasic* CreateBankItemWindow() = 0;
  // Scene 66 closes the stall windows.
  virtual void CloseStallWindows() = 0;
  // The portable stall's stock window (TK_StallInOutItemForm) while it exists, null otherwise: the stall
  // money window hands the focus and modality back to it when it closes.
  virtual Tqo_GrBasic* StallStockWindow() = 0;
  // The composition kind chooser (TLir_ComChooseForm1.FillKindsForTool) and the item-composition window
  // (TLir_ComChooseForm2.SelectTool) for a composition set: made and registered on first use, filled,
  // queued for showing.
  virtual void OpenCompositionKindChooser(int32_t /*set*/) = 0;
  virtual void OpenCompositionWindow(int32_t /*set*/) = 0;
  // --- shop and service results: the NPC shop's goods list (TLir_Store, one global while a shop is open)
  // and its window (TLir_Store_Form). AddShopGoods writes the entry at the current count, which grows
  // only for a price other than 0 (at most 200 entries; the caller checks the count first).
  virtual bool ShopGoodsListExists() = 0;
  virtual int32_t ShopGoodsCount() = 0;
  virtual void AddShopGoods(uint16_t /*item*/, uint16_t /*secondValue*/, int32_t /*price*/) = 0;
  virtual void SetShopSellRequestReady() = 0;
  virtual void SetShopPurchaseAllowed() = 0;
  virtual void SetShopSaleAllowed() = 0;
  virtual void ClearShopPurchaseList() = 0;
  virtual void ClearShopSaleList() = 0;
  // Sends the purchase list when purchases are allowed, and clears the sale-allowed flag.
  virtual void SendShopPurchaseList() = 0;
  // The shop window created, registered, shown, focused and made modal.
  virtual void OpenShopWindow() = 0;
  // The window's page count from the own items of the shop's kind (5 a page).
  virtual void UpdateShopPageCount() = 0;
  // The escort-agency handle (TVO_BodyGaurdHandle) and the post-office handle (TVO_PostOfficeHandle),
  // each one global while its dialogue is open; freeing one clears its global.
  virtual bool EscortHandleExists() = 0;
  virtual void SetEscortJobState(int32_t /*state*/) = 0;
  virtual void FreeEscortHandle() = 0;
  virtual bool PostOfficeHandleExists() = 0;
  virtual void FreePostOfficeHandle() = 0;
  // --- end shop and service results
  // --- Cabinets and auction lists of the service replies.
  // The bank handle's pending item (TVO_BankHandle); false while there is none.
  virtual bool BankPendingItem(uint16_t& /*item*/, uint16_t& /*secondValue*/, uint8_t& /*grade*/) = 0;
  // The bank list window (TVO_BankReciveObjForm): its list emptied (count 0, refreshed) with the
  // expanded list; the cabinet entries and the expanded list stored; the list filled and shown
  // (TVO_BankHandle.ShowCabinetList); the window taken out of the window manager, hidden and refreshed.
  virtual void ClearCabinetList() = 0;
  virtual void StoreCabinetList(const std::vector<TCabinetEntry>& /*entries*/,
                                const std::vector<TCabinetUnit>& /*expanded*/) = 0;
  virtual void ShowCabinetList() = 0;
  virtual void HideCabinetList() = 0;
  // The auction window (TVO_SellsMainForm): whether it exists, its lists 1..4 and the fifth emptied, a
  // line added to list 1..4, and the lists redrawn (RefreshLists).
  virtual bool AuctionWindowExists() = 0;
  virtual void ClearAuctionLists() = 0;
  virtual void AddAuctionLine(int32_t /*list*/, const std::string& /*line*/) = 0;
  virtual void RefreshAuctionLists() = 0;
  // --- Safe trade, bank, auction, escort agency and post office: the windows of the dialogue handles
  // (features/commerce/commerce_handles.h).
  // The trade item window (TVO_PlayerTradeItemForm): made, registered, shown and made modal; made modal
  // again after the final question; removed from the window manager, queued for hiding, global cleared.
  virtual void OpenTradeItemWindow() = 0;
  virtual void MakeTradeWindowModal() = 0;
  virtual void CloseTradeItemWindow() = 0;
  // The bank's receive window (TVO_BankReciveObjForm): its list box emptied; filled with the lines,
  // registered, shown and made modal; removed from the window manager, hidden and its list emptied.
  virtual void ClearBankReceiveList() = 0;
  virtual void ShowBankReceiveList(const std::vector<std::string>& /*lines*/) = 0;
  virtual void CloseBankReceiveWindow() = 0;
  // The bank item window (TVO_BankItemForm): the storable count of the quoted item, the quote-by-drop
  // flag, made modal again, and its storage confirmation (ConfirmStorage: data, ok, count).
  virtual int32_t BankStorableCount() = 0;
  virtual bool BankQuoteByDrop() = 0;
  virtual void MakeBankItemWindowModal() = 0;
  virtual void ConfirmStorage(int32_t /*data*/, bool /*ok*/, int32_t /*count*/) = 0;
  // The auction window (TVO_SellsMainForm): exists with its list widget visible; a channel's list redrawn
  // (with the line of the item name selected when one is given).
  virtual bool AuctionListVisible() = 0;
  virtual void ShowAuctionChannel(int32_t /*channel*/, const std::string& /*itemName*/) = 0;
  // The escort agency's receive window of consigned goods (TVO_BodyGaurdReciveObjForm) made with its
  // lines, registered, shown and made modal; the agency's and the post office's job windows with their
  // lines.
  virtual void ShowConsignedGoods(const std::vector<std::string>& /*lines*/) = 0;
  virtual void ShowAgencyJobs(const std::vector<std::string>& /*lines*/) = 0;
  virtual void ShowPostOfficeJobs(const std::vector<std::string>& /*lines*/) = 0;
  // --- What a battle may not keep open (the battle director's start closes them; a failure may raise).
  // Each does nothing when its object does not exist.
  // TVO_BankHandle.CloseWindow: the bank's item and transfer windows hidden with their modality ended,
  // the handle freed and the NPC talk window hidden.
  virtual void CloseBankWindow() = 0;
  // TVO_BackHandle.Close: the timed reward bag's windows and the NPC talk window hidden.
  virtual void CloseRewardBag() = 0;
  // The NPC shop's goods list (TLir_Store) freed; its window (TLir_Store_Form), where it exists, out of
  // modality and queued for freeing; both references cleared.
  virtual void FreeShop() = 0;
  // The composition state freed, and the kind chooser (TLir_ComChooseForm1), where it exists, given no
  // choice and queued for freeing; false when there was no composition state.
  virtual bool FreeCompositionState() = 0;
  // The composition window (TLir_ComChooseForm2) out of modality, queued for freeing and its reference
  // cleared; false when it did not exist.
  virtual bool FreeCompositionWindow() = 0;
  // TZeb_DotaStore.Close: the battle-map shop out of modality, hidden, its goods list freed.
  virtual void CloseDotaStore() = 0;
  // --- shops: the house cabinets of message 187 (features/commerce/house_cabinets.h). The open
  // sundries cabinet (ZEB_PlayerBoxHandle) or bookcase (ZEB_PlayerBookHandle): whether it exists;
  // replaced for the furniture piece (1-120) the server let the player use (an existing one freed, a new
  // one made, which opens its window and asks the server for the contents); its window's rows (1: 4
  // rows, 2: 8 rows); cell (column 1-5, row 1-8) given an item, second value and grade; its count of
  // items; a manual listed again among the own manuals (AddBagBook).
  virtual bool HouseStoreExists(bool /*bookcase*/) = 0;
  virtual void ReplaceHouseStore(bool /*bookcase*/, uint8_t /*piece*/) = 0;
  virtual void SetHouseStorePageMode(bool /*bookcase*/, int32_t /*mode*/) = 0;
  virtual void SetHouseStoreCell(bool /*bookcase*/, int32_t /*column*/, int32_t /*row*/, uint16_t /*item*/,
                                 uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  virtual int32_t HouseStoreCount(bool /*bookcase*/) = 0;
  virtual void SetHouseStoreCount(bool /*bookcase*/, int32_t /*count*/) = 0;
  virtual void AddOwnBook(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                          uint8_t /*flag*/) = 0;
  // --- end shops
  // --- jail, merges and battle time: the auction is left (TVO_SellsMainForm.CloseAll: its windows
  // closed, the leave message sent, its objects freed) when a battle starts.
  virtual void LeaveAuction() = 0;
  // --- stalls: the windows of the two portable stall kinds (kind 1: TB_StallInOutItemForm,
  // TB_SetItemPriceForm, TB_StallTradeForm; kind 2: the TK_ twins). The stock and price windows, when
  // open, show an entry's new price; the buy window resets its pending entry and takes another stall's
  // goods entry; the second kind's stock window refreshes after goods left the stall.
  virtual void UpdateStallStockPrice(int32_t /*kind*/, const TStallGoodsEntry& /*entry*/) = 0;
  virtual void UpdateStallPriceList(int32_t /*kind*/, const TStallGoodsEntry& /*entry*/) = 0;
  virtual void ShowStallBuyEntry(int32_t /*kind*/, const TStallGoodsEntry& /*entry*/) = 0;
  virtual void RefreshStallStock() = 0;
  // The own stall's goods changed (the entry as it now stands; count 0 when it left the stall): the open
  // stock windows of both kinds update its row, and with `refill` put the goods taken back into their
  // bag cells. Filled by the stall windows (features/commerce/stall_stock_form.h).
  virtual void UpdateStallGoodsRow(const TStallGoodsEntry& /*goods*/, bool /*refill*/) = 0;
  // --- end stalls
  // --- lottery: the number lottery ticket window (TB_SelectNumForm) that message 151 fills: opened
  // when missing and not shown (OpenForm); its own-pick and computer-pick group counts, one group of six
  // numbers added (AddGroup; a text of fewer than six bytes adds nothing), its current draw number and
  // sales-closed flag; closed (CloseForm), which stops its combination worker.
  virtual void OpenNumberTicketWindow() = 0;
  virtual void SetTicketOwnPicks(uint16_t /*count*/) = 0;
  virtual void SetTicketComputerPicks(uint16_t /*count*/) = 0;
  virtual void AddTicketGroup(const std::string& /*numbers*/) = 0;
  virtual uint16_t TicketDrawNumber() = 0;
  virtual void SetTicketDrawNumber(uint16_t /*number*/) = 0;
  virtual void SetTicketDrawn(bool /*drawn*/) = 0;
  virtual bool TicketDrawn() = 0;
  virtual void CloseNumberTicketWindow() = 0;
  // --- end lottery
  // --- prizes: the number lottery's prize window (TB_Num_Gift_Form) and draw animation (TB_LotteryAnim with
  // its ticket list TB_DataForm), which message 151 fills (features/commerce/lottery_prize_form.h,
  // lottery_draw_anim.h). The prize window: whether it is open; made and registered when missing; the
  // draws' numbers and prize groups (SetDrawResults with the record count and the records); an own-ticket
  // listing or the winners (AddTickets with the record count, the kind and the records; the second value
  // is not used); the prize pool (ShowPrizePool with the draw, the 56-byte block and the stage's special
  // draw of 188/78); closed. The animation: visible; opened anew and shown; given the draw and its seven
  // numbers; an own-ticket listing for its ticket list.
  virtual bool NumberPrizeWindowOpen() = 0;
  virtual void OpenNumberPrizeWindow() = 0;
  virtual void SetPrizeDrawNumbers(uint16_t /*count*/, const std::string& /*records*/) = 0;
  virtual void ShowNumberPrizeList(uint16_t /*first*/, uint8_t /*kind*/, const std::string& /*text*/,
                                   uint16_t /*second*/) = 0;
  virtual void ShowWinningGroups(uint16_t /*value*/, const std::string& /*text*/,
                                 uint16_t /*specialDraw*/) = 0;
  virtual void CloseNumberPrizeWindow() = 0;
  virtual bool LotteryAnimationVisible() = 0;
  virtual void OpenLotteryAnimation() = 0;
  virtual void StartLotteryAnimation(uint16_t /*draw*/, const std::string& /*numbers*/) = 0;
  virtual void ShowAnimationPrizeList(uint16_t /*first*/, uint8_t /*kind*/, const std::string& /*text*/,
                                      uint16_t /*second*/) = 0;
  // --- end prizes
};
extern TCommerceServices* CommerceServices;
