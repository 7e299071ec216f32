// The learning rules of the own role: whether an art scroll may be used, whether an art book may be
// learnt, whether there is room for a new art, and the level a martial-art manual teaches. They read the
// role through TLearningRole, which the caller fills, and answer a refusal text (GB, empty: allowed) or a
// level; they never change anything.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "items/item_use_checks.h"  // TKnownArt

// The seven attributes in the order of the character window.
enum class TLearningAttribute : uint8_t {
  Strength,       // 臂力
  Courage,        // 胆识
  Insight,        // 悟性
  Fortune,        // 福缘
  Concentration,  // 定力
  Alertness,      // 机敏
  Constitution,   // 根骨
};

struct TLearningRole {
  static constexpr int32_t kArtEntries = 50;
  static constexpr int32_t kFirstBasicArt = 8001;

  std::array<int32_t, 7> attributes{};  // by TLearningAttribute
  int64_t combatExperience = 0;
  int64_t worldExperience = 0;
  bool castrated = false;
  std::array<int32_t, 15> basicArts{};  // levels of the basic arts 8001..8015
  std::vector<TKnownArt> arts;          // the learnt-art entries (an id of 0 is an empty entry)
  // The accumulated online time in units of 75 seconds (48 an hour).
  int32_t onlineTime = 0;
  // The main window's edition flags A..D.
  std::array<bool, 4> editionFlags{};
  // How many arts the role may hold (the control panel's art capacity).
  int32_t artCapacity = 16;
  bool inBattle = false;
  int32_t school = 0;
  int32_t schoolSkill = 0;
  bool secondMark = false;
  // At least one piece of the item is carried; null: none.
  std::function<bool(uint16_t item)> holdsItem;

  int32_t Attribute(TLearningAttribute a) const { return attributes[static_cast<size_t>(a)]; }
  // The level of basic art 8001..8015; 0 for any other number.
  int32_t BasicArt(int32_t art) const;
};

// Some learnt-art entry holds the art at that level or above.
bool HasArtAtLevel(const TLearningRole& role, int32_t art, int32_t minimumLevel);
// The art scrolls 58652..58661 and 58998: "战斗中不能使用此物品" in a battle, "『条件不合，无法使用』！"
// when the role does not qualify (and for any other item), empty when the scroll may be used.
std::string CheckArtScrollUse(const TLearningRole& role, uint16_t item);
// An art book teaching art `art`: "身上已有此套武学", "身上武功已满,不能习得" or "条件不足"; empty: allowed.
std::string CheckArtBookLearning(const TLearningRole& role, int32_t art);
// "身上武功已满,不能习得" when all fifty learnt-art entries are in use, else empty.
std::string CheckArtRoom(const TLearningRole& role);

// The level a martial-art manual lets the role learn: 0 (cannot be read), 1, 150, 180 or 200.
uint32_t ManualLearnLevel(const TLearningRole& role, uint32_t item);
// The special art a rule manual teaches (5500..5529); 0 for any other item.
int32_t ManualSpecialArt(uint32_t item);
// Whether the role masters the arts related to special art `art` well enough: tier 1 for level 200,
// tier 3 for level 150; any other tier is false.
bool MeetsSpecialArtPrerequisite(const TLearningRole& role, int32_t art, int32_t tier);
