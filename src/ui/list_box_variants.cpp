// The list-box variants of the feature windows: the mail list, and the paged lists that draw the rows of
// one page of the window they serve, with their hover looks, selections and the work each one adds.
#include "ui/list_box_variants.h"

#include <algorithm>
#include <limits>

#include "common/errors.h"
#include "common/format.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "platform/colours16.h"
#include "services/commerce_services.h"
#include "services/events.h"
#include "services/housing_services.h"
#include "services/input_router.h"
#include "services/item_services.h"
#include "services/shell_services.h"
#include "ui/interface_pictures.h"
#include "ui/markup_text.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

// Rows start 10 pixels below the list's top.
constexpr int32_t kRowsTop = 10;
// The composition window's recipe arrays hold 256 entries; the recipe list shows 14 a page.
constexpr int32_t kRecipeRows = 14;
constexpr int32_t kRecipeEntries = 256;
// Catalogue and stock lists show 10 rows a page; the house catalogue has 22 entries.
constexpr int32_t kCatalogueRows = 10;
constexpr int32_t kHouseCatalogueEntries = 22;
constexpr int32_t kNoLimit = std::numeric_limits<int32_t>::max();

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
  int32_t itemLimit = kNoLimit;  // items from here on are not shown: the window's arrays end there
};

int32_t RowCount(const Tqo_ListBox& list, const PagedLook& look) {
  return look.rowsPerPage > 0 ? look.rowsPerPage : list.Count();
}

// The item row `row` of the page shows; -1 when there is none. The page comes from the serving window,
// so the product is formed without overflow and checked against the items.
int32_t ItemOfRow(const Tqo_ListBox& list, const PagedLook& look, int32_t row) {
  if (row < 0 || row >= RowCount(list, look)) return -1;
  const int64_t item = look.rowsPerPage > 0 ? int64_t{look.page} * look.rowsPerPage + row : row;
  if (item < 0 || item >= list.Count() || item >= look.itemLimit) return -1;
  return static_cast<int32_t>(item);
}

int32_t RowTop(const Tqo_ListBox& list, TPoint origin, int32_t row) {
  return CheckedAdd(CheckedAdd(CheckedAdd(origin.Y, list.top), kRowsTop), CheckedMul(row, list.lineHeight));
}

// The screen rectangle of a row from `from` to `to` + the text's width, x relative to the list's left.
TRect RowSpan(const Tqo_ListBox& list, TPoint origin, int32_t row, int32_t item, int32_t from, int32_t to) {
  const int32_t x = CheckedAdd(origin.X, list.left);
  const int32_t top = RowTop(list, origin, row);
  const int32_t textWidth = FixedPitchWidth(list.Line(item), list.glyphWidth);
  return TRect{CheckedAdd(x, from), top, CheckedAdd(CheckedAdd(x, to), textWidth),
               CheckedAdd(top, list.lineHeight)};
}

void DrawRow(const Tqo_ListBox& list, const PagedLook& look, TPoint origin, int32_t row, uint8_t textDrawMode,
             uint16_t text, uint16_t back, std::string_view line) {
  DrawSmallWidgetText(CheckedAdd(CheckedAdd(origin.X, list.left), look.textIndent), RowTop(list, origin, row),
                      textDrawMode, text, back, CheckedAdd(list.width, look.wrapExtra), list.lineHeight,
                      line);
}

// Draws the rows of the page, the one under the mouse in the hover look when the list has one (its row
// rectangle starts `hoverFrom` right of the list's left); returns the item under the mouse, -1 for none.
int32_t DrawPagedRows(const Tqo_ListBox& list, const PagedLook& look, const Tqo_MenuHandler& manager,
                      int32_t hoverFrom) {
  const TPoint origin = list.ParentClientOrigin();
  int32_t hovered = -1;
  for (int32_t row = 0; row < RowCount(list, look); ++row) {
    const int32_t item = ItemOfRow(list, look, row);
    if (item < 0) continue;
    const bool over =
        look.hoverLook &&
        RowSpan(list, origin, row, item, hoverFrom, hoverFrom).Contains(manager.MouseX(), manager.MouseY());
    if (over) hovered = item;
    DrawRow(list, look, origin, row, 1, over ? look.hoverText : look.normalText, over ? look.hoverBack : 0,
            list.lines[item]);
  }
  return hovered;
}

// The item of the selected row of the page, -1 when no row is selected or it shows nothing.
int32_t SelectedItem(const Tqo_ListBox& list, const PagedLook& look) {
  return ItemOfRow(list, look, list.selected);
}

void DrawSelectedRow(const Tqo_ListBox& list, const PagedLook& look, std::string_view line) {
  DrawRow(list, look, list.ParentClientOrigin(), list.selected, 0, kColourYellow, kColourBlue, line);
}

// The first row of the page whose press rectangle (from `from` to `to` + text width) holds the point.
int32_t PressedRow(const Tqo_ListBox& list, const PagedLook& look, int32_t from, int32_t to, int32_t x,
                   int32_t y) {
  const TPoint origin = list.ParentClientOrigin();
  for (int32_t row = 0; row < RowCount(list, look); ++row) {
    const int32_t item = ItemOfRow(list, look, row);
    if (item >= 0 && RowSpan(list, origin, row, item, from, to).Contains(x, y)) return row;
  }
  return -1;
}

// The row of the hovered item on the page, for a press that hit no row.
int32_t HoveredRow(int16_t hoveredItem, const PagedLook& look) {
  return RangeChecked<int32_t>(hoveredItem - int64_t{look.page} * look.rowsPerPage);
}

// Takes the mouse over the rectangle (x + dx, y + dy, x + w + dx, y + h + dy) of a visible list.
void ClaimShiftedRect(Tqo_ListBox& list, Tqo_MenuHandler& manager, int32_t dx, int32_t dy) {
  if (!list.visible) return;
  const TPoint at = list.ScreenPosition();
  const TRect area{CheckedAdd(at.X, dx), CheckedAdd(at.Y, dy), CheckedAdd(CheckedAdd(at.X, list.width), dx),
                   CheckedAdd(CheckedAdd(at.Y, list.height), dy)};
  if (area.Contains(manager.MouseX(), manager.MouseY())) manager.ClaimHover(&list);
}

int16_t AsHoveredItem(int32_t item) {
  return RangeChecked<int16_t>(item);
}

PagedLook RecipeLook() {
  PagedLook look;
  look.rowsPerPage = kRecipeRows;
  look.page = CommerceServices != nullptr ? CommerceServices->CompositionPage() : 0;
  look.textIndent = 10;
  look.itemLimit = kRecipeEntries;
  return look;
}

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
  if (hoveredItem != nullptr) *hoveredItem = AsHoveredItem(hovered);
  const int32_t item = SelectedItem(list, look);
  if (item >= 0) {
    const bool house = window == TArrangementWindow::House;
    const bool pickable = !house || item < kHouseCatalogueEntries;
    if (pickable && HousingServices != nullptr && HousingServices->PlacementMode(window) < 2)
      HousingServices->PickCatalogueEntry(window, item);
    DrawSelectedRow(list, look, pickable ? std::string_view(list.lines[item]) : std::string_view());
  }
  list.HitTest(manager);
}

// A press on a catalogue row selects it and sets the window's placement mode to 0; then the selection.
void PressCatalogue(Tqo_ListBox& list, TArrangementWindow window, const int16_t* hoveredItem, int32_t x,
                    int32_t y) {
  const PagedLook look = CatalogueLook(window);
  const int32_t row = PressedRow(list, look, 0, 20, x, y);
  if (row >= 0) {
    list.selected = row;
    if (HousingServices != nullptr) HousingServices->SetPlacementMode(window, 0);
  } else if (hoveredItem != nullptr && *hoveredItem >= 0) {
    list.selected = HoveredRow(*hoveredItem, look);
  }
  if (list.onSelect) list.onSelect(&list, list.selected);
}

// The stock lists: a header line, then the rows of the store window's page; display only.
int32_t PaintStock(Tqo_ListBox& list, Tqo_MenuHandler& manager, TArrangementWindow window) {
  const TPoint at = list.ScreenPosition();
  DrawSmallWidgetText(at.X, CheckedAdd(at.Y, CheckedSub(list.lineHeight, 30)), 1, kColourYellow, 0,
                      list.width, list.lineHeight, GB("物品名称        全部数量       剩余数量"));
  return DrawPagedRows(list, StockLook(window), manager, 0);
}

}  // namespace

// --- TLir_ListBox ----------------------------------------------------------------------------------

TLir_ListBox::TLir_ListBox(Tqo_GrBasic* owner) : Tqo_GrBasic(owner) {
  Tqo_GrBasic::SetBounds(0, 0, 20, 20);
}

void TLir_ListBox::SetFontSize(uint8_t size) {
  if (GetGlyphSize(size, charWidth, rowHeight)) fontSize = size;
}

void TLir_ListBox::AddItem(std::string text) {
  texts.push_back(std::move(text));
  if (!autoSize) return;
  height = CheckedAdd(height, CheckedAdd(rowHeight, 5));
  width = std::max(width, CheckedAdd(FixedPitchWidth(texts.back(), charWidth), 16));
}

void TLir_ListBox::Clear() {
  texts.clear();
  marks.clear();
  selected = -1;
}

void TLir_ListBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const TPoint rows = RowsOrigin();
  const int32_t x = rows.X;
  const int32_t y = rows.Y;
  const int32_t count = static_cast<int32_t>(texts.size());
  const int64_t end = std::min<int64_t>(int64_t{firstVisible} + visibleRows, count);
  auto rowTop = [&](int32_t item) {
    return CheckedAdd(CheckedAdd(y, kRowsTop), CheckedMul(CheckedSub(item, firstVisible), rowHeight));
  };
  for (int32_t item = std::max(firstVisible, 0); item < end; ++item) {
    if (item == selected) continue;
    DrawSmallWidgetText(CheckedAdd(x, 20), rowTop(item), 1, kColourRed, 0, width, rowHeight, texts[item]);
  }
  if (selected >= firstVisible && selected >= 0 && selected < end) {
    DrawSmallWidgetText(CheckedAdd(x, 20), rowTop(selected), 0, kColourYellow, kColourBlue, width, rowHeight,
                        texts[selected]);
  }
  for (int32_t item = std::max(firstVisible, 0); item < end; ++item) {
    // A missing mark reads as not ticked.
    const bool ticked = item < static_cast<int32_t>(marks.size()) && marks[item] != "0";
    DrawSmallWidgetText(CheckedAdd(x, 5), rowTop(item), 1, kColourRed, 0, width, rowHeight,
                        ticked ? "X" : "_");
  }
  HitTest(manager);
}

void TLir_ListBox::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const TPoint at = RowsOrigin();
  const TRect area{at.X, at.Y, CheckedAdd(at.X, width), CheckedAdd(at.Y, height)};
  if (area.Contains(manager.MouseX(), manager.MouseY())) manager.ClaimHover(this);
}

TPoint TLir_ListBox::RowsOrigin() const {
  // This list places its rows at its window's own position, not at the window's client origin.
  const TPoint owner = parent != nullptr ? TPoint{parent->left, parent->top} : TPoint{};
  return TPoint{CheckedAdd(owner.X, left), CheckedAdd(owner.Y, top)};
}

void TLir_ListBox::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // Presses place the rows at the client origin.
  const TPoint at = ScreenPosition();
  const int32_t count = static_cast<int32_t>(texts.size());
  const int64_t end = std::min<int64_t>(int64_t{firstVisible} + visibleRows, count);
  for (int32_t item = std::max(firstVisible, 0); item < end; ++item) {
    const int32_t rowTop =
        CheckedAdd(CheckedAdd(at.Y, kRowsTop), CheckedMul(CheckedSub(item, firstVisible), rowHeight));
    if (y < rowTop || y >= CheckedAdd(rowTop, rowHeight)) continue;
    const int32_t textRight = CheckedAdd(CheckedAdd(at.X, 20), FixedPitchWidth(texts[item], charWidth));
    if (x >= CheckedAdd(at.X, 40) && x < textRight) {
      // The row travels as one byte: rows beyond it cannot be named to the server.
      if (item > 255) return;
      selected = item;
      if (ShellServices != nullptr) ShellServices->SendMailRowPick(static_cast<uint8_t>(item));
      return;
    }
    if (x >= at.X && x < CheckedAdd(at.X, 20)) {
      selected = item;
      if (static_cast<int32_t>(marks.size()) <= item) marks.resize(item + 1, "0");
      marks[item] = marks[item] == "1" ? "0" : "1";
      return;
    }
  }
}

// --- The recipe and material lists -----------------------------------------------------------------

void TLir_ListBox3::SetBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) {
  Tqo_ListBox::SetBounds(newLeft, newTop, newWidth, newHeight);
  hoveredItem = -1;
}

void TLir_ListBox3::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const PagedLook look = RecipeLook();
  TCommerceServices* commerce = CommerceServices;
  auto recipeId = [commerce](int32_t item) -> uint16_t {
    return commerce != nullptr ? commerce->RecipeItemId(item) : 0;
  };
  const int32_t hovered = DrawPagedRows(*this, look, manager, 10);
  if (hovered >= 0) {
    if (hovered != hoveredItem && ItemServices != nullptr) {
      const uint8_t grade = commerce != nullptr ? commerce->RecipeGrade(hovered) : 0;
      ItemServices->ShowItemTooltip(recipeId(hovered), 0, grade, 25, 25, -1);
    }
  } else if (ItemServices != nullptr) {
    // Every frame without a hovered row, whoever opened the description.
    ItemServices->HideItemTooltip();
  }
  hoveredItem = AsHoveredItem(hovered);

  const int32_t item = SelectedItem(*this, look);
  if (item >= 0) {
    const uint16_t id = recipeId(item);
    if (commerce != nullptr && item != commerce->SelectedRecipeIndex()) {
      commerce->SetSelectedRecipe(id, item);
      commerce->ShowRecipe(id);
    }
    DrawSelectedRow(*this, look, lines[item]);
    const TPoint at = ScreenPosition();
    if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawItemPicture(CheckedAdd(at.X, 140), at.Y, id);
  }
  HitTest(manager);
}

void TLir_ListBox3::HitTest(Tqo_MenuHandler& manager) {
  ClaimShiftedRect(*this, manager, 10, 0);
}

void TLir_ListBox3::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const PagedLook look = RecipeLook();
  const int32_t row = PressedRow(*this, look, 10, 26, x, y);
  if (row >= 0) {
    selected = row;
  } else if (hoveredItem >= 0) {
    selected = HoveredRow(hoveredItem, look);
  }
  if (onSelect) onSelect(this, selected);
}

void TLir_ListBox4::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  PagedLook look;
  look.textIndent = 10;
  look.normalText = kColourWhite;
  look.hoverLook = false;
  look.wrapExtra = 16;
  DrawPagedRows(*this, look, manager, 10);
  HitTest(manager);
}

void TLir_ListBox4::HitTest(Tqo_MenuHandler& manager) {
  ClaimShiftedRect(*this, manager, 10, 0);
}

// --- The headquarters' lists -----------------------------------------------------------------------

void TLir_ListBox5::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (visible) PaintCatalogue(*this, manager, TArrangementWindow::Headquarters, &hoveredItem);
}

void TLir_ListBox5::HitTest(Tqo_MenuHandler& manager) {
  ClaimShiftedRect(*this, manager, 0, kRowsTop);
}

void TLir_ListBox5::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  PressCatalogue(*this, TArrangementWindow::Headquarters, &hoveredItem, x, y);
}

void TLir_ListBox6::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (visible) hoveredItem = AsHoveredItem(PaintStock(*this, manager, TArrangementWindow::Headquarters));
}

void TLir_ListBox7::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const PagedLook look = MenuLook();
  hoveredItem = AsHoveredItem(DrawPagedRows(*this, look, manager, 0));
  const int32_t item = SelectedItem(*this, look);
  if (item >= 0) DrawSelectedRow(*this, look, lines[item]);
  HitTest(manager);
}

void TLir_ListBox7::HitTest(Tqo_MenuHandler& manager) {
  ClaimShiftedRect(*this, manager, 0, kRowsTop);
}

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
      ShellServices->SendZoneItemCmd(10, 0, std::string(1, open ? '\x01' : '\x00'));
    }
  } else if (hoveredItem >= 0) {
    selected = HoveredRow(hoveredItem, look);
  }
  if (onSelect) onSelect(this, selected);
  // Every press closes the menu.
  Tqo_GrBasic* menu = HousingServices != nullptr ? HousingServices->TakeBoxSelectMenu() : nullptr;
  if (menu != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->QueueFree(menu);
}

// --- The house's lists -----------------------------------------------------------------------------

void TZEB_ListBox5::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (visible) PaintCatalogue(*this, manager, TArrangementWindow::House, nullptr);
}

void TZEB_ListBox5::HitTest(Tqo_MenuHandler& manager) {
  ClaimShiftedRect(*this, manager, 0, kRowsTop);
}

void TZEB_ListBox5::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  PressCatalogue(*this, TArrangementWindow::House, nullptr, x, y);
}

void TZEB_ListBox6::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (visible) PaintStock(*this, manager, TArrangementWindow::House);
}

void TLir_Image::Paint() {
  const TPoint origin = ImageOrigin();
  DrawInterfacePicture(pictureId, CheckedAdd(origin.X, left), CheckedAdd(origin.Y, top), false);
}
