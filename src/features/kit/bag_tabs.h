// The four bag tabs of the item-moving windows of commerce (the player trade, the auction's consignment
// selection): bags 1 to 4 on tab buttons whose press writes the bag into the window's tag, and each bag's
// first visible row of five-slot rows under one scroll bar.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

class Tqo_GrBasic;
class Tqo_MenuHandler;
class Tqo_ScrollBar;
class Tqo_TabButton;

inline constexpr int32_t kBagTabCount = 4;
inline constexpr int32_t kBagTabColumns = 5;
using TBagTabs = std::array<Tqo_TabButton*, kBagTabCount>;
using TBagRows = std::array<int32_t, kBagTabCount>;

// Tab i (1..4) at (50 x i + left, top), 56 x 20, "tab00is" (simplified interface) or "tab00i", tag i;
// tab 1 selected; a press calls `selected`.
TBagTabs MakeBagTabs(Tqo_GrBasic* window, int32_t left, int32_t top, std::function<void()> selected);
// The tab of `bag` marked selected, the others not.
void MarkBagTab(const TBagTabs& tabs, int32_t bag);
// Per bag the last first row, max(ceil(used slots / 5) - 1, 0), with the first row kept within it; the
// bar covers the current bag's.
void RefreshBagRows(TBagRows& firstRow, TBagRows& lastFirstRow, int32_t bag, Tqo_ScrollBar& bar);
// The bag's first row follows the bar, within its last first row.
void ScrollBagRows(TBagRows& firstRow, const TBagRows& lastFirstRow, int32_t bag, int32_t position);
// The tabs painted and hit-tested, the current bag's last (on top).
void PaintBagTabs(const TBagTabs& tabs, int32_t bag, Tqo_MenuHandler& manager);
