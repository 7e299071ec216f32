// The message table: every received type's row (type, name, least body length, handler), the dispatch
// that runs a row inside the checks of its length, and the log of types and sub-codes without a row.
#include "handlers/message_table.h"

#include <array>
#include <set>
#include <utility>

#include "battle/fight_state.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/logs.h"
#include "features/commerce/reward_bag.h"
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/team_battle_world.h"
#include "shell/stage_ctrl.h"
#include "shell/stage_handler_hooks.h"

// Takes a received message from the stage controller to the routine that handles it.
// InstallMessageHandlers puts the local adapters into StageHandlerHooks; each adapter wraps the
// stage in a fresh context, and the dispatching one enters DispatchMessage. There a battle type is
// relayed at once, while other types are looked up in a slot array built from the rows, measured
// against the row's least length and run. Families with sub-codes repeat the same steps on tables
// their callers pass in. Types and sub-codes without a row share one set of logged keys, which
// keeps a repeated unknown message from filling the log.
void (*RewardBagMessageHook)(std::string& body) = nullptr;
void (*TeamBattleMessageHook)(std::string& body) = nullptr;

namespace {

// Lies inside the battle range 210..251, so DispatchMessage has to test for it before it asks
// IsBattleType; the other way round, 234 would go to the battle receiver even with no battle
// state.
constexpr uint8_t kHeadquartersFamily = 234;

// The neighbours 209 and 252 are left out on purpose of the range: both have rows in the table and
// run through it. A row added for a type accepted here would not be reached by DispatchMessage,
// which relays such types before the lookup.
bool IsBattleType(uint8_t type) {
  return type == 198 || type == 253 || (type >= 210 && type <= 251);
}

// Message 49: the scene is ready; its body is not read.
void HandleSceneReadyMessage(THandlerContext& ctx, std::string& /*body*/) {
  HandleSceneReady(ctx);
}

// Message 151: the first byte stays in the body; it only picks the handler.
void HandleFamily151(THandlerContext& ctx, std::string& body) {
  // An empty body has no byte to choose by, so the message ends here without a log line; reading
  // body[0] below relies on this.
  if (body.empty()) return;
  // The cast keeps bytes from 128 up positive where char is signed, so that a first byte of 200 is
  // compared and logged as 200 and not as a negative number.
  const auto first = static_cast<uint8_t>(body[0]);
  // The three ranges adjoin without overlapping: 10 still goes to the SMS result, 11 to the
  // lottery card, 31 to the number lottery. What is left for the log is 0 and 51..255.
  if (first >= 1 && first <= 10) {
    HandleSmsResult(ctx, body);
  } else if (first >= 11 && first <= 30) {
    HandleLotteryCardMessage(ctx, body);
  } else if (first >= 31 && first <= 50) {
    HandleNumberLotteryMessage(ctx, body);
  } else {
    // Logged under the pair (151, first), so each stray first byte gets a line of its own, once.
    LogUnknownSubCode(151, first, body);
  }
}

// Message 252, the team battles.
void HandleTeamBattleMessage(THandlerContext& /*ctx*/, std::string& body) {
  // While the hook is null the message is dropped without a trace, since type 252 has a row and so
  // doesn't reach the unknown-message log.
  if (TeamBattleMessageHook) TeamBattleMessageHook(body);
}

// The first-level rows, by type. The battle types (198, 210..251, 253) go to the battle receiver before
// the table is asked. A least length is the fixed fields a handler reads before it changes anything, so
// that a shorter body ends before the handler as it would at its first read; 0 where the handler reads
// nothing before it acts or answers a short body itself.
constexpr TMessageRow kMessageRows[] = {
    {1, "HandleLoginReply", 0, HandleLoginReply},
    {2, "HandlePersonsEnter", 0, HandlePersonsEnter},
    {3, "IgnoreMessage3", 0, IgnoreMessage3},
    {4, "HandleChatLine", 5, HandleChatLine},
    {5, "HandleLeave", 5, HandleLeave},
    {6, "HandlePersonSteps", 0, HandlePersonSteps},
    {7, "HandlePersonPlaced", 9, HandlePersonPlaced},
    {8, "HandleOwnSceneChange", 7, HandleOwnSceneChange},
    {9, "HandleShopPrices", 1, HandleShopPrices},
    {10, "HandleShopBuyResult", 0, HandleShopBuyResult},
    {11, "HandleItemsUsedUp", 0, HandleItemsUsedUp},
    {13, "HandleItemDropped", 0, HandleItemDropped},
    {16, "HandleItemPicked", 0, HandleItemPicked},
    {17, "HandleGroundItemTaken", 0, HandleGroundItemTaken},
    {19, "HandleEmote", 9, HandleEmote},
    {20, "HandleServerNotice", 0, HandleServerNotice},
    {21, "HandleNicknameChange", 0, HandleNicknameChange},
    {22, "HandlePasswordReply", 1, HandlePasswordReply},
    {23, "HandleEquipChange", 4, HandleEquipChange},
    {24, "HandleEquipRemove", 4, HandleEquipRemove},
    {26, "HandleResultCode", 0, HandleResultCode},
    {27, "HandleShopOpen", 0, HandleShopOpen},
    {28, "HandleWalkTo", 4, HandleWalkTo},
    {29, "HandleDeathRemains", 0, HandleDeathRemains},
    {30, "HandleEnterWorld", 0, HandleEnterWorld},
    {31, "HandleTradeRequest", 8, HandleTradeRequest},
    {32, "HandleTradeItem", 2, HandleTradeItem},
    {33, "HandleTradeMoney", 0, HandleTradeMoney},
    {34, "HandleTradeDone", 0, HandleTradeDone},
    {35, "HandleTradeState", 0, HandleTradeState},
    {36, "HandleItemsGiven", 0, HandleItemsGiven},
    {37, "HandleNameCheckReply", 1, HandleNameCheckReply},
    {38, "HandleBankMoneyResult", 9, HandleBankMoneyResult},
    {39, "HandleBankItemResult", 12, HandleBankItemResult},
    {40, "HandleBankStatement", 0, HandleBankStatement},
    {41, "HandlePickPermission", 5, HandlePickPermission},
    {42, "HandleTeamCreated", 6, HandleTeamCreated},
    {43, "HandleTeamDissolved", 4, HandleTeamDissolved},
    {44, "HandleTeamKick", 0, HandleTeamKick},
    {45, "HandleTeamLeave", 4, HandleTeamLeave},
    {46, "HandleTeamInvite", 0, HandleTeamInvite},
    {47, "HandleTeamNews", 1, HandleTeamNews},
    {48, "HandlePersonsRefresh", 0, HandlePersonsRefresh},
    {49, "HandleSceneReadyMessage", 0, HandleSceneReadyMessage},
    {50, "HandleChallenge", 0, HandleChallenge},
    {51, "HandleGameClock", 4, HandleGameClock},
    {52, "HandleShopSellResult", 0, HandleShopSellResult},
    {53, "HandleGroundItemsGone", 0, HandleGroundItemsGone},
    {54, "HandleRoleDeleteReply", 1, HandleRoleDeleteReply},
    {55, "HandleAuctionList", 0, HandleAuctionList},
    {56, "HandleAuctionResult", 1, HandleAuctionResult},
    {57, "HandleTenBoard", 0, HandleTenBoard},
    {58, "HandleAuctionBid", 9, HandleAuctionBid},
    {60, "HandleAuctionSlotState", 0, HandleAuctionSlotState},
    {61, "HandleGroundItems", 0, HandleGroundItems},
    {62, "HandleMailList", 0, HandleMailList},
    {63, "HandleMailArrived", 5, HandleMailArrived},
    {64, "HandlePlayerRecords", 0, HandlePlayerRecords},
    {66, "HandleRemainsList", 0, HandleRemainsList},
    {67, "HandleSchoolRecords", 0, HandleSchoolRecords},
    {68, "HandleGuildRecords", 0, HandleGuildRecords},
    {69, "HandleTeamRecords", 0, HandleTeamRecords},
    {70, "HandleMailText", 0, HandleMailText},
    {71, "HandleWorkItem", 5, HandleWorkItem},
    {72, "HandleJobReward", 12, HandleJobReward},
    {73, "HandleConsignedGoodsList", 0, HandleConsignedGoodsList},
    {74, "HandleConsignmentNotice", 6, HandleConsignmentNotice},
    {75, "HandleItemsCollected", 0, HandleItemsCollected},
    {76, "HandleJobGoodsReceived", 0, HandleJobGoodsReceived},
    {77, "HandleJobList", 0, HandleJobList},
    {78, "HandleOrgNomination", 8, HandleOrgNomination},
    {79, "HandleOrgCreated", 6, HandleOrgCreated},
    {80, "HandleOrgLeaderHandover", 10, HandleOrgLeaderHandover},
    {81, "HandleOrgRankChange", 7, HandleOrgRankChange},
    {82, "HandleOrgFunds", 12, HandleOrgFunds},
    {83, "HandleOrgTitleGrant", 0, HandleOrgTitleGrant},
    {84, "HandleOrgJoinRequest", 0, HandleOrgJoinRequest},
    {85, "HandleOrgJoinAnswer", 0, HandleOrgJoinAnswer},
    {86, "HandleOrgExpel", 8, HandleOrgExpel},
    {87, "HandleOrgLeave", 4, HandleOrgLeave},
    {88, "HandleOrgRankView", 0, HandleOrgRankView},
    {89, "HandleOrgRules", 0, HandleOrgRules},
    {90, "HandleOrgRecallVote", 1, HandleOrgRecallVote},
    {91, "HandleOrgLeaderRecalled", 10, HandleOrgLeaderRecalled},
    {92, "HandleOrgOnlineMembers", 0, HandleOrgOnlineMembers},
    {93, "HandleNoticeFamilyMessage", 0, HandleNoticeFamilyMessage},
    {94, "HandleNpcSpeech", 0, HandleNpcSpeech},
    {95, "HandleRest", 0, HandleRest},
    {96, "HandlePlayerRecordsOnline", 0, HandlePlayerRecordsOnline},
    {97, "HandlePersonsEnterShort", 0, HandlePersonsEnterShort},
    {98, "HandlePersonLeavesScene", 4, HandlePersonLeavesScene},
    {99, "HandleMaximaUpdate", 8, HandleMaximaUpdate},
    {100, "HandleWorkResult", 9, HandleWorkResult},
    {101, "HandleWorkProgress", 0, HandleWorkProgress},
    {102, "HandleSowResult", 8, HandleSowResult},
    {103, "HandleWorkSlots", 0, HandleWorkSlots},
    {104, "HandleStudyResult", 12, HandleStudyResult},
    {105, "HandleToolBroken", 6, HandleToolBroken},
    {106, "HandleToolResult", 0, HandleToolResult},
    {107, "HandleJobFailed", 0, HandleJobFailed},
    {108, "HandleFieldStates", 0, HandleFieldStates},
    {109, "HandleWorkAreaStates", 0, HandleWorkAreaStates},
    {110, "HandleArtSlot", 0, HandleArtSlot},
    {111, "HandleInnerForceUpdate", 0, HandleInnerForceUpdate},
    {112, "HandleArtTraining", 4, HandleArtTraining},
    {113, "HandlePersonSceneChange", 11, HandlePersonSceneChange},
    {114, "HandleAttributeTable", 0, HandleAttributeTable},
    {115, "HandleChoiceList115", 0, HandleChoiceList115},
    {116, "HandleBountyLicence", 0, HandleBountyLicence},
    {117, "HandleFightTaunt", 1, HandleFightTaunt},
    {118, "HandleArtValues", 0, HandleArtValues},
    {119, "HandleItemsReceived", 0, HandleItemsReceived},
    {120, "HandleTradeChat", 0, HandleTradeChat},
    {121, "HandleChoiceList121", 0, HandleChoiceList121},
    {122, "HandleSkillDeleted", 1, HandleSkillDeleted},
    {123, "HandleAttributes", 0, HandleAttributes},
    {124, "HandleSchoolLeave", 1, HandleSchoolLeave},
    {125, "HandleEventReply", 0, HandleEventReply},
    {126, "HandleFightMark", 0, HandleFightMark},
    {127, "HandleIntimidationResult", 1, HandleIntimidationResult},
    {128, "HandleArtUpdate", 0, HandleArtUpdate},
    {129, "HandleEventRun", 0, HandleEventRun},
    {130, "HandleActionState", 6, HandleActionState},
    {131, "HandleRemainsAdded", 0, HandleRemainsAdded},
    {132, "HandleRemainsPickRefused", 0, HandleRemainsPickRefused},
    {133, "HandleFamily133", 0, HandleFamily133},
    {134, "HandleCartChange", 6, HandleCartChange},
    {135, "HandlePersonStateEffect", 5, HandlePersonStateEffect},
    {136, "HandleStorageFee", 9, HandleStorageFee},
    {137, "HandleOnlineTime", 0, HandleOnlineTime},
    {138, "HandlePlayerMarks", 0, HandlePlayerMarks},
    {139, "HandleRestOffer", 4, HandleRestOffer},
    {140, "HandleChatBanAndBattleCounts", 0, HandleChatBanAndBattleCounts},
    {141, "HandleOnlineAddress", 4, HandleOnlineAddress},
    {143, "HandleArtRecovery", 0, HandleArtRecovery},
    {144, "HandleChoiceList144", 0, HandleChoiceList144},
    {145, "HandleMentorRecommend", 8, HandleMentorRecommend},
    {146, "HandleCardRechargeReply", 0, HandleCardRechargeReply},
    {147, "HandleEquipWear", 0, HandleEquipWear},
    {148, "HandleReferrerPrompt", 0, HandleReferrerPrompt},
    {149, "HandleMapPoints", 0, HandleMapPoints},
    {150, "HandlePlayerSchool", 6, HandlePlayerSchool},
    {151, "HandleFamily151", 0, HandleFamily151},
    {152, "HandleOrgMassMail", 0, HandleOrgMassMail},
    {153, "HandleGuardSmoke", 0, HandleGuardSmoke},
    {154, "HandleDiceStart", 0, HandleDiceStart},
    {155, "HandleDiceResult", 0, HandleDiceResult},
    {156, "HandleLockList", 0, HandleLockList},
    {157, "HandleMonthFee", 0, HandleMonthFee},
    {158, "HandleFamily158", 0, HandleFamily158},
    {159, "HandleOwnStats", 0, HandleOwnStats},
    {161, "HandleHunterStates", 0, HandleHunterStates},
    {162, "HandleHuntersChase", 0, HandleHuntersChase},
    {164, "HandleLotteryPurchase", 0, HandleLotteryPurchase},
    {165, "HandleLotteryDraw", 0, HandleLotteryDraw},
    {166, "HandleLotteryChatLine", 0, HandleLotteryChatLine},
    {167, "HandlePersonFlags", 0, HandlePersonFlags},
    {168, "HandlePickFailed", 0, HandlePickFailed},
    {169, "HandleRaceSignUp", 0, HandleRaceSignUp},
    {170, "HandleOwnArts", 0, HandleOwnArts},
    {171, "HandleWagerMessage", 0, HandleWagerMessage},
    {172, "HandlePlayerRecordView", 0, HandlePlayerRecordView},
    {173, "HandleOrgDiplomacyMessage", 1, HandleOrgDiplomacyMessage},
    {174, "HandleMarriageMessage", 0, HandleMarriageMessage},
    {175, "HandleFamily175", 0, HandleFamily175},
    {176, "HandleAttributePill", 1, HandleAttributePill},
    {177, "HandleFireworks", 1, HandleFireworks},
    {178, "HandleBeggingResult", 1, HandleBeggingResult},
    {179, "HandlePartnerMessage", 0, HandlePartnerMessage},
    {180, "HandleBiddingMessage", 0, HandleBiddingMessage},
    {181, "HandleServiceMessage", 1, HandleServiceMessage},
    {182, "HandleSelfMadeArts", 1, HandleSelfMadeArts},
    {183, "HandleFamily183", 0, HandleFamily183},
    {184, "HandleFamily184", 0, HandleFamily184},
    {185, "HandleFamily185", 1, HandleFamily185},
    {186, "HandleBoatMessage", 0, HandleBoatMessage},
    {187, "HandleFamily187", 0, HandleFamily187},
    {188, "HandleFamily188", 0, HandleFamily188},
    {189, "HandleFamily189", 0, HandleFamily189},
    {190, "HandleLoveMessage", 1, HandleLoveMessage},
    {191, "HandleSchoolMessage", 0, HandleSchoolMessage},
    {194, "HandleFamily194", 0, HandleFamily194},
    {199, "HandleFamily199", 0, HandleFamily199},
    {209, "HandleBattleStart", 0, HandleBattleStart},
    {252, "HandleTeamBattleMessage", 0, HandleTeamBattleMessage},
    {255, "HandleDebugLength", 0, HandleDebugLength},
};

// The rows spread into one slot per type, made once.
struct TRouteSlots {
  // The braces set every slot to null, and a slot that stays null is how a type without a row is
  // recognised. With 256 slots any uint8_t is a valid index, so lookups need no bounds check.
  std::array<const TMessageRow*, 256> rows{};
  TRouteSlots() {
    // Stores addresses into kMessageRows, which lasts as long as the program, so the pointers stay
    // valid. If two rows had the same type, the later one would silently take the slot.
    for (const TMessageRow& row : kMessageRows) rows[row.type] = &row;
  }
};

// The local static is built on the first call and reused afterwards, so the walk over all rows
// happens once and each later lookup is a single array access.
const TRouteSlots& RouteSlots() {
  static const TRouteSlots slots;
  return slots;
}

// The types (key -1) and (type, sub-code) pairs already logged.
std::set<std::pair<uint8_t, int32_t>>& LoggedUnknowns() {
  // Sub-codes are 0..255, so the key -1 for a whole type can't collide with one of them. The set
  // is bounded too: at most 257 keys for a type.
  static std::set<std::pair<uint8_t, int32_t>> logged;
  return logged;
}

// Adapts the hook's signature, which knows only the stage, to the handlers' context. The context
// lives on this call's stack, so a handler must not keep a reference to it after it returns.
void DispatchToHandlers(Tqo_StageCtrl& stage, uint8_t type, std::string& body) {
  THandlerContext ctx{stage};
  DispatchMessage(ctx, type, body);
}

void SceneReadyToHandlers(Tqo_StageCtrl& stage) {
  THandlerContext ctx{stage};
  HandleSceneReady(ctx);
}

}  // namespace

std::span<const TMessageRow> MessageRows() {
  return kMessageRows;
}

const TMessageRow* FindMessageRow(uint8_t type) {
  return RouteSlots().rows[type];
}

// A body of exactly `least` bytes passes, and a least of 0 lets every body through. For example, a
// 3-byte body of type 4 raises "HandleChatLine (4) needs 5 bytes"; with sub-code 7 the bracket
// would read (4/7).
void CheckLeastLength(uint8_t type, int32_t subCode, size_t least, const char* name,
                      const std::string& body) {
  if (body.size() >= least) return;
  const std::string code = subCode < 0 ? std::string() : Format("/%d", subCode);
  throw EReadError(Format("%s (%u%s) needs %zu bytes", name, type, code.c_str(), least));
}

namespace {

// `key` decides whether the line was already written, `subCode` is only what the line shows. They
// differ for a type without a row: its key is -1 whatever the first byte, so type 12 arriving with
// first byte 3 and later with 7 is logged once, showing 3.
void LogUnknownOnce(uint8_t type, int32_t key, int32_t subCode, const std::string& body) {
  // insert reports in `second` whether the pair was new, so one call both tests and records it;
  // repeats leave before any text is built.
  if (!LoggedUnknowns().insert({type, key}).second) return;
  std::string hex;
  // Caps the dump at 32 bytes so that a long body can't flood the log; the size in the line is
  // still the full one.
  for (size_t i = 0; i < body.size() && i < 32; ++i) {
    // Without the cast a byte such as 0xE5 could be widened as a negative char and print as
    // FFFFFFE5. The first byte goes without the leading space, giving "0C 03" for two bytes.
    hex += Format(i == 0 ? "%02X" : " %02X", static_cast<uint8_t>(body[i]));
  }
  // A dash stands for an empty body, which has no first byte to show.
  const std::string code = subCode < 0 ? std::string("-") : Format("%d", subCode);
  WriteErrorLog(Format("message %u sub-code %s (%zu bytes) has no handler: %s", type, code.c_str(),
                       body.size(), hex.c_str()));
}

}  // namespace

void LogUnknownMessage(uint8_t type, const std::string& body) {
  // The emptiness test guards body[0]; -1 then turns into the dash in the log line.
  LogUnknownOnce(type, -1, body.empty() ? -1 : static_cast<uint8_t>(body[0]), body);
}

// Here the sub-code is the key as well, so two unknown sub-codes of one type are logged
// separately.
void LogUnknownSubCode(uint8_t type, uint8_t subCode, const std::string& body) {
  LogUnknownOnce(type, subCode, subCode, body);
}

// After this the next unknown message of any type or sub-code is logged again, as on a fresh
// start.
void ForgetLoggedUnknownMessages() {
  LoggedUnknowns().clear();
}

void DispatchMessage(THandlerContext& ctx, uint8_t type, std::string& body) {
  // --- headquarters windows: 234 is also the battle's escort join; without a battle state it is the
  // headquarters arrangement's.
  if (type == kHeadquartersFamily && QM_Fight == nullptr) {
    HandleHeadquartersMessage(ctx, body);
    return;
  }
  // --- end headquarters windows
  if (IsBattleType(type)) {
    // The relay gets the body with no least length checked here, as battle types have no part in
    // the table's checks.
    RelayBattleMessage(ctx, type, body);
    return;
  }
  const TMessageRow* row = FindMessageRow(type);
  if (row == nullptr) {
    // Reached by the gaps in the table, such as type 12 or 14; the message is consumed here and
    // nothing is raised.
    LogUnknownMessage(type, body);
    return;
  }
  // Must come before the handler: a short body raises here, while nothing has been changed yet,
  // and the exception passes through to the caller because nothing in this routine catches it.
  CheckLeastLength(type, -1, row->leastLength, row->name, body);
  row->handler(ctx, body);
}

namespace {

// Searches in table order, so the first matching row wins where runs overlap. A row from 10 with
// lastSubCode 20 takes 10 by the equality and 11..20 by the range. With the default lastSubCode of
// 0 the range part can't hold, since no sub-code is both above the row's and at most 0, so the row
// serves its single code.
const TSubCodeRow* FindSubCodeRow(std::span<const TSubCodeRow> rows, uint8_t subCode) {
  for (const TSubCodeRow& row : rows) {
    if (subCode == row.subCode || (subCode > row.subCode && subCode <= row.lastSubCode)) return &row;
  }
  return nullptr;
}

}  // namespace

// Expects `row` to be the one found for `subCode`, as it doesn't compare them; the sub-code serves
// only to name the message in the error.
void RunSubCodeRow(THandlerContext& ctx, uint8_t type, uint8_t subCode, const TSubCodeRow& row,
                   std::string& body) {
  CheckLeastLength(type, subCode, row.leastLength, row.name, body);
  row.handler(ctx, body);
}

// An earlier table hides a later one that has the same sub-code, so the order of the list matters.
// The result points into the caller's rows, which must outlive its use. A miss isn't logged here;
// that is left to the caller.
const TSubCodeRow* FindSubCodeRowAmong(std::initializer_list<std::span<const TSubCodeRow>> tables,
                                       uint8_t subCode) {
  for (std::span<const TSubCodeRow> rows : tables) {
    if (const TSubCodeRow* row = FindSubCodeRow(rows, subCode)) return row;
  }
  return nullptr;
}

// True means that the row's handler ran to its end, false that the sub-code had no row and has
// already been passed to the log. A body that is too short gives neither: the error leaves through
// this call.
bool DispatchSubCode(THandlerContext& ctx, uint8_t type, uint8_t subCode, std::span<const TSubCodeRow> rows,
                     std::string& body) {
  const TSubCodeRow* row = FindSubCodeRow(rows, subCode);
  if (row == nullptr) {
    LogUnknownSubCode(type, subCode, body);
    return false;
  }
  RunSubCodeRow(ctx, type, subCode, *row, body);
  return true;
}

void DispatchSubCode(THandlerContext& ctx, uint8_t type, uint8_t subCode, std::span<const TSubCodeRow> rows,
                     std::string& body, TMessageHandler otherCodes) {
  if (const TSubCodeRow* row = FindSubCodeRow(rows, subCode)) {
    RunSubCodeRow(ctx, type, subCode, *row, body);
  } else {
    // The fallback gets the same body with no length check, so it has to test the size itself
    // before reading. It is called without a null test and must therefore be a real routine.
    otherCodes(ctx, body);
  }
}

namespace {

// Compares the text of the name, not the pointer, so any copy of the string will do, but `name`
// must not be null. An unknown name gives the same false as an empty hook, so a new hook needs its
// own line here to be reported as filled.
bool HandlerHookFilled(const char* name) {
  const std::string_view hook = name;
  if (hook == "RewardBagMessageHook") return RewardBagMessageHook != nullptr;
  if (hook == "TeamBattleMessageHook") return TeamBattleMessageHook != nullptr;
  return false;
}

}  // namespace

// Has to run before messages are routed through the stage's hooks, as the adapters are local to
// this unit and are reached from outside through these pointers.
void InstallMessageHandlers() {
  StageHandlerHooks.dispatch = DispatchToHandlers;
  StageHandlerHooks.hookFilled = HandlerHookFilled;
  RewardBagMessageHook = &RewardBagMessage;
  InstallTeamBattle();
  StageHandlerHooks.sceneReady = SceneReadyToHandlers;
}
