// The paged rows of the game's list boxes: how a list lays out and colours the rows of its page, and the
// drawing, hover, selection and press of those rows.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/colours16.h"

class Tqo_ListBox;
class Tqo_MenuHandler;

// Rows start 10 pixels below the list's top.
inline constexpr int32_t kPagedRowsTop = 10;

// How a paged list lays out and colours its rows (x offsets relative to the list's left).
struct PagedLook {
  int32_t rowsPerPage = 0;  // 0: every item, no paging
  int32_t page = 0;
  int32_t textIndent = 0;
  uint16_t normalText = kColourRed;
  bool hoverLook = true;
  uint16_t hoverText = kColourGreen;
  uint16_t hoverBack = kColourRed;
  int32_t wrapExtra = 0;
  int32_t itemLimit =
      std::numeric_limits<int32_t>::max();  // items from here on are not shown: the window's arrays end there
};

// Draws the rows of the page, the one under the mouse in the hover look when the list has one (its row
// rectangle starts `hoverFrom` right of the list's left); returns the item under the mouse, -1 for none.
int32_t DrawPagedRows(const Tqo_ListBox& list, const PagedLook& look, const Tqo_MenuHandler& manager,
                      int32_t hoverFrom);

// The item of the selected row of the page, -1 when no row is selected or it shows nothing.
int32_t SelectedItem(const Tqo_ListBox& list, const PagedLook& look);

void DrawSelectedRow(const Tqo_ListBox& list, const PagedLook& look, std::string_view line);

// The first row of the page whose press rectangle (from `from` to `to` + text width) holds the point.
int32_t PressedRow(const Tqo_ListBox& list, const PagedLook& look, int32_t from, int32_t to, int32_t x,
                   int32_t y);

// The row of the hovered item on the page, for a press that hit no row.
int32_t HoveredRow(int16_t hoveredItem, const PagedLook& look);

// Takes the mouse over the rectangle (x + dx, y + dy, x + w + dx, y + h + dy) of a visible list.
void ClaimShiftedRect(Tqo_ListBox& list, Tqo_MenuHandler& manager, int32_t dx, int32_t dy);

int16_t AsHoveredItem(int32_t item);
