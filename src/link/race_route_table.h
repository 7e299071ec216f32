// RaceRouteTable: the checkpoints and finish of the four routes of the race map (scene 6457), read by
// the walk message's race check and by the own character's marker drawing.
#pragma once

#include <array>
#include <cstdint>

// The race map's scene number.
constexpr int32_t kRaceMapNumber = 6457;

constexpr int32_t kRaceRouteCount = 4;
constexpr int32_t kRaceRouteLength = 75;

// Entry kinds: the finish, checkpoints 1..12 (the kind picks the marker picture), an empty entry.
constexpr uint8_t kRaceFinish = 0;
constexpr uint8_t kRaceLastCheckpointKind = 12;
constexpr uint8_t kRaceEmptyEntry = 255;

struct TRaceRouteEntry {
  int32_t x = 0;  // map pixels
  int32_t y = 0;
  uint8_t kind = kRaceEmptyEntry;
};

using TRaceRoute = std::array<TRaceRouteEntry, kRaceRouteLength>;

// Route r (1..4) is element r - 1; entry c (1..75) of a route is element c - 1.
extern const std::array<TRaceRoute, kRaceRouteCount> RaceRouteTable;

// Entry `checkpoint` (1..75) of route `route` (1..4); either outside its range raises ERangeError.
const TRaceRouteEntry& RaceRouteEntry(int32_t route, int32_t checkpoint);
