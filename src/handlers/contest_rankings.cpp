// Message 169's rankings, champions, holy beasts, card trades, item lists and the data of the general
// list window's features; their rows lie with the notices' (contest_notices.cpp).
#include <algorithm>
#include <cstring>
#include <string>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/flying_loot.h"
#include "battle/battle_director.h"
#include "battle/events/king_tables.h"
#include "battle/fight_state.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "features/growth/points/guardian_god_record.h"
#include "features/growth/selfmade/zodiac_forms.h"
#include "features/growth/upgrades/inlay_window.h"
#include "features/lists/list_recipes.h"
#include "handlers/contest_notice_rows.h"
#include "hud/note_form2.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/amusement_services.h"
#include "services/event_battle_services.h"
#include "services/growth_services.h"
#include "services/list_window_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

// The headquarters' holy beast scenes: 9601..9605 hold beasts 1..5, 9606..9613 beasts 1..8.
constexpr uint16_t kFirstBeastScene = 9601;
constexpr uint16_t kLastBeastScene = 9613;
// The scene number less this base gives 1..13; anything above kBeastSceneShift is then brought
// down by 5, so both groups of scenes end up as beast numbers from 1.
constexpr int32_t kBeastSceneBase = 9600;
constexpr int32_t kBeastSceneShift = 5;

constexpr size_t kExtraRecordBytes = kExtraItemRecordBytes;
// Signs count from 1 to 12; 0 stands for no sign where a message allows it.
constexpr int32_t kZodiacSigns = 12;
constexpr int32_t kRankingLines = 3;
constexpr uint8_t kNoteCelebrationKind = 24;

// The three card tables are indexed by result - 1, as their result bytes start at 1. The
// first-gang tables below are indexed from 0.
const char* const kCardSaleTexts[] = {"储值卡贩卖成功", "帐号或密码错误", "卡号已用过", "储值卡贩卖失败",
                                      "卖卡数量超过1张"};
const char* const kCardSaleCancelTexts[] = {"取消贩卖储值卡成功", "取消贩卖储值卡失败"};
const char* const kCardPurchaseTexts[] = {"购买储值卡成功", "购买储值卡失败"};

// Text 1 ends in a colon because the value read after that result is appended to it.
const char* const kVoteTexts[] = {"没有组织不能使用", "使用成功，当前组织举荐值为：", "不是投票时间"};
const char* const kEntryTexts[] = {"不是排名前三的组织",
                                   "天下第一帮活动尚未开启",
                                   "天下第一帮开始时间未到",
                                   "实战经验不足",
                                   "金钱不足",
                                   "不能组队",
                                   "没有组织",
                                   "不能参加战斗",
                                   "没有帮派参与，活动结束",
                                   "参战时间已过",
                                   "参战失败！"};
const char* const kTimeTexts[] = {"战斗还有10分钟结束", "战斗还有5分钟结束",
                                  "战斗结束，接下来发送获胜组织的奖励"};

// The text of a result byte 1..N of a table; any other byte ends the message.
template <size_t N>
void TellCardResult(const char* const (&texts)[N], uint8_t result) {
  // N comes from the table passed in, so the limit follows its length: the cancel table has two
  // texts, and a result of 3 throws there while the sale table still accepts it.
  if (result < 1 || result > N) throw ERangeError();
  PostTicker(Utf8ToGb(texts[result - 1]), 0);
}

// Returns a reference, so what the handlers write lands in the stage's own tables.
TContestTables& NoticeTables(THandlerContext& ctx) {
  return ctx.stage.ContestTables;
}

// Gives "-" for id 0, a missing directory, an unknown organisation and an empty name alike, so
// callers can print the result without testing it.
std::string RankOrgName(uint16_t orgId) {
  if (orgId == 0 || qo_OrgManager == nullptr) return "-";
  const Tqo_Organization* org = qo_OrgManager->FindOrganization(orgId);
  if (org == nullptr) return "-";
  std::string name = org->GetName();
  return name.empty() ? "-" : name;
}

// The own organisation: the organisation of the own person's player record.
std::string RankOwnOrgName() {
  if (qo_Role == nullptr || qo_PlayerManager == nullptr) return "-";
  // This lookup can fail even with a role present, when the own player is not in the directory;
  // the line then shows "-".
  const Tqo_Player* own = qo_PlayerManager->FindPlayer(static_cast<int32_t>(qo_Role->OwnId));
  return own != nullptr ? RankOrgName(own->OrgId) : "-";
}

// The rank is kept as text because its source differs: one message sends the number, the other
// implies it by the order of its records.
struct TRankLine {
  std::string rank;
  int32_t score = 0;
  std::string name;
};

// Builds one line of left-aligned columns: three spaces, the rank padded to 10 bytes and the score
// padded to 8, then the name. Rank 1 with score 250 gives "1" and nine spaces, "250" and five
// spaces. A longer value is not cut but pushes the name to the right.
std::string RankRow(const std::string& rank, int32_t score, const std::string& name) {
  return "   " + Format("%-10s%-8s", rank.c_str(), Format("%d", score).c_str()) + (name.empty() ? "-" : name);
}

// The first-gang ranking in the general list window: an empty line, the three organisations and the
// own organisation's line.
void ShowFirstGangRanking(const std::vector<TRankLine>& lines, int32_t ownScore) {
  TListRecipe recipe;
  recipe.x = 280;
  recipe.y = 150;
  recipe.width = 353;
  recipe.height = 217;
  recipe.frame = "amuse21";
  recipe.title = GB("天下第一帮 - 举荐值排名");
  recipe.largeTitle = true;
  recipe.titleColour = 0x001F;
  recipe.lineColour = 0x0841;
  recipe.fixedLineLeft = 20;
  TDox_Form& form = PrepareRecipe(recipe);
  // The gaps match the column widths of RankRow, counting two bytes for each Chinese character in
  // GB: 4 + 6 spaces make 10, and 6 + 2 spaces make 8. A change of the widths there needs the same
  // change here and in the own organisation's line.
  form.Heading1 = GB("   名次      举荐值  组织名称");
  form.Heading1Color = 0xF800;
  form.Heading1Left = 20;
  form.AddLine("");
  for (const TRankLine& line : lines) form.AddLine(RankRow(line.rank, line.score, line.name));
  form.AddLine("   " + Format("%-10s%-8s", GB("所属组织").c_str(), Format("%d", ownScore).c_str()) +
               RankOwnOrgName());
  form.ShowInMode(1);
}

// Kind 0 of the first-gang messages: the three event scores of the battle's event display.
void FirstGangScores(TBodyReader& reader) {
  // The three scores are read into a local array first and handed over together.
  std::array<int32_t, 3> scores{};
  for (int32_t& score : scores) score = reader.Named("event score").Long();
  // The scores belong to a running battle; without one they are read and dropped.
  if (QM == nullptr || QM_Fight == nullptr) return;
  QM->EventScores = scores;
}

void BeastFeeding(THandlerContext& ctx, TBodyReader& reader, bool told) {
  TContestTables& tables = NoticeTables(ctx);
  const int32_t feeding = reader.Named("feeding").Long();
  // Kept wherever the own person stands. The total further down is stored only inside a beast
  // scene, since the scene is what tells which beast was fed.
  tables.LastFeeding = feeding;
  const int32_t total = reader.Named("feed total").Long();
  const Tqo_Man* own = OwnPersonOrNull();
  // Scene 0 stands in for a missing own person and fails the range test below, so no beast is
  // touched.
  const uint16_t scene = own != nullptr ? own->SceneId : 0;
  if (scene >= kFirstBeastScene && scene <= kLastBeastScene) {
    // Scene 9603 gives 3 and stays 3; 9605 gives 5, and 5 - 5 is not above 0, so it stays 5; 9606
    // gives 6 and becomes 1; 9613 gives 13 and becomes 8. The range test before it keeps the
    // result within 1..8, which the index beast - 1 relies on.
    int32_t beast = scene % kBeastSceneBase;
    if (beast - kBeastSceneShift > 0) beast -= kBeastSceneShift;
    tables.HolyBeasts[beast - 1].feedTotal = total;
    // Called after the new total is stored, because it is handed the table and not the value.
    UpdateHolyBeastLook(tables, beast);
    if (GrowthServices != nullptr) GrowthServices->SetHolyBeastFeeding(total);
  }
  // Only the two ticker lines depend on this flag, and they appear outside the beast scenes as
  // well.
  if (!told) return;
  PostTicker(GB("此次贡献喂养值:") + Format("%d", feeding), 2);
  PostTicker(GB("圣兽累计喂养值:") + Format("%d", total), 2);
}

// The rest of the body is passed on as raw bytes without being parsed here; kind tells the list
// window which feature they belong to.
void ShowNoticeFeatureList(int32_t kind, const TBodyReader& reader) {
  if (ListWindowServices != nullptr)
    ListWindowServices->ShowFeatureChoiceList(0, kind, std::string(reader.RestView()));
}

// A champion-king team record (179 bytes) as it came; its length bytes are brought within their rooms.
KingTeamRecord ReadKingTeam(TBodyReader& reader) {
  return KingTeamFromBytes(reader.Named("team").Bytes(sizeof(KingTeamRecord)));
}

// A team number 1..20; any other ends the message.
int32_t KingTeamNumber(TBodyReader& reader) {
  const uint8_t number = reader.Named("team number").Byte();
  if (number < 1 || number > kKingTeams) throw ERangeError();
  return number;
}

std::string BoxItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

}  // namespace

void RankHolyBeasts(THandlerContext& ctx, TBodyReader& reader) {
  TContestTables& tables = NoticeTables(ctx);
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
    const uint8_t number = r.Named("beast").Byte();
    const uint8_t stage = r.Named("stage").Byte();
    const uint8_t level = r.Named("level").Byte();
    // A number outside the table throws, but the beasts updated by earlier records keep their new
    // stage and level. The feed total is not part of this message and is left alone.
    if (number < 1 || number > TContestTables::kHolyBeasts) throw ERangeError();
    tables.HolyBeasts[number - 1].stage = stage;
    tables.HolyBeasts[number - 1].level = level;
    UpdateHolyBeastLook(tables, number);
  });
}

void RankHolyBeastFeeding(THandlerContext& ctx, TBodyReader& reader) {
  BeastFeeding(ctx, reader, false);
}

void RankHolyBeastFeedingTold(THandlerContext& ctx, TBodyReader& reader) {
  BeastFeeding(ctx, reader, true);
}

void RankEmptyDrop(TBodyReader& /*reader*/) {
  // Message 13 with an empty record: item, second value, grade and ground place all 0.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendDropItem(0, 0, 0, 0, 0);
}

void RankFeatureList1(TBodyReader& reader) {
  ShowNoticeFeatureList(1, reader);
}

void RankFeatureList15(TBodyReader& reader) {
  ShowNoticeFeatureList(15, reader);
}

void RankFeatureList19(TBodyReader& reader) {
  ShowNoticeFeatureList(19, reader);
}

void RankFeatureList46(TBodyReader& reader) {
  ShowNoticeFeatureList(46, reader);
}

void RankCardSale(TBodyReader& reader) {
  TellCardResult(kCardSaleTexts, reader.Named("result").Byte());
}

void RankCardSaleCancel(TBodyReader& reader) {
  TellCardResult(kCardSaleCancelTexts, reader.Named("result").Byte());
}

void RankCardPurchase(TBodyReader& reader) {
  TellCardResult(kCardPurchaseTexts, reader.Named("result").Byte());
}

// Kind 1 sends the own score ahead of the three ranking lines, whereas RankFirstGangEvent gets it
// after them. The two reading orders must not be swapped or merged.
void RankFirstGang(THandlerContext& /*ctx*/, TBodyReader& reader) {
  const uint8_t kind = reader.Named("kind").Byte();
  if (kind == 0) {
    FirstGangScores(reader);
    return;
  }
  if (kind != 1) return;
  const int32_t ownScore = reader.Named("own score").Long();
  std::vector<TRankLine> lines(kRankingLines);
  for (TRankLine& line : lines) {
    // The rank is shown as the server sends it, and the lines keep the order in which they arrive.
    line.rank = Format("%u", reader.Named("rank").Byte());
    line.score = reader.Named("score").Long();
    line.name = reader.Named("organisation").ShortText();
  }
  ShowFirstGangRanking(lines, ownScore);
}

// The kind byte decides how the rest is laid out: 0 event scores, 1 the ranking by organisation
// id, 2 a vote result, 3 an entry refusal, 4 a time notice. Other kinds are ignored.
void RankFirstGangEvent(THandlerContext& /*ctx*/, TBodyReader& reader) {
  const uint8_t kind = reader.Named("kind").Byte();
  switch (kind) {
    case 0:
      FirstGangScores(reader);
      break;
    case 1: {
      std::vector<TRankLine> lines(kRankingLines);
      for (int32_t i = 0; i < kRankingLines; ++i) {
        const int32_t orgId = reader.Named("organisation id").Long();
        lines[i].score = reader.Named("score").Long();
        // No rank is sent in this form; the position gives it, so the first record is rank 1.
        lines[i].rank = Format("%d", i + 1);
        // The id arrives as 32 bits but the directory takes 16. Without the upper limit 65537
        // would be cut to 1 and show another organisation's name; ids out of range show "-"
        // instead.
        lines[i].name = orgId > 0 && orgId <= 0xFFFF ? RankOrgName(static_cast<uint16_t>(orgId)) : "-";
      }
      const int32_t ownScore = reader.Named("own score").Long();
      ShowFirstGangRanking(lines, ownScore);
      break;
    }
    case 2: {
      const uint8_t result = reader.Named("result").Byte();
      // Only result 1 is followed by a value byte, so it is read in this branch alone.
      if (result == 1) {
        const uint8_t value = reader.Named("value").Byte();
        PostTicker(Utf8ToGb(kVoteTexts[1]) + Format("%u", value), 0);
      } else if (result < std::size(kVoteTexts)) {
        PostTicker(Utf8ToGb(kVoteTexts[result]), 0);
      }
      break;
    }
    case 3: {
      const uint8_t result = reader.Named("result").Byte();
      // An unknown result is passed over silently here, as in kinds 2 and 4, while the card
      // messages throw on one.
      if (result < std::size(kEntryTexts)) PostTicker(Utf8ToGb(kEntryTexts[result]), 0);
      break;
    }
    case 4: {
      const uint8_t notice = reader.Named("notice").Byte();
      if (notice < std::size(kTimeTexts)) PostTicker(Utf8ToGb(kTimeTexts[notice]), 0);
      break;
    }
    default:
      break;
  }
}

void RankChampions(THandlerContext& /*ctx*/, TBodyReader& reader) {
  // Each team is stored as it is read: a list cut short keeps the teams before the cut.
  for (KingTeamRecord& team : KingTeams) team = ReadKingTeam(reader);
  if (EventBattleServices != nullptr) EventBattleServices->ShowChampionList();
}

void RankChampion(THandlerContext& /*ctx*/, TBodyReader& reader) {
  // The number is read in a statement of its own because it comes before the team in the message.
  // In an assignment the right side is evaluated first, so calling KingTeamNumber inside the index
  // below would read the team's bytes before the number.
  const int32_t number = KingTeamNumber(reader);
  KingTeams[static_cast<size_t>(number - 1)] = ReadKingTeam(reader);
  if (EventBattleServices != nullptr) EventBattleServices->RefreshChampionList();
}

void RankChampionEmptied(THandlerContext& /*ctx*/, TBodyReader& reader) {
  // The number may be read inside the index here, as the right side takes nothing from the
  // message.
  KingTeams[static_cast<size_t>(KingTeamNumber(reader) - 1)] = {};
  if (EventBattleServices != nullptr) EventBattleServices->RefreshChampionList();
}

void RankChampionBox(THandlerContext& /*ctx*/, TBodyReader& reader) {
  // Table and count are cleared before reading, so an empty message leaves no prizes of an earlier
  // box behind, and the window is not opened for it.
  KingPrizes.fill({});
  KingPrizeCount = 0;
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
    const uint16_t item = r.Named("item").Word();
    const uint16_t count = r.Named("count").Word();
    // Every record is counted; the first 600 fill the whole table, the records beyond are read and
    // dropped.
    ++KingPrizeCount;
    if (KingPrizeCount > kKingPrizes) return;
    // The name has to fit a fixed number of bytes; cutting at a whole character keeps a two-byte
    // character from being split at the end.
    KingPrizes[static_cast<size_t>(KingPrizeCount - 1)] = {
        item, count, CutToWholeCharacters(BoxItemName(item), kKingPrizeNameBytes)};
  });
  // The box is shown with the count received; it lists no more rows than its table holds.
  if (KingPrizeCount >= 1 && EventBattleServices != nullptr)
    EventBattleServices->ShowChampionBox(KingPrizeCount);
}

void RankChampionBoxClosed(TBodyReader& /*reader*/) {
  if (EventBattleServices != nullptr) EventBattleServices->CloseChampionBox();
}

void RankSlotMachine(TBodyReader& reader) {
  const uint16_t item = reader.Named("item").Word();
  if (AmusementServices != nullptr) AmusementServices->ShowSlotMachineResult(item);
}

void RankPairRecords(THandlerContext& ctx, TBodyReader& reader) {
  // The two guardian-god records, taken only whole.
  const std::string raw = reader.Named("god records").Bytes(2 * sizeof(GuardianGodRecord));
  std::array<GuardianGodRecord, 2> gods{};
  // The read above asked for exactly two records, so the copy fills the array and no more.
  std::memcpy(gods.data(), raw.data(), raw.size());
  std::array<TContestTables::TPairRecord, 2> records{};
  for (size_t r = 0; r < records.size(); ++r) {
    TContestTables::TPairRecord& record = records[r];
    const GuardianGodRecord& god = gods[r];
    record.first = god.kind;
    record.second = god.level;
    record.six = god.effects;
    record.four = {god.experience, god.piety, god.freePoints, god.flowers};
    // These values are copied from the raw bytes, starting at boardingEnd within record r and
    // running for the size of the values array. For the second record the start lies one full
    // record further on. A change in the layout of GuardianGodRecord from that field on changes
    // what arrives here.
    std::memcpy(record.values.data(),
                raw.data() + r * sizeof(GuardianGodRecord) + offsetof(GuardianGodRecord, boardingEnd),
                sizeof(record.values));
  }
  NoticeTables(ctx).PairRecords = records;
  // The same two records go to both places, the pair table above and the guardian-god store, so
  // the two stay in step.
  StoreGuardianGodRecords(gods);
}

void RankExtraItems(TBodyReader& reader) {
  std::vector<std::string>& records = ExtraItemRecords();
  // As many whole records as the body holds; a shorter tail is left.
  const size_t count = reader.Remaining() / kExtraRecordBytes;
  for (size_t i = 0; i < count; ++i) {
    std::string record = reader.Named("extra item").Bytes(kExtraRecordBytes);
    // The item number is the record's first two bytes, low byte first: 0x34 0x12 gives 0x1234.
    // Each char goes through uint8_t because a signed one from 0x80 up would be negative and spoil
    // the high byte.
    const uint16_t item =
        static_cast<uint16_t>(static_cast<uint8_t>(record[0]) | (static_cast<uint8_t>(record[1]) << 8));
    // The entry number counts from 1; 0 or less means the item has no record yet.
    const int32_t entry = FindExtraItemEntry(item);
    if (entry > 0) {
      records[static_cast<size_t>(entry - 1)] = std::move(record);
    } else {
      // The limit concerns new items only, so a full list still accepts replacements. Records
      // taken before the throw stay.
      if (records.size() >= kExtraItemEntries) throw ERangeError();
      records.push_back(std::move(record));
    }
  }
}

void RankInlayResult(TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  const uint8_t value = reader.Named("value").Byte();
  ShowInlayStrengthenResult(result, value);
}

void RankFlyingLoot(TBodyReader& reader) {
  TMox_GushItemMrg::CreateGlobal().StartFromMessage(reader.RestView());
}

void RankLantern(TBodyReader& reader) {
  const uint8_t kind = reader.Named("kind").Byte();
  // Read for every kind, although kind 3 makes no use of it.
  const uint8_t sign = reader.Named("sign").Byte();
  switch (kind) {
    case 1:
      // Sign 0 is valid here and tells that there is no lot; 1..12 have a phrase. Anything higher
      // throws before ZodiacPhrase is asked for it.
      if (sign > kZodiacSigns) throw ERangeError();
      PostTicker(sign == 0 ? GB("签注失败或没有签注") : GB("签注:") + ZodiacPhrase(sign), 0);
      break;
    case 2:
      // A draw needs a real sign, so 0 is refused too, and a bad sign is dropped quietly where
      // kind 1 throws.
      if (sign < 1 || sign > kZodiacSigns) return;
      if (qo_NoteForm2 != nullptr)
        qo_NoteForm2->AddLine(GB("元宵生肖猜猜乐开奖了！"), kNoteCelebrationKind, -1);
      if (GrowthServices != nullptr) GrowthServices->StartZodiacDraw(sign);
      break;
    case 3:
      // Sets the lowest bit and leaves the other flags as they are.
      if (Tqo_Man* own = OwnPersonOrNull()) own->LanternFlags |= 1;
      break;
    default:
      break;
  }
}
