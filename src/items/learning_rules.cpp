// The learning rules: art scrolls, art books, the room for new arts and the manual learning levels.
#include "items/learning_rules.h"

#include <algorithm>
#include <initializer_list>

#include "common/format.h"
#include "common/ranges.h"

namespace {

using A = TLearningAttribute;

// An art at a level: "X at L" of the rule tables.
struct TArtLevel {
  int32_t art = 0;
  // The minimum is inclusive: an art learnt at exactly this level counts.
  int32_t level = 0;
};

// One matching pair is enough, and an empty list yields false because nothing can match. Each pair
// carries its own level, so a single call can accept art 2618 at 180 or art 2626 at 200.
bool AnyArt(const TLearningRole& role, std::initializer_list<TArtLevel> arts) {
  return std::any_of(arts.begin(), arts.end(),
                     [&](const TArtLevel& a) { return HasArtAtLevel(role, a.art, a.level); });
}

// Looks only at the first `flags` entries. The count must not exceed the four entries of
// editionFlags, or the range would run past the end of the array.
bool AnyEditionFlag(const TLearningRole& role, size_t flags) {
  return std::any_of(role.editionFlags.begin(), role.editionFlags.begin() + flags, [](bool f) { return f; });
}

// Online-time gate G: the time, or any of the four edition flags.
bool GateG(const TLearningRole& role, int32_t units) {
  // A unit is 75 seconds, 48 to the hour, so the scroll gate 288000 means 6,000 hours and 192000
  // means 4,000. One set flag replaces the time entirely, even for a role with no online time.
  return role.onlineTime >= units || AnyEditionFlag(role, 4);
}

// Gate H of the manuals: 4,500 hours, or edition flag A, B or C (D does not count).
constexpr int32_t kManualOnlineTime = 216000;
// The count of 3 is what leaves flag D out: a role with only flag D set passes GateG at once but
// still needs the full 216000 units here.
bool GateH(const TLearningRole& role) {
  return role.onlineTime >= kManualOnlineTime || AnyEditionFlag(role, 3);
}

// A lower (or, with atMost, upper) bound on one attribute.
struct TAttributeBound {
  A attribute = A::Strength;
  int32_t value = 0;
  // Turns the value from a floor into a ceiling; both are inclusive. {Insight, 20, true} holds at
  // insight 20 and fails at 21.
  bool atMost = false;
};

// Every bound has to hold, and an empty list holds for any role, the opposite of AnyArt's answer
// for an empty list.
bool BoundsHold(const TLearningRole& role, std::initializer_list<TAttributeBound> bounds) {
  return std::all_of(bounds.begin(), bounds.end(), [&](const TAttributeBound& b) {
    const int32_t v = role.Attribute(b.attribute);
    return b.atMost ? v <= b.value : v >= b.value;
  });
}

// --- Art scrolls.

constexpr uint16_t kFirstScroll = 58652;
constexpr uint16_t kLastScroll = 58661;
// Lies outside the consecutive scroll ids and so has no waiver item. Its row carries no
// attributes, and CheckArtScrollUse accepts it as soon as ScrollExperienceHolds does.
constexpr uint16_t kHighScroll = 58998;
// Waiver ids run parallel to the scroll ids: scroll 58652 + n belongs to waiver 28206 + n. A
// scroll added to the range needs its waiver at the same offset.
constexpr uint16_t kFirstWaiver = 28206;

// One scroll with its conditions. ScrollExperienceHolds tests everything except the attributes,
// which CheckArtScrollUse tests apart because only they can be waived.
struct TScrollRow {
  uint16_t item;
  int64_t combat;
  int64_t world;  // -1: no requirement
  // Online time in units of 75 seconds, handed to GateG, so an edition flag also satisfies it.
  int32_t gate;   // 0: no gate
  bool notCastrated;
  // Empty means that no art is required; ScrollExperienceHolds then skips the test whatever anyArt
  // says.
  std::initializer_list<TArtLevel> arts;
  bool anyArt;  // the arts are alternatives, not all needed
  // The role must not have this art yet: a learnt entry of it at level 0 or above refuses the
  // scroll.
  int32_t artNotLearnt;
  std::initializer_list<TAttributeBound> attributes;
};

// The brace lists remain valid because the rows are initialised in place in a static table, which
// extends the life of their backing arrays. A row assigned from a list local to a function would
// be left pointing at dead storage.
const TScrollRow kScrollRows[] = {
    {58652,
     50000000,
     48000,
     288000,
     true,
     {{3805, 100}, {3931, 60}, {3504, 60}},
     false,
     4023,
     {{A::Insight, 20, true}, {A::Fortune, 45}, {A::Constitution, 50}}},
    {58653,
     48000000,
     45000,
     288000,
     true,
     {},
     false,
     4024,
     {{A::Insight, 70}, {A::Fortune, 50}, {A::Constitution, 48}}},
    {58654, 44000000, 35000, 288000, true, {}, false, 4025, {{A::Insight, 65}, {A::Constitution, 50}}},
    {58655,
     44000000,
     43000,
     288000,
     true,
     {{3809, 100}},
     false,
     4026,
     {{A::Courage, 35}, {A::Constitution, 50}}},
    {58656, 45000000, 40000, 288000, true, {}, false, 4027, {{A::Insight, 60}, {A::Fortune, 50}}},
    {58657,
     45000000,
     36000,
     288000,
     true,
     {{2708, 150}},
     false,
     4028,
     {{A::Strength, 45}, {A::Fortune, 40}, {A::Concentration, 40}}},
    {58658,
     38000000,
     33000,
     288000,
     false,
     {},
     false,
     4029,
     {{A::Courage, 30}, {A::Fortune, 40}, {A::Alertness, 40}}},
    {58659, 45000000, 38000, 288000, false, {}, false, 4030, {{A::Courage, 28}, {A::Concentration, 40}}},
    {58660,
     40000000,
     34000,
     288000,
     true,
     {},
     false,
     4031,
     {{A::Strength, 45}, {A::Insight, 60}, {A::Constitution, 45}}},
    {58661,
     43000000,
     36000,
     192000,
     false,
     {{3803, 60}, {3843, 70}},
     true,
     4032,
     {{A::Courage, 28}, {A::Insight, 50}, {A::Constitution, 45}}},
    {58998, 100000000, -1, 0, false, {}, false, 3801, {}},
};

// Returns a pointer into the static table, so it stays valid; null means the item is not an art
// scroll, which the caller turns into a refusal.
const TScrollRow* ScrollRow(uint16_t item) {
  for (const TScrollRow& row : kScrollRows)
    if (row.item == item) return &row;
  return nullptr;
}

// Tests the conditions that no waiver item can replace. They are all joined by "and", so their
// order does not affect the answer; only the arts within one row may be alternatives.
bool ScrollExperienceHolds(const TLearningRole& role, const TScrollRow& row) {
  if (role.combatExperience < row.combat) return false;
  // The -1 marker has to be caught before the comparison, so that a row without a world
  // requirement does not depend on the role's world experience at all.
  if (row.world >= 0 && role.worldExperience < row.world) return false;
  if (row.gate > 0 && !GateG(role, row.gate)) return false;
  if (row.notCastrated && role.castrated) return false;
  // The size test matters for rows without arts: with anyArt set, an empty list would otherwise
  // count as unmet and refuse every role. For scroll 58661, art 3803 at 60 or art 3843 at 70 is
  // enough, while scroll 58652 needs all three of its arts.
  if (row.arts.size() > 0) {
    const bool met = row.anyArt ? AnyArt(role, row.arts)
                                : std::all_of(row.arts.begin(), row.arts.end(), [&](const TArtLevel& a) {
                                    return HasArtAtLevel(role, a.art, a.level);
                                  });
    if (!met) return false;
  }
  // Level 0 asks whether the art is learnt at all. For scroll 58998 this means that a role already
  // holding art 3801 is refused, however much combat experience it has.
  return !HasArtAtLevel(role, row.artNotLearnt, 0);
}

// --- Art books.

const std::string& ArtsFullText() {
  return GB("身上武功已满,不能习得");
}

const std::string& NotMetText() {
  return GB("条件不足");
}

// Counts ids other than 0 instead of taking the vector's size, because empty entries stay in the
// list and must not use up capacity.
int32_t LearntArtCount(const TLearningRole& role) {
  return static_cast<int32_t>(
      std::count_if(role.arts.begin(), role.arts.end(), [](const TKnownArt& a) { return a.artId != 0; }));
}

// An extra condition for one art book, applied on top of the general ones in CheckArtBookLearning.
struct TArtBookRule {
  int32_t art;
  int32_t basicArt;
  bool notCastrated;
};

// An art without a row here is not refused for that; it merely has no extra condition. Art 4010,
// for example, also needs basic art 8012 at 130 but is open to castrated roles, while art 4021
// needs the same basic art and is not.
constexpr TArtBookRule kArtBookRules[] = {
    {3827, 8004, true}, {4010, 8012, false}, {4018, 8003, true},  {4019, 8001, true},
    {4020, 8005, true}, {4021, 8012, true},  {4247, 8002, false},
};

constexpr int64_t kBookCombatExperience = 40000000;
// 4,000 hours at 48 units an hour. The art books compare with it directly and not through GateG,
// so edition flags do not shorten it.
constexpr int32_t kBookOnlineTime = 192000;

// --- Manuals.

constexpr uint32_t kFixedManuals[] = {33612, 33614, 33704, 33706, 33708, 33818, 57979};
// Sits in the gap between the two id ranges of IsFixedManual, because it also asks for the
// castration flag and has its own branch in ManualLearnLevel.
constexpr uint32_t kCastrationManual = 57974;
constexpr uint32_t kMarkManual = 33852;
constexpr int64_t kMarkManualExperience = 2000000000;

// The ranges leave out 57974, which has a rule of its own, and stop before 57978, which has rows
// in kManualRows. ManualLearnLevel asks here first, so an id added to these sets would never reach
// its table rows.
bool IsFixedManual(uint32_t item) {
  if ((item >= 57967 && item <= 57973) || (item >= 57975 && item <= 57977)) return true;
  return std::find(std::begin(kFixedManuals), std::end(kFixedManuals), item) != std::end(kFixedManuals);
}

// A row of a rule manual: its level, minimum attributes (0: none) in TLearningAttribute order, an upper
// bound on insight (0: none), experience, a basic art and its level, and whether the castration flag is
// needed. The 180 row asks no prerequisite.
struct TManualRow {
  uint32_t item;
  int32_t art;
  // Also selects the prerequisite in ManualRowHolds: 200 asks tier 1, 180 asks none, and any other
  // level asks tier 3.
  uint32_t level;
  // Indexed directly by the numeric value of TLearningAttribute, so the columns must follow the
  // order of that enum.
  std::array<int32_t, 7> minimum;
  int32_t insightAtMost;
  int64_t combat;
  int64_t world;
  int32_t basicArt;
  int32_t basicLevel;
  bool castrated;
};

// clang-format off
constexpr TManualRow kManualRows[] = {
    // item    art   level  str cou ins for con ale cst  ins<=  combat     world   basic  at
    {57978, 5522, 200, {60,  0, 55,  0, 35,  0, 50}, 0,        0,  50000, 8002, 130, false},
    {57978, 5522, 150, {55,  0, 45,  0, 30,  0, 50}, 0,        0,  50000, 8002, 130, false},
    {57980, 5523, 200, {60,  0,  0, 50,  0,  0, 40}, 0,        0,  60000, 8012, 130, false},
    {57980, 5523, 150, {50,  0,  0, 40,  0,  0, 35}, 0,        0,  60000, 8012, 130, false},
    {58668, 5508, 200, {40, 30,  0, 60,  0, 45, 30}, 0, 80000000, 100000, 8012, 130, false},
    {58668, 5508, 180, {40, 33,  0, 60,  0, 45, 33}, 0, 80000000, 100000, 8012, 130, false},
    {58668, 5508, 150, {40, 30,  0, 50,  0, 45, 30}, 0, 80000000, 100000, 8012, 130, false},
    {58669, 5500, 200, {60,  0,  0, 50,  0,  0, 55}, 25, 50000000, 50000, 8012, 130, false},
    {58669, 5500, 150, {50,  0,  0, 40,  0,  0, 45}, 28, 50000000, 50000, 8012, 130, false},
    {58670, 5501, 200, { 0, 35, 65, 45, 35,  0,  0}, 0,        0,  50000, 8003, 130, false},
    {58670, 5501, 150, { 0, 30, 60, 40, 30,  0,  0}, 0,        0,  50000, 8003, 130, false},
    {58671, 5502, 200, { 0,  0, 60, 55, 35, 50,  0}, 0,        0,  50000, 8007, 130, false},
    {58671, 5502, 150, { 0,  0, 55, 45, 30, 50,  0}, 0,        0,  50000, 8007, 130, false},
    {58672, 5510, 200, { 0, 28, 60, 40,  0, 50,  0}, 0, 45000000,  50000, 8005, 130, false},
    {58672, 5510, 150, { 0, 28, 50, 30,  0, 45,  0}, 0, 45000000,  50000, 8005, 130, false},
    {58673, 5507, 200, {60,  0, 50, 35,  0, 40,  0}, 0, 45000000,  50000, 8001, 130, false},
    {58673, 5507, 150, {50,  0, 40, 30,  0, 40,  0}, 0, 45000000,  50000, 8001, 130, false},
    {58674, 5509, 200, {55, 25,  0,  0, 35, 55,  0}, 0, 45000000,  50000, 8004, 130, false},
    {58674, 5509, 150, {45, 20,  0,  0, 30, 40,  0}, 0, 45000000,  50000, 8004, 130, false},
    {58675, 5504, 200, {60,  0,  0, 40,  0,  0, 50}, 0,        0,  48000, 8012, 125, false},
    {58675, 5504, 150, {50,  0,  0, 40,  0,  0, 45}, 0,        0,  48000, 8012, 130, false},
    {58676, 5503, 200, { 0, 30, 40,  0,  0, 50,  0}, 0,        0,  48000, 8003, 130, true},
    {58676, 5503, 150, { 0, 25, 30,  0,  0, 45,  0}, 0,        0,  48000, 8003, 130, true},
    {58677, 5521, 200, {55, 25, 50, 35,  0, 45,  0}, 0, 45000000,  50000, 8005, 130, false},
    {58677, 5521, 150, {45, 25, 50, 35,  0, 45,  0}, 0, 45000000,  50000, 8005, 130, false},
    {58678, 5505, 200, {60,  0,  0, 50,  0, 45,  0}, 0,        0,  45000, 8003, 130, false},
    {58678, 5505, 150, {55,  0,  0, 40,  0, 40,  0}, 0,        0,  45000, 8003, 130, false},
    {33613, 5524, 200, {60,  0,  0, 55,  0,  0, 55}, 0,        0,  60000, 8012, 130, false},
    {33613, 5524, 150, {50,  0,  0, 50,  0,  0, 45}, 0,        0,  60000, 8012, 130, false},
    {33615, 5525, 200, {60,  0, 50, 35,  0,  0, 40}, 0,        0,  60000, 8012, 130, false},
    {33615, 5525, 150, {50,  0, 40, 30,  0,  0, 40}, 0,        0,  60000, 8012, 130, false},
    {33705, 5526, 200, {60,  0,  0, 50,  0, 45,  0}, 0,        0,  45000, 8003, 130, false},
    {33705, 5526, 150, {55,  0,  0, 40,  0, 40,  0}, 0,        0,  45000, 8003, 130, false},
    {33707, 5527, 200, {60,  0, 50,  0, 40,  0, 50}, 0,        0,  60000, 8012, 130, false},
    {33707, 5527, 150, {55,  0, 45,  0, 30,  0, 45}, 0,        0,  60000, 8012, 130, false},
    {33709, 5528, 200, {55, 30,  0, 35,  0, 60,  0}, 0,        0,  60000, 8004, 130, false},
    {33709, 5528, 150, {45, 20,  0, 30,  0, 45,  0}, 0,        0,  60000, 8004, 130, false},
    {33819, 5529, 200, {55,  0, 30, 35,  0, 60,  0}, 0,        0,  60000, 8012, 130, false},
    {33819, 5529, 150, {45,  0, 20, 30,  0, 50,  0}, 0,        0,  60000, 8012, 130, false},
};
// clang-format on

bool ManualRowHolds(const TLearningRole& role, const TManualRow& row) {
  // The same index serves both arrays, which works because each has seven entries in enum order. A
  // minimum of 0 asks nothing of an attribute that is not negative.
  for (size_t i = 0; i < row.minimum.size(); ++i)
    if (role.attributes[i] < row.minimum[i]) return false;
  // A ceiling, so a higher insight can cost a level. For manual 58669, insight 26 fails the 200
  // row (at most 25) but passes the 150 row (at most 28).
  if (row.insightAtMost > 0 && role.Attribute(A::Insight) > row.insightAtMost) return false;
  if (role.combatExperience < row.combat || role.worldExperience < row.world) return false;
  if (role.BasicArt(row.basicArt) < row.basicLevel) return false;
  if (row.castrated && !role.castrated) return false;
  if (!GateH(role)) return false;
  // Leaves before the art prerequisite, so it must come after the attribute, experience, basic art
  // and gate tests, which the 180 row still has to pass.
  if (row.level == 180) return true;
  return MeetsSpecialArtPrerequisite(role, row.art, row.level == 200 ? 1 : 3);
}

// A school condition of the prerequisites: the role's school, with its school skill at 100 or more.
bool OfSchool(const TLearningRole& role, std::initializer_list<int32_t> schools) {
  // The skill test applies to whichever school is listed: a member with school skill 99 is treated
  // as if outside the school.
  return role.schoolSkill >= 100 && std::find(schools.begin(), schools.end(), role.school) != schools.end();
}

// The arts that count for special arts 5503 (tier 3) and 5505.
bool KnowsSwordOrStaffHigh(const TLearningRole& role) {
  return AnyArt(role, {{3874, 180},
                       {3869, 180},
                       {1521, 180},
                       {2309, 180},
                       {1526, 200},
                       {1527, 200},
                       {1914, 200},
                       {2314, 200},
                       {2518, 200},
                       {1523, 170},
                       {2311, 170}});
}

// The prerequisite of one tier; the school conditions are tested by the caller.
bool SpecialArtPrerequisiteArts(const TLearningRole& role, int32_t art, int32_t tier) {
  // Anything other than tier 1 is handled as tier 3 here; MeetsSpecialArtPrerequisite turns away
  // other tiers before this is called.
  const bool high = tier == 1;
  switch (art) {
    case 5500:
      return AnyArt(role, {{2618, 180}, {2626, 200}});
    case 5501:
      return high ? AnyArt(role, {{3869, 180}, {1526, 200}})
                  : AnyArt(role, {{3869, 180},
                                  {1909, 180},
                                  {1521, 180},
                                  {1526, 200},
                                  {1527, 200},
                                  {1914, 200},
                                  {1523, 170}});
    case 5502:
      return AnyArt(role, {{2708, 180}, {2724, 180}, {2725, 200}, {2726, 200}});
    // Tier 1 asks for art 3810 alone at 200. Tier 3 accepts it at 150 but then also wants one art
    // of the shared list, so 3810 at 160 together with 1523 at 170 qualifies.
    case 5503:
      return high ? HasArtAtLevel(role, 3810, 200)
                  : HasArtAtLevel(role, 3810, 150) && KnowsSwordOrStaffHigh(role);
    // Tier 3 has the same list plus art 2514 at 170, so whatever satisfies tier 1 satisfies tier 3
    // as well.
    case 5504:
      return high ? AnyArt(role, {{3898, 180}, {2517, 200}})
                  : AnyArt(role, {{3898, 180}, {2517, 200}, {2514, 170}});
    case 5505:
      return AnyArt(role, {{1420, 180},
                           {1421, 180},
                           {2126, 180},
                           {2724, 180},
                           {1422, 200},
                           {1423, 200},
                           {2128, 200},
                           {2726, 200},
                           {4018, 200},
                           {1424, 170}}) ||
             KnowsSwordOrStaffHigh(role);
    case 5507: {
      const bool other = AnyArt(role, {{3205, 180}, {3210, 200}, {3207, 170}});
      if (high) return (HasArtAtLevel(role, 3883, 200) && HasArtAtLevel(role, 3887, 200)) || other;
      return HasArtAtLevel(role, 3883, 100) && HasArtAtLevel(role, 3887, 100) && other;
    }
    case 5508:
      return AnyArt(role, {{1107, 180}, {3607, 180}, {2618, 180}, {1040, 180}, {1209, 180}, {3898, 180},
                           {3800, 180}, {2605, 180}, {1210, 180}, {1054, 200}, {1129, 200}, {1217, 200},
                           {1218, 200}, {2315, 200}, {2517, 200}, {2626, 200}, {2628, 200}, {3313, 200},
                           {3616, 200}, {1050, 170}, {1125, 170}, {1214, 170}, {2514, 170}, {3613, 170}});
    case 5509:
      return HasArtAtLevel(role, 1019, 200);
    case 5510:
      // School 26 is judged by its own arts and never falls through to the list below, which
      // serves the two other schools that SchoolAllows admits for this art.
      if (OfSchool(role, {26})) {
        const bool base = HasArtAtLevel(role, 2621, 80);
        return high ? base : base && AnyArt(role, {{2620, 180}, {2627, 200}, {2623, 170}});
      }
      return AnyArt(
          role, {{4020, 200}, {3607, 180}, {2126, 180}, {2125, 180}, {3616, 200}, {2128, 200}, {2129, 200}});
    case 5521:
      return HasArtAtLevel(role, 3305, 200);
    case 5522:
      return AnyArt(role, {{3800, 180}, {2309, 180}, {2315, 200}, {2314, 200}, {4247, 200}});
    case 5523:
      return AnyArt(role, {{2224, 180}, {2234, 180}, {2235, 200}, {2236, 200}});
    case 5524:
      return AnyArt(role, {{1040, 180}, {1054, 200}, {1050, 170}});
    case 5525:
      // SchoolAllows admits only schools 33 and 32 for this art, so the second list is the one for
      // school 32. Both lists accept 4019 at 200 and 3314 at 170.
      if (OfSchool(role, {33})) return AnyArt(role, {{4019, 200}, {3308, 180}, {3313, 200}, {3314, 170}});
      return AnyArt(role, {{3205, 180}, {3210, 200}, {4019, 200}, {3207, 170}, {3314, 170}});
    case 5526:
      return AnyArt(role, {{1420, 180}, {1421, 180}, {1422, 200}, {1423, 200}});
    case 5527:
      return AnyArt(role, {{1107, 180}, {1129, 200}, {1125, 170}});
    case 5528:
      return AnyArt(role, {{1209, 180}, {1210, 180}, {1217, 200}, {1218, 200}, {3827, 200}});
    case 5529:
      return AnyArt(
          role, {{1331, 180}, {1332, 180}, {1333, 180}, {1337, 200}, {1338, 200}, {1339, 200}, {1334, 170}});
    // An art without a case has no way to qualify. A new special art therefore needs a case here,
    // whereas SchoolAllows lets unknown arts pass.
    default:
      return false;
  }
}

// The school conditions, tested before the arts.
bool SchoolAllows(const TLearningRole& role, int32_t art) {
  // The tier plays no part: levels 150 and 200 of one art share the same school condition.
  switch (art) {
    case 5500:
      return OfSchool(role, {26});
    case 5501:
      return OfSchool(role, {15, 19});
    case 5504:
      // Compares the school alone, so the school skill does not matter for this art.
      return role.school == 25;
    case 5509:
    case 5524:
      return OfSchool(role, {10});
    case 5510:
      return OfSchool(role, {26, 21, 36});
    case 5521:
      // Bars only members of school 33 whose skill is below 100. Every other school passes, which
      // is why this is not written with OfSchool.
      return !(role.school == 33 && role.schoolSkill < 100);
    case 5522:
      return OfSchool(role, {23});
    case 5523:
      return OfSchool(role, {22});
    case 5525:
      return OfSchool(role, {33, 32});
    case 5526:
      return OfSchool(role, {14});
    case 5527:
      return OfSchool(role, {11});
    case 5528:
      return OfSchool(role, {12});
    case 5529:
      return OfSchool(role, {13});
    // Arts without a school condition, such as 5502 or 5508, pass here and are decided by
    // SpecialArtPrerequisiteArts alone.
    default:
      return true;
  }
}

}  // namespace

int32_t TLearningRole::BasicArt(int32_t art) const {
  // The range test keeps the index inside the fifteen entries: 8001 reads index 0 and 8015 reads
  // index 14. Other numbers count as level 0, so a requirement above 0 on them fails.
  if (!Within(art, kFirstBasicArt, kFirstBasicArt + 14)) return 0;
  return basicArts[static_cast<size_t>(art - kFirstBasicArt)];
}

bool HasArtAtLevel(const TLearningRole& role, int32_t art, int32_t minimumLevel) {
  // Id 0 marks an empty entry; without this line an empty slot would pass for a learnt art.
  if (art == 0) return false;
  return std::any_of(role.arts.begin(), role.arts.end(),
                     [&](const TKnownArt& a) { return a.artId == art && a.level >= minimumLevel; });
}

std::string CheckArtScrollUse(const TLearningRole& role, uint16_t item) {
  // Comes before the lookup, so during a battle every item gets this text, even one that is not a
  // scroll.
  if (role.inBattle) return GB("战斗中不能使用此物品");
  const std::string& refused = GB("『条件不合，无法使用』！");
  const TScrollRow* row = ScrollRow(item);
  if (row == nullptr || !ScrollExperienceHolds(role, *row)) return refused;
  if (item == kHighScroll) return {};
  if (role.BasicArt(8006) < 130) return refused;
  if (BoundsHold(role, row->attributes)) return {};
  // A piece of the scroll's waiver item stands in for the attributes.
  const uint16_t waiver = static_cast<uint16_t>(kFirstWaiver + (item - kFirstScroll));
  // An unset holdsItem counts as carrying nothing; testing it first matters because calling an
  // empty std::function throws. The waiver replaces only the attributes: basic art 8006 at 130 and
  // the row's conditions have been required by now.
  if (Within(item, kFirstScroll, kLastScroll) && role.holdsItem && role.holdsItem(waiver)) return {};
  return refused;
}

std::string CheckArtBookLearning(const TLearningRole& role, int32_t art) {
  std::string text;
  if (HasArtAtLevel(role, art, 0)) text = GB("身上已有此套武学");
  // Runs second on purpose of precedence: a role that already has the art and is also full gets
  // the "full" text. With a capacity of 16, 15 learnt arts leave room and 16 do not.
  if (LearntArtCount(role) > role.artCapacity - 1) text = ArtsFullText();
  if (!text.empty()) return text;
  if (role.combatExperience < kBookCombatExperience) return NotMetText();
  // These two arts have a complete rule of their own and return here, so world experience and
  // basic arts 8006 and 8014 are not asked. Art 3879 additionally builds on art 3809 at 100.
  if (art == 3809 || art == 3879) {
    if (role.onlineTime < kBookOnlineTime || role.Attribute(A::Fortune) < 30 || role.BasicArt(8003) < 100 ||
        role.castrated)
      return NotMetText();
    if (art == 3879 && !HasArtAtLevel(role, 3809, 100)) return NotMetText();
    return {};
  }
  if (role.worldExperience < 30000 || role.onlineTime < kBookOnlineTime || role.BasicArt(8006) < 130 ||
      role.BasicArt(8014) < 130)
    return NotMetText();
  for (const TArtBookRule& row : kArtBookRules) {
    if (row.art != art) continue;
    if (role.BasicArt(row.basicArt) < 130 || (row.notCastrated && role.castrated)) return NotMetText();
  }
  return {};
}

std::string CheckArtRoom(const TLearningRole& role) {
  // Measures against the fixed fifty entries, not against artCapacity, which CheckArtBookLearning
  // uses.
  return LearntArtCount(role) >= TLearningRole::kArtEntries ? ArtsFullText() : std::string();
}

uint32_t ManualLearnLevel(const TLearningRole& role, uint32_t item) {
  // Only the time counts here. The edition flags that open GateH for the rule manuals have no
  // effect on the fixed ones.
  if (IsFixedManual(item)) return role.onlineTime >= kManualOnlineTime ? 200 : 0;
  if (item == kCastrationManual) return role.castrated && role.onlineTime >= kManualOnlineTime ? 200 : 0;
  if (item == kMarkManual) return role.combatExperience >= kMarkManualExperience && role.secondMark ? 1 : 0;
  // The first row that holds wins, so the rows of one manual must stay in descending level order.
  // For 58668 a role that fails the 200 row only on its art prerequisite can still get 180,
  // provided courage and constitution reach 33; otherwise 150 is tried.
  for (const TManualRow& row : kManualRows)
    if (row.item == item && ManualRowHolds(role, row)) return row.level;
  return 0;
}

int32_t ManualSpecialArt(uint32_t item) {
  // The rows of one manual all name the same art, so the first hit is enough and no condition is
  // tested.
  for (const TManualRow& row : kManualRows)
    if (row.item == item) return row.art;
  return 0;
}

bool MeetsSpecialArtPrerequisite(const TLearningRole& role, int32_t art, int32_t tier) {
  if (tier != 1 && tier != 3) return false;
  // Both halves must agree. An art unknown to both switches passes the school test but fails the
  // arts test, so the result is false.
  return SchoolAllows(role, art) && SpecialArtPrerequisiteArts(role, art, tier);
}
