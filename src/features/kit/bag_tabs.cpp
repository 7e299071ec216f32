// The bag tabs and rows of the commerce item windows.
#include "features/kit/bag_tabs.h"

#include <algorithm>
#include <utility>

#include "actors/own/own_role.h"
#include "common/language.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"

// Builds and runs a row of four bag tabs and the scroll state behind them. The window keeps the
// tab array and two row arrays, one entry per bag, and passes them back in on each call. Bags
// count from 1 while the arrays count from 0, so bag 3 sits at index 2. RefreshBagRows must run
// after the bag contents change, because ScrollBagRows trusts the limits it stored.
TBagTabs MakeBagTabs(Tqo_GrBasic* window, int32_t left, int32_t top, std::function<void()> selected) {
  static constexpr const char* kSimplifiedTabs[] = {"tab001s", "tab002s", "tab003s", "tab004s"};
  static constexpr const char* kTraditionalTabs[] = {"tab001", "tab002", "tab003", "tab004"};
  const bool simplified = IsSimplifiedChinese(false);
  TBagTabs tabs{};
  for (int32_t b = 0; b < kBagTabCount; ++b) {
    auto* tab = new Tqo_TabButton(window);
    // Tabs start 50 apart but are 56 wide, so neighbours overlap by 6.
    tab->SetBounds(50 * (b + 1) + left, top, 56, 20);
    tab->pictureId = FindInterfacePictureId(simplified ? kSimplifiedTabs[b] : kTraditionalTabs[b]);
    tab->tag = b + 1;
    tab->SetVisible(true);
    tab->onClick = [selected](TObject*, int32_t) { selected(); };
    tabs[static_cast<size_t>(b)] = tab;
  }
  tabs[0]->SetSelected(true);
  return tabs;
}

void MarkBagTab(const TBagTabs& tabs, int32_t bag) {
  for (int32_t b = 0; b < kBagTabCount; ++b) tabs[static_cast<size_t>(b)]->SetSelected(b + 1 == bag);
}

void RefreshBagRows(TBagRows& firstRow, TBagRows& lastFirstRow, int32_t bag, Tqo_ScrollBar& bar) {
  for (int32_t b = 0; b < kBagTabCount; ++b) {
    const auto index = static_cast<size_t>(b);
    const int32_t used = qo_Role != nullptr ? std::max(qo_Role->BagLength[index], 0) : 0;
    // With 11 slots used, (11 + 4) / 5 - 1 gives 2; an empty bag gives -1, raised to 0.
    lastFirstRow[index] = std::max((used + kBagTabColumns - 1) / kBagTabColumns - 1, 0);
    firstRow[index] = std::min(firstRow[index], lastFirstRow[index]);
  }
  // A bag number outside 1 to 4 is clamped, which keeps the index inside the arrays.
  const auto current = static_cast<size_t>(std::clamp(bag, 1, kBagTabCount) - 1);
  bar.SetRange(0, lastFirstRow[current], firstRow[current]);
}

void ScrollBagRows(TBagRows& firstRow, const TBagRows& lastFirstRow, int32_t bag, int32_t position) {
  const auto current = static_cast<size_t>(std::clamp(bag, 1, kBagTabCount) - 1);
  firstRow[current] = std::clamp(position, 0, lastFirstRow[current]);
}

void PaintBagTabs(const TBagTabs& tabs, int32_t bag, Tqo_MenuHandler& manager) {
  PaintTabsSelectedLast(tabs, static_cast<size_t>(std::clamp(bag, 1, kBagTabCount) - 1), manager);
}
