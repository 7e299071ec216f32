// The commerce service's auction members: the hall's rank lists and places pop-up as the server's
// messages fill them, and leaving the hall when a battle starts.
#include "features/commerce/auction_hall.h"
#include "features/commerce/commerce_live.h"

bool TCommerceLive::AuctionWindowExists() {
  return VO_SellsMainForm != nullptr;
}

void TCommerceLive::ClearAuctionLists() {
  if (VO_SellsMainForm != nullptr) VO_SellsMainForm->ClearRankLists();
}

void TCommerceLive::AddAuctionLine(int32_t list, const std::string& line) {
  if (VO_SellsMainForm != nullptr) VO_SellsMainForm->AddRankLine(list, line);
}

void TCommerceLive::RefreshAuctionLists() {
  if (VO_SellsMainForm != nullptr) VO_SellsMainForm->ShowRankList();
}

bool TCommerceLive::AuctionListVisible() {
  return VO_SellsMainForm != nullptr && VO_SellsMainForm->RankListVisible();
}

void TCommerceLive::ShowAuctionChannel(int32_t channel, const std::string& itemName) {
  if (VO_SellsMainForm != nullptr) VO_SellsMainForm->UpdateRankPositions(channel, itemName);
}

void TCommerceLive::LeaveAuction() {
  CloseAuctionHall();
}
