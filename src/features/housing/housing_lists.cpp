// The lists of the headquarters and house arrangement windows.
#include "features/housing/housing_lists.h"

#include <string>
#include <string_view>

#include "common/errors.h"
#include "common/format.h"
#include "services/commerce_services.h"
#include "services/housing_services.h"
#include "services/shell_services.h"
#include "ui/paged_rows.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

// Catalogue and stock lists show 10 rows a page; the house catalogue has 22 entries.
constexpr int32_t kCatalogueRows = 10;
constexpr int32_t kHouseCatalogueEntries = 22;

// The page number is kept by the housing service for each window, so the look is built anew for
// every paint and press; without the service the first page is shown.
PagedLook CatalogueLook(TArrangementWindow window) {
  PagedLook look;
  look.rowsPerPage = kCatalogueRows;
  look.page = HousingServices != nullptr ? HousingServices->CataloguePage(window) : 0;
  return look;
}

PagedLook StockLook(TArrangementWindow window) {
  PagedLook look;
  look.rowsPerPage = kCatalogueRows;
  look.page = HousingServices != nullptr ? HousingServices->StorePage(window) : 0;
  look.normalText = kColourWhite;
  return look;
}

PagedLook MenuLook() {
  PagedLook look;
  look.hoverBack = kColourWhite;
  return look;
}

// The catalogue lists of both arrangement windows: while a row is selected and the window is not
// placing a piece (mode below 2), its entry is the kind to place, every frame.
void PaintCatalogue(Tqo_ListBox& list, Tqo_MenuHandler& manager, TArrangementWindow window,
                    int16_t* hoveredItem) {
  const PagedLook look = CatalogueLook(window);
  const int32_t hovered = DrawPagedRows(list, look, manager, 0);
  // The hovered item is stored for PressCatalogue, which falls back on it. The house list passes
  // null and keeps none.
  if (hoveredItem != nullptr) *hoveredItem = AsHoveredItem(hovered);
  const int32_t item = SelectedItem(list, look);
  if (item >= 0) {
    const bool house = window == TArrangementWindow::House;
    // In the house window, items 0 to 21 can be picked. A selected row beyond them is still drawn
    // as selected, but with empty text and without choosing a kind to place.
    const bool pickable = !house || item < kHouseCatalogueEntries;
    if (pickable && HousingServices != nullptr && HousingServices->PlacementMode(window) < 2)
      HousingServices->PickCatalogueEntry(window, item);
    DrawSelectedRow(list, look, pickable ? std::string_view(list.lines[item]) : std::string_view());
  }
  // The hit test comes after the drawing and runs whether or not a row is selected.
  list.HitTest(manager);
}

// A press on a catalogue row selects it and sets the window's placement mode to 0; then the selection.
void PressCatalogue(Tqo_ListBox& list, TArrangementWindow window, const int16_t* hoveredItem, int32_t x,
                    int32_t y) {
  const PagedLook look = CatalogueLook(window);
  const int32_t row = PressedRow(list, look, 0, 20, x, y);
  if (row >= 0) {
    list.selected = row;
    // Mode 0 lets the next paint pick the newly selected entry. If the mode stayed at 2 or above,
    // PaintCatalogue would skip the pick and the former kind would remain.
    if (HousingServices != nullptr) HousingServices->SetPlacementMode(window, 0);
  } else if (hoveredItem != nullptr && *hoveredItem >= 0) {
    // When the press meets no row, the item hovered at the last paint is selected instead; the
    // placement mode is left alone on this path.
    list.selected = HoveredRow(*hoveredItem, look);
  }
  // The callback runs on every press, even one that changed nothing, and then receives the earlier
  // selection.
  if (list.onSelect) list.onSelect(&list, list.selected);
}

// The stock lists: a header line, then the rows of the store window's page; display only.
int32_t PaintStock(Tqo_ListBox& list, Tqo_MenuHandler& manager, TArrangementWindow window) {
  const TPoint at = list.ScreenPosition();
  // The heading is placed at the list's top plus the line height minus 30, so with a line height
  // of 20 it starts 10 above the list. Its columns (item name, total quantity, remaining quantity)
  // are spaced with blanks, so editing the text moves them against the rows.
  DrawSmallWidgetText(at.X, CheckedAdd(at.Y, CheckedSub(list.lineHeight, 30)), 1, kColourYellow, 0,
                      list.width, list.lineHeight, GB("物品名称        全部数量       剩余数量"));
  return DrawPagedRows(list, StockLook(window), manager, 0);
}

}  // namespace

// --- The headquarters' lists -----------------------------------------------------------------------

void TLir_ListBox5::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // The hovered item is refreshed while the list is visible; a hidden list keeps its last value.
  if (visible) PaintCatalogue(*this, manager, TArrangementWindow::Headquarters, &hoveredItem);
}

void TLir_ListBox5::HitTest(Tqo_MenuHandler& manager) {
  ClaimShiftedRect(*this, manager, 0, kPagedRowsTop);
}

void TLir_ListBox5::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  PressCatalogue(*this, TArrangementWindow::Headquarters, &hoveredItem, x, y);
}

void TLir_ListBox6::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (visible) hoveredItem = AsHoveredItem(PaintStock(*this, manager, TArrangementWindow::Headquarters));
}

// The selected row is drawn after the ordinary rows so that it covers its plain version, and the
// hit test follows.
void TLir_ListBox7::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const PagedLook look = MenuLook();
  hoveredItem = AsHoveredItem(DrawPagedRows(*this, look, manager, 0));
  const int32_t item = SelectedItem(*this, look);
  if (item >= 0) DrawSelectedRow(*this, look, lines[item]);
  HitTest(manager);
}

void TLir_ListBox7::HitTest(Tqo_MenuHandler& manager) {
  ClaimShiftedRect(*this, manager, 0, kPagedRowsTop);
}

// Row 0 opens the bank item window and row 1 sends the drawer command; each needs its service and
// otherwise does nothing beyond the selection. The callback is then run and the menu closed,
// wherever the press landed.
void TLir_ListBox7::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const PagedLook look = MenuLook();
  const int32_t row = PressedRow(*this, look, 0, 20, x, y);
  if (row >= 0) {
    selected = row;
    if (row == 0 && CommerceServices != nullptr) {
      if (Tqo_GrBasic* bank = CommerceServices->CreateBankItemWindow()) {
        bank->SetVisible(true);
        if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(bank);
      }
    } else if (row == 1 && ShellServices != nullptr) {
      const bool open = HousingServices != nullptr && HousingServices->HeadquartersDrawerOpen();
      // Sends exactly one byte: 1 while the service reports the drawer open, 0 when it does not or
      // is absent. The count-and-character constructor is needed because a string made from the
      // literal "\x00" would be empty.
      ShellServices->SendZoneItemCmd(10, 0, std::string(1, open ? '\x01' : '\x00'));
    }
  } else if (hoveredItem >= 0) {
    selected = HoveredRow(hoveredItem, look);
  }
  if (onSelect) onSelect(this, selected);
  // Every press closes the menu.
  Tqo_GrBasic* menu = HousingServices != nullptr ? HousingServices->TakeBoxSelectMenu() : nullptr;
  // The menu is queued for freeing instead of being deleted on the spot, since this press is still
  // being handled; the callback above has already run by then.
  if (menu != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->QueueFree(menu);
}

// --- The house's lists -----------------------------------------------------------------------------

void TZEB_ListBox5::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // Null is passed for the hovered item, so in this window a press that meets no row leaves the
  // selection as it was.
  if (visible) PaintCatalogue(*this, manager, TArrangementWindow::House, nullptr);
}

void TZEB_ListBox5::HitTest(Tqo_MenuHandler& manager) {
  ClaimShiftedRect(*this, manager, 0, kPagedRowsTop);
}

void TZEB_ListBox5::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  PressCatalogue(*this, TArrangementWindow::House, nullptr, x, y);
}

// The hovered row returned by PaintStock is dropped here, while the headquarters' stock list
// stores it.
void TZEB_ListBox6::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (visible) PaintStock(*this, manager, TArrangementWindow::House);
}
