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
};

// What the battle director remembers of a siege battle's core piece: its cell and the count of the
// passes that saw it.
struct SiegeCoreMemory {
  uint16_t Column = 0, Row = 0;
  int32_t Counter = 0;
};
