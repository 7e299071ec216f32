// TLir_KBuildingNPC: the pieces standing on the organisation headquarters' floors: 28 floor tables of
// 1500 records (table 0 doubles as the mirror of the floor on show and as the floor a siege is fought
// on), the working table of the arrangement editor (new pieces in slots 0..1399) with its undo copy,
// the piece under the pointer and the label anchor of the guardian altars.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/housing/house_piece_record.h"
#include "scene/kept_buffer.h"

class TLir_KDraw;

// A headquarters piece: the house's record, with the material item id of its kind in the leading field
// (Serial), its scene layer in the flag byte (0 flat, 1 upright, 2 top; only 1 blocks walking), the damage
// state written by the siege battle, and its visual height in rows of 32 pixels.
struct HqPieceRecord : HousePieceRecord {
  int32_t Height = 0;
};

// One table of pieces with its count.
struct THqPieceTable {
  static constexpr int32_t kSlots = 1500;
  std::array<HqPieceRecord, kSlots> Records{};
  int32_t Count = 0;
};

class TLir_KBuildingNPC : public TKeptBlock<TLir_KBuildingNPC> {
 public:
  static constexpr int32_t kFloors = 28;
  static constexpr int32_t kSlots = THqPieceTable::kSlots;
  static constexpr int32_t kWorkingSlots = 1400;  // slots the editor fills with new pieces

  explicit TLir_KBuildingNPC(TLir_KDraw& scene);

  // --- the floor (loading path, no rules)
  // Writes the record into the first empty slot s of the shown floor and the same into slot s of table
  // 0 (state 0, item id and height from the kind tables), counts it in both, returns s; -1 when the floor
  // is full or no floor is shown. The altars take their fixed extents whatever the definition says.
  int32_t RecordPiece(int32_t kind, int32_t i, int32_t j, int32_t extentJ, int32_t extentI, uint8_t layer);
  // Selects the kind when it differs from the selected one, then the scene's PutSelectedPiece.
  void PutPiece(int32_t kind, int32_t i, int32_t j);
  // Empties the scene layers, frees every walk cell, empties the shown floor and table 0.
  void ClearFloor();
  // The scene shows the shown floor anew: layers and walk bitmap emptied, all counts 0, every piece's
  // pictures added and counted; the fixed pieces put when the floor does not hold them yet; the walk
  // grid rebuilt.
  void RebuildFromFloor();
  // Puts the fixed pieces of the floor (banners, altars, the fixed-layout maps' pieces) and sets the
  // floor's count to table 0's.
  void PutFixedPieces();
  // The kind in a slot of the shown floor (ERangeError outside 0..1499; 0 without a floor).
  int32_t KindAt(int32_t slot) const;

  // --- siege
  // Copies a floor (0..27, ERangeError outside) into table 0.
  void CopyFloorForBattle(int32_t floorIndex);
  // Writes the state byte of a slot in table 0 and in the shown floor; slots outside 0..1499 are left.
  void SetPieceState(int32_t slot, uint8_t state);

  // --- arrangement
  // The working table emptied and filled from the shown floor without rules or stock, then rebuilt.
  void LoadWorkingTable();
  // Fills the first empty working slot among 0..1399 and answers it; when none is empty, posts
  // "布置物不能超过1400个物品" and answers -1.
  int32_t AddWorkingPiece(int32_t kind, int32_t i, int32_t j, int32_t extentJ, int32_t extentI,
                          uint8_t layer);
  // Whether a working slot among 0..1399 is free.
  bool WorkingTableHasRoom() const;
  // One piece back to the stock of its catalogue entry; the slot emptied (slots outside are left).
  void RemoveWorkingPiece(int32_t slot);
  // Layers and walk bitmap emptied, the working table recounted while its pictures are added, then the
  // edit walk grid rebuilt.
  void RebuildFromWorking();

  // The floor on show (null when the floor index is outside 0..27).
  THqPieceTable* ShownFloor();
  const THqPieceTable* ShownFloor() const;

  TLir_KDraw& Scene;
  int32_t HoveredKind = 0;  // the kind of the piece under the pointer
  int32_t LabelAnchorX = 0, LabelAnchorY = 0;
  std::array<THqPieceTable, kFloors> Floors{};
  THqPieceTable Working;
  THqPieceTable Undo;
};
