// The battle's cell layer on the sheet "Chip2": before the combatants every shown cell gets its marks
// (reach, aim, move path and allowance, the own cell, the labelled special cells of particular maps,
// the marker counts and the marked cells of kind 14); after the overlays the pointer cell is framed and
// the item lying on it named.
#pragma once

#include <cstdint>
#include <string>

class TMyImage;
class TQM_Fight;
struct TBattlePainter;

// What the cell layer reads outside the battle: the own person's scene and the control panel's marker
// mode (kind-14 battles).
struct TCellLayerFacts {
  int32_t sceneNumber = 0;
  uint8_t markerMode = 0;
};
TCellLayerFacts GameCellLayerFacts();

// A labelled special cell of a battle map: the mark (4 or 7) and its label (GB text, empty for none).
struct TSpecialCellMark {
  int32_t mark = 0;
  std::string label;
};
// The special cells that lie on cell (row, column) of this battle in the scene, in drawing order (a
// cell may carry more than one: kind 11's finish centres lie inside their mark-4 squares). At most
// three.
struct TSpecialCellMarks {
  TSpecialCellMark marks[3];
  int32_t count = 0;
};
TSpecialCellMarks SpecialCellMarksAt(const TQM_Fight& fight, int32_t sceneNumber, int32_t row,
                                     int32_t column);

// The cell layer of one frame over every cell 0..grid size, on `chip` ("Chip2"); each shown cell's
// screen position is set from its map position and the scroll.
void DrawCellLayer(TQM_Fight& fight, TMyImage& chip, const TCellLayerFacts& facts,
                   const TBattlePainter& painter);
// The pointer cell (the state's cursor cell, which the battle input takes from the mouse through the one
// ScreenToCell) on `chip`.
void DrawPointerCellOf(TQM_Fight& fight, TMyImage& chip, const TBattlePainter& painter);

// Fills the cell layer's and the pointer cell's steps of the battle screen (CellLayer, PointerCell).
void InstallCellLayerSteps();
