// What the online slot machine and the key-box slot machine share about their rings of prize cells: the
// prize's text, the cell under the pointer, the texts they draw, when a hovered cell's item tooltip is
// shown anew and the hovered cell's text and routine.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "actors/own/event_values.h"
#include "ui/element.h"

using TSlotPrize = TOwnEventValues::Reel;

// "name X count" of the prize's item.
std::string SlotPrizeText(const TSlotPrize& prize);

// The cell 1..n whose square of `size` pixels at its corner holds the screen point; 0 when none.
int32_t SlotCellAt(std::span<const TPoint> corners, int32_t size, int32_t x, int32_t y);

// The machines' large texts: line height 18, wrapped at 250 pixels, no shadow.
void DrawSlotLargeText(int32_t x, int32_t y, uint16_t colour, const std::string& text);

// The hovered prize's text beside the pointer (+10, -5): small glyphs, line height 16, wrapped at 12
// pixels a byte, white on a red shadow.
void DrawSlotHoverText(int32_t mouseX, int32_t mouseY, const std::string& text);

// Whether the hovered cell's item tooltip is to be shown: not while it shows and the cell is the one
// hovered last.
bool SlotTooltipDue(int32_t cell, int32_t lastHovered);

// The cell under the pointer among the machine's prizes (cell k holds prizes[k - 1]): a cell with an item
// shows its text beside the pointer and is handed to the hover routine, which then notes it as the cell
// hovered last.
void HoverSlotCell(std::span<const TPoint> corners, int32_t size, std::span<const TSlotPrize> prizes,
                   int32_t mouseX, int32_t mouseY, const std::function<void(int32_t cell)>& onHover,
                   int16_t& lastHovered);
