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
#include "ui/paged_rows.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

// The composition window's recipe arrays hold 256 entries; the recipe list shows 14 a page.
constexpr int32_t kRecipeRows = 14;
constexpr int32_t kRecipeEntries = 256;

// Built anew for each paint and each press, so the page follows the composition window without
// being stored here. Without the commerce service the list stays on page 0.
PagedLook RecipeLook() {
  PagedLook look;
  look.rowsPerPage = kRecipeRows;
  look.page = CommerceServices != nullptr ? CommerceServices->CompositionPage() : 0;
  look.textIndent = 10;
  look.itemLimit = kRecipeEntries;
  return look;
}

}  // namespace

// --- TLir_ListBox ----------------------------------------------------------------------------------

TLir_ListBox::TLir_ListBox(Tqo_GrBasic* owner) : Tqo_GrBasic(owner) {
  Tqo_GrBasic::SetBounds(0, 0, 20, 20);
}

void TLir_ListBox::SetFontSize(uint8_t size) {
  // Neither the height nor the width already reached by auto-size is recomputed, so the font size
  // should be set before items are added.
  if (GetGlyphSize(size, charWidth, rowHeight)) fontSize = size;
}

void TLir_ListBox::AddItem(std::string text) {
  texts.push_back(std::move(text));
  if (!autoSize) return;
  // Growth starts from the current size: a new list 20 high with rows of 15 becomes 40 after one
  // item and 60 after two. The width only ever rises; ten bytes at 8 pixels ask for 96.
  height = CheckedAdd(height, CheckedAdd(rowHeight, 5));
  width = std::max(width, CheckedAdd(FixedPitchWidth(texts.back(), charWidth), 16));
}

void TLir_ListBox::Clear() {
  texts.clear();
  marks.clear();
  // Indices into the old texts would be meaningless now, so the selection goes too. The size and
  // firstVisible are left as they are.
  selected = -1;
}

void TLir_ListBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const TPoint rows = RowsOrigin();
  const int32_t x = rows.X;
  const int32_t y = rows.Y;
  const int32_t count = static_cast<int32_t>(texts.size());
  // The sum is taken in 64 bits so that large values cannot overflow before the limit applies.
  // First item 5 with 10 visible rows and 12 texts ends at 12, so items 5 to 11 are drawn.
  const int64_t end = std::min<int64_t>(int64_t{firstVisible} + visibleRows, count);
  auto rowTop = [&](int32_t item) {
    return CheckedAdd(CheckedAdd(y, kPagedRowsTop), CheckedMul(CheckedSub(item, firstVisible), rowHeight));
  };
  // Starting at 0 at the lowest keeps a negative firstVisible from indexing before the texts. The
  // selected row is skipped because it gets its own colours below.
  for (int32_t item = std::max(firstVisible, 0); item < end; ++item) {
    if (item == selected) continue;
    DrawSmallWidgetText(CheckedAdd(x, 20), rowTop(item), 1, kColourRed, 0, width, rowHeight, texts[item]);
  }
  // The test against 0 is needed besides the one against firstVisible: with a negative
  // firstVisible, a selection of -1 would otherwise pass and index the texts.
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
        CheckedAdd(CheckedAdd(at.Y, kPagedRowsTop), CheckedMul(CheckedSub(item, firstVisible), rowHeight));
    // The lower bound belongs to the row and the upper one does not, so adjoining rows never share
    // a pixel: a row of 15 at 100 takes 100 to 114.
    if (y < rowTop || y >= CheckedAdd(rowTop, rowHeight)) continue;
    const int32_t textRight = CheckedAdd(CheckedAdd(at.X, 20), FixedPitchWidth(texts[item], charWidth));
    // For ten bytes at 8 pixels the text ends 100 pixels from the list's left edge, so presses
    // from 40 to 99 pick the row.
    if (x >= CheckedAdd(at.X, 40) && x < textRight) {
      // The row travels as one byte: rows beyond it cannot be named to the server.
      if (item > 255) return;
      // The selection changes even without the shell service; only the message is left out then.
      selected = item;
      if (ShellServices != nullptr) ShellServices->SendMailRowPick(static_cast<uint8_t>(item));
      return;
    }
    // A press in the mark column also moves the selection, but sends nothing.
    if (x >= at.X && x < CheckedAdd(at.X, 20)) {
      selected = item;
      // Marks may be fewer than texts. Pressing item 4 with two marks present extends them to
      // five, the new ones "0", which matches how drawing reads a missing mark.
      if (static_cast<int32_t>(marks.size()) <= item) marks.resize(item + 1, "0");
      std::string& mark = marks[static_cast<size_t>(item)];
      const bool marked = mark == "1";
      mark.clear();
      mark.push_back(marked ? '0' : '1');
      return;
    }
  }
}

// --- The recipe and material lists -----------------------------------------------------------------

void TLir_ListBox3::SetBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) {
  Tqo_ListBox::SetBounds(newLeft, newTop, newWidth, newHeight);
  // Forgetting the item makes the next hovered row count as new, so its description is opened
  // again after the list moved.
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
    // hoveredItem still holds the previous frame's row here, so the description is requested once
    // per change and not on each frame. It must be updated only after this comparison.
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
    // The selection is a row of the page, so turning the page with the same row selected yields
    // another item. Comparing with the window's index catches that as well as a press, and spares
    // the window a refresh on every frame.
    if (commerce != nullptr && item != commerce->SelectedRecipeIndex()) {
      commerce->SetSelectedRecipe(id, item);
      commerce->ShowRecipe(id);
    }
    // Must follow DrawPagedRows, so that the selected look lies over the plain row.
    DrawSelectedRow(*this, look, lines[item]);
    const TPoint at = ScreenPosition();
    if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawItemPicture(CheckedAdd(at.X, 140), at.Y, id);
  }
  HitTest(manager);
}

void TLir_ListBox3::HitTest(Tqo_MenuHandler& manager) {
  // The shift of 10 is also passed when drawing and when testing presses; change all of them
  // together, or the rows will respond beside where they appear.
  ClaimShiftedRect(*this, manager, 10, 0);
}

void TLir_ListBox3::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const PagedLook look = RecipeLook();
  const int32_t row = PressedRow(*this, look, 10, 26, x, y);
  if (row >= 0) {
    selected = row;
  } else if (hoveredItem >= 0) {
    // hoveredItem counts from the first item of the list while selected is a row of the page,
    // hence the conversion.
    selected = HoveredRow(hoveredItem, look);
  }
  // Fires on each press, even if no row was found; the handler then receives the selection as it
  // was.
  if (onSelect) onSelect(this, selected);
}

void TLir_ListBox4::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  PagedLook look;
  look.textIndent = 10;
  look.normalText = kColourWhite;
  look.hoverLook = false;
  look.wrapExtra = 16;
  // The returned hovered item is ignored, since this list has no description to open and no hover
  // state to keep.
  DrawPagedRows(*this, look, manager, 10);
  HitTest(manager);
}

void TLir_ListBox4::HitTest(Tqo_MenuHandler& manager) {
  ClaimShiftedRect(*this, manager, 10, 0);
}

void TLir_Image::Paint() {
  // Only the drawing differs from the base class; the place still comes from its origin plus the
  // element's own position.
  const TPoint origin = ImageOrigin();
  DrawInterfacePicture(pictureId, CheckedAdd(origin.X, left), CheckedAdd(origin.Y, top), false);
}
