// The receive dispatcher's routes that leave the first level: the second-level family handlers and the
// receivers of the subsystems above the handlers, which fill their hooks when they are made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "handlers/handler_context.h"

// The reward bag (type 93 with sub-family 1, given by HandleNoticeFamilyMessage; InstallMessageHandlers
// sets the reward bag's handler) and the team battles (type 252).
extern void (*RewardBagMessageHook)(std::string& body);
extern void (*TeamBattleMessageHook)(std::string& body);

// Second-level family handlers; each switches again on a sub-code (133 and 158 are single messages; 199
// is the customer-service chat line).
void HandleFamily133(THandlerContext& ctx, std::string& body);
void HandleFamily158(THandlerContext& ctx, std::string& body);
void HandleFamily175(THandlerContext& ctx, std::string& body);
void HandleFamily183(THandlerContext& ctx, std::string& body);
void HandleFamily184(THandlerContext& ctx, std::string& body);
void HandleFamily187(THandlerContext& ctx, std::string& body);
void HandleFamily188(THandlerContext& ctx, std::string& body);
void HandleFamily189(THandlerContext& ctx, std::string& body);
void HandleFamily194(THandlerContext& ctx, std::string& body);
void HandleFamily199(THandlerContext& ctx, std::string& body);
// Message 93, the notice family (notice_family.cpp): sub-family 1 to the reward bag; item effects, moves,
// the daily login state (4/1 also offers the free-PK warning, once per run), numbered notices, rankings,
// the two catalogues, sparring and recharge results.
void HandleNoticeFamilyMessage(THandlerContext& ctx, std::string& body);
// Message 169 with a sub-code other than 1 and 2: the race family, and the control panel's event counter.
void HandleRaceFamily(THandlerContext& ctx, std::string& body);
// Message 169/151 (the body after the sub-code): the list-window feature data, of which the server flag
// sets are handled (server_flag_sets.cpp); 169/208: ids added to the stage controller's listed persons.
void HandleListWindowData(THandlerContext& ctx, std::string_view rest);
void HandleListedPersonIds(THandlerContext& ctx, std::string_view rest);
// Message 184/177: the storage bag's contents, opened in the mode the bag-of-plenty list chose
// (`BagOfPlentyAction`, features/lists/storage_lists.h: 1 store, 2 withdraw) while the character carries the
// bag.
void HandleStorageBagList(std::string_view contents);
// The first whole 5-byte entries of a storage bag list, at most 100.
std::string_view WholeStorageEntries(std::string_view contents);
// Message 172 with a sub-code other than 1 (the horse family's stable list among them).
void HandleFamily172(THandlerContext& ctx, std::string& body);
// Type 151 with a first body byte of 11..30 and 31..50.
void HandleLotteryCardMessage(THandlerContext& ctx, std::string& body);
void HandleNumberLotteryMessage(THandlerContext& ctx, std::string& body);
// Message 50 with sub-codes 10 and 11, and 3..9 while a battle is in progress: the battle's sub-messages.
void HandleBattleSubMessage(std::string& body);
// Message 50 with sub-codes 12 and above: the server's events (among them the move to another server).
void HandleServerEventMessage(THandlerContext& ctx, std::string& body);
// What the second level makes of message 190's school and timed-state notices and of its inlay result;
// `rest` and `text` are the body after the sub-code. The lifelong NPC school flag (20: result byte, 21
// set, 52 cleared) and the timed states that ended (24..29) are look_changes.cpp's; the inlay result
// (item_result_notices.cpp) adds the item (u16 id, u16 second value, grade byte) and tells it. (The
// battle marks and the broken firearm and kite of sub-codes 18, 22 and 23 are the game rules'
// battle/battle_state_updates.h.)
void HandleLifelongNpcSchool(uint8_t subCode, std::string_view rest);
void HandleTimedStateEnd(uint8_t subCode);
void HandleInlayResult(const std::string& text);
// The answer of the organisation merge password input: OK sends the typed password with the asking
// leader (sub-code 5), Cancel refuses the leader (sub-code 6, empty text). The password is neither kept
// nor logged.
void AnswerOrgMergePassword(int32_t leaderId, bool ok, const std::string& password);
// Message 185's memory points, martial poses and feature list (31..33, 48 and above): `body` is the
// message after the sub-code.
void HandleMemoryPoints(uint8_t subCode, std::string& body);
