// Tqo_StageCtrl.Dispatch: every received message goes to one handler by its type.
#include "handlers/receive_dispatcher.h"

#include <array>
#include <utility>

#include "shell/stage_ctrl.h"

// Takes a received message's type byte and body and hands it to the one route that fits. Dispatch
// tests the battle types first, then the four types it handles in its own switch, and last looks
// the type up in a table of member handlers and a table of free family handlers. The two row lists
// are expanded on first use into arrays indexed by type, so each lookup is a single read. The two
// hook pointers stay null until code elsewhere fills them, and Dispatch checks them before every
// call. A type that finds no route is dropped silently.
void (*RewardBagMessageHook)(std::string& body) = nullptr;
// Null until a receiver is installed; Dispatch then drops type 252 messages without a notice.
void (*TeamBattleMessageHook)(std::string& body) = nullptr;

namespace {

using Method = void (Tqo_StageCtrl::*)(std::string&);
using Family = void (*)(Tqo_StageCtrl&, std::string&);

// Pairs a message type with the stage controller member that handles it. The type is a uint8_t, so
// a row can never index past the 256 route slots.
struct TMethodRow {
  uint8_t type;
  Method method;
};

// The first-level handlers, by type. Types without a row here or in Dispatch's own cases are dropped.
constexpr TMethodRow kMethodRows[] = {
    {1, &Tqo_StageCtrl::HandleLoginReply},
    {2, &Tqo_StageCtrl::HandlePersonsEnter},
    {3, &Tqo_StageCtrl::IgnoreMessage3},
    {4, &Tqo_StageCtrl::HandleChatLine},
    {5, &Tqo_StageCtrl::HandleLeave},
    {6, &Tqo_StageCtrl::HandlePersonSteps},
    {7, &Tqo_StageCtrl::HandlePersonPlaced},
    {8, &Tqo_StageCtrl::HandleOwnSceneChange},
    {9, &Tqo_StageCtrl::HandleShopPrices},
    {10, &Tqo_StageCtrl::HandleShopBuyResult},
    {11, &Tqo_StageCtrl::HandleItemsUsedUp},
    {13, &Tqo_StageCtrl::HandleItemDropped},
    {16, &Tqo_StageCtrl::HandleItemPicked},
    {17, &Tqo_StageCtrl::HandleGroundItemTaken},
    {19, &Tqo_StageCtrl::HandleEmote},
    {20, &Tqo_StageCtrl::HandleServerNotice},
    {21, &Tqo_StageCtrl::HandleNicknameChange},
    {22, &Tqo_StageCtrl::HandlePasswordReply},
    {23, &Tqo_StageCtrl::HandleEquipChange},
    {24, &Tqo_StageCtrl::HandleEquipRemove},
    {26, &Tqo_StageCtrl::HandleResultCode},
    {27, &Tqo_StageCtrl::HandleShopOpen},
    {28, &Tqo_StageCtrl::HandleWalkTo},
    {29, &Tqo_StageCtrl::HandleDeathRemains},
    {30, &Tqo_StageCtrl::HandleEnterWorld},
    {31, &Tqo_StageCtrl::HandleTradeRequest},
    {32, &Tqo_StageCtrl::HandleTradeItem},
    {33, &Tqo_StageCtrl::HandleTradeMoney},
    {34, &Tqo_StageCtrl::HandleTradeDone},
    {35, &Tqo_StageCtrl::HandleTradeState},
    {36, &Tqo_StageCtrl::HandleItemsGiven},
    {37, &Tqo_StageCtrl::HandleNameCheckReply},
    {38, &Tqo_StageCtrl::HandleBankMoneyResult},
    {39, &Tqo_StageCtrl::HandleBankItemResult},
    {40, &Tqo_StageCtrl::HandleBankStatement},
    {41, &Tqo_StageCtrl::HandlePickPermission},
    {42, &Tqo_StageCtrl::HandleTeamCreated},
    {43, &Tqo_StageCtrl::HandleTeamDissolved},
    {44, &Tqo_StageCtrl::HandleTeamKick},
    {45, &Tqo_StageCtrl::HandleTeamLeave},
    {46, &Tqo_StageCtrl::HandleTeamInvite},
    {47, &Tqo_StageCtrl::HandleTeamNews},
    {48, &Tqo_StageCtrl::HandlePersonsRefresh},
    {50, &Tqo_StageCtrl::HandleChallenge},
    {51, &Tqo_StageCtrl::HandleGameClock},
    {52, &Tqo_StageCtrl::HandleShopSellResult},
    {53, &Tqo_StageCtrl::HandleGroundItemsGone},
    {54, &Tqo_StageCtrl::HandleRoleDeleteReply},
    {55, &Tqo_StageCtrl::HandleAuctionList},
    {56, &Tqo_StageCtrl::HandleAuctionResult},
    {57, &Tqo_StageCtrl::HandleTenBoard},
    {58, &Tqo_StageCtrl::HandleAuctionBid},
    {60, &Tqo_StageCtrl::HandleAuctionSlotState},
    {61, &Tqo_StageCtrl::HandleGroundItems},
    {62, &Tqo_StageCtrl::HandleMailList},
    {63, &Tqo_StageCtrl::HandleMailArrived},
    {64, &Tqo_StageCtrl::HandlePlayerRecords},
    {66, &Tqo_StageCtrl::HandleRemainsList},
    {67, &Tqo_StageCtrl::HandleSchoolRecords},
    {68, &Tqo_StageCtrl::HandleGuildRecords},
    {69, &Tqo_StageCtrl::HandleTeamRecords},
    {70, &Tqo_StageCtrl::HandleMailText},
    {71, &Tqo_StageCtrl::HandleWorkItem},
    {72, &Tqo_StageCtrl::HandleJobReward},
    {73, &Tqo_StageCtrl::HandleConsignedGoodsList},
    {74, &Tqo_StageCtrl::HandleConsignmentNotice},
    {75, &Tqo_StageCtrl::HandleItemsCollected},
    {76, &Tqo_StageCtrl::HandleJobGoodsReceived},
    {77, &Tqo_StageCtrl::HandleJobList},
    {78, &Tqo_StageCtrl::HandleOrgNomination},
    {79, &Tqo_StageCtrl::HandleOrgCreated},
    {80, &Tqo_StageCtrl::HandleOrgLeaderHandover},
    {81, &Tqo_StageCtrl::HandleOrgRankChange},
    {82, &Tqo_StageCtrl::HandleOrgFunds},
    {83, &Tqo_StageCtrl::HandleOrgTitleGrant},
    {84, &Tqo_StageCtrl::HandleOrgJoinRequest},
    {85, &Tqo_StageCtrl::HandleOrgJoinAnswer},
    {86, &Tqo_StageCtrl::HandleOrgExpel},
    {87, &Tqo_StageCtrl::HandleOrgLeave},
    {88, &Tqo_StageCtrl::HandleOrgRankView},
    {89, &Tqo_StageCtrl::HandleOrgRules},
    {90, &Tqo_StageCtrl::HandleOrgRecallVote},
    {91, &Tqo_StageCtrl::HandleOrgLeaderRecalled},
    {92, &Tqo_StageCtrl::HandleOrgOnlineMembers},
    {94, &Tqo_StageCtrl::HandleNpcSpeech},
    {95, &Tqo_StageCtrl::HandleRest},
    {96, &Tqo_StageCtrl::HandlePlayerRecordsOnline},
    {97, &Tqo_StageCtrl::HandlePersonsEnterShort},
    {98, &Tqo_StageCtrl::HandlePersonLeavesScene},
    {99, &Tqo_StageCtrl::HandleMaximaUpdate},
    {100, &Tqo_StageCtrl::HandleWorkResult},
    {101, &Tqo_StageCtrl::HandleWorkProgress},
    {102, &Tqo_StageCtrl::HandleSowResult},
    {103, &Tqo_StageCtrl::HandleWorkSlots},
    {104, &Tqo_StageCtrl::HandleStudyResult},
    {105, &Tqo_StageCtrl::HandleToolBroken},
    {106, &Tqo_StageCtrl::HandleToolResult},
    {107, &Tqo_StageCtrl::HandleJobFailed},
    {108, &Tqo_StageCtrl::HandleFieldStates},
    {109, &Tqo_StageCtrl::HandleWorkAreaStates},
    {110, &Tqo_StageCtrl::HandleArtSlot},
    {111, &Tqo_StageCtrl::HandleInnerForceUpdate},
    {112, &Tqo_StageCtrl::HandleArtTraining},
    {113, &Tqo_StageCtrl::HandlePersonSceneChange},
    {114, &Tqo_StageCtrl::HandleAttributeTable},
    {115, &Tqo_StageCtrl::HandleChoiceList115},
    {116, &Tqo_StageCtrl::HandleBountyLicence},
    {117, &Tqo_StageCtrl::HandleFightTaunt},
    {118, &Tqo_StageCtrl::HandleArtValues},
    {119, &Tqo_StageCtrl::HandleItemsReceived},
    {120, &Tqo_StageCtrl::HandleTradeChat},
    {121, &Tqo_StageCtrl::HandleChoiceList121},
    {122, &Tqo_StageCtrl::HandleSkillDeleted},
    {123, &Tqo_StageCtrl::HandleAttributes},
    {124, &Tqo_StageCtrl::HandleSchoolLeave},
    {125, &Tqo_StageCtrl::HandleEventReply},
    {126, &Tqo_StageCtrl::HandleFightMark},
    {127, &Tqo_StageCtrl::HandleIntimidationResult},
    {128, &Tqo_StageCtrl::HandleArtUpdate},
    {129, &Tqo_StageCtrl::HandleEventRun},
    {130, &Tqo_StageCtrl::HandleActionState},
    {131, &Tqo_StageCtrl::HandleRemainsAdded},
    {132, &Tqo_StageCtrl::HandleRemainsPickRefused},
    {134, &Tqo_StageCtrl::HandleCartChange},
    {135, &Tqo_StageCtrl::HandlePersonStateEffect},
    {136, &Tqo_StageCtrl::HandleStorageFee},
    {137, &Tqo_StageCtrl::HandleOnlineTime},
    {138, &Tqo_StageCtrl::HandlePlayerMarks},
    {139, &Tqo_StageCtrl::HandleRestOffer},
    {140, &Tqo_StageCtrl::HandleChatBanAndBattleCounts},
    {141, &Tqo_StageCtrl::HandleOnlineAddress},
    {143, &Tqo_StageCtrl::HandleArtRecovery},
    {144, &Tqo_StageCtrl::HandleChoiceList144},
    {145, &Tqo_StageCtrl::HandleMentorRecommend},
    {146, &Tqo_StageCtrl::HandleCardRechargeReply},
    {147, &Tqo_StageCtrl::HandleEquipWear},
    {148, &Tqo_StageCtrl::HandleReferrerPrompt},
    {149, &Tqo_StageCtrl::HandleMapPoints},
    {150, &Tqo_StageCtrl::HandlePlayerSchool},
    {152, &Tqo_StageCtrl::HandleOrgMassMail},
    {153, &Tqo_StageCtrl::HandleGuardSmoke},
    {154, &Tqo_StageCtrl::HandleDiceStart},
    {155, &Tqo_StageCtrl::HandleDiceResult},
    {156, &Tqo_StageCtrl::HandleLockList},
    {157, &Tqo_StageCtrl::HandleMonthFee},
    {159, &Tqo_StageCtrl::HandleOwnStats},
    {161, &Tqo_StageCtrl::HandleHunterStates},
    {162, &Tqo_StageCtrl::HandleHuntersChase},
    {164, &Tqo_StageCtrl::HandleLotteryPurchase},
    {165, &Tqo_StageCtrl::HandleLotteryDraw},
    {166, &Tqo_StageCtrl::HandleLotteryChatLine},
    {167, &Tqo_StageCtrl::HandlePersonFlags},
    {168, &Tqo_StageCtrl::HandlePickFailed},
    {169, &Tqo_StageCtrl::HandleRaceSignUp},
    {170, &Tqo_StageCtrl::HandleOwnArts},
    {171, &Tqo_StageCtrl::HandleWagerMessage},
    {172, &Tqo_StageCtrl::HandlePlayerRecordView},
    {173, &Tqo_StageCtrl::HandleOrgDiplomacyMessage},
    {174, &Tqo_StageCtrl::HandleMarriageMessage},
    {176, &Tqo_StageCtrl::HandleAttributePill},
    {177, &Tqo_StageCtrl::HandleFireworks},
    {178, &Tqo_StageCtrl::HandleBeggingResult},
    {179, &Tqo_StageCtrl::HandlePartnerMessage},
    {180, &Tqo_StageCtrl::HandleBiddingMessage},
    {181, &Tqo_StageCtrl::HandleServiceMessage},
    {182, &Tqo_StageCtrl::HandleSelfMadeArts},
    {185, &Tqo_StageCtrl::HandleFamily185},
    {186, &Tqo_StageCtrl::HandleBoatMessage},
    {190, &Tqo_StageCtrl::HandleLoveMessage},
    {191, &Tqo_StageCtrl::HandleSchoolMessage},
    {209, &Tqo_StageCtrl::HandleBattleStart},
    {255, &Tqo_StageCtrl::HandleDebugLength},
};

// The same pairing for handlers that are free functions and get the stage controller as their
// first argument. They need a table of their own because a pointer to member and a plain function
// pointer are different types and are called differently.
struct TFamilyRow {
  uint8_t type;
  Family handler;
};

// No type here also stands in kMethodRows. If one did, its family handler would never run, because
// Dispatch asks the method table first. Rows for the battle types or for 49, 93, 151 and 252 would
// also be dead, since Dispatch returns for those before it reaches the tables.
constexpr TFamilyRow kFamilyRows[] = {
    {133, HandleFamily133}, {158, HandleFamily158}, {175, HandleFamily175}, {183, HandleFamily183},
    {184, HandleFamily184}, {187, HandleFamily187}, {188, HandleFamily188}, {189, HandleFamily189},
    {194, HandleFamily194}, {199, HandleFamily199},
};

// The rows spread into one slot per type, made once.
struct TRoutes {
  // The braces set every slot to null, and Dispatch relies on that null to recognise a type
  // without a handler.
  std::array<Method, 256> methods{};
  std::array<Family, 256> families{};
  TRoutes() {
    // The order of the rows does not matter, but two rows of the same type would: the later one
    // silently replaces the earlier.
    for (const TMethodRow& row : kMethodRows) methods[row.type] = row.method;
    // Family rows go into their own array, so type 133 leaves methods[133] null and fills
    // families[133].
    for (const TFamilyRow& row : kFamilyRows) families[row.type] = row.handler;
  }
};

// Builds the table at the first call and returns the same object afterwards. A function-local
// static is initialised once even when threads race for it, and nothing changes the routes later,
// so the reference stays valid for the rest of the run.
const TRoutes& Routes() {
  static const TRoutes routes;
  return routes;
}

// True for 198, 253 and 210 to 251 inclusive. The neighbours are left out on purpose of the
// routing: 209 has a row in the method table and 252 has its own case in Dispatch, so widening the
// range would take those messages away from their handlers.
bool IsBattleType(uint8_t type) {
  return type == 198 || type == 253 || (type >= 210 && type <= 251);
}

}  // namespace

// The body is taken by value, so handlers, which receive it as a non-const reference, can change
// it without touching the caller's string. Each message ends in at most one of the three stages:
// battle relay, own case or table.
void Tqo_StageCtrl::Dispatch(uint8_t type, std::string body) {
  // This test comes before the switch and the tables, so a battle type never reaches them. The
  // type is passed along because one relay serves the whole range.
  if (IsBattleType(type)) {
    RelayBattleMessage(type, body);
    return;
  }
  switch (type) {
    // Type 49 is a bare signal here: its handler takes no argument and any body is ignored.
    case 49:
      HandleSceneReady();
      return;
    case 93: {
      // The daily login state (4/1) also offers the free-PK warning, once per run, after the family's
      // own handling.
      const bool dailyLogin = body.size() >= 2 && body[0] == 4 && body[1] == 1;
      // The daily login flag was worked out before this call because the hook gets the body by
      // reference and may change it. The size test in the flag keeps a body shorter than two bytes
      // from being indexed past its end.
      if (RewardBagMessageHook) RewardBagMessageHook(body);
      // Does not depend on the hook: a body starting with 4, 1 leads to this call even when no
      // receiver is installed.
      if (dailyLogin) ShowFreePkWarning();
      return;
    }
    // Type 151 is shared by three handlers, told apart by the range of the first body byte.
    case 151: {
      // The first byte stays in the body; it only picks the handler.
      if (body.empty()) return;
      // Plain char may be signed, so the cast gives the byte as 0 to 255 before the range tests.
      const auto first = static_cast<uint8_t>(body[0]);
      // The ranges are inclusive and do not overlap: 10 goes to the first handler, 11 and 30 to
      // the second, 31 and 50 to the third. A first byte of 0 or above 50 matches none of them and
      // the message is dropped.
      if (first >= 1 && first <= 10) {
        HandleSmsResult(body);
      } else if (first >= 11 && first <= 30) {
        HandleLotteryCardMessage(*this, body);
      } else if (first >= 31 && first <= 50) {
        HandleNumberLotteryMessage(*this, body);
      }
      // Returns even when no range matched, so type 151 never falls through to the tables.
      return;
    }
    case 252:
      // The hook gets the whole body, with nothing read or removed from it.
      if (TeamBattleMessageHook) TeamBattleMessageHook(body);
      return;
    // Every other type leaves the switch here and goes on to the table lookup.
    default:
      break;
  }
  const TRoutes& routes = Routes();
  // No bounds check is needed, since a uint8_t index always fits the 256 slots. A null member
  // pointer tests false, which sends the type on to the family table.
  if (const Method method = routes.methods[type]) {
    (this->*method)(body);
  } else if (const Family family = routes.families[type]) {
    // Passes the controller explicitly, since a family handler is a free function without a this
    // pointer. When this slot is null too, the function ends without having done anything.
    family(*this, body);
  }
}
