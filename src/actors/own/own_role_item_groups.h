// Item groups that the own character's wear and look rules share: escort goods and bodyguard contracts.
#pragma once

#include <cstdint>

inline bool ItemInRange(uint16_t item, uint16_t first, uint16_t last) {
  return item >= first && item <= last;
}

// Escort goods of bag 3 (the escort follower; "保镖失败！" when they run out).
inline bool IsEscortGood(uint16_t item) {
  return ItemInRange(item, 47037, 47072) || ItemInRange(item, 47085, 47090) ||
         ItemInRange(item, 47115, 47138) || ItemInRange(item, 47147, 47161);
}

// Bodyguard contracts of bag 5 ("保护雇主失败！" when they run out).
inline bool IsBodyguardContract(uint16_t item) {
  return ItemInRange(item, 51019, 51054) || ItemInRange(item, 51204, 51209) ||
         ItemInRange(item, 51283, 51320) || item == 51501;
}
