// The first- and second-level handlers still to be written: each takes its body and does nothing yet.
#include "shell/stage_ctrl.h"
#include "handlers/receive_dispatcher.h"

void Tqo_StageCtrl::HandleShopPrices(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleShopBuyResult(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleResultCode(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleTradeRequest(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleTradeItem(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleTradeMoney(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleTradeDone(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleTradeState(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleBankMoneyResult(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleBankItemResult(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleBankStatement(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleShopSellResult(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleAuctionList(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleAuctionResult(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleTenBoard(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleAuctionBid(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleAuctionSlotState(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleMailList(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleMailText(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleWorkItem(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleJobReward(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleConsignedGoodsList(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleConsignmentNotice(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleItemsCollected(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleJobGoodsReceived(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleJobList(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgNomination(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgCreated(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgLeaderHandover(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgRankChange(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgFunds(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgTitleGrant(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgJoinRequest(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgJoinAnswer(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgExpel(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgLeave(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgRankView(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgRules(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgRecallVote(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgLeaderRecalled(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgOnlineMembers(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleWorkResult(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleWorkProgress(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleSowResult(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleWorkSlots(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleJobFailed(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleFieldStates(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleWorkAreaStates(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleChoiceList115(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleChoiceList121(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleFightMark(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleStorageFee(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleRestOffer(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleChoiceList144(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleMentorRecommend(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgMassMail(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleDiceStart(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleDiceResult(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleLotteryPurchase(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleLotteryDraw(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleLotteryChatLine(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleWagerMessage(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleOrgDiplomacyMessage(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleMarriageMessage(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleFireworks(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleBiddingMessage(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleServiceMessage(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleFamily185(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleBoatMessage(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleLoveMessage(std::string& /*body*/) {}
void Tqo_StageCtrl::HandleSchoolMessage(std::string& /*body*/) {}

void HandleFamily133(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily158(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily175(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily183(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily184(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily187(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily188(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily189(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily194(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily199(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleLotteryCardMessage(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleNumberLotteryMessage(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleBattleSubMessage(std::string& /*body*/) {}
void HandleServerEventMessage(std::string& /*body*/) {}
