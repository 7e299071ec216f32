// The drop-down lists of the transport windows: where a row lies in its pop-up, which row the pointer is
// on, the drawing of the rows with the hovered one highlighted, the scrolling list of stops that the
// ticket and destination windows share, and the release of a closing window with its drop-downs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/list_boxes.h"

class Tqo_GrBasic;

// Row i of a list lies at y = 10 + pitch × i of its pop-up and is 16 pixels high; its text starts at
// textX. The hover is tested from hoverFromX, a click from clickFromX, both up to toX.
struct TPopRowLayout {
  int32_t textX = 15;
  int32_t hoverFromX = 15;
  int32_t clickFromX = 20;
  int32_t toX = 132;
  int32_t pitch = 20;
};

// The row 0..rowCount-1 under the screen point (by the click or the hover range), -1 for none.
int32_t PopRowAt(const Tqo_GrBasic& pop, const TPopRowLayout& layout, int32_t rowCount, int32_t x, int32_t y,
                 bool click);
// Draws `rowCount` rows showing items first, first + 1, ...: the hovered row (by the window manager's
// mouse) green on red, the others blue without background; line height 15, wrap width 128.
void DrawPopRows(const Tqo_GrBasic& pop, const TPopRowLayout& layout, const std::vector<std::string>& items,
                 int32_t first, int32_t rowCount);

// A closing transport window: its drop-downs (not owned by the window manager) and the window hidden and
// taken out of the window manager (an open drop-down closed, modality ended), and the window queued to
// be freed; the window frees its drop-downs. Without a window manager the window is only hidden.
void ReleaseTransportWindow(Tqo_GrBasic& window, const std::vector<Tqo_GrBasic*>& popups);

// A scrolling list of stops (the ticket window's destinations, the destination window's stops): 129 ×
// 151 on "Ctg002", six rows of 20 pixels, the narrow scroll column. It shows the owner's list.
class TTransportStopPop : public TDox_PopForm {
 public:
  // At (x, y), hidden, showing `stops` (none when null).
  TTransportStopPop(int32_t x, int32_t y, TPopRowLayout layout, const std::vector<std::string>* stops);

  void BuildScrollControls() override;
  // The background, the scroll track, then the visible rows.
  void Paint() override;
  // The visible row under the pointer becomes the choice (first visible item + row); onChoose follows.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  const std::vector<std::string>* items;
  int32_t choice = -1;
  TPopRowLayout rowLayout;
  std::function<void()> onChoose;
};
