// TValentNotePop, the note pop-up of the general list window: a scrollable panel of text lines that a
// hover callback fills and shows beside the list (the details of the hovered entry).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/list_boxes.h"

class TValentNotePop : public TDox_PopForm {
 public:
  // At (0, 0), 254 × 300, frame "add007", track "cwugon21"; its scroll controls built; hidden.
  TValentNotePop();

  // The base's controls, then the track "cwugon21", the up button 15 × 15 at (width - 16, 2) "cwugon22",
  // the down button 15 × 15 at (width - 16, height - 17) "cwugon23", the thumb 13 × 13 at
  // (width - 15, 20) "cwugon24"; tag -1.
  void BuildScrollControls() override;
  // When visible: the frame (not transparent), the track in two pieces, the visible lines from the first
  // visible item 20 pixels apart in blue; then the hover claim and the scroll controls.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  // The lines shown, and a second list for the callers.
  std::vector<std::string> Lines;
  std::vector<std::string> Lines2;
};
