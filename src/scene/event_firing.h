// What the map events' firing offers beside the event pack's own operations: the maps of the special
// encounters and the limits of the event and effect numbers.
#pragma once

#include <cstdint>

// Events 0..2048 and effects 0..3199 exist; every other number from a script or the server is refused.
constexpr int32_t kLastEventNumber = 2048;
constexpr int32_t kLastEffectNumber = 3199;

// 1000, 1800-1868, 2000, 2600-2655, 3000, 3600-3647, 4000, 4700-4750, 5000, 6000, 7000, 8000,
// 9000-9099, 9301 and 9302.
bool IsSpecialEncounterMap(int32_t map);
// A merchant's profession byte: 11..18 or 138..145.
bool IsMerchantProfession(int32_t profession);
