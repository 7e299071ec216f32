// HousePieceRecord: one placed piece of a house floor; the headquarters keeps the same record shape
// with its own meaning of the first field (the piece's serial) and of the flag byte (its shape).
#pragma once

#include <cstdint>

struct HousePieceRecord {
  uint16_t Serial = 0;  // left 0 in the house
  int16_t Kind = 0;     // 0: the slot is empty
  uint16_t CellI = 0;   // the far corner of the footprint: its largest i and j
  uint16_t CellJ = 0;
  uint8_t Blocks = 0;   // 1: the piece blocks walking (every house kind but the carpets 69..74)
  uint8_t State = 0;    // 0 in the house; 1 and 2 show picture 916 in place of the piece
  int32_t ExtentI = 0;  // footprint in cells, from the kind's definition
  int32_t ExtentJ = 0;

  bool Empty() const { return Kind == 0; }
  // The footprint covers i - ExtentI + 1 .. i and j - ExtentJ + 1 .. j (nothing when an extent is 0 or
  // less).
  bool Covers(int32_t i, int32_t j) const {
    return i > CellI - ExtentI && i <= CellI && j > CellJ - ExtentJ && j <= CellJ;
  }
};
