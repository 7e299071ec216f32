// TMox_Inlay, the inlay and strengthening window: a list of candidate items from the own bags, a target
// cell and a material cell, OK and cancel. Its kind (1 attribute inlay, 2 strengthening of Tianqin
// weapons, 3 weapon and armour inlay, 4 strengthening of suit stones) decides the list, what each cell
// accepts, the request OK sends (message 159 with the text sub-code "4", "5", "7" or "8") and, for kind 4,
// the level pips and texts read from the suit-stone table (Dat\SuitStone.dat).
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"
#include "ui/hint_select_boxes.h"

class TDox_Grid;
class Tqo_Button;
struct GridSlot;

class TMox_Inlay : public Tqo_Form {
 public:
  static constexpr int32_t kAttributeInlay = 1;
  static constexpr int32_t kTianqinStrengthen = 2;
  static constexpr int32_t kGearInlay = 3;
  static constexpr int32_t kStoneStrengthen = 4;
  // The stone table holds values for levels 1..15: a larger cap byte is read as 15.
  static constexpr int32_t kMostLevels = 15;
  static constexpr int32_t kPipStep = 21;

  // Built for the kind (1..4; another kind is laid out as kind 1 and sends nothing).
  explicit TMox_Inlay(int32_t windowKind);
  ~TMox_Inlay() override;

  // Focused and modal.
  void ShowForm();
  // Modality ended, out of the window manager, freed through its queue; the global emptied.
  void CloseForm();

  // The drop tests of the target cell, the material cell and the list.
  bool AcceptTarget(uint16_t item, uint16_t secondValue, uint8_t grade);
  bool AcceptMaterial(uint16_t item, uint16_t secondValue, uint8_t grade);
  bool AcceptListDrop(int32_t slot);
  // The OK button.
  void Confirm();
  // The answer of 169/210 (kind 4 only): the result notice, the stone used up, the target's new level.
  void ShowStrengthenResult(uint8_t result, uint8_t level);
  // The current and next level texts of kind 4 for level `level` (nothing without a stone record).
  void BuildLevelTexts(int32_t level);

  // The slot of the target cell and of the material cell.
  GridSlot& TargetSlot();
  GridSlot& MaterialSlot();
  // The pips shown: the record's cap while the target cell holds an item, else 0.
  int32_t ShownCap();

  void Paint() override;

  int32_t kind = kAttributeInlay;
  TDox_Grid* list = nullptr;
  TDox_Grid* targetCell = nullptr;
  TDox_Grid* materialCell = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  // Kind 4: the stone record of the target (0-based, -1 none), its cap, the pip row's offset and the two
  // level texts.
  int32_t stoneRecord = -1;
  int32_t cap = 0;
  int32_t pipOffset = 0;
  TMox_StrList currentText;
  TMox_StrList nextText;

 private:
  void SendRequest();
  int32_t pipPicture_ = -1;
};

// The window while it exists; null otherwise.
extern TMox_Inlay* Mox_Inlay;

// Every opener: an open window closed first, a new one of the kind made, registered and shown. Nothing
// without a window manager.
void OpenInlayWindow(int32_t kind);
// The 169/210 answer while the window exists.
void ShowInlayStrengthenResult(uint8_t result, uint8_t level);
// The material tier byte of a suit-stone record (byte 2 of the record).
uint8_t SuitStoneTier(int32_t record);
// Empties the one slot of a single-cell grid (the windows' item and material cells).
void EmptySingleCell(TDox_Grid& cell);
