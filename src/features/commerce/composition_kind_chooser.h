// The composition kind chooser TLir_ComChooseForm1: for a tool that makes several kinds of item, a small
// window with a drop-down list of the kinds (TLir_ListBox2); OK opens the composition window for the
// chosen kind code, cancel frees the recipe catalogue.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"
#include "ui/list_boxes.h"

class Tqo_Button;
class Tqo_Label;

// The drop-down kind list: drawn and pressed only while the chooser's list is open.
class TLir_ListBox2 : public Tqo_ListBox {
 public:
  using Tqo_ListBox::Tqo_ListBox;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Inside its width from 20 pixels right of its left edge, only while the list is open.
  void HitTest(Tqo_MenuHandler& manager) override;
  // The row under the mouse becomes the selection; a selected row chooses its kind.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t picture = -1;
};

class TLir_ComChooseForm1 : public Tqo_Form {
 public:
  static constexpr int32_t kTables = 6;
  static constexpr int32_t kTableCodes = 11;

  // Creates the recipe catalogue when none exists, the widgets, the kind tables; the list closed.
  TLir_ComChooseForm1();
  ~TLir_ComChooseForm1() override;

  void InitKindCodes();
  // The list and the current kind for the tool; any other code leaves the list empty and the kind as it
  // was.
  void FillKindsForTool(int32_t tool);
  // Row `row` of the current table becomes the kind; the caption shows its text and the list closes.
  void ChooseRow(int32_t row);
  void OkClick();
  void CancelClick();
  void ToggleList();

  // The frame picture; the window claims the mouse where it is opaque, then the children follow.
  void Paint() override;
  // Nothing while a quick-bar tool use awaits the server's tool reply.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  uint8_t tableIndex = 0;
  uint8_t kindCode = 0;
  std::array<std::array<uint8_t, kTableCodes>, kTables> kindCodes{};
  Tqo_Button* dropButton = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  TLir_ListBox2* kindList = nullptr;
  Tqo_Label* captionLabel = nullptr;
  bool listOpen = false;
  int32_t framePicture = -1;

 private:
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;
  // Queued for freeing, its global cleared.
  void Release();
};

// The chooser while it exists; null otherwise.
extern TLir_ComChooseForm1* Lir_ComChooseForm1;

// Every opener's road: the chooser created and registered when none exists, filled for the tool, queued
// for showing.
void OpenCompositionKindChooser(int32_t tool);
// The battle's road: the chooser, where it exists, given no choice and queued for freeing; false when none
// existed.
bool FreeCompositionKindChooser();
