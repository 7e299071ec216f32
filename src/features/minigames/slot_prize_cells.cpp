// The prize cells shared by the online and the key-box slot machines.
#include "features/minigames/slot_prize_cells.h"

#include "common/format.h"
#include "items/item_info_form.h"
#include "media/item_table_view.h"
#include "platform/colours16.h"
#include "ui/widget_text.h"

namespace {

// Finds the prize cell under the pointer, draws its text and passes the cell on to the machine's
// own hover routine. HoverSlotCell ties the steps together, while SlotTooltipDue lets a machine
// avoid rebuilding a tooltip that already shows. Cells count from 1 throughout, so 0 can mean no
// cell.
constexpr uint8_t kSlotSmallFont = 0;
constexpr uint8_t kSlotLargeFont = 2;
// Glyphs without their background cells: the back colour draws the shadow alone.
constexpr uint8_t kSlotTextMode = 1;

}  // namespace

std::string SlotPrizeText(const TSlotPrize& prize) {
  return ItemNameOfRecord(ItemRecordOfNumber(prize.Item)) + " X " + Format("%d", int32_t{prize.Count});
}

// The right and bottom edges are excluded: a corner at x 100 with size 40 takes 100 to 139. Where
// squares overlap, the earlier corner wins.
int32_t SlotCellAt(std::span<const TPoint> corners, int32_t size, int32_t x, int32_t y) {
  for (size_t k = 0; k < corners.size(); ++k) {
    const TPoint& corner = corners[k];
    if (x >= corner.X && x < corner.X + size && y >= corner.Y && y < corner.Y + size)
      return static_cast<int32_t>(k + 1);
  }
  return 0;
}

void DrawSlotLargeText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  constexpr int32_t kLineHeight = 18;
  constexpr int32_t kWrap = 250;
  DrawWidgetText(kSlotLargeFont, x, y, kSlotTextMode, colour, 0, kWrap, kLineHeight, text);
}

void DrawSlotHoverText(int32_t mouseX, int32_t mouseY, const std::string& text) {
  constexpr int32_t kLineHeight = 16;
  // The wrap width grows with the text, so 10 bytes get 120 pixels.
  constexpr int32_t kPixelsPerByte = 12;
  DrawWidgetText(kSlotSmallFont, mouseX + 10, mouseY - 5, kSlotTextMode, kColourWhite, kColourRed,
                 kPixelsPerByte * static_cast<int32_t>(text.size()), kLineHeight, text);
}

bool SlotTooltipDue(int32_t cell, int32_t lastHovered) {
  const bool showing = qo_ItemInfoForm != nullptr && qo_ItemInfoForm->visible;
  return !(showing && cell == lastHovered);
}

void HoverSlotCell(std::span<const TPoint> corners, int32_t size, std::span<const TSlotPrize> prizes,
                   int32_t mouseX, int32_t mouseY, const std::function<void(int32_t cell)>& onHover,
                   int16_t& lastHovered) {
  const int32_t cell = SlotCellAt(corners, size, mouseX, mouseY);
  // There may be more corners than prizes; the surplus cells are ignored.
  if (cell == 0 || static_cast<size_t>(cell) > prizes.size()) return;
  const TSlotPrize& prize = prizes[static_cast<size_t>(cell - 1)];
  if (prize.Item == 0) return;
  DrawSlotHoverText(mouseX, mouseY, SlotPrizeText(prize));
  // Without a routine the text is still drawn, but lastHovered keeps its value.
  if (!onHover) return;
  onHover(cell);
  // Written after the call, so a routine that reads lastHovered still sees the previous cell.
  lastHovered = static_cast<int16_t>(cell);
}
