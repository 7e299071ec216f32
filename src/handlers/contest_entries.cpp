// Message 169's contest entries: the sub-code rows of sign-ups, queries, histories, prizes, duels, rings,
// summons, hero duels and horse races, and the routines of the three contests (personal, faction and
// NPC-team): sign-up and cancel results, query pages, histories, the prize choice, the wrong-time notice
// with the next opening time and the reward notices.
#include <cmath>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/hero_tables.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "handlers/body_reader.h"
#include "handlers/contest_entry_routines.h"
#include "handlers/second_level_rows.h"
#include "items/item_table.h"
#include "platform/clock.h"
#include "services/event_battle_services.h"
#include "services/ticker.h"

namespace {

// The most prize items a prize choice lists.
constexpr size_t kMostPrizes = 8;
// The prize window's column argument.
constexpr uint8_t kPrizeColumn = 7;
// The prize choice's results that tell the player instead of showing the choice.
constexpr uint8_t kPrizeTimeOver = 9;
constexpr uint8_t kPrizeNotTopThree = 10;
// The longest item name a reward notice shows, in bytes.
constexpr size_t kRewardNameBytes = 70;
// The day counts a date-time value may hold here: 1899-12-30 to 9999-12-31.
constexpr double kContestFirstDay = 0.0;
constexpr double kContestDayAfterLast = 2958466.0;
constexpr int64_t kContestMsPerDay = 86400000;

const std::string& ContestNotHeld() {
  return GB("目前未办比赛或报名结束");
}

// One ticker line out of a table of results; results outside the table show nothing.
template <size_t N>
void TellContestResult(uint8_t result, const char* const (&texts)[N], uint8_t first) {
  if (result < first || static_cast<size_t>(result - first) >= N) return;
  PostTicker(Utf8ToGb(texts[result - first]));
}

// Sub-code 3: the personal contest's sign-up.
void ReceiveSignUpResult(TBodyReader& reader) {
  reader.Skip(1);
  static constexpr const char* kTexts[] = {"您的实战不满足要求, 报名失败", "目前未办比赛或报名结束",
                                           "报名成功", "参赛名额已满", "已经报名过"};
  TellContestResult(reader.Named("result").Byte(), kTexts, 0);
}

// Sub-code 4: its cancellation.
void ReceiveCancelResult(TBodyReader& reader) {
  reader.Skip(1);
  static constexpr const char* kTexts[] = {"目前未办比赛或报名结束", "取消报名成功", "你未参加比赛"};
  TellContestResult(reader.Named("result").Byte(), kTexts, 1);
}

// Sub-code 5: a page of the personal contest's query window.
void ReceivePersonalContestPage(TBodyReader& reader) {
  reader.Skip(1);
  const uint8_t page = reader.Named("page").Byte();
  if (page == 0) {
    PostTicker(ContestNotHeld());
  } else if (page <= 4 && EventBattleServices != nullptr) {
    EventBattleServices->ShowPersonalContestPage(page, reader.Rest());
  }
}

// The history's checks: no edition held yet, or the edition asked not held yet.
bool ContestHistoryHeld(uint16_t held, uint16_t asked) {
  if (held == 0) {
    PostTicker(ContestNotHeld());
    return false;
  }
  if (held < asked) {
    PostTicker(GB("欲查询届数尚未举办"));
    return false;
  }
  return true;
}

// Sub-code 6: the history of an edition of the personal contest.
void ReceivePersonalContestHistory(TBodyReader& reader) {
  const uint16_t held = reader.Named("editions held").Word();
  const uint16_t asked = reader.Named("edition asked").Word();
  if (ContestHistoryHeld(held, asked) && EventBattleServices != nullptr)
    EventBattleServices->ShowPersonalContestHistory(held, asked, reader.Rest());
}

// Sub-code 7: the prize choice of a top-three finisher.
void ReceivePrizeChoice(TBodyReader& reader) {
  const uint8_t rank = reader.Named("rank").Byte();
  const uint8_t result = reader.Named("result").Byte();
  if (result == kPrizeTimeOver) {
    PostTicker(GB("选择奖品之时限已过"));
    return;
  }
  if (result == kPrizeNotTopThree) {
    PostTicker(GB("你不是前三名"));
    return;
  }
  std::vector<uint16_t> items;
  ReadRecordsUntilEmpty(reader, [&items](TBodyReader& r) {
    if (items.size() == kMostPrizes) throw ERangeError("more than eight prizes");
    items.push_back(r.Named("prize").Word());
  });
  if (EventBattleServices != nullptr) EventBattleServices->ShowPrizeChoice(items, rank, kPrizeColumn);
}

// Sub-code 8: a page of the faction contest's query window, taken only for the query the window shows.
void ReceiveFactionContestPage(TBodyReader& reader) {
  const uint16_t query = reader.Named("query number").Word();
  const uint8_t page = reader.Named("page").Byte();
  if (page == 0) {
    PostTicker(GB("未有比赛或查无此人"));
    return;
  }
  uint16_t shown = 0;
  if (page > 3 || EventBattleServices == nullptr || !EventBattleServices->FactionContestQueryNumber(shown) ||
      shown != query)
    return;
  EventBattleServices->ShowFactionContestPage(page, reader.Rest());
}

// Sub-code 9: the history of an edition of a faction contest.
void ReceiveFactionContestHistory(TBodyReader& reader) {
  const uint16_t contest = reader.Named("contest number").Word();
  const uint16_t held = reader.Named("editions held").Word();
  const uint16_t asked = reader.Named("edition asked").Word();
  if (ContestHistoryHeld(held, asked) && EventBattleServices != nullptr)
    EventBattleServices->ShowFactionContestHistory(contest, held, reader.Rest(), asked);
}

// Sub-code 12: the team contest's sign-up.
void ReceiveTeamSignUpResult(TBodyReader& reader) {
  static constexpr const char* kTexts[] = {"非报名时间",     "报名成功",           "报名额满",
                                           "有队友已报过名", "资格不符小队非五人", "小队名字已有人使用"};
  TellContestResult(reader.Named("result").Byte(), kTexts, 1);
}

// Sub-code 13: a team's deletion.
void ReceiveTeamDeletionResult(TBodyReader& reader) {
  static constexpr const char* kTexts[] = {"非报名时间", "删除成功", "找不到", "人数不对"};
  TellContestResult(reader.Named("result").Byte(), kTexts, 1);
}

// Sub-codes 14-19: the NPC-team contest's pages 1-6, the data as it stands.
void ReceiveNpcTeamContestPage(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t page = static_cast<uint8_t>(reader.Byte() - 13);
  if (EventBattleServices != nullptr) EventBattleServices->ShowNpcTeamContestPage(page, reader.Rest());
}

// Sub-code 20: the NPC-team contest's history lines, written into the window's text list.
void ReceiveNpcTeamContestHistory(TBodyReader& reader) {
  const uint16_t held = reader.Named("editions held").Word();
  const uint16_t current = reader.Named("current edition").Word();
  std::vector<std::string> lines{GB("已经办 ") + Format("%u", held) + GB("几届"),
                                 GB("  第") + Format("%u", current) + GB("几届")};
  if (!reader.AtEnd()) lines.push_back(GB("前八强名单"));
  ReadRecordsUntilEmpty(
      reader, [&lines](TBodyReader& r) { lines.push_back(GB("队员: ") + r.Named("name").ShortText()); });
  if (EventBattleServices != nullptr) EventBattleServices->SetNpcTeamContestLines(lines);
}

// Sub-codes 39, 71 and 80: started or joined at the wrong time; the next opening time follows (80: the
// horses rest).
void ReceiveWrongTime(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Byte();
  const double opening = reader.Named("opening time").Double();
  PostTicker(GB("启动与加入时间不对"));
  std::string text = subCode == 80 ? GB("马匹正在休息中..") : std::string();
  PostTicker(text + GB("下次开启时间为: ") + ContestDateText(opening));
}

// Sub-code 44: the reward money, the money paid into the bank and the items.
void ReceiveReward(TBodyReader& reader) {
  const int32_t money = reader.Named("money").Long();
  const int32_t bank = reader.Named("bank money").Long();
  PostTicker(GB("获得奖励金: ") + Format("%d", money));
  if (bank != 0) PostTicker(GB("钱庄获得奖励金: ") + Format("%d", bank));
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const uint16_t item = r.Named("item").Word();
    const uint8_t count = r.Named("count").Byte();
    const std::string name = CutToWholeCharacters(ItemDefinitionOfId(item).Name.str(), kRewardNameBytes);
    PostTicker(GB("获得: ") + name + PunctuationTexts[5] + Format("%u", count) + GB("个"));
  });
}

constexpr TSubCodeRow kContestEntryRows[] = {
    {3, "contest sign-up", 3, AfterSubCode<ReceiveSignUpResult>},
    {4, "contest cancel", 3, AfterSubCode<ReceiveCancelResult>},
    {5, "contest query page", 3, AfterSubCode<ReceivePersonalContestPage>},
    {6, "contest history", 5, AfterSubCode<ReceivePersonalContestHistory>},
    {7, "contest prize choice", 3, AfterSubCode<ReceivePrizeChoice>},
    {8, "faction contest page", 4, AfterSubCode<ReceiveFactionContestPage>},
    {9, "faction contest history", 7, AfterSubCode<ReceiveFactionContestHistory>},
    {12, "team contest sign-up", 2, AfterSubCode<ReceiveTeamSignUpResult>},
    {13, "team deletion", 2, AfterSubCode<ReceiveTeamDeletionResult>},
    {14, "NPC-team contest page", 1, ReceiveNpcTeamContestPage, 19},
    {20, "NPC-team contest history", 5, AfterSubCode<ReceiveNpcTeamContestHistory>},
    {21, "hero duel participants", 1, AfterSubCode<ReceiveHeroDuelParticipants>},
    {22, "hero changes", 1, AfterSubCode<ReceiveHeroChanges>},
    {23, "hero taken", 2, AfterSubCode<ReceiveHeroTaken>},
    {24, "hero duel reset", 2, AfterSubCode<ReceiveHeroDuelReset>},
    {33, "single duel invitation", 5, AfterSubCode<ReceiveSingleDuelInvitation>},
    {34, "duel answer", 6, AfterSubCode<ReceiveDuelAnswer>},
    {35, "team duel invitation", 5, AfterSubCode<ReceiveTeamDuelInvitation>},
    {36, "challenge answer", 6, AfterSubCode<ReceiveDuelAnswer>},
    {39, "wrong time", 9, ReceiveWrongTime},
    {44, "reward", 9, AfterSubCode<ReceiveReward>},
    {71, "wrong time", 9, ReceiveWrongTime},
    {80, "horses resting", 9, ReceiveWrongTime},
    {81, "race field", 7, AfterSubCode<ReceiveRaceField>},
    {82, "race value", 2, AfterSubCode<ReceiveRaceValue>},
    {83, "race start", 2, AfterSubCode<ReceiveRaceStart>},
    {84, "race speed change", 6, AfterSubCode<ReceiveRaceSpeedChange>},
    {85, "race leaders", 14, AfterSubCode<ReceiveRaceLeaders>},
    {86, "racer move", 13, AfterSubCode<ReceiveRacerMove>},
    {90, "ring offer", 7, AfterSubCode<ReceiveRingOffer>},
    {91, "ring answer", 6, AfterSubCode<ReceiveRingAnswer>},
    {92, "summons", 5, AfterSubCode<ReceiveSummons>},
    {93, "summons answer", 6, AfterSubCode<ReceiveSummonsAnswer>},
    {115, "scripted battle request", 1, AfterSubCode<RequestScriptedBattle>},
};

}  // namespace

std::string ContestDateText(double moment) {
  // NaN and days outside the calendar have no date.
  if (!(moment >= kContestFirstDay && moment < kContestDayAfterLast)) return {};
  const int64_t ms = static_cast<int64_t>(std::nearbyint(moment * static_cast<double>(kContestMsPerDay)));
  int64_t year = 0;
  unsigned month = 0, day = 0;
  CivilFromDays(ms / kContestMsPerDay + kDateTimeEpochDays, &year, &month, &day);
  const int64_t time = ms % kContestMsPerDay;
  return Format("%lld/%u/%u , %02lld:%02lld:%02lld", static_cast<long long>(year), month, day,
                static_cast<long long>(time / 3600000), static_cast<long long>(time / 60000 % 60),
                static_cast<long long>(time / 1000 % 60));
}

std::span<const TSubCodeRow> ContestEntryRows() {
  return kContestEntryRows;
}
