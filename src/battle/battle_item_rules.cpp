// Battle and gear rules: item refusals by check kind, the kite's walking bonus, the special arts' costs.
#include "battle/battle_item_rules.h"

#include <algorithm>
#include <initializer_list>

#include "actors/own/own_role.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "common/ranges.h"
#include "services/ticker.h"

namespace {

// Decides whether an item is refused in the present battle and whether a fighter can pay for a
// special art. Item refusals go by the war kind and post their notice on the way. The cost check
// sorts the art into a group, takes either a fixed high-level price or a price that grows with the
// level, and compares it with the purse it is given. It only answers: nothing is deducted here.
constexpr int32_t kHeadquartersWar = 5;
constexpr int32_t kMartialConference = 6;
constexpr int32_t kSectDuel = 10;
constexpr int32_t kMockDuel = 32;

bool RefuseWithNotice(const std::string& notice) {
  // Returns true so that a condition joined to it by && posts the notice only when it holds, and
  // gives the refusal in one expression.
  PostTicker(notice);
  return true;
}

bool SpecialArtIn(int32_t art, std::initializer_list<int32_t> arts) {
  return std::find(arts.begin(), arts.end(), art) != arts.end();
}

// The arts that share the 2000-aura row and the second high-level group.
bool CommonSpecialArt(int32_t art) {
  return SpecialArtIn(art, {5500, 5501, 5502, 5507, 5509, 5510, 5528, 5529}) || Within(art, 5522, 5526);
}
bool HeavySpecialArt(int32_t art) {
  return SpecialArtIn(art, {5503, 5504, 5521, 5527});
}

// The high-level cost group of an art: 1..4, 0 for none.
int32_t HighLevelGroup(int32_t art) {
  if (art == 5508) return 1;
  if (CommonSpecialArt(art)) return 2;
  if (HeavySpecialArt(art)) return 3;
  if (art == 5505) return 4;
  return 0;
}

int64_t WithSurcharge(int64_t cost, uint16_t surcharge) {
  // The counter's size does not matter, only that it is above 0. Whole-number division rounds the
  // 5 percent down: 150 becomes 157, but 8 stays 8.
  return surcharge > 0 ? cost + cost * 5 / 100 : cost;
}

}  // namespace

bool RefuseItemInBattle(const TQM_Fight* fight, int32_t checkKind) {
  // -1 matches no war kind. Check kind 2 still needs its own null test, because -1 also differs
  // from 5.
  const int32_t kind = fight != nullptr ? fight->WarKind : -1;
  switch (checkKind) {
    case 0:
      return fight == nullptr && RefuseWithNotice(GB("非战斗中,无法使用"));
    case 1:
      if (kind == kMartialConference) return RefuseWithNotice(GB("武林大会,无法使用"));
      if (kind == kSectDuel) return RefuseWithNotice(GB("门派比武,无法使用"));
      if (kind == kMockDuel) return RefuseWithNotice(GB("模拟比武,无法使用"));
      return false;
    case 2:
      return fight != nullptr && kind != kHeadquartersWar && RefuseWithNotice(GB("非总坛战,无法使用"));
    case 3:
      return fight == nullptr;
    case 4:
      return kind == kMartialConference && RefuseWithNotice(GB("武林大会,无法使用"));
    default:
      return false;
  }
}

bool RefuseItemInBattle(int32_t checkKind) {
  return RefuseItemInBattle(QM_Fight, checkKind);
}

uint8_t KiteSpeedBonus(const Tqo_Role& role) {
  constexpr int32_t kKiteSlot = 3;
  constexpr uint16_t kSpeedKite = 45307;
  return role.EquipAt(kKiteSlot).item == kSpeedKite ? 6 : 0;
}

bool PetCarriesBackpack(const TPetPack& pack) {
  constexpr uint16_t kPetBackpack = 58205;
  return std::find(pack.begin(), pack.end(), kPetBackpack) != pack.end();
}

TSpecialArtCost SpecialArtCosts(int32_t art) {
  if (CommonSpecialArt(art)) return {150, 200, 1, 2000, 80};
  if (HeavySpecialArt(art)) return {150, 225, 1, 1000, 40};
  if (art == 5505) return {150, 250, 1, 500, 20};
  if (art == 5508) return {150, 175, 1, 3000, 80};
  // For other arts the least level is 600 and the cost nothing, so the per-level check refuses
  // them below 600.
  return {600, 0, 0, 0, 0};
}

std::string CheckSpecialArtCost(const TSpecialArtPurse& purse, int32_t art, int32_t level) {
  // Levels 1..150 pay the base price: art 5508 at level 40 needs 175 force and 3000 aura. Level 0
  // is not raised and fails the least-level test.
  if (Within(level, 1, 150)) level = 150;
  if (level >= 251 && purse.FirstMark) {
    // Internal force and killing aura of groups 1..4, normal and reduced.
    static constexpr int32_t kInternal[4][2] = {{75, 8}, {100, 10}, {125, 13}, {150, 15}};
    static constexpr int32_t kAura[4][2] = {{11000, 1100}, {10000, 1000}, {5000, 500}, {2500, 250}};
    const int32_t group = HighLevelGroup(art);
    if (group == 0) return {};
    // Groups count from 1 and table rows from 0; group 0 has already returned, so the index cannot
    // go below 0.
    const size_t g = static_cast<size_t>(group - 1), column = purse.Reduced ? 1 : 0;
    std::string text;
    if (WithSurcharge(kInternal[g][column], purse.Surcharge) > purse.InternalForce) text = GB("内力不足");
    // Both tests run, so when force and aura are both short the aura text replaces the force text.
    if (purse.KillingAura < kAura[g][column]) text = GB("煞气不足");
    return text;
  }
  const TSpecialArtCost row = SpecialArtCosts(art);
  if (level < row.MinLevel) return GB("等级不符");
  // Levels come from 16-bit fields, but the sums are taken wide so that no level overflows them.
  const int64_t above = static_cast<int64_t>(level) - row.MinLevel;
  // Art 5503 at level 200 is 50 above its least level: force 50 + 225 = 275, or 288 with the
  // surcharge, and aura 50 * 40 + 1000 = 3000.
  int64_t cost = WithSurcharge(above * row.InternalPerLevel + row.BaseInternal, purse.Surcharge);
  int64_t aura = above * row.AuraPerLevel + row.BaseAura;
  if (purse.Reduced) {
    // The cut comes after the surcharge and rounds down: 288 becomes 28.
    cost /= 10;
    aura /= 10;
  }
  std::string text;
  if (cost > purse.InternalForce) text = GB("内力不足");
  if (purse.KillingAura < aura) text = GB("煞气不足");
  return text;
}
