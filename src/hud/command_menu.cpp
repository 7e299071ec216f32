// The command menu's engine: the page tables, the translation of raw numbers, the ordered table of common
// refusals and the dispatcher that runs a command's case from the families' tables.
#include "hud/command_menu.h"

#include <array>
#include <optional>

#include "actors/jail_scenes.h"
#include "common/format.h"
#include "hud/command_world_without_features.h"

namespace {

// --- Page contents. Pictures are looked up by name when the window is made; hints are converted to
// code page 936 when asked for.

constexpr TCommandButtonEntry kChatPage[] = {
    {"btn003", "千里传音", 1000},     {"btn004", "传音入密", 1001}, {"btn005", "轻声细语", 1002},
    {"btn006", "门派交谈", 1003},     {"btn007", "组织交谈", 1004}, {"btn008", "队伍交谈", 1005},
    {"btn151", "好友交谈", 1006},     {"btn121", "拒听名单", 1007}, {"btn127", "设定好友名单", 1008},
    {"btn128", "查看线上好友", 1009}, {"btn147", "切换频道", 1010}, {"btn148", "设定切换频道", 1011},
    {"btn010", "天外飞仙", 1012},
};

// The position in this table, not the command beside it, makes the raw number. The two part after
// 2020: the entry at index 21 is 2024, so raw 2021 runs command 2024. Inserting a row shifts the
// raw numbers of all rows after it.
constexpr TCommandButtonEntry kActionPage[] = {
    {"btn015", "PK战斗", 2000},
    {"btn016", "评估", 2001},
    {"btn017", "求救", 2002},
    {"btn019", "叫战", 2003},
    {"btn026", "切磋", 2004},
    {"btn139", "多方参战", 2005},
    {"btn028", "参战", 2006},
    {"btn131", "观战", 2007},
    {"btn021", "组织队伍", 2008},
    {"btn022", "招募队员", 2009},
    {"btn023", "逐出队伍", 2010},
    {"btn024", "脱离队伍", 2011},
    {"btn025", "解散队伍", 2012},
    {"btn027", "威吓", 2013},
    {"btn138", "捉拿公敌", 2014},
    {"btn142", "乞讨", 2015},
    {"btn137", "小队康乐活动之一", 2016},
    {"btn158", "Q宝状态", 2017},
    {"btn157", "Q宝交易", 2018},
    {"btn146", "佣兵属性", 2019},
    {"btn159", "化缘", 2020},
    {"btn169", "娱乐场", 2024},
    {"btn121", "拒收名单", 2025},
    {"btn179", "恩爱", 2027},
    {"btn185", "雇用脚夫(仆人)", 2033},
    {"btn186", "取消雇用脚夫(仆人)", 2034},
    {"btn191", "雇用书僮", 2036},
    {"btn192", "取消雇用书僮", 2037},
    {"btn187", "镶嵌", 2035},
    {"btn161", "家的状态", 2022},
    {"btn162", "缴房屋税", 2023},
};

// Here position and command agree throughout, so translation changes nothing, yet it still turns
// raw 3012 into -1 because the page has twelve entries.
constexpr TCommandButtonEntry kArtPage[] = {
    {"btn030", "修炼内力1", 3000},        {"btn031", "练习武功", 3001},
    {"btn032", "设定内力成数", 3002},     {"btn033", "施展内功", 3003},
    {"btn133", "建立默契", 3004},         {"btn134", "取消默契", 3005},
    {"btn135", "培养感情", 3006},         {"btn155", "制作掌法符咒", 3007},
    {"btn156", "取消掌法符咒", 3008},     {"btn155", "制作第二掌法符咒", 3009},
    {"btn156", "取消第二掌法符咒", 3010}, {"btn166", "自宫", 3011},
};

// Numbers of this page are not translated, so row n must hold 4000 + n. A gap would make a button
// show one command and run another; the chat page and the organisation page depend on the same
// rule.
constexpr TCommandButtonEntry kEmotePage[] = {
    {"btn040", "生气", 4000},     {"btn041", "脸红", 4001},     {"btn042", "大家再见", 4002},
    {"btn043", "掌声鼓励", 4003}, {"btn044", "哭天喊地", 4004}, {"btn045", "昏倒", 4005},
    {"btn046", "安安", 4006},     {"btn047", "欢天喜地", 4007}, {"btn048", "照过来", 4008},
    {"btn049", "不怀好意", 4009}, {"btn050", "踹一脚", 4010},   {"btn051", "征求男友", 4011},
    {"btn052", "征求女友", 4012}, {"btn053", "猪头", 4013},     {"btn054", "嘟嘴", 4014},
    {"btn055", "想吐", 4015},     {"btn056", "非常痛苦", 4016}, {"btn057", "害羞", 4017},
    {"btn058", "叹气", 4018},     {"btn059", "偷笑", 4019},     {"btn060", "伤心啜泣", 4020},
    {"btn061", "含情脉脉", 4021}, {"btn062", "哈哈大笑", 4022}, {"btn063", "耍狠", 4023},
    {"btn064", "想睡觉", 4024},   {"btn164", "恭喜", 4025},
};

// RedirectGuard names 5000 to 5028, exactly this page, so a row added at the end would fall
// outside its range.
constexpr TCommandButtonEntry kOrganisationPage[] = {
    {"btn068", "推举帮主", 5000},
    {"btn069", "创立组织", 5001},
    {"btn070", "订立组织规定", 5002},
    {"btn071", "让位给其他人", 5003},
    {"btn072", "宣战", 5004},
    {"btn141", "求援", 5005},
    {"btn073", "谈和", 5006},
    {"btn074", "缔结同盟", 5007},
    {"btn075", "解除同盟", 5008},
    {"btn076", "指定位阶", 5009},
    {"btn077", "提钱", 5010},
    {"btn126", "寄信给全组织人员", 5011},
    {"btn081", "赠与封号", 5012},
    {"btn082", "招收帮众", 5013},
    {"btn083", "开除帮众", 5014},
    {"btn084", "捐钱", 5015},
    {"btn085", "脱离组织", 5016},
    {"btn086", "罢免现任帮主", 5017},
    {"btn087", "取消罢免帮主", 5018},
    {"btn088", "查看组织上线人员", 5019},
    {"btnN153", "查询组织所有名单", 5020},
    {"btn089", "查看组织干部", 5021},
    {"btn143", "组织情报", 5022},
    {"btn145", "捐献物资", 5023},
    {"btn144", "总坛布置", 5024},
    {"btn149", "查询总坛物品", 5025},
    {"btnN154", "组织合并", 5026},
    {"btnN152", "组织解散", 5027},
    {"ptbm", "设定收购金额", 5028},
};

// The numbers have gaps, so raw and command differ from index 7 on: raw 8007 runs 8008, and raw
// 8008 runs 8011. A raw number must therefore not be compared with a command number.
constexpr TCommandButtonEntry kServicePage[] = {
    {"btn067", "背叛师门", 8000},       {"btn090", "更改外号", 8001},
    {"btn091", "拍卖", 8002},           {"btn092", "删除角色", 8003},
    {"btn114", "安全交易", 8004},       {"btn110", "授权捡取遗物物品", 8005},
    {"btn112", "新手说明", 8006},       {"btn117", "充值", 8008},
    {"btn122", "查询剩余点数", 8011},   {"btn140", "寄喜帖", 8014},
    {"btn168", "查询死亡公告", 8016},   {"btn079", "查询拍卖物品", 8017},
    {"btn178", "寄信给客服中心", 8019}, {"btn184", "音乐选单", 8020},
    {"kbtn001", "商城交易", 8023},      {"ExBonus", "娱乐币兑换", 8022},
    {"btn145", "每日登入好礼", 8030},   {"outfort", "兑换选单", 8029},
    {"btn190", "贴心提醒", 8032},       {"btn193", "积分兑奖", 8021},
    {"move457", "简/繁转换", 8033},     {"btn167", "光影信息", 8034},
    {"btn145", "系统背包", 8035},       {"btn122", "内挂", 8036},
    {"btn167", "丹药时效显示", 8037},
};

// Ordered by tab, and kPageBases must keep the same order.
constexpr std::array<std::span<const TCommandButtonEntry>, kCommandTabs> kPages = {
    kChatPage, kActionPage, kArtPage, kEmotePage, kOrganisationPage, kServicePage,
};
// The last base is 8000, not 6000, so a base cannot be computed from the tab; the two lookup
// functions below go through this table.
constexpr std::array<int32_t, kCommandTabs> kPageBases = {1000, 2000, 3000, 4000, 5000, 8000};

// --- Common refusals. Each row looks at the world and the command and either lets it pass (no value)
// or stops it with a notice (an empty text stops silently). The rows run in order; the first refusal
// ends the command.
using TRefusal = std::optional<std::string>;
using TGuard = TRefusal (*)(TCommandWorld& world, int32_t command);

const TRefusal kPass = std::nullopt;
// An empty text is still a value, which is what sets a silent refusal apart from kPass. Returning
// nullopt here would let the command through.
TRefusal Silent() {
  return std::string();
}

// Lets the guards write their ranges in place. The span points into the braced list, which lives
// just until the calling expression ends, so it must not be kept.
bool In(int32_t command, std::initializer_list<TCommandRange> ranges) {
  return CommandInRanges(command, std::span<const TCommandRange>(ranges.begin(), ranges.size()));
}

// Before translation.
TRefusal QuizGuard(TCommandWorld& world, int32_t) {
  if (world.QuizRunning()) return GB("「智力大挑战活动尚未结束」");
  return kPass;
}
TRefusal ClanSignUpGuard(TCommandWorld& world, int32_t) {
  return world.ClanSignUpOpen() ? Silent() : kPass;
}

// These see the raw number and ignore it, so while either condition holds no command gets through,
// chat included.
constexpr TGuard kRawGuards[] = {QuizGuard, ClanSignUpGuard};

// After translation.
TRefusal SceneGuard(TCommandWorld& world, int32_t) {
  const int32_t scene = world.SceneNumber();
  // The gap is part of the rule: 15934 is not listed and passes, while 15933 and 15935 are
  // refused.
  if (In(scene, {{1741, 1743}, {6457, 6457}, {15904, 15933}, {15935, 15949}}))
    return GB("特殊场景不能使用此指令");
  if (In(scene, {{17004, 17004}, {17011, 17090}})) return Silent();
  return kPass;
}
TRefusal LeapGuard(TCommandWorld& world, int32_t) {
  if (world.OwnActionState() == 4) return GB("轻功跳跃中,不得使用此指令");
  return kPass;
}
// 1010, the channel switch, stays usable with a modal window open.
TRefusal ModalGuard(TCommandWorld& world, int32_t command) {
  return world.ModalWindowActive() && command != 1010 ? Silent() : kPass;
}
// Leaves the chat commands up to 1007 and the channel switch usable.
TRefusal CasinoGuard(TCommandWorld& world, int32_t command) {
  return command > 1007 && command != 1010 && world.CasinoOpen() ? Silent() : kPass;
}
TRefusal PracticeGuard(TCommandWorld& world, int32_t command) {
  return world.PracticeOpen() && command != 1010 && command != 2024 ? Silent() : kPass;
}
// Mode 10 stops everything, even 1010; mode 3 leaves the same chat commands as CasinoGuard.
TRefusal SceneModeGuard(TCommandWorld& world, int32_t command) {
  const int32_t mode = world.SceneMode();
  if (mode == 10) return Silent();
  if (mode == 3 && command > 1007 && command != 1010) return Silent();
  return kPass;
}
// Asks without looking at the command. Being seventh in the table, it is not asked about commands
// the six rows before it refused, but commands refused by later rows have already passed through
// it.
TRefusal RateGuard(TCommandWorld& world, int32_t) {
  return world.AllowAction() ? kPass : Silent();
}
TRefusal BattleGuard(TCommandWorld& world, int32_t command) {
  if (world.SceneMode() == 2 && !In(command, {{1000, 1007}, {1010, 1010}, {2002, 2003}, {3002, 3002}}))
    return GB("战斗中，不得执行本指令");
  return kPass;
}
TRefusal UnconsciousGuard(TCommandWorld& world, int32_t command) {
  // The value has to exceed 70, so exactly 70 still passes.
  if (In(command, {{1011, 4024}, {8000, 8000}}) && world.Unconsciousness() > 70) return GB("昏迷中......");
  return kPass;
}
TRefusal ConveyanceGuard(TCommandWorld& world, int32_t command) {
  const int32_t conveyance = world.ConveyanceNumber();
  if (conveyance == 0) return kPass;
  // Chat up to 1010, the emote page, 5000 and the service page are outside these ranges and pass.
  // Within the first range, 2001, 2011, 2012 and 2017 are let through as exceptions.
  const bool refused =
      (In(command, {{1011, 3999}}) && !In(command, {{2001, 2001}, {2011, 2012}, {2017, 2017}})) ||
      In(command, {{5001, 7999}});
  if (!refused) return kPass;
  // The hundreds pick the wording: 512 gives 5 and the ferry notice, 700 gives 7 and the carriage
  // notice. The refusal itself is the same.
  const int32_t kind = conveyance / 100;
  return kind == 5 || kind == 6 ? GB("在渡轮上，不得执行本指令") : GB("在马车上，不得执行本指令");
}
TRefusal JailGuard(TCommandWorld& world, int32_t command) {
  if (!IsJailScene(world.OwnMap())) return kPass;
  switch (command) {
    case 2000:
      return GB("被关在监狱内的玩家，不可使用战斗指令");
    case 2014:
      return GB("被关在监狱内的玩家，不可使用抓拿公敌指令");
    case 8002:
      return GB("被关在监狱内的玩家，不可使用拍卖指令");
    case 8004:
      return GB("被关在监狱内的玩家，不可使用安全交易指令");
    default:
      return kPass;
  }
}
// Works the other way round from JailGuard: it lists what is allowed on this one map and refuses
// the rest, so a new command is refused here until it is added.
TRefusal PrisonGuard(TCommandWorld& world, int32_t command) {
  if (world.OwnMap() != 1802) return kPass;
  if (In(command, {{1008, 1008}, {2023, 2024}, {5003, 5003}, {8008, 8008}, {8011, 8011}})) return kPass;
  return GB("狱中不能使用任何指令");
}
TRefusal MerchantGuard(TCommandWorld& world, int32_t command) {
  if (!IsMerchantRank(world.FirstRankByte())) return kPass;
  if (In(command, {{1005, 1005}, {2000, 2016}, {2019, 2020}, {3000, 3011}, {8000, 8000}}))
    return GB("商人,不能使用此指令");
  return kPass;
}
TRefusal RedirectGuard(TCommandWorld& world, int32_t command) {
  if (!world.Redirected() || world.FullAccess()) return kPass;
  // Must come before the list below, whose range 2008 to 2025 contains these team commands and
  // would stop them on this map too.
  if (world.OwnMap() == 15049 && In(command, {{2008, 2012}})) return kPass;
  if (In(command, {{1003, 1004},
                   {1006, 1006},
                   {1008, 1009},
                   {1012, 1012},
                   {2000, 2000},
                   {2003, 2006},
                   {2008, 2025},
                   {3004, 3006},
                   {3009, 3011},
                   {5000, 5028}}))
    return Silent();
  return kPass;
}

// The order decides which notice appears: command 2000 given during a battle in a jail scene meets
// BattleGuard first and gets the battle notice, not the jail one.
constexpr TGuard kCommandGuards[] = {
    SceneGuard,  LeapGuard,        ModalGuard,      CasinoGuard, PracticeGuard, SceneModeGuard, RateGuard,
    BattleGuard, UnconsciousGuard, ConveyanceGuard, JailGuard,   PrisonGuard,   MerchantGuard,  RedirectGuard,
};

// Runs a guard table; true when every row lets the command pass. A refusal's notice (when it has one)
// goes to the ticker.
bool PassesGuards(std::span<const TGuard> guards, TCommandWorld& world, int32_t command) {
  for (TGuard guard : guards) {
    const TRefusal refusal = guard(world, command);
    if (!refusal.has_value()) continue;
    if (!refusal->empty()) world.Notice(*refusal);
    return false;
  }
  return true;
}

// Takes precedence over liveWorld while set. Both are plain pointers that are not deleted here, so
// whoever sets one must keep the object alive until it is replaced or reset to null.
TCommandWorld* testWorld = nullptr;
TCommandWorld* liveWorld = nullptr;

}  // namespace

int32_t CommandPageBase(int32_t tab) {
  return tab >= 1 && tab <= kCommandTabs ? kPageBases[static_cast<size_t>(tab - 1)] : 0;
}

// The reverse of CommandPageBase. An unknown base such as 7000 gives 0, for which
// CommandPageEntries returns an empty page.
int32_t CommandTabOfBase(int32_t base) {
  for (int32_t tab = 1; tab <= kCommandTabs; ++tab)
    if (kPageBases[static_cast<size_t>(tab - 1)] == base) return tab;
  return 0;
}

std::span<const TCommandButtonEntry> CommandPageEntries(int32_t tab) {
  if (tab < 1 || tab > kCommandTabs) return {};
  return kPages[static_cast<size_t>(tab - 1)];
}

int32_t TranslateCommand(int32_t raw) {
  // Integer division drops the last three digits: 8007 gives base 8000 and index 7.
  const int32_t base = raw / 1000 * 1000;
  const int32_t index = raw - base;
  switch (base) {
    case 2000:
    case 3000:
    case 8000: {
      const std::span<const TCommandButtonEntry> page = CommandPageEntries(CommandTabOfBase(base));
      if (raw < 0 || index >= static_cast<int32_t>(page.size())) return -1;
      return page[static_cast<size_t>(index)].command;
    }
    default:
      // Negative numbers also end up here and come back unchanged; RunCommand stops on them.
      return raw;
  }
}

// Both ends of a range belong to it, and an empty list matches nothing.
bool CommandInRanges(int32_t command, std::span<const TCommandRange> ranges) {
  for (const TCommandRange& range : ranges)
    if (command >= range.first && command <= range.last) return true;
  return false;
}

bool IsMerchantRank(uint8_t rank) {
  return (rank >= 11 && rank <= 18) || (rank >= 138 && rank <= 145);
}

bool OwnIdReserved() {
  const int32_t id = CommandWorld().OwnPersonId();
  return id >= 71 && id <= 400;
}

// Falls back to a world built on the first call, so the reference is valid even before
// SetLiveCommandWorld or after it was given null.
TCommandWorld& LiveCommandWorld() {
  static TCommandWorldWithoutFeatures plain;
  return liveWorld != nullptr ? *liveWorld : plain;
}

void SetLiveCommandWorld(TCommandWorld* world) {
  liveWorld = world;
}

// Chosen anew on each call; a reference kept across a SetCommandWorld call would still point to
// the former world.
TCommandWorld& CommandWorld() {
  return testWorld != nullptr ? *testWorld : LiveCommandWorld();
}

void SetCommandWorld(TCommandWorld* world) {
  testWorld = world;
}

// The first match wins, so where ranges overlap the earlier family, and within it the earlier row,
// takes the command. The result points into a family's table, so those tables must outlive this
// call.
const TCommandCase* FindCommandCase(int32_t command) {
  for (std::span<const TCommandCase> (*family)() :
       {GeneralCommandCases, FightCommandCases, SocialCommandCases, FireworkCommandCases}) {
    for (const TCommandCase& entry : family())
      if (command >= entry.first && command <= entry.last) return &entry;
  }
  return nullptr;
}

// The raw guards run first, then the translation, then the guards that compare command numbers;
// those need the translated number because raw ones differ on some pages. A number without an
// entry or without a case ends quietly, with no notice.
void Tqo_CommandForm::RunCommand(int32_t command) {
  TCommandWorld& world = CommandWorld();
  if (!PassesGuards(kRawGuards, world, command)) return;
  const int32_t translated = TranslateCommand(command);
  if (translated < 0) return;
  if (!PassesGuards(kCommandGuards, world, translated)) return;
  const TCommandCase* entry = FindCommandCase(translated);
  // The case gets the translated number, so one entry covering a range can tell its commands
  // apart.
  if (entry != nullptr && entry->run != nullptr) entry->run(*this, translated);
}
