// BattlefieldObject: a destructible scene element of war kind 8 (wall, gate, machine or single-cell
// object) standing on a rectangle of the battle grid. Record i belongs to scene element i.
#pragma once

#include <cstdint>

inline constexpr int32_t kBattlefieldObjectSlots = 256;
// Object ids: kBattlefieldObjectIdBase + 100,000 x slot + the object's NPC number.
inline constexpr int32_t kBattlefieldObjectIdBase = 200000000;

struct BattlefieldObject {
  uint8_t InUse = 0;
  int32_t ObjectId = 0;  // 200,000,000 + 100,000 x slot + Kind
  uint16_t Kind = 0;     // NPC number of the object
  int32_t DefIndex = 0;
  int32_t ElementKind = 0;
  int32_t OffsetX = 0, OffsetY = 0;
  int32_t AnchorRow = 0, AnchorColumn = 0;  // largest row and column the object covers
  int32_t Columns = 0, Rows = 0;
  uint8_t State = 0;  // 0 standing, 1 damaged, 2 destroyed
  int32_t HitLevel = 0;
  uint8_t Hovered = 0;
  uint8_t InReach = 0;
  uint8_t InArea = 0;  // enemy object inside the marked action area: the blow reaches it
  uint8_t Side = 0;
};

class TQM_Fight;

// The battlefield objects of war kind 8, laid on the field before the start-up.
void SetupBattlefieldObjects(TQM_Fight& fight);

// The battlefield objects under the pointer.
void MarkHoveredBattlefieldObjects(TQM_Fight& fight);

// The marks of the range display on the battlefield objects.
void ClearBattlefieldObjectAreaMarks(TQM_Fight& fight);
void MarkBattlefieldObjectInArea(TQM_Fight& fight, int32_t y, int32_t x);
void MarkBattlefieldObjectInRange(TQM_Fight& fight, int32_t y, int32_t x);

// Object i covers its rectangle (the cells within the grid) and blocks it unless destroyed; i of -1
// only blocks the cells.
void PlaceBattlefieldObject(TQM_Fight& fight, int32_t i, int32_t anchorRow, int32_t anchorColumn,
                            int32_t columns, int32_t rows);

// Every cell of the rectangle that lies on the grid gets the step cost.
void SetRectangleStepCost(TQM_Fight& fight, int32_t anchorRow, int32_t anchorColumn, int32_t columns,
                          int32_t rows, uint8_t cost);

// The last object in use whose rectangle covers the cell; -1 when none or outside war kind 8.
int32_t BattlefieldObjectAt(const TQM_Fight& fight, int32_t y, int32_t x);

// The AI's object target of camp-2 record `slot`: the nearest standing enemy object in sight (or the
// object it already aims at), within its chase range; -1 when none. `distance` gets the grid distance.
int32_t NearestEnemyBattlefieldObject(TQM_Fight& fight, int32_t slot, int32_t& distance);
