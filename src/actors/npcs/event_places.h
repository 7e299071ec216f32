// The fixed places of the world events' NPCs: the 24 guard posts of map 2885, the 24 places of the
// wandering NPC 60375, the 260 event positions where treasure and event NPCs are sighted, and the names of
// the 13 maps the sighting notices name. The NPC visibility rules and the event handlers read them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct TGuardPost {
  int32_t x, y, group;
};
// Guard posts 1..24 at index 0..23.
extern const std::array<TGuardPost, 24> kGuardPosts;

struct TEventPlace {
  int32_t map, x, y;
};
// The wandering NPC's places 1..24 at index 0..23.
extern const std::array<TEventPlace, 24> kWandererPlaces;

// The event positions 1..260 at index 0..259: twenty on each of the maps 1000, 2000, ... 9000, 9151,
// 9350, 9351 and 9352, every (x, y) used once.
inline constexpr size_t kEventPositionCount = 260;
extern const std::array<TEventPlace, kEventPositionCount> kEventPositions;
// The first event position at (x, y); null when none lies there.
const TEventPlace* FindEventPosition(int32_t x, int32_t y);

// The name of the map an event NPC appears on: maps 1000 to 9000 take the name of their thousand (1000,
// 2000, ... 9000), and 9151, 9350, 9351 and 9352 their own; empty for any other map.
std::string EventMapName(int32_t map);
