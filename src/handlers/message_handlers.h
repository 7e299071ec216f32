// The server message handlers as free functions, one per message or second-level family, each taking
// the handler context and the received body; grouped by the file that defines them. The message table
// (handlers/message_table.cpp) routes the received types to them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "handlers/handler_context.h"

class TBodyMessageReader;

// --- auction_replies.cpp
void HandleAuctionList(THandlerContext& ctx, std::string& body);
void HandleAuctionResult(THandlerContext& ctx, std::string& body);
void HandleAuctionBid(THandlerContext& ctx, std::string& body);
void HandleAuctionSlotState(THandlerContext& ctx, std::string& body);

// --- bank_replies.cpp
void HandleBankMoneyResult(THandlerContext& ctx, std::string& body);
void HandleBankItemResult(THandlerContext& ctx, std::string& body);
void HandleBankStatement(THandlerContext& ctx, std::string& body);
void HandleStorageFee(THandlerContext& ctx, std::string& body);
// The answer of the count input of a storage quote (message 136).
void AnswerStorageCount(THandlerContext& ctx, int32_t data, bool ok, int32_t count);

// --- battle_start.cpp
void HandleBattleStart(THandlerContext& ctx, std::string& body);
// The battle types (198, 210..251, 253) handed to the battle receiver with their type.
void RelayBattleMessage(THandlerContext& ctx, uint8_t type, std::string& body);

// --- bidding_replies.cpp
void HandleBiddingMessage(THandlerContext& ctx, std::string& body);
// Message 234 outside a battle: the headquarters arrangement (sub-codes 5-9).
void HandleHeadquartersMessage(THandlerContext& ctx, std::string& body);

// --- board_and_list_replies.cpp
void HandleTenBoard(THandlerContext& ctx, std::string& body);
void HandleChoiceList115(THandlerContext& ctx, std::string& body);
void HandleChoiceList121(THandlerContext& ctx, std::string& body);
void HandleChoiceList144(THandlerContext& ctx, std::string& body);
void HandleFightMark(THandlerContext& ctx, std::string& body);
void HandleMentorRecommend(THandlerContext& ctx, std::string& body);
// The large OK/Cancel box warns once that players may fight anywhere; Cancel quits the game.
void ShowFreePkWarning(THandlerContext& ctx);

// --- boat_messages.cpp
void HandleBoatMessage(THandlerContext& ctx, std::string& body);
// The landing point of a harbour scene: the map point and the sea scene a ship sets out to; false (the
// three values unchanged) for any other scene.
bool GetHarbourPoint(uint16_t sceneId, int32_t& x, int32_t& y, uint16_t& scene);

// --- challenge_replies.cpp
void HandleChallenge(THandlerContext& ctx, std::string& body);

// --- chat_lines.cpp
void HandleChatLine(THandlerContext& ctx, std::string& body);
void HandleTradeChat(THandlerContext& ctx, std::string& body);
void HandleServerNotice(THandlerContext& ctx, std::string& body);
// Files a notice by its kind: the chat log (1, 3, 13), the kill logs (2), the server values (4); the
// values are read for kind 4 only.
void PostServerNotice(THandlerContext& ctx, uint8_t kind, const std::string& text, int32_t third,
                      int32_t second, int32_t first);

// --- child_messages.cpp
// Message 191 by sub-code: the children (61..103).
void HandleChildSubCode(THandlerContext& ctx, uint8_t subCode, std::string& body);

// --- dice_lottery.cpp
void HandleDiceStart(THandlerContext& ctx, std::string& body);
void HandleDiceResult(THandlerContext& ctx, std::string& body);
void HandleWagerMessage(THandlerContext& ctx, std::string& body);
void HandleLotteryPurchase(THandlerContext& ctx, std::string& body);
void HandleLotteryDraw(THandlerContext& ctx, std::string& body);
void HandleLotteryChatLine(THandlerContext& ctx, std::string& body);

// --- directory_replies.cpp
void HandlePlayerRecords(THandlerContext& ctx, std::string& body);
void HandlePlayerRecordsOnline(THandlerContext& ctx, std::string& body);
void HandleNicknameChange(THandlerContext& ctx, std::string& body);
void HandlePlayerSchool(THandlerContext& ctx, std::string& body);
void HandleSchoolRecords(THandlerContext& ctx, std::string& body);
void HandleGuildRecords(THandlerContext& ctx, std::string& body);

// --- event_replies.cpp
void HandleEventReply(THandlerContext& ctx, std::string& body);

// --- family185.cpp
void HandleFamily185(THandlerContext& ctx, std::string& body);
void HandleRestOffer(THandlerContext& ctx, std::string& body);

// --- fireworks_messages.cpp
void HandleFireworks(THandlerContext& ctx, std::string& body);

// --- gm_record_view.cpp
// One 8-byte life-skill record of the player record view as a line; empty when it shows nothing.
std::string FormatLifeSkillRecord(std::string_view record);
void HandlePlayerRecordView(THandlerContext& ctx, std::string& body);
void HandleChatBanAndBattleCounts(THandlerContext& ctx, std::string& body);
void HandleOnlineAddress(THandlerContext& ctx, std::string& body);
void HandleLockList(THandlerContext& ctx, std::string& body);

// --- ground_item_replies.cpp
void HandleGroundItems(THandlerContext& ctx, std::string& body);
void HandleRemainsList(THandlerContext& ctx, std::string& body);
void HandleRemainsAdded(THandlerContext& ctx, std::string& body);
void HandleRemainsPickRefused(THandlerContext& ctx, std::string& body);
void HandleItemDropped(THandlerContext& ctx, std::string& body);
void HandleGroundItemsGone(THandlerContext& ctx, std::string& body);
void HandleItemPicked(THandlerContext& ctx, std::string& body);
void HandlePickFailed(THandlerContext& ctx, std::string& body);
void HandleGroundItemTaken(THandlerContext& ctx, std::string& body);
void HandleDeathRemains(THandlerContext& ctx, std::string& body);
void HandlePickPermission(THandlerContext& ctx, std::string& body);

// --- growth_replies.cpp
void HandleSkillDeleted(THandlerContext& ctx, std::string& body);
void HandleAttributePill(THandlerContext& ctx, std::string& body);
void HandlePartnerMessage(THandlerContext& ctx, std::string& body);
// Answers of the partner invitation (tag unused; the kept inviter goes).
void AnswerPartnerInvite(THandlerContext& ctx, bool ok, int32_t tag);

// --- hunter_replies.cpp
void HandleHunterStates(THandlerContext& ctx, std::string& body);
void HandleHuntersChase(THandlerContext& ctx, std::string& body);

// --- job_replies.cpp
void HandleWorkItem(THandlerContext& ctx, std::string& body);
void HandleJobGoodsReceived(THandlerContext& ctx, std::string& body);
void HandleJobReward(THandlerContext& ctx, std::string& body);
void HandleConsignedGoodsList(THandlerContext& ctx, std::string& body);
void HandleConsignmentNotice(THandlerContext& ctx, std::string& body);
void HandleItemsCollected(THandlerContext& ctx, std::string& body);
void HandleJobList(THandlerContext& ctx, std::string& body);
void HandleJobFailed(THandlerContext& ctx, std::string& body);

// --- login_replies.cpp
// The login reply's per-login tables emptied: the role names, the account text, both places of the
// seven login bytes.
void ClearLoginTables(THandlerContext& ctx);
// The account's character is chosen at once (role kind 1 without a name); the character stage is
// skipped.
void ChooseAccountRole(THandlerContext& ctx);
void HandleLoginReply(THandlerContext& ctx, std::string& body);
void IgnoreMessage3(THandlerContext& ctx, std::string& body);
void HandleLeave(THandlerContext& ctx, std::string& body);
void HandlePasswordReply(THandlerContext& ctx, std::string& body);
void HandleNameCheckReply(THandlerContext& ctx, std::string& body);
void HandleRoleDeleteReply(THandlerContext& ctx, std::string& body);
void HandleEnterWorld(THandlerContext& ctx, std::string& body);
void HandleCardRechargeReply(THandlerContext& ctx, std::string& body);
// The point card's recharge result in the message box: 0 the card and its points, 1..8 the refusals, other
// results nothing (messages 146 and 93/12).
void ShowCardRechargeResult(THandlerContext& ctx, uint8_t code, int32_t points,
                            const std::string& cardNumber);
void HandleReferrerPrompt(THandlerContext& ctx, std::string& body);
void HandleDebugLength(THandlerContext& ctx, std::string& body);

// --- love_replies.cpp
void HandleLoveMessage(THandlerContext& ctx, std::string& body);
// The answers to the love request and the child question of message 190.
void AnswerLoveRequest(THandlerContext& ctx, bool ok, int32_t tag);
void AnswerChildQuestion(THandlerContext& ctx, bool ok, int32_t tag);

// --- mail_notice.cpp
void HandleMailArrived(THandlerContext& ctx, std::string& body);

// --- mail_replies.cpp
void HandleMailList(THandlerContext& ctx, std::string& body);
void HandleMailText(THandlerContext& ctx, std::string& body);
// The answer to the own sect window's question whether to send a letter to every member of the sect.
void OpenSectMailEditor(THandlerContext& ctx, int32_t data, bool ok);

// --- marriage_replies.cpp
void HandleMarriageMessage(THandlerContext& ctx, std::string& body);

// --- org_diplomacy.cpp
void HandleOrgDiplomacyMessage(THandlerContext& ctx, std::string& body);
void HandleOrgMassMail(THandlerContext& ctx, std::string& body);

// --- org_replies.cpp
void HandleOrgNomination(THandlerContext& ctx, std::string& body);
void HandleOrgCreated(THandlerContext& ctx, std::string& body);
void HandleOrgLeaderHandover(THandlerContext& ctx, std::string& body);
void HandleOrgRankChange(THandlerContext& ctx, std::string& body);
void HandleOrgFunds(THandlerContext& ctx, std::string& body);
void HandleOrgTitleGrant(THandlerContext& ctx, std::string& body);
void HandleOrgJoinRequest(THandlerContext& ctx, std::string& body);
void HandleOrgJoinAnswer(THandlerContext& ctx, std::string& body);
void HandleOrgExpel(THandlerContext& ctx, std::string& body);
void HandleOrgLeave(THandlerContext& ctx, std::string& body);
void HandleOrgRankView(THandlerContext& ctx, std::string& body);
void HandleOrgRules(THandlerContext& ctx, std::string& body);
void HandleOrgRecallVote(THandlerContext& ctx, std::string& body);
void HandleOrgLeaderRecalled(THandlerContext& ctx, std::string& body);
void HandleOrgOnlineMembers(THandlerContext& ctx, std::string& body);

// --- own_role_replies.cpp
// Puts up to `count` free pieces of the item, each from its own slot of the item's bag, onto the
// quick bar.
void MoveItemToQuickBar(THandlerContext& ctx, uint16_t item, int32_t count);
void HandleOwnStats(THandlerContext& ctx, std::string& body);
void HandleAttributes(THandlerContext& ctx, std::string& body);
void HandleAttributeTable(THandlerContext& ctx, std::string& body);
void HandleArtValues(THandlerContext& ctx, std::string& body);
void HandlePlayerMarks(THandlerContext& ctx, std::string& body);
void HandleItemsUsedUp(THandlerContext& ctx, std::string& body);
void HandleItemsGiven(THandlerContext& ctx, std::string& body);
void HandleItemsReceived(THandlerContext& ctx, std::string& body);
void HandleEquipWear(THandlerContext& ctx, std::string& body);
void HandleArtSlot(THandlerContext& ctx, std::string& body);
void HandleOwnArts(THandlerContext& ctx, std::string& body);
void HandleSchoolLeave(THandlerContext& ctx, std::string& body);
void HandleFightTaunt(THandlerContext& ctx, std::string& body);
void HandleMaximaUpdate(THandlerContext& ctx, std::string& body);
void HandleInnerForceUpdate(THandlerContext& ctx, std::string& body);
void HandleArtTraining(THandlerContext& ctx, std::string& body);
void HandleArtUpdate(THandlerContext& ctx, std::string& body);
void HandleArtRecovery(THandlerContext& ctx, std::string& body);
void HandleStudyResult(THandlerContext& ctx, std::string& body);
void HandleBeggingResult(THandlerContext& ctx, std::string& body);
void HandleIntimidationResult(THandlerContext& ctx, std::string& body);
void HandleBountyLicence(THandlerContext& ctx, std::string& body);
void HandleToolResult(THandlerContext& ctx, std::string& body);

// --- person_replies.cpp
void HandlePersonsEnter(THandlerContext& ctx, std::string& body);
void HandlePersonsRefresh(THandlerContext& ctx, std::string& body);
void HandlePersonsEnterShort(THandlerContext& ctx, std::string& body);
void HandlePersonLeavesScene(THandlerContext& ctx, std::string& body);
void HandlePersonSteps(THandlerContext& ctx, std::string& body);
void HandlePersonPlaced(THandlerContext& ctx, std::string& body);
void HandlePersonSceneChange(THandlerContext& ctx, std::string& body);
void HandleEquipChange(THandlerContext& ctx, std::string& body);
void HandleEquipRemove(THandlerContext& ctx, std::string& body);
void HandleCartChange(THandlerContext& ctx, std::string& body);
void HandlePersonStateEffect(THandlerContext& ctx, std::string& body);
void HandleWalkTo(THandlerContext& ctx, std::string& body);
void HandleEmote(THandlerContext& ctx, std::string& body);
void HandlePersonFlags(THandlerContext& ctx, std::string& body);
void HandleActionState(THandlerContext& ctx, std::string& body);

// --- race_family.cpp
void HandleRaceSignUp(THandlerContext& ctx, std::string& body);

// --- result_codes.cpp
void HandleResultCode(THandlerContext& ctx, std::string& body);

// --- scene_replies.cpp
// A page boy hired for 1000 money (message 158/55), or the notice that the money is short.
void HirePageBoy(THandlerContext& ctx);
// The own character's activities end as it enters a team-battle scene with the reduced interface.
void EndOwnActivities(THandlerContext& ctx);
void HandleOwnSceneChange(THandlerContext& ctx, std::string& body);
// The scene-ready step (message 49, and the scene controller's step for a scene that loads too long).
void HandleSceneReady(THandlerContext& ctx);
// The scene-ready step's resumed action (false: the step ends there) and its option bits.
bool ResumePendingAction(THandlerContext& ctx);
void ApplyPendingOptions(THandlerContext& ctx);
void HandleGameClock(THandlerContext& ctx, std::string& body);
void HandleEventRun(THandlerContext& ctx, std::string& body);
void HandleOnlineTime(THandlerContext& ctx, std::string& body);

// --- school_messages.cpp
void HandleSchoolMessage(THandlerContext& ctx, std::string& body);
// Message 191 by sub-code: the schools (1..51).
void HandleSchoolSubCode(THandlerContext& ctx, uint8_t subCode, std::string& body);

// --- self_made_arts.cpp
// The self-made window, light window and frames closed and the light preview ended.
void CloseSelfMadeObjects(THandlerContext& ctx);
void HandleSelfMadeArts(THandlerContext& ctx, std::string& body);

// --- service_replies.cpp
void HandleServiceMessage(THandlerContext& ctx, std::string& body);

// --- shop_replies.cpp
void HandleShopPrices(THandlerContext& ctx, std::string& body);
void HandleShopOpen(THandlerContext& ctx, std::string& body);
void HandleShopBuyResult(THandlerContext& ctx, std::string& body);
void HandleShopSellResult(THandlerContext& ctx, std::string& body);

// --- small_state_replies.cpp
void HandleSmsResult(THandlerContext& ctx, std::string& body);
void HandleGuardSmoke(THandlerContext& ctx, std::string& body);
void HandleMonthFee(THandlerContext& ctx, std::string& body);
void HandleMapPoints(THandlerContext& ctx, std::string& body);
void HandleNpcSpeech(THandlerContext& ctx, std::string& body);
void HandleRest(THandlerContext& ctx, std::string& body);
// The answer of the safe-box rent (tag = the amount).
void AnswerSafeBoxRent(THandlerContext& ctx, bool ok, int32_t amount);

// --- team_replies.cpp
void HandleTeamCreated(THandlerContext& ctx, std::string& body);
void HandleTeamDissolved(THandlerContext& ctx, std::string& body);
void HandleTeamKick(THandlerContext& ctx, std::string& body);
void HandleTeamLeave(THandlerContext& ctx, std::string& body);
void HandleTeamInvite(THandlerContext& ctx, std::string& body);
void HandleTeamNews(THandlerContext& ctx, std::string& body);
void HandleTeamRecords(THandlerContext& ctx, std::string& body);

// --- trade_replies.cpp
// Safe trades go on while the trade switch is on and no study, drill, shop or composition window (and,
// with `withInlay`, no inlay window) is open.
bool TradeGateOpen(THandlerContext& ctx, bool withInlay);
void HandleTradeRequest(THandlerContext& ctx, std::string& body);
void HandleTradeItem(THandlerContext& ctx, std::string& body);
// Message 32 after its two leading bytes: the trade gate, then the item change read from the reader.
void ReadTradeItemChange(THandlerContext& ctx, TBodyMessageReader& reader);
void HandleTradeMoney(THandlerContext& ctx, std::string& body);
void HandleTradeDone(THandlerContext& ctx, std::string& body);
void HandleTradeState(THandlerContext& ctx, std::string& body);

// --- work_replies.cpp
void HandleWorkResult(THandlerContext& ctx, std::string& body);
void HandleWorkProgress(THandlerContext& ctx, std::string& body);
void HandleSowResult(THandlerContext& ctx, std::string& body);
void HandleWorkSlots(THandlerContext& ctx, std::string& body);
void HandleFieldStates(THandlerContext& ctx, std::string& body);
void HandleWorkAreaStates(THandlerContext& ctx, std::string& body);
void HandleToolBroken(THandlerContext& ctx, std::string& body);
