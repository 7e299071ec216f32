// The built-in art names: thirty styles of arts 5500..5529, each named in its forms by level.
#include "battle/arts/built_in_art_names.h"

#include <algorithm>
#include <array>

#include "common/format.h"
#include "common/ranges.h"

namespace {

// How the levels of an art pick its names: the first index and the rule.
enum class LevelRule { FiveByLevel, OnlyFirst, ThreeByLevel, FourByLevel, ThreeLevelsEach };

// Holds no count: an art's names run from `first` up to the next entry's `first`, so the entries
// must stay in ascending order and a changed `first` also resizes the art before it.
struct BuiltInArt {
  int32_t first;
  LevelRule rule;
};

// By art 5500 + AA.
constexpr std::array<BuiltInArt, 30> kArts = {{
    {0, LevelRule::FiveByLevel},   {5, LevelRule::FiveByLevel},   {10, LevelRule::FiveByLevel},
    {15, LevelRule::FiveByLevel},  {20, LevelRule::FiveByLevel},  {25, LevelRule::FiveByLevel},
    {30, LevelRule::OnlyFirst},    {31, LevelRule::FiveByLevel},  {36, LevelRule::ThreeByLevel},
    {39, LevelRule::FiveByLevel},  {44, LevelRule::FiveByLevel},  {49, LevelRule::FiveByLevel},
    {54, LevelRule::FiveByLevel},  {59, LevelRule::FiveByLevel},  {64, LevelRule::FiveByLevel},
    {69, LevelRule::FiveByLevel},  {74, LevelRule::FiveByLevel},  {79, LevelRule::FiveByLevel},
    {84, LevelRule::ThreeByLevel}, {87, LevelRule::FiveByLevel},  {92, LevelRule::FiveByLevel},
    {97, LevelRule::FiveByLevel},  {104, LevelRule::FiveByLevel}, {109, LevelRule::FourByLevel},
    {113, LevelRule::FourByLevel}, {117, LevelRule::FourByLevel}, {121, LevelRule::FourByLevel},
    {125, LevelRule::FourByLevel}, {129, LevelRule::FourByLevel}, {133, LevelRule::ThreeLevelsEach},
}};

// The names of each art's forms: the style's name and the form's ordinal.
constexpr std::array<const char*, 30> kStyles = {
    "游龙掌", "惊雷剑", "寒江刀", "落英枪", "流云鞭", "铁骨棍", "一苇渡", "断魂刺", "回风步", "碧血掌",
    "青冥剑", "赤焰刀", "白虹枪", "玄冰鞭", "伏虎棍", "追星刺", "飞花手", "归元功", "踏雪行", "天罡拳",
    "地煞掌", "混元功", "太乙剑", "无影针", "破军刀", "凌霄枪", "摘星手", "七绝阵", "万象诀", "乾坤变",
};
// Seven ordinals cover the longest run, art 5521 with indices 97..103; a longer run would index
// past this array.
constexpr std::array<const char*, 7> kForms = {"第一式", "第二式", "第三式", "第四式",
                                               "第五式", "第六式", "第七式"};

}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::vector<std::string>& BuiltInArtNameTable() {
  static const std::vector<std::string> table = [] {
    std::vector<std::string> names(kBuiltInArtNames);
    for (size_t art = 0; art < kArts.size(); ++art) {
      const int32_t first = kArts[art].first;
      // The last art has no successor, so the table size closes its run: art 5529 gets 133..137.
      const int32_t next = art + 1 < kArts.size() ? kArts[art + 1].first : kBuiltInArtNames;
      for (int32_t i = first; i < next; ++i) {
        names[static_cast<size_t>(i)] =
            Utf8ToGb((std::string(kStyles[art]) + kForms[static_cast<size_t>(i - first)]).c_str());
      }
    }
    return names;
  }();
  return table;
}

// Reads the same style text the table is built from, which keeps the stem a true prefix of each of
// the art's names.
std::string BuiltInArtStem(int32_t art) {
  if (!Within(art, 5500, 5500 + static_cast<int32_t>(kStyles.size()) - 1)) return {};
  return Utf8ToGb(kStyles[static_cast<size_t>(art - 5500)]);
}

int32_t BuiltInArtNameIndex(int32_t id) {
  // This range keeps `art` within 0..29, so the lookup in kArts needs no check of its own.
  if (!Within(id, 550000, 552999)) return -1;
  const int32_t art = id / 100 - 5500, level = id % 100;
  const BuiltInArt& entry = kArts[static_cast<size_t>(art)];
  // Must come before the switch, whose rule for this art rejects levels above 15. Id 552116 gives
  // 102 and 552117 gives 103, the two names after the regular five.
  if (art == 21 && (level == 16 || level == 17)) return 102 + (level - 16);
  switch (entry.rule) {
    case LevelRule::FiveByLevel:
      // The five names repeat every five levels: 550007 has level 7, (7 - 1) % 5 = 1, so index 1,
      // the same as level 2.
      return Within(level, 1, 15) ? entry.first + (level - 1) % 5 : -1;
    case LevelRule::OnlyFirst:
      return level == 1 || level == 6 || level == 11 ? entry.first : -1;
    case LevelRule::ThreeByLevel:
      return Within(level, 1, 9) ? entry.first + (level - 1) % 3 : -1;
    case LevelRule::FourByLevel:
      // The fifth level of each round shares the fourth name: 552305 gives 109 + min(4, 3) = 112.
      // Without the cap it would reach 113, the first name of the next art.
      return Within(level, 1, 15) ? entry.first + std::min((level - 1) % 5, 3) : -1;
    case LevelRule::ThreeLevelsEach:
      // Three neighbouring levels share a name: 552907 gives 133 + 6 / 3 = 135, and level 15 ends
      // at 137.
      return Within(level, 1, 15) ? entry.first + (level - 1) / 3 : -1;
  }
  return -1;
}
