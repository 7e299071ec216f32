// The chat log's player menu TDox_NotePop: a right click on a chat line opens it on the line's sender
// (ignore, befriend, chat colours, spar invitation, copy).
#pragma once

#include <cstdint>

#include "ui/list_boxes.h"

class TDox_NotePop : public Tqo_PopForm {
 public:
  static constexpr int32_t kItems = 5;
  // Tag 2, at (50, 150), 105 × 109, picture "org009"; hidden.
  TDox_NotePop();
  ~TDox_NotePop() override;

  // The item 1..5 whose click rectangle holds the screen point, 0 for none.
  int32_t ItemAt(int32_t x, int32_t y) const;
  // The item 1..5 whose hover rectangle holds the screen point, 0 for none.
  int32_t HoveredItemAt(int32_t x, int32_t y) const;
  // Runs the item under the mouse on the chat panel's selected player and line: items 3..5 only while
  // the pointer shows the normal kind, items 1, 2 and 4 only for a selected player id above 0.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The picture (not transparent) and the five items, the hovered one highlighted; then the hover claim
  // and the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void Paint() override {}
};

// Made and registered with the chat panel, freed with it; null otherwise.
extern TDox_NotePop* Dox_NotePop;
void CreateNotePop();
void FreeNotePop();
