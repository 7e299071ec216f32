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
