// The tables that message 169's notices keep in the stage controller: the cheap-art switches, the holy
// beasts of the guild headquarters and the last feeding, the list-window features' record, time stamp
// and time value, and the two 24-byte records. (The champion-king teams and prizes are the battle
// layer's KingTeams and KingPrizes, which its windows read.)
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TContestTables {
  // Cheap-art switches 1 and 2: while either is on, an art costs a tenth of its energy and the energy is
  // not compared with it.
  std::array<uint8_t, 2> CheapArt{};
  bool CheapArtOn() const { return CheapArt[0] != 0 || CheapArt[1] != 0; }

  // The eight holy beasts (index 0 = beast 1) and the last feeding value.
  struct THolyBeast {
    uint8_t stage = 0;
    uint8_t level = 0;
    int32_t feedTotal = 0;
    int32_t picture = 0;
  };
  static constexpr int32_t kHolyBeasts = 8;
  std::array<THolyBeast, kHolyBeasts> HolyBeasts{};
  int32_t LastFeeding = 0;
  // The headquarters guard table (index 0 = zone 1): the guards of a zone's battles are drawn as the
  // figure of a present entry. The server's holy beast records fill it: the guards wear the zone's
  // beast in its current look.
  struct THqGuard {
    uint8_t present = 0;
    int32_t figure = 0;
  };
  static constexpr int32_t kHqGuards = 8;
  std::array<THqGuard, kHqGuards> HqGuards{};

  // What the list-window features 57 and 60 keep: a 7-byte record, the tick the time value came and
  // the time value (a day count).
  std::array<uint8_t, 7> FeatureRecord{};
  uint32_t FeatureTimeStamp = 0;
  double FeatureTimeValue = 0;

  // Two records of 24 bytes: two bytes, six bytes, four bytes and three 32-bit values.
  struct TPairRecord {
    uint8_t first = 0;
    uint8_t second = 0;
    std::array<uint8_t, 6> six{};
    std::array<uint8_t, 4> four{};
    std::array<int32_t, 3> values{};
  };
  std::array<TPairRecord, 2> PairRecords{};
};

// The picture number of holy beast `number` (1..8) from its stage and level: stage 0 has one fixed
// picture per beast; beasts 1..5 take 44000 + 15 x (number - 1) + 5 x (stage - 1) + level (an offset
// above 44000 that leaves a byte keeps the picture it had); beasts 6..8 show one of three pictures by
// level band 0-1, 2-3, 4-5 (a level above 5 keeps the picture). The zone's guard entry becomes present
// with that picture.
void UpdateHolyBeastLook(TContestTables& tables, int32_t number);
