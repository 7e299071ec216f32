// The battle grid's records: the occupancy of a cell, the cell itself with its marks and side
// weights, the cell-marker slots and the trail of fallen fighters.
#pragma once

#include <array>
#include <cstdint>

// The grid runs 0..kGridLimit on both axes; the cell array also has row and column -1.
inline constexpr int32_t kGridLimit = 250;
inline constexpr int32_t kSideWeightSlots = 255;
inline constexpr int32_t kMarkerSlots = 100;

struct Occupancy {
  uint8_t InField = 0;     // the cell belongs to the battlefield
  uint8_t StartSide = 0;   // 1 or 2: start cell of that side
  uint8_t EscapeCell = 0;  // a fighter may leave the battle here
  uint8_t StepCost = 0;
};

struct BattleCell {
  uint8_t MoveMark = 0;
  uint8_t AttackMark = 0;
  uint8_t ZoneMark = 0;
  uint8_t ArrayCell = 0;
  int32_t CellArrayId = 0;
  uint8_t ArraySide = 0;
  uint8_t ArrayMemberCount = 0;
  int16_t ArrayArtGroup = 0;
  uint8_t ArraySlotA = 0, ArraySlotB = 0;
  // The costs and weight sums stand before the long side table, beside its first slots: an area spread
  // reads and writes them for every cell it floods, and so touches one cache line of each cell.
  uint16_t WeightTotal = 0, WeightOthers = 0;
  uint16_t MoveCost = 0, ActionCost = 0;
  std::array<uint16_t, kSideWeightSlots> SideWeight{};  // weight left here by fighters of each side
  int32_t PointX = 0, PointY = 0;
  uint8_t OnScreen = 0;
  int32_t BaseX = 0, BaseY = 0;
  uint8_t TerrainSubType = 0, TerrainType = 0;
  int16_t StartNpc = 0;
  uint8_t StartNpcSide = 0;
  uint16_t ItemId = 0, ItemValue = 0;
  uint8_t ItemKind = 0;
  std::array<int32_t, 4> MarkCount{};
  // The row and column a special cell's mark (ItemId 40941) was given for.
  uint8_t MarkRow = 0, MarkColumn = 0;
  // The team whose fighter last had the cell in sight (0 unseen); battle_watch.h.
  uint8_t SeenBy = 0;
};

struct CellEffect {
  std::array<uint8_t, 3> Counters{};
};

struct CellMarker {
  uint8_t Used = 0;
  int32_t Value = 0;
  int32_t X = 0;
  int32_t Y = 0;
};

struct TrailSlot {
  uint8_t CellX = 0;
  uint8_t CellY = 0;
  uint8_t Size = 0;
  uint8_t Sum = 0;
};

class TQM_Fight;

// The weights fighters put on the grid: a side's weight on a cell, and a footprint's on the cells it
// covers; the cell shown again; the range rules of the own command; the cell-marker lists.
void AddSideWeight(TQM_Fight& fight, int32_t mode, int32_t slot, int32_t amount, int32_t x, int32_t y);
void SubtractSideWeight(TQM_Fight& fight, int32_t mode, int32_t slot, int32_t amount, int32_t x, int32_t y);
void AddFootprintWeight(TQM_Fight& fight, int32_t mode, int32_t y, int32_t footprint, int32_t side,
                        int32_t x);
void RemoveFootprintWeight(TQM_Fight& fight, int32_t mode, int32_t y, int32_t footprint, int32_t side,
                           int32_t x);
bool UpdateCellOnScreen(TQM_Fight& fight, int32_t y, int32_t x);
// Every cell of the grid in use gets its screen point for the view as it stands (`BaseX` + `ViewX`,
// `BaseY` + `ViewY`): each drawn frame, and the view scroll whenever it moves the view.
void SetCellPointsForView(TQM_Fight& fight);
bool PointInView(int32_t x, int32_t y);
bool HealingCommandSelected(const TQM_Fight& fight);
bool IsValidTarget(const TQM_Fight& fight, uint8_t side);
int32_t FindCellMarker(const TQM_Fight& fight, int32_t list, int32_t x, int32_t y);

// False when the list is full (an add) or the list number is not 1..3; the message that asked ends.
bool EditCellMarker(TQM_Fight& fight, int32_t list, int32_t x, int32_t y, int32_t value, bool remove);
bool NearOwnCell(const TQM_Fight& fight, int32_t y, int32_t x);

// A horse marked for capture; the fighters' screen points; the trail a fallen fighter leaves.
void MarkHorseCapture(TQM_Fight& fight, int32_t mode, int32_t slot);
void RefreshScreenPositions(TQM_Fight& fight);
// Every combatant in use stands on its cell's screen point (the view taken off), then the combined list
// is rebuilt: what the reactivation refresh does, and the map set-up for those the first layout placed
// before the cells had their points.
void StandFightersOnCells(TQM_Fight& fight);
void RecordTrail(TQM_Fight& fight, int32_t camp, int32_t slot);

void ApplyFootprint(TQM_Fight& fight, bool add, int32_t mode, int32_t y, int32_t footprint, int32_t side,
                    int32_t x);
