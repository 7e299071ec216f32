// What the server drives in event and boss battles beyond the ordinary battle messages: per combatant
// (TLiveCombatantValues, a block of Human) the poisoning by a hero's art, two state switches, the state
// mark, the cool-downs, the top-three flag, the AI redo flag, the life-change flags and the pending
// art of a scripted cast; per battle (TSpecialBattleValues, a block of TQM_Fight) the gauge fraction,
// the war switches, the boss switches and hate lists, the spot list, the two pair tables, the
// placement grid and the command mode. The contest family's handlers write them; the battle screen
// and the battle step read them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct TLiveCombatantValues {
  static constexpr int32_t kCoolDowns = 28;

  // A hero's art poisoned the combatant: the mark and the counter the battle step runs down.
  int32_t PoisonMark = 0;
  uint16_t PoisonCounter = 0;
  // Two state switches with their values (switch A: one value; switch B: two).
  uint8_t SwitchA = 0;
  uint16_t ValueA = 0;
  uint8_t SwitchB = 0;
  uint16_t ValueB1 = 0, ValueB2 = 0;
  // The state mark (1..8) and whether it is shown.
  uint8_t StateMark = 0;
  int32_t StateMarkOn = 0;
  std::array<uint16_t, kCoolDowns> CoolDowns{};
  // One of the three leaders of war kind 28.
  uint8_t TopThree = 0;
  // A boss whose AI the server asks to set up again.
  uint8_t AiRedo = 0;
  // The last life update: it changed, fell or rose.
  uint8_t LifeChanged = 0, LifeFell = 0, LifeRose = 0;
  // A cast the server starts: the art waits to be played, with a further switch, two position pairs
  // and the frames its action runs.
  uint8_t ArtPending = 0;
  int32_t FurtherSwitch = 0;
  std::array<std::array<uint8_t, 2>, 2> PositionPairs{};
  uint8_t ActionCounter = 0;
};

struct TSpecialBattleValues {
  static constexpr int32_t kBosses = 4;
  static constexpr int32_t kHateEntries = 7;
  static constexpr int32_t kSpots = 10;
  static constexpr int32_t kPairs = 8;
  static constexpr int32_t kPlacementCells = 251;

  // The controlled combatant's action gauge with a random fraction added (the gauge itself is
  // CampOne[0].ActionGauge).
  double GaugeFraction = 0;
  // War kinds with stages: switched on, a byte the battle step clears, the stage 1..3.
  uint8_t WarOn = 0, WarCleared = 0, WarStage = 0;
  // The four bosses 60720..60723: a switch byte each and a hate list of seven entries (contributor id and
  // the sum of what it did); the leader is the contributor the boss turns on.
  struct HateEntry {
    int32_t Contributor = 0;
    int32_t Sum = 0;
  };
  struct HateList {
    std::array<HateEntry, kHateEntries> Entries{};
    int32_t Leader = 0;
  };
  std::array<uint8_t, kBosses> BossSwitches{};
  std::array<HateList, kBosses> HateLists{};
  // The life values changed since they were last drawn.
  uint8_t LifeChanged = 0;
  // The grid's special marks changed; the siege objects changed.
  uint8_t MarksChanged = 0, ObjectsChanged = 0;
  // The spot list: (a, b, value); value 0 is a free entry.
  struct Spot {
    uint8_t A = 0, B = 0;
    uint16_t Value = 0;
  };
  std::array<Spot, kSpots> Spots{};
  // Pair tables A and B: eight entries of two bytes.
  std::array<std::array<std::array<uint8_t, 2>, kPairs>, 2> PairTables{};
  // The placements made on the battle grid: value, taken flag and a byte per cell, 251 × 251.
  struct Placement {
    uint8_t Value = 0, Taken = 0, Extra = 0;
  };
  std::vector<Placement> Placements = std::vector<Placement>(kPlacementCells * kPlacementCells);
  Placement& PlacementAt(int32_t a, int32_t b);
  // The command window's battle mode (0..2) as the battle took it, and the two words it stands for.
  uint8_t CommandMode = 0;
  std::array<int32_t, 2> CommandModeWords{};
};

class TQM_Fight;

// The battle takes the command window's mode 0..2: a fixed pair of words per mode (another mode is kept
// as it is and gives no words).
void ApplyCommandMode(TQM_Fight& fight, uint8_t mode);
