// The effect stages of the catalogue arts: which variant of an art's effect a level selects, for the own
// character and for non-player fighters.
#include <algorithm>
#include <array>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/ranges.h"

namespace {

// Rules with Raw in their name test the raw value of the art; the others, apart from One, test the
// level derived from it. A new rule also needs a case in StageOf, or it falls through to stage 1.
enum class StageRule { One, Three, Five, FiveOrSix, RawBelow50, RawUpTo100, SixOrMore, Cap18, Cap8, Cap7 };

// A single art is written with first equal to last.
struct StageRange {
  int16_t first, last;
  StageRule rule;
};

// The arts whose stage depends on the level, as ranges of consecutive art numbers; every other art has
// one stage.
constexpr StageRange kStageRanges[] = {
    {1027, 1029, StageRule::Three},      {1039, 1040, StageRule::Three},
    {1046, 1046, StageRule::Three},      {1106, 1112, StageRule::Three},
    {1114, 1123, StageRule::Three},      {1202, 1204, StageRule::Three},
    {1209, 1211, StageRule::Three},      {1521, 1521, StageRule::Three},
    {1601, 1609, StageRule::Three},      {1701, 1703, StageRule::Three},
    {1801, 1802, StageRule::Three},      {2509, 2509, StageRule::Three},
    {2601, 2602, StageRule::Three},      {2604, 2605, StageRule::Three},
    {2607, 2610, StageRule::Three},      {2612, 2612, StageRule::Three},
    {2614, 2614, StageRule::Three},      {2616, 2617, StageRule::Three},
    {2619, 2620, StageRule::Three},      {3502, 3504, StageRule::Three},
    {3804, 3804, StageRule::Three},      {3806, 3811, StageRule::Three},
    {3813, 3820, StageRule::Three},      {3822, 3826, StageRule::Three},
    {3831, 3831, StageRule::Three},      {3840, 3840, StageRule::Three},
    {3844, 3857, StageRule::Three},      {3861, 3861, StageRule::Three},
    {3866, 3866, StageRule::Three},      {3870, 3873, StageRule::Three},
    {3875, 3879, StageRule::Three},      {3881, 3882, StageRule::Three},
    {3884, 3886, StageRule::Three},      {3889, 3890, StageRule::Three},
    {3893, 3897, StageRule::Three},      {3905, 3906, StageRule::Three},
    {3916, 3916, StageRule::Three},      {3923, 3923, StageRule::Three},
    {3931, 3931, StageRule::Three},      {3942, 3942, StageRule::Three},
    {3960, 3962, StageRule::Three},      {3964, 3965, StageRule::Three},
    {3984, 3989, StageRule::Three},      {5400, 5400, StageRule::Three},
    {1206, 1207, StageRule::Five},       {1401, 1401, StageRule::Five},
    {1517, 1518, StageRule::Five},       {1901, 1903, StageRule::Five},
    {1909, 1909, StageRule::Five},       {2103, 2105, StageRule::Five},
    {2206, 2206, StageRule::Five},       {2208, 2208, StageRule::Five},
    {2303, 2307, StageRule::Five},       {2309, 2309, StageRule::Five},
    {2401, 2402, StageRule::Five},       {2405, 2405, StageRule::Five},
    {3205, 3205, StageRule::Five},       {3308, 3308, StageRule::Five},
    {3800, 3800, StageRule::Five},       {3868, 3868, StageRule::Five},
    {3874, 3874, StageRule::Five},       {3898, 3898, StageRule::Five},
    {2709, 2709, StageRule::FiveOrSix},  {1050, 1050, StageRule::RawBelow50},
    {1125, 1125, StageRule::RawBelow50}, {1214, 1214, StageRule::RawBelow50},
    {1424, 1424, StageRule::RawBelow50}, {1523, 1523, StageRule::RawBelow50},
    {1915, 1915, StageRule::RawBelow50}, {2130, 2130, StageRule::RawBelow50},
    {2225, 2225, StageRule::RawBelow50}, {2311, 2311, StageRule::RawBelow50},
    {2514, 2514, StageRule::RawBelow50}, {2623, 2623, StageRule::RawBelow50},
    {3207, 3207, StageRule::RawBelow50}, {3314, 3314, StageRule::RawBelow50},
    {3613, 3613, StageRule::RawBelow50}, {2618, 2618, StageRule::SixOrMore},
    {1022, 1022, StageRule::Cap18},      {1511, 1511, StageRule::Cap8},
    {3703, 3703, StageRule::Cap8},       {2308, 2308, StageRule::Cap7},
    {4071, 4071, StageRule::RawUpTo100},
};

// The first matching range wins, so an art must not appear under two rules. Numbers not listed,
// self-made arts among them, get StageRule::One.
StageRule RuleOf(int32_t art) {
  for (const StageRange& range : kStageRanges) {
    if (Within(art, range.first, range.last)) return range.rule;
  }
  return StageRule::One;
}

// Two levels per stage: 1 and 2 give stage 1, 7 and 8 give stage 4, and everything from 9 up gives
// stage 5.
int32_t FiveStages(int32_t level) {
  return level <= 2 ? 1 : level <= 4 ? 2 : level <= 6 ? 3 : level <= 8 ? 4 : 5;
}

// The stage of level L (from the raw value) by the art's rule.
int32_t StageOf(StageRule rule, int32_t level, int32_t raw) {
  // Both callers pass a level of at least 1 for raw values from 0 up. The Cap rules return the
  // level itself as the stage, so a level of 0 would select stage 0.
  switch (rule) {
    case StageRule::Three:
      // Levels 1 to 4 give stage 1, 5 to 7 stage 2, and 8 and up stage 3.
      return level <= 4 ? 1 : level <= 7 ? 2 : 3;
    case StageRule::Five:
      return FiveStages(level);
    case StageRule::FiveOrSix:
      // Level 9 is still stage 5 as in the Five rule; level 10 opens the sixth.
      return level >= 10 ? 6 : FiveStages(level);
    case StageRule::RawBelow50:
      return raw < 50 ? 1 : 2;
    case StageRule::SixOrMore:
      return level < 6 ? 1 : 2;
    case StageRule::Cap18:
      // The stage follows the level until the cap: level 12 gives 12, level 25 gives 18.
      return std::min(level, 18);
    case StageRule::Cap8:
      return std::min(level, 8);
    case StageRule::Cap7:
      return std::min(level, 7);
    case StageRule::RawUpTo100:
      // The limit itself belongs to the first stage here: raw 100 gives 1 and 101 gives 2, whereas
      // under RawBelow50 a raw value of 50 already gives 2.
      return raw <= 100 ? 1 : 2;
    case StageRule::One:
      break;
  }
  return 1;
}

}  // namespace

// Returns 0 alike for no own character, art number 0 and an art not learnt, so callers cannot tell
// these apart. The early return also keeps a record with artId 0 from matching.
int32_t TVO_KFManager::OwnArtValue(int32_t artNumber) {
  if (qo_Role == nullptr || artNumber == 0) return 0;
  for (const ArtRecord& art : qo_Role->Arts) {
    if (art.artId == artNumber) return art.level;
  }
  return 0;
}

int32_t TVO_KFManager::OwnEffectStage(int32_t artNumber) {
  int32_t raw = OwnArtValue(artNumber);
  if (raw == 0) raw = 1;  // an art not learnt counts as raw value 1
  // The level here is raw / 10 + 1, one higher than EffectStageForValue computes from 10 up. Raw
  // 49 is level 5 here and gives stage 2 under the Three rule; for a non-player fighter it is
  // level 4 and stage 1.
  return StageOf(RuleOf(artNumber), raw / 10 + 1, raw);
}

int32_t TVO_KFManager::EffectStageForValue(int32_t artNumber, int32_t raw) {
  // Takes an art number or a full effect id: 102703 becomes 1027, while 1027 stays as it is.
  if (artNumber > 9999) artNumber /= 100;
  if (raw == 0) raw = 1;
  // Raw values from 0 to 19 all count as level 1, since anything below 10 is raised to it.
  const int32_t level = std::max(1, raw / 10);
  // A non-player fighter's art 1335 has a second stage that the own character's never shows.
  if (artNumber == 1335) return raw < 50 ? 1 : 2;
  return StageOf(RuleOf(artNumber), level, raw);
}
