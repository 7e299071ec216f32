// What the contest family keeps of the own character in special battles: the event mark with the tick
// it was set at, the 28 cool-down values, the top-three table of war kind 28 (entries 1-3 the leaders,
// entry 4 the own score) and the placement grid (151 × 151 cells of a placed and a listed value).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/errors.h"

struct TOwnContestMarks {
  static constexpr int32_t kTopThreeEntries = 4;
  static constexpr int32_t kPlacementCells = 151;
  // The top-three names are kept to 16 bytes.
  static constexpr size_t kTopThreeNameRoom = 16;

  // The event mark 1..12 (0 none) and the tick it was set at.
  uint8_t EventMark = 0;
  uint32_t EventMarkTick = 0;
  void ClearEventMark() {
    EventMark = 0;
    EventMarkTick = 0;
  }

  struct TopThreeEntry {
    int32_t PersonId = 0;
    std::string Name;
    uint16_t Score = 0;
  };
  // Entries 1..4 at index 0..3.
  std::array<TopThreeEntry, kTopThreeEntries> TopThree{};

  struct Placement {
    uint8_t Placed = 0, Listed = 0;
  };
  std::vector<Placement> Placements = std::vector<Placement>(kPlacementCells * kPlacementCells);
  // Cell (a, b); a coordinate above 150 raises ERangeError.
  Placement& PlacementAt(int32_t a, int32_t b) {
    CheckRange(a, 0, kPlacementCells - 1);
    CheckRange(b, 0, kPlacementCells - 1);
    return Placements[static_cast<size_t>(a * kPlacementCells + b)];
  }
  void ClearPlacements() { Placements.assign(Placements.size(), Placement{}); }
};
