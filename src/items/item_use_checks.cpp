// The pre-checks of item use and of the short-cut bar.
#include "items/item_use_checks.h"

#include <algorithm>
#include <array>

#include "common/format.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "items/item_id_ranges.h"
#include "items/item_table.h"
#include "services/ticker.h"

namespace {

// Taking the array by reference lets the compiler supply its length N; a plain pointer parameter
// would lose it.
template <size_t N>
bool InRanges(uint16_t id, const TItemIdRange (&ranges)[N]) {
  return InAnyRange(id, ranges);
}

// Refused with a notice.
bool Refuse(const std::string& text) {
  PostTicker(text);
  // The result is always false, so a caller can post its notice and refuse in one return
  // statement. Behind an "or", the notice is posted only when the condition on its left has
  // failed.
  return false;
}

// Food: the first effect code 40 with the second code 52; the second value is the satiety it adds.
constexpr int32_t kFoodCode = 40;
constexpr int32_t kSatietyCode = 52;
// A total of exactly 100 is still accepted: at satiety 70, food worth 30 passes and food worth 31
// is refused.
constexpr int64_t kSatietyLimit = 100;

// Art 3607 at level 60 may stand in for art 3616 at level 60.
constexpr uint16_t kReplacedArt = 3607;
constexpr uint16_t kStandInArt = 3616;
constexpr uint16_t kStandInLevel = 60;

bool KnowsArtAtLeast(const std::vector<TKnownArt>& arts, uint16_t art, uint16_t level) {
  return std::any_of(arts.begin(), arts.end(),
                     [&](const TKnownArt& a) { return a.artId == art && a.level >= level; });
}

bool ArtRequirementMet(const std::vector<TKnownArt>& arts, const ItemDefinition& d) {
  uint16_t art = d.RequiredArt;
  uint16_t level = d.RequiredArtLevel;
  // By this test, art 3616 replaces a requirement for 3607, and only while the role lacks 3607 at
  // level 60. Say an item asks for 3607 at level 80 and the role has 3607 at 40 and 3616 at 65:
  // the requirement becomes 3616 at 60 and is met.
  if (art == kReplacedArt && !KnowsArtAtLeast(arts, kReplacedArt, kStandInLevel) &&
      KnowsArtAtLeast(arts, kStandInArt, kStandInLevel)) {
    art = kStandInArt;
    level = kStandInLevel;
  }
  // Art 0 means the item asks for no art.
  if (art == 0) return true;
  // A role that does not know the art at all passes.
  return std::none_of(arts.begin(), arts.end(),
                      [&](const TKnownArt& a) { return a.artId == art && a.level < level; });
}

bool SkillRequirementMet(TItemUseFacts& role, const ItemDefinition& d) {
  TSkillRequirement requirement;
  // A code naming a basic art beyond the fifteen cannot be met: the item is refused, nothing is read.
  if (!TryDecodeSkillRequirement(d.RequiredSkillCode, requirement)) return false;
  // Levels are 16-bit and points are signed 32-bit; in 64 bits both compare with the amount by
  // value.
  const int64_t amount = d.RequiredSkillAmount;
  switch (requirement.kind) {
    case TSkillRequirementKind::None:
      return true;
    case TSkillRequirementKind::Reading:
      return role.ReadingLevel() >= amount;
    case TSkillRequirementKind::Trade:
      return role.TradeLevel() >= amount;
    case TSkillRequirementKind::BasicArtLevel:
      return role.BasicArtLevel(requirement.basicArt) >= amount;
    case TSkillRequirementKind::BasicArtPoints:
      return role.BasicArtPoints(requirement.basicArt) >= amount;
  }
  // Reached only if the kind holds a value outside the enumerators handled above; such a
  // requirement counts as met.
  return true;
}

// The items of kind 30 that are always allowed.
constexpr TItemIdRange kAlwaysAllowed[] = {
    {28314, 28314}, {28317, 28317}, {28319, 28321}, {33558, 33607}, {37206, 37209}, {37216, 37216},
    {37218, 37224}, {37227, 37253}, {37258, 37267}, {37278, 37278}, {37282, 37282}, {37285, 37286},
    {37288, 37288}, {37290, 37292}, {37294, 37295}, {37420, 37420}, {37762, 37762}, {40937, 40941},
    {40953, 40953}, {40975, 40978}, {48011, 48011}, {58133, 58135}, {58213, 58213}, {58424, 58424},
    {58496, 58501}, {58504, 58506}, {58583, 58584}, {58996, 58997}, {63560, 63560}};

// The two packages; the last pair is the package itself, which disappears when opened.
const std::vector<TItemCount>& PackageList(uint16_t package) {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. Any number other than 28315 selects the second list, so callers must pass one of
  // the two packages.
  static const std::vector<TItemCount> k28315 = {
      {58182, 10}, {40270, 3}, {28201, 5}, {58595, 1}, {28315, -1}};
  static const std::vector<TItemCount> k28316 = {
      {58182, 10}, {40270, 3}, {63555, 2}, {28199, 1}, {28316, -1}};
  return package == 28315 ? k28315 : k28316;
}

// Both experience bounds are inclusive for the player: exactly 20,000,000 still opens either
// package, and exactly 5,000,000 is enough for 28316. Package 28315 has no lower bound.
constexpr int64_t kPackageExperienceCeiling = 20000000;
constexpr int64_t kPackageExperienceFloor = 5000000;
// Slots in use must stay below these: after a package is opened (301), before the bag items are used
// (300).
constexpr int32_t kSlotsAfterPackage = 301;
constexpr int32_t kSlotsBeforeUse = 300;
constexpr uint32_t kMoneyCeiling = 5800000;
constexpr int32_t kOnlineTimeNeeded = 480000;
constexpr int32_t kFirstEffectUseEntry = 86;
// Indexed by the same group number that is added to entry 86, so the seven limits belong to
// entries 86 to 92 in order.
constexpr int32_t kEffectUseLimits[7] = {800, 800, 650, 650, 450, 500, 250};

bool HasRoomFor(TItemUseFacts& role, int64_t weight, int64_t count, int32_t slotsBelow) {
  // The 64-bit weight keeps the sum from overflowing. The load may reach the maximum exactly, but
  // the slot total must stay under the bound: with count 0 and bound 300, 299 slots pass and 300
  // do not.
  if (role.MaxLoad() >= role.CurrentLoad() + weight && role.CarriedSlotsInUse() + count < slotsBelow)
    return true;
  return Refuse(GB("空间或负重不足"));
}

bool OpenPackage(TItemUseFacts& role, uint16_t package) {
  const int64_t experience = role.CombatExperience();
  if (experience > kPackageExperienceCeiling) return Refuse(GB("已超过使用之实战上限"));
  if (package == 28316 && experience < kPackageExperienceFloor) return Refuse(GB("未达使用之实战上限"));
  const std::vector<TItemCount>& list = PackageList(package);
  // The last index is included, so the package's own -1 is subtracted from what it yields. For
  // 28315 the count is 10 + 3 + 5 + 1 - 1 = 18, which passes with up to 282 slots in use.
  const TItemListLoad load = SumItemListLoad(list, static_cast<int32_t>(list.size()) - 1);
  return HasRoomFor(role, load.weight, load.count, kSlotsAfterPackage);
}

bool WithoutSchoolOfSex(TItemUseFacts& role, uint8_t sex) {
  if (role.SchoolId() == 0 && role.Sex() == sex) return true;
  return Refuse(GB("使用条件不符"));
}

// A passed check raises the counter, so this is not a plain question: while the counter stays
// nonzero, a second call is refused.
bool UseHammer(TItemUseFacts& role, int32_t which, const std::string& stillActive) {
  if (role.HammerCounter(which) != 0) return Refuse(stillActive);
  role.RaiseHammerCounter(which);
  return true;
}

bool StartTimedScroll(TItemUseFacts& role, int32_t slot, uint16_t item, uint16_t secondValue, uint8_t grade) {
  // The slot is tested before anything is started, so a running effect is not overwritten; the
  // notice is picked by the same slot number.
  if (!role.TimedEffectSlotFree(slot)) return Refuse(TimedEffectActiveText(slot));
  role.StartTimedEffect(slot, item, secondValue, grade, FrameTick);
  return true;
}

bool EffectUseAllowed(TItemUseFacts& role, uint16_t item) {
  if (role.OnlineTime() < kOnlineTimeNeeded) return false;
  // Five consecutive ids share one counter. Item 48060 gives 16 / 5 = 3, so entry 89 is compared
  // with the limit 650. Ids from 48079 up fall in group 7 or above and are refused before the
  // limit table is indexed.
  const int32_t group = (item - 48044) / 5;
  if (group > 6) return false;
  if (role.EffectUseCount(kFirstEffectUseEntry + group) < kEffectUseLimits[group]) return true;
  return Refuse(GB("该效果已达上限"));
}

}  // namespace

// Index 0 is kHeavenHammer and index 1 is kGoldHammer; both bytes start at 0. UseHammer works
// through the role interface and does not touch this array itself.
std::array<uint8_t, 2> HammerActive{};

void ClearHammerFlags() {
  HammerActive.fill(0);
}

// The checks stop at the first failure. The satiety test comes first and is the one that posts a
// notice; the others just return false. A required sex of 0 admits everyone.
bool ItemRequirementsMet(TItemUseFacts& role, uint16_t item) {
  const ItemDefinition& d = ItemDefinitionOfId(item);
  // In 64 bits: a satiety value of any size from the file is simply too much.
  if (d.Effects[0].EffectCode == kFoodCode && d.Effects[1].EffectCode == kSatietyCode &&
      int64_t{d.Effects[1].EffectValue} + role.Satiety() > kSatietyLimit)
    return Refuse(GB("饱食度太高，无法食用"));
  if (!ArtRequirementMet(role.KnownArts(), d)) return false;
  if (!SkillRequirementMet(role, d)) return false;
  return d.RequiredSex == 0 || d.RequiredSex == role.Sex();
}

TItemListLoad SumItemListLoad(const std::vector<TItemCount>& list, int32_t highest) {
  int64_t weight = 0;
  int64_t count = 0;
  // An empty list or a negative highest index makes this negative, so the loop does not run and
  // both totals are 0.
  const int32_t last = std::min(highest, static_cast<int32_t>(list.size()) - 1);
  for (int32_t i = 0; i <= last; ++i) {
    const TItemCount& pair = list[static_cast<size_t>(i)];
    // A negative count takes weight off the total, which is how a package that vanishes on opening
    // is credited.
    weight += int64_t{ItemDefinitionOfId(pair.item).Weight} * pair.count;
    count += pair.count;
  }
  // The sums are kept in 64 bits and limited only here, so a large intermediate total cannot wrap
  // when narrowed to 32 bits.
  return {static_cast<int32_t>(std::clamp<int64_t>(weight, 0, INT32_MAX)),
          static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT32_MAX))};
}

bool CheckSpecialItemUse(TItemUseFacts& role, uint16_t item, uint16_t secondValue, uint8_t grade) {
  // This list and the id range below are tested before the switch, so a case added there for an id
  // they cover would never be reached.
  if (InRanges(item, kAlwaysAllowed)) return true;
  if (item >= 48044 && item <= 48103) return EffectUseAllowed(role, item);
  switch (item) {
    case 28315:
    case 28316:
      return OpenPackage(role, item);
    case 33777:
      return WithoutSchoolOfSex(role, 1);
    case 37729:
    case 37730:
      return WithoutSchoolOfSex(role, 2);
    case 37731:
      return WithoutSchoolOfSex(role, 1);
    case 37217:
    case 37296:
    case 37301:
    case 37302:
      return HasRoomFor(role, 0, 0, kSlotsBeforeUse);
    case 37299:
      return UseHammer(role, TItemUseFacts::kHeavenHammer, GB("天命锤效果仍在"));
    case 37306:
      return UseHammer(role, TItemUseFacts::kGoldHammer, GB("黄金锤效果仍在"));
    case 37307:
      return !role.BattleRunning() || Refuse(GB("战斗中不能使用此物品"));
    case 37321:
      return role.Money() <= kMoneyCeiling || Refuse(GB("身上金钱空间不足。不可使用"));
    case 37339:
      return StartTimedScroll(role, 13, item, secondValue, grade);
    case 37340:
      return StartTimedScroll(role, 14, item, secondValue, grade);
    case 37466:
      // The command is what the item does, so false here means there is nothing further to pass,
      // not that a rule refused it.
      role.RunCommand(8019);
      return false;
    case 37589:
      return role.OwnPersonOrgId() != 0 || Refuse(GB("你未加入组织"));
    case 37750:
      role.AskWithItemTag(GB("确定选择「更改名称」"), item);
      return false;
    case 64819:
      return role.OrgId() != 0 || Refuse(GB("没有组织不能使用"));
    default:
      return false;
  }
}

bool MayPlaceOnShortcutBar(uint16_t item) {
  static constexpr TItemIdRange kRefusedWithNotice[] = {{28263, 28263}, {28285, 28305}, {28309, 28310},
                                                        {28344, 28344}, {37284, 37284}, {37300, 37300},
                                                        {37338, 37338}, {37368, 37368}};
  const ItemDefinition& d = ItemDefinitionOfId(item);
  const bool ticket = d.UseClass == 1 && (d.UseClassValue == 3 || d.UseClassValue == 4);
  if (d.ItemKind == 44 || ticket || InRanges(item, kRefusedWithNotice))
    return Refuse(GB("此物品不能放置快捷列上"));
  // These two ids are turned away without a notice, unlike the refusals above.
  return item != 23045 && item != 23046;
}

const std::string& TimedEffectActiveText(int32_t slot) {
  static const std::array<std::string, 17> kTexts = {
      GB("自修加倍丹药效中..."),     GB("海洋之心药效中..."),   GB("圣洁之心药效中..."),
      GB("热血之心药效中..."),       GB("涌泉之心药效中..."),   GB("正露丸药效中..."),
      GB("战斗狼烟药效中..."),       GB("朝阳无极丹药效中..."), GB("烈阳乾坤丹药效中..."),
      GB("炽阳扭转丹药效中..."),     GB("幸运之星药效中..."),   GB("无敌幸运之星药效中..."),
      GB("自修加倍丹(大)药效中..."), GB("无极武卷使用中..."),   GB("无极铠卷使用中..."),
      GB("爆击丹药效中..."),         GB("闪避丹药效中...")};
  static const std::string kNone;
  // The range is tested before the cast, because a negative slot would turn into a huge index.
  // Both possible results are static strings, so the reference stays valid after the call.
  return slot >= 0 && slot < static_cast<int32_t>(kTexts.size()) ? kTexts[static_cast<size_t>(slot)] : kNone;
}
