// GroundObject: one piece of a guild headquarters standing on the cells of a siege battle (walls,
// gates, towers, traps, guardian seats). Ground object i belongs to headquarters piece i.
#pragma once

#include <cstdint>

inline constexpr int32_t kGroundObjectSlots = 1501;

struct GroundObject {
  uint8_t InUse = 0;
  uint16_t Kind = 0;  // NPC number of the piece
  int32_t DefIndex = 0;
  int32_t ObjectId = 0;                      // 200,000,000 + 100,000 x slot + Serial
  uint16_t Serial = 0;                       // 0: empty piece
  uint16_t AnchorRow = 0, AnchorColumn = 0;  // largest row and column the piece covers
  uint8_t Shape = 0;
  uint8_t Variant = 0;
  uint8_t State = 0;  // 0 standing, 2 destroyed
  int32_t HitLevel = 0;
  int32_t Rows = 0, Columns = 0;  // size of the covered rectangle
  uint8_t Hovered = 0;
  uint8_t Shadowed = 0;
  uint8_t NearCore = 0;
  uint8_t InReach = 0;
  uint8_t InArea = 0;  // enemy piece inside the marked action area
  uint8_t Side = 0;
  uint8_t Busy = 0;
  uint8_t TargetRow = 0, TargetColumn = 0;
  uint8_t PhaseByte = 0;
  // A burning piece throws fire at its target cell from its height (in levels of 32 pixels).
  uint8_t Height = 0;
  uint8_t FireFlag = 0;
};

// What the battle director remembers of a siege battle's core piece: its cell and the count of the
// passes that saw it.
struct SiegeCoreMemory {
  uint16_t Column = 0, Row = 0;
  int32_t Counter = 0;
};

class TQM_Fight;

// The ground objects of the siege battles (war kinds 5, 11, 13, 15 and the zone battles of kind 12),
// laid on the field before the start-up.
void SetupSiegeField(TQM_Fight& fight);

// Ground objects of the siege battles: the guardian items on cells, and the guards a life change
// concerns.
void GroundItemPlaced(TQM_Fight& fight, int32_t y, int32_t x);
void GroundItemTaken(TQM_Fight& fight, int32_t y, int32_t x);
void GuardianLifeChanged(TQM_Fight& fight, int32_t slot, int32_t life);
void WakeSleepingGuard(TQM_Fight& fight, int32_t slot);

// What the step runs for the ground objects: the approach to the core, the towers' targets, the
// traps, the objects under the pointer and in shadow.
void CheckCoreApproach(TQM_Fight& fight);
void TowersPickTargets(TQM_Fight& fight);
void TriggerTraps(TQM_Fight& fight, int32_t y, int32_t x, int32_t side);
void MarkHoveredObjects(TQM_Fight& fight);
void MarkShadowedObjects(TQM_Fight& fight);

// What the range display and the spreads consult of the ground objects.
bool OwnPieceOnCell(const TQM_Fight& fight, int32_t y, int32_t x, int32_t side);
void ClearObjectAreaMarks(TQM_Fight& fight);
bool IsItemTargetCell(const TQM_Fight& fight, int32_t y, int32_t x);
void MarkObjectsInArea(TQM_Fight& fight, int32_t y, int32_t x);
void MarkObjectsInRange(TQM_Fight& fight, int32_t y, int32_t x);

// The drawing shape of object i by its kind; whether (y, x) is the anchor cell of object i on a
// walkable field cell; the nearest enemy object a camp-2 fighter may aim at (-1 none; `distance`
// receives the distance compared); the Fighters index a tower aims at (-1 none).
uint8_t GroundObjectShape(const TQM_Fight& fight, int32_t i);
// TQM_Fight.ObjectCoversCell: ground object i (0..1500) covers the cell (column x, row y).
bool ObjectCoversCell(const TQM_Fight& fight, int32_t i, int32_t x, int32_t y);
bool IsObjectAnchorCell(const TQM_Fight& fight, int32_t i, int32_t y, int32_t x);
int32_t NearestEnemyObject(TQM_Fight& fight, int32_t slot, int32_t& distance);
int32_t TowerTarget(TQM_Fight& fight, int32_t i);
