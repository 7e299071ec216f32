// The battle and gear rules that the item use, the short-cut bar and the battle engine ask: whether an
// item may be used in the battle situation (by check kind), the kite's walking bonus, the pet's backpack, and
// whether the own fighter can pay for a special martial art (5500..5529) at a level.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class TQM_Fight;
class Tqo_Role;

// True when the item is refused (a ticker notice has been posted, except for check kind 3). `fight` is
// the running battle, null when there is none; any other check kind is allowed.
//   0: refused outside a battle;  1: refused in martial conferences (6), sect duels (10), mock duels (32);
//   2: refused in a battle that is not a headquarters war (5);  3: refused silently outside a battle;
//   4: refused in martial conferences (6).
bool RefuseItemInBattle(const TQM_Fight* fight, int32_t checkKind);
// The same for the running battle (QM_Fight).
bool RefuseItemInBattle(int32_t checkKind);

// The walking bonus of the worn kite: 6 while equipment slot 3 holds the kite 45307, else 0.
uint8_t KiteSpeedBonus(const Tqo_Role& role);

// The pet pack of the pet bank: 4 pages of 25 item ids.
using TPetPack = std::array<uint16_t, 100>;
// Whether a slot of the pet pack holds the pet backpack 58205 (the pet bank refuses a second one).
bool PetCarriesBackpack(const TPetPack& pack);

// What the cost check of a special art reads: the own fighter's internal force, the own role's killing
// aura, its cost-surcharge counter and first-mark flag, and whether either reduced-cost switch is on.
struct TSpecialArtPurse {
  int32_t InternalForce = 0;
  int32_t KillingAura = 0;
  uint16_t Surcharge = 0;
  bool FirstMark = false;
  bool Reduced = false;
};

// A special art's cost row: the least level, the internal force at that level and per level above it,
// the killing aura at that level and per level above it.
struct TSpecialArtCost {
  int32_t MinLevel, BaseInternal, InternalPerLevel, BaseAura, AuraPerLevel;
};
TSpecialArtCost SpecialArtCosts(int32_t art);

// The refusal text of a special art at a level ("等级不符", "内力不足" or "煞气不足"); empty when the
// purse pays for it, and for the arts that cost nothing.
std::string CheckSpecialArtCost(const TSpecialArtPurse& purse, int32_t art, int32_t level);
