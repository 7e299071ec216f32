// The small item and event rules: drill map and arts, skill items, special and uniform equipment,
// battles that refuse items, the safe zone, the random order and the third rebirth's arts.
#include "items/event_item_rules.h"

#include <algorithm>
#include <initializer_list>

#include "common/format.h"
#include "common/ranges.h"

namespace {

// Both ends belong to the span, so a single id is written with the same number twice, such as
// {1125, 1125}.
struct TIdSpan {
  int32_t first;
  int32_t last;
};

// The array length N is deduced, so a table can grow without a count to maintain. Every span may
// be tried in turn, so neither the order of the spans nor an overlap between them changes the
// answer.
template <size_t N>
bool InSpans(int32_t id, const TIdSpan (&spans)[N]) {
  return std::any_of(std::begin(spans), std::end(spans),
                     [id](const TIdSpan& s) { return Within(id, s.first, s.last); });
}

constexpr int32_t kDrillMap = 10718;

constexpr TIdSpan kDrillArts[] = {
    {1006, 1025}, {1027, 1029}, {1033, 1036}, {1038, 1040}, {1042, 1044}, {1046, 1047}, {1049, 1050},
    {1054, 1055}, {1105, 1123}, {1125, 1125}, {1129, 1129}, {1202, 1207}, {1209, 1212}, {1214, 1214},
    {1217, 1219}, {1303, 1304}, {1306, 1306}, {1401, 1402}, {1405, 1406}, {1502, 1508}, {1510, 1511},
    {1513, 1518}, {1521, 1521}, {1523, 1523}, {1526, 1528}, {1601, 1609}, {1701, 1703}, {1801, 1802},
    {1901, 1903}, {1907, 1907}, {1909, 1909}, {1914, 1914}, {2204, 2208}, {2303, 2309}, {2311, 2311},
    {2314, 2316}, {2401, 2402}, {2405, 2405}, {2505, 2508}, {2510, 2510}, {2514, 2514}, {2517, 2518},
    {2601, 2601}, {2604, 2605}, {2607, 2610}, {2612, 2621}, {2623, 2623}, {2626, 2628}, {2706, 2706},
    {2708, 2708}, {2711, 2711}, {2803, 2803}, {2806, 2806}, {2900, 2903}, {3008, 3008}, {3100, 3105},
    {3107, 3109}, {3202, 3203}, {3205, 3205}, {3207, 3207}, {3210, 3210}, {3303, 3305}, {3308, 3308},
    {3313, 3313}, {3406, 3409}, {3502, 3504}, {3507, 3507}, {3606, 3611}, {3613, 3613}, {3616, 3616},
    {3704, 3704},
};

// The skill items and their costs: three per group, repeating.
constexpr uint16_t kFirstSkillItem = 58603;
constexpr uint16_t kLastSkillItem = 58635;
// The index is not the position within a group of three: the first item of each group has index 1,
// the second 2 and the third 0. The aura table below is ordered the same way.
constexpr int32_t kSkillCost[3] = {350, 250, 300};        // by k mod 3 (0, 1, 2)
constexpr int32_t kSkillAura[3] = {20000, 10000, 15000};  // by k mod 3 (0, 1, 2)
constexpr int32_t kSectDuel = 10;

// The ancient weapons, which contest mode leaves out of the special series.
constexpr TIdSpan kContestExcluded[] = {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099},
                                        {15119, 15123}, {15901, 15906}, {18120, 18124}};
// The three special tables are split at ids 37253 and 58593, the same limits that
// IsSpecialEquipmentId tests. An id entered in the wrong table is never found, because only one
// table is searched per item.
constexpr TIdSpan kSpecialLow[] = {{11179, 11184}, {12180, 12185}, {13104, 13109}, {14094, 14099},
                                   {15118, 15123}, {15901, 15906}, {18119, 18124}, {23054, 23063},
                                   {33550, 33552}, {33618, 33622}, {33782, 33784}, {37122, 37124},
                                   {37199, 37199}};
constexpr TIdSpan kSpecialMiddle[] = {{37254, 37255}, {41051, 41232}, {48027, 48027}, {57501, 57523},
                                      {57901, 57947}, {58463, 58463}, {58494, 58495}, {58593, 58593}};
constexpr TIdSpan kSpecialHigh[] = {{58679, 58900}, {63182, 63511}, {63533, 63533},
                                    {63553, 63554}, {63575, 63576}, {63601, 64000}};
constexpr int32_t kSpecialGearClass = 2;

constexpr uint16_t kUniformIds[] = {11177, 12178, 13102, 14092, 15116, 18117, 20086,
                                    22094, 23051, 24044, 25083, 26097, 27174};

// Id 0 stands for no item and is turned away first, so empty worn positions can be passed in as
// they are.
bool IsUniformId(uint16_t item) {
  return item != 0 &&
         std::find(std::begin(kUniformIds), std::end(kUniformIds), item) != std::end(kUniformIds);
}

constexpr int32_t kNoItemsKind14Maps[] = {4802, 4302, 4600};
constexpr TIdSpan kNoItemsKind14Battles[] = {{127500, 127510}, {380200, 380200}, {380300, 380300},
                                             {380900, 380900}, {645500, 645500}, {645600, 645600},
                                             {819100, 819100}};

// One and the same art must have both a listed id and the level. The level must exceed the limit:
// with a limit of 137, level 137 fails and 138 passes.
bool AnyArtAbove(const std::vector<TKnownArt>& arts, std::initializer_list<TIdSpan> ids, int32_t above) {
  return std::any_of(arts.begin(), arts.end(), [&](const TKnownArt& a) {
    return a.level > above && std::any_of(ids.begin(), ids.end(),
                                          [&](const TIdSpan& s) { return Within(a.artId, s.first, s.last); });
  });
}

}  // namespace

bool IsMartialDrillMap(int32_t map) {
  return map == kDrillMap;
}

bool IsDrillArt(int32_t art) {
  return InSpans(art, kDrillArts);
}

// The checks run in a fixed order and the first that fails gives the text, so a role short of both
// internal force and aura reads only about the force.
std::string GetSkillUseRefusal(const TSkillUseFacts& facts, uint16_t item) {
  if (!Within(item, kFirstSkillItem, kLastSkillItem) || !facts.inBattle) return {};
  // Counting starts one below the first item: 58603 gives 1 (cost 250, aura 10000), 58604 gives 2
  // (300, 15000), 58605 gives 0 (350, 20000), and 58606 starts again at 1.
  const int32_t group = (item - (kFirstSkillItem - 1)) % 3;
  // The reduction takes the internal force cost to a tenth, 350 to 35 for example. The aura
  // requirement stays at its full value.
  const int32_t cost = facts.reducedCost ? kSkillCost[group] / 10 : kSkillCost[group];
  if (facts.battleKind == kSectDuel) return GB("门派比武,无法使用");
  if (facts.internalForce < cost) return GB("内力不足");
  if (facts.killingAura < kSkillAura[group]) return GB("煞气不足");
  if (!facts.weaponFits) return GB("手上武器不符");
  return {};
}

bool IsSpecialEquipmentId(uint16_t item, bool contestMode, int32_t gearClass) {
  // This comes before the gear class test, so an excluded weapon is not special in contest mode
  // even with gear class 2. Id 11179 lies just before the first excluded span and stays special.
  if (contestMode && InSpans(item, kContestExcluded)) return false;
  const bool listed = item <= 37253   ? InSpans(item, kSpecialLow)
                      : item <= 58593 ? InSpans(item, kSpecialMiddle)
                                      : InSpans(item, kSpecialHigh);
  return listed || gearClass == kSpecialGearClass;
}

bool IsUniformEquipment(uint16_t item, const std::array<uint16_t, 9>& worn) {
  // For a nonzero item the worn pieces play no part; they are searched only when the item is 0.
  if (item != 0) return IsUniformId(item);
  return std::any_of(worn.begin(), worn.end(), IsUniformId);
}

bool IsSpecialBattleNoItems(const TBattlePlaceFacts& facts) {
  if (!facts.inBattle) return false;
  // Kind 14 can refuse items by the map or, in the last test, by the battle number; either one is
  // enough.
  if (facts.battleKind == 14 && std::find(std::begin(kNoItemsKind14Maps), std::end(kNoItemsKind14Maps),
                                          facts.ownMap) != std::end(kNoItemsKind14Maps))
    return true;
  // In a sect duel school 100 may still use items, while 101 and above are refused.
  if (facts.battleKind == kSectDuel && facts.school > 100) return true;
  return facts.battleKind == 14 && InSpans(facts.battleNumber, kNoItemsKind14Battles);
}

bool IsInBattleSafeZone(const TBattlePlaceFacts& facts) {
  if (!facts.inBattle) return false;
  // The first safe row differs by map. For 9608 and 9612 the comparison is strict, so row 150 is
  // outside and 151 is the first one inside; on 9606 row 149 already counts.
  const int32_t r = facts.cellRow;
  switch (facts.ownMap) {
    case 9606:
      return r >= 149;
    case 9607:
      return r >= 153;
    case 9608:
    case 9612:
      return r > 150;
    case 9609:
    case 9613:
      return r >= 152;
    case 9610:
    case 9611:
      return r >= 147;
    default:
      return false;
  }
}

// Each draw removes its number from the list, so none can repeat. With n = 3 and draws 1, 1, 0 the
// numbers come out as 2, 3, 1: format 0 gives "231" and format 1 gives " 2 3 1".
std::string RandomPermutationText(int32_t n, int32_t format, const std::function<int32_t(int32_t)>& random) {
  if (format != 0 && format != 1) return {};
  std::vector<int32_t> left;
  // With n of 0 or less the list stays empty, random is not called and the text is empty.
  for (int32_t i = 1; i <= n; ++i) left.push_back(i);
  std::string text;
  while (!left.empty()) {
    const int32_t count = static_cast<int32_t>(left.size());
    // An answer of random outside the list is pulled to its nearest end, so the access and the
    // erase below stay within bounds. The loop condition guarantees a count of at least 1.
    const int32_t at = std::clamp(random(count), 0, count - 1);
    const int32_t number = left[static_cast<size_t>(at)];
    left.erase(left.begin() + at);
    text += format == 0 ? Format("%d", number) : Format("%2d", number);
  }
  return text;
}

// All three groups must be met. Their id lists do not overlap, so at least three different arts
// are needed. The middle group has two lists with their own limits: 5500 counts from level 342,
// 5503 only from 350.
bool MeetsThirdRebirthArts(const std::vector<TKnownArt>& arts) {
  const bool a = AnyArtAbove(arts, {{2202, 2202}, {3843, 3843}, {4023, 4031}}, 137);
  const bool b =
      AnyArtAbove(
          arts,
          {{5500, 5502}, {5504, 5504}, {5507, 5507}, {5510, 5510}, {5522, 5522}, {5524, 5527}, {5529, 5529}},
          341) ||
      AnyArtAbove(
          arts,
          {{5503, 5503}, {5505, 5505}, {5509, 5509}, {5516, 5516}, {5521, 5521}, {5523, 5523}, {5528, 5528}},
          349);
  const bool c = AnyArtAbove(arts, {{3827, 3827}, {4010, 4010}, {4018, 4021}, {4247, 4247}}, 269);
  return a && b && c;
}
