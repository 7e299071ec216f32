// The learning-rule check: each requirement of the art's rule in a fixed order, the first one missed
// giving its text.
#include "battle/arts/learn_rules.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/ranges.h"
#include "ui/text_input_support.h"

// Tests one learning rule against a snapshot of the own character and gives the text of the first
// requirement missed, or an empty string. FindLearnRule picks the rule, OwnLearnerFacts copies the
// role into a plain record, and CheckLearnRule knows the learner through that record alone. The
// order of its tests decides which text the player sees when several requirements fail. Small
// helpers turn the rule's code bytes into a learner's value and a text stem, and codes they do not
// know test nothing.
std::function<bool()> MasterStudyUnderWay;

namespace {

// The whole failure text is cut here, on a character boundary.
constexpr int32_t kFailureTextLimit = 68;

std::string Number(int64_t n) {
  return Format("%lld", static_cast<long long>(n));
}

// The skill fields are unsigned, so -1 can never be a real level: it marks a code that tests
// nothing, and the caller skips it.
int64_t SkillValue(const TLearnerFacts& who, uint8_t code) {
  switch (code) {
    case 73:
      return who.SchoolSkill;
    case 170:
      return who.Reading;
    case 172:
      return who.Trading;
    default:
      return -1;
  }
}

// The default branch stands for code 172. The caller comes here only after SkillValue gave a value
// for the code, so no unknown code reaches it.
std::string SkillShortText(uint8_t code, int64_t minimum) {
  switch (code) {
    case 73:
      return GB("门派技能等级需要") + Number(minimum) + GB("级");
    case 170:
      return GB("读书识字等级需要") + Number(minimum) + GB("级");
    default:
      return GB("交易之道等级需要") + Number(minimum) + GB("级");
  }
}

const std::string& BasicSkillStem(int32_t code) {
  static const std::array<std::string, 15> stems = {
      GB("基本刀法等级需要"), GB("基本枪法等级需要"), GB("基本剑法等级需要"), GB("基本鞭法等级需要"),
      GB("基本棍法等级需要"), GB("基本内功等级需要"), GB("基本刺术等级需要"), GB("基本轻功等级需要"),
      GB("基本毒术等级需要"), GB("基本医术等级需要"), GB("基本阵法等级需要"), GB("搏击格斗等级需要"),
      GB("闪躲纵跃等级需要"), GB("拆招卸力等级需要"), GB("基本暗器等级需要"),
  };
  // There is no range check here: the caller must have limited the code to 1..15, or the index
  // leaves the table.
  return stems[static_cast<size_t>(code - 1)];
}

// The text of an attribute requirement the learner misses; empty when it is met or the code tests nothing.
std::string AttributeFailure(uint8_t code, int32_t n, const TLearnerFacts& who) {
  // A demand equal to the value is met. The 64-bit comparison keeps large unsigned experience
  // values positive: with 3000000000 earned, a demand of 5000 passes, where 32 signed bits would
  // have turned the value negative.
  auto atLeast = [&](int64_t value, const std::string& stem, bool level) {
    if (int64_t{n} <= value) return std::string();
    return stem + Number(n) + (level ? GB("级") : std::string());
  };
  // Experience values never fail against a negative demand.
  auto experience = [&](uint32_t value, const std::string& stem) {
    return n >= 0 ? atLeast(value, stem, false) : std::string();
  };
  switch (code) {
    case 30:
      return atLeast(who.Strength, GB("臂力等级需要"), true);
    case 31:
      return atLeast(who.Courage, GB("胆识等级需要"), true);
    case 32:
      return atLeast(who.Comprehension, GB("悟性等级需要"), true);
    case 33:
      return atLeast(who.Fortune, GB("福缘等级需要"), true);
    case 34:
      return atLeast(who.Composure, GB("定力等级需要"), true);
    case 35:
      return atLeast(who.Agility, GB("机敏等级需要"), true);
    case 36:
      return atLeast(who.Constitution, GB("根骨等级需要"), true);
    case 41:
      return atLeast(who.Attack, GB("攻击力等级需要"), true);
    case 42:
      return atLeast(who.Defence, GB("防御力等级需要"), true);
    case 43:
      return experience(who.CombatExperience, GB("实战经验需要"));
    case 55:
      return atLeast(who.KillingAura, GB("煞气需要"), false);
    case 56:
      // This is the one upper limit among the attribute codes: with a limit of 10, a value of 10
      // passes and 11 fails.
      return n < who.PkValue ? GB("pk值不可高于") + Number(n) : std::string();
    case 61:
      return experience(who.Fame, GB("名声需要"));
    case 68:
      return experience(who.JianghuExperience, GB("江湖历练需要"));
    case 80:
      return who.ArtTendency < n ? GB("武功顷向不符无法学习") : std::string();
    default:
      return {};
  }
}

// The minimum is compared with the raw stored value. Unused slots hold art 0, which the caller
// never asks for.
bool HasArtAtLeast(const TLearnerFacts& who, uint16_t art, uint16_t minimum) {
  return std::any_of(who.Arts.begin(), who.Arts.end(),
                     [&](const TLearnerFacts::LearntArt& a) { return a.Art == art && a.Value >= minimum; });
}

}  // namespace

// A single number is written as a range with equal ends, so both ends count. Art 1018 falls in
// 1017..1019 and is barred; 1020 falls in no range.
bool BarredToSelfCastrated(int32_t art) {
  // The 56 barred arts as ranges of consecutive numbers.
  static constexpr std::array<std::array<int32_t, 2>, 37> kBarred = {{
      {1001, 1002}, {1008, 1008}, {1011, 1011}, {1014, 1014}, {1017, 1019}, {1027, 1029}, {1033, 1033},
      {1040, 1040}, {1046, 1046}, {1101, 1102}, {1107, 1107}, {1110, 1110}, {1112, 1112}, {1114, 1114},
      {1121, 1121}, {1201, 1201}, {1504, 1504}, {1520, 1520}, {1702, 1702}, {2202, 2202}, {2206, 2206},
      {2212, 2212}, {2300, 2308}, {2606, 2606}, {2618, 2619}, {2702, 2702}, {3008, 3008}, {3101, 3101},
      {3107, 3107}, {3402, 3402}, {3406, 3409}, {3501, 3502}, {3800, 3800}, {3842, 3842}, {3848, 3848},
      {3858, 3858}, {3891, 3891},
  }};
  return std::any_of(kBarred.begin(), kBarred.end(),
                     [art](const auto& r) { return Within(art, r[0], r[1]); });
}

// With duplicate rules the first wins. The result points into the caller's vector and is valid
// only until that vector is changed or destroyed.
const KFLearnRule* FindLearnRule(const std::vector<KFLearnRule>& rules, int32_t art) {
  auto it = std::find_if(rules.begin(), rules.end(), [art](const KFLearnRule& r) { return r.ArtId == art; });
  return it != rules.end() ? &*it : nullptr;
}

std::string CheckLearnRule(const KFLearnRule& rule, const TLearnerFacts& who, const TLearnRuleNames& names) {
  if (rule.School != 0 && rule.School != who.School) return GB("门派不符,无法学习");
  const bool male = who.Sex == 1, female = who.Sex == 2;
  // A sex of 0, as in facts taken without a role, is neither male nor female and so fails both
  // rule 0 and rule 1.
  if ((rule.SexRule == 0 && !male) || (rule.SexRule == 1 && !female)) return GB("性别不符,无法学习");
  if (rule.SexRule == 2 && who.SelfCastrated && BarredToSelfCastrated(rule.ArtId))
    return GB("自宫者无法学习");
  if (rule.SexRule == 3 && !who.SelfCastrated) return GB("自宫者才可学习");
  for (size_t i = 0; i < std::size(rule.PrerequisiteArts); ++i) {
    const uint16_t art = rule.PrerequisiteArts[i], minimum = rule.PrerequisiteValues[i];
    // Art 0 is an unused place in the rule. The name hook may be empty; the text then starts with
    // the level part.
    if (art != 0 && !HasArtAtLeast(who, art, minimum)) {
      return (names.art ? names.art(art) : std::string()) + GB("等级需要") + Number(minimum) + GB("级");
    }
  }
  for (size_t i = 0; i < rule.SkillCodes.size(); ++i) {
    const int64_t value = SkillValue(who, rule.SkillCodes[i]);
    if (value >= 0 && value < rule.SkillMinimums[i])
      return SkillShortText(rule.SkillCodes[i], rule.SkillMinimums[i]);
  }
  for (size_t i = 0; i < rule.BasicSkillCodes.size(); ++i) {
    const int32_t code = rule.BasicSkillCodes[i];
    // This must come before the subtraction below: a code of 0 would become a huge index into
    // BasicSkills.
    if (!Within(code, 1, 15)) continue;
    if (who.BasicSkills[static_cast<size_t>(code - 1)] < rule.BasicSkillMinimums[i])
      return BasicSkillStem(code) + Number(rule.BasicSkillMinimums[i]) + GB("级");
  }
  // Code and demand belong together by index. The demand is passed by value because a reference
  // into the packed record could be misaligned.
  for (size_t i = 0; i < rule.AttributeCodes.size(); ++i) {
    std::string failure = AttributeFailure(rule.AttributeCodes[i], rule.AttributeValues[i], who);
    if (!failure.empty()) return failure;
  }
  // Any level above 0 counts as having the skill. Other codes forbid nothing.
  if (rule.ForbiddenSkill == 73 && who.SchoolSkill > 0) return GB("不可以有门派技能");
  if (rule.ForbiddenSkill == 170 && who.Reading > 0) return GB("不可以有读书识字技能");
  if (rule.ForbiddenSkill == 172 && who.Trading > 0) return GB("不可以有交易之道技能");
  // Both bounds are inclusive and neither has a value for "no limit": with -100 and 500, both ends
  // pass and 501 fails, while a rule with 0 in both admits only 0.
  if (who.GoodEvil > rule.GoodEvilMax) return GB("善恶值不可高于") + Number(rule.GoodEvilMax);
  if (who.GoodEvil < rule.GoodEvilMin) return GB("善恶值不可低于") + Number(rule.GoodEvilMin);
  // One held item anywhere from ItemLow to ItemHigh is enough, but the text names only ItemLow.
  if (rule.ItemLow != 0) {
    const bool held = std::any_of(who.ThirdBagItems.begin(), who.ThirdBagItems.end(), [&](uint16_t item) {
      return Within(int32_t{item}, rule.ItemLow, rule.ItemHigh);
    });
    if (!held) {
      // An item name of 64 bytes would run past the window's line: the text stops at 68 bytes, never
      // inside a character.
      std::string text = GB("缺少") + (names.item ? names.item(rule.ItemLow) : std::string());
      if (static_cast<int32_t>(text.size()) > kFailureTextLimit)
        text.resize(static_cast<size_t>(CharStartAtOrBefore(text, kFailureTextLimit)));
      return text;
    }
  }
  return {};
}

TLearnerFacts OwnLearnerFacts() {
  TLearnerFacts who;
  // Calling an empty std::function throws, so the hook is tested first. The flag is set even when
  // there is no role.
  who.MasterStudy = MasterStudyUnderWay && MasterStudyUnderWay();
  if (qo_Role == nullptr) return who;
  const Tqo_Role& role = *qo_Role;
  who.School = role.GetFactionId();
  who.Sex = role.Sex;
  who.SelfCastrated = role.SelfFlag == 1;
  // The loop runs over the 50 places of the facts, so the role's array must hold at least as many.
  for (size_t i = 0; i < who.Arts.size(); ++i) who.Arts[i] = {role.Arts[i].artId, role.Arts[i].level};
  who.SchoolSkill = role.SchoolSkillLevel;
  who.Reading = role.ReadingArtLevel;
  // Field names differ between the two records: SecondSpecialLevel feeds the value tested under
  // code 172, as Insight feeds code 32 and MartialTendency code 80.
  who.Trading = role.SecondSpecialLevel;
  for (size_t i = 0; i < who.BasicSkills.size(); ++i) who.BasicSkills[i] = role.BasicSkills[i].level;
  who.Strength = role.Strength;
  who.Courage = role.Courage;
  who.Comprehension = role.Insight;
  who.Fortune = role.Fortune;
  who.Composure = role.Composure;
  who.Agility = role.Agility;
  who.Constitution = role.Constitution;
  who.PkValue = role.PkValue;
  who.Attack = role.Attack;
  who.Defence = role.Defence;
  who.KillingAura = role.KillingAura;
  who.CombatExperience = role.CombatExperience;
  who.Fame = role.Fame;
  who.JianghuExperience = role.WorldExperience;
  who.GoodEvil = role.GoodEvil;
  who.ArtTendency = role.MartialTendency;
  const Bag& third = role.BagAt(3);
  // Bags are numbered from 1 but their fill counts from 0, hence BagAt(3) with BagFilled[2]. The
  // clamp keeps a negative or oversized count from reading outside the bag.
  const int32_t count = std::clamp<int32_t>(role.BagFilled[2], 0, static_cast<int32_t>(third.size()));
  // The slots are packed records: copy each item id before handing it on.
  for (int32_t i = 0; i < count; ++i) {
    const uint16_t item = third[static_cast<size_t>(i)].item;
    who.ThirdBagItems.push_back(item);
  }
  return who;
}
