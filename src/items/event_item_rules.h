// Small item and event rules shared by item use, the short-cut bar, the composition lists and the event
// handler: the martial drill map and its arts, the skill items' refusal in battle, the special equipment
// series, the uniform pieces, the battles that refuse items, the war maps' safe zone, the reel games'
// random order and the arts of the third rebirth. Each reads what it needs from its arguments.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "items/item_use_checks.h"  // TKnownArt

// The martial drill scene.
bool IsMartialDrillMap(int32_t map);
// Whether the art may be practised on the drill map.
bool IsDrillArt(int32_t art);

// What the skill items 58603..58635 are checked against.
struct TSkillUseFacts {
  bool inBattle = false;
  int32_t battleKind = 0;
  int32_t internalForce = 0;  // the own fighter's
  int32_t killingAura = 0;    // the own role's
  bool reducedCost = false;   // either of the stage controller's reduced-cost switches
  bool weaponFits = true;     // the weapon in hand suits the skill item
};
// The refusal text (GB) of a skill item; empty when allowed, outside a battle and for any item outside
// 58603..58635.
std::string GetSkillUseRefusal(const TSkillUseFacts& facts, uint16_t item);

// Special equipment series: the listed ids, or an item of gear class 2; in contest mode the ancient
// weapons are not special.
bool IsSpecialEquipmentId(uint16_t item, bool contestMode, int32_t gearClass);
// Item 0: a uniform piece is among the worn items; another item: it is a uniform piece.
bool IsUniformEquipment(uint16_t item, const std::array<uint16_t, 9>& worn);

// Where the running battle is asked about.
struct TBattlePlaceFacts {
  bool inBattle = false;
  int32_t battleKind = 0;
  int32_t battleNumber = 0;
  int32_t ownMap = 0;
  int32_t school = 0;
  int32_t cellRow = 0;  // the own fighter's
};
// Battles in which items are refused ("特殊战役不能使用此物品").
bool IsSpecialBattleNoItems(const TBattlePlaceFacts& facts);
// The safe zone of the war maps 9606..9613 by the own fighter's row.
bool IsInBattleSafeZone(const TBattlePlaceFacts& facts);

// The numbers 1..n in a random order: format 0 joined, format 1 each right-aligned in two characters,
// any other format empty. `random(count)` gives a position 0..count-1.
std::string RandomPermutationText(int32_t n, int32_t format, const std::function<int32_t(int32_t)>& random);
// Whether the learnt arts meet the third rebirth.
bool MeetsThirdRebirthArts(const std::vector<TKnownArt>& arts);
