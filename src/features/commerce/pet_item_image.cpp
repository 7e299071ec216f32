// The pet windows' item cell: the owner's entry, its tooltip, and the presses each kind answers.
#include "features/commerce/pet_item_image.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/timers.h"
#include "features/commerce/commerce_handles.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "services/item_services.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

// Draws one item cell of a pet window and passes its presses on. The cell keeps no list of its
// own: on each paint it asks its parent, as a TPetCellOwner, for the entry and copies what the
// tooltip and the drag need into its own fields. An owner that shows bag slots can answer through
// PetBagCellEntry, with first rows that UpdateBagRows has kept in range.
constexpr int32_t kPetBagCellColumns = 5;

// Kinds 3..7 can be dragged: they are marked empty unless they show an item.
bool IsDraggablePetCellKind(uint8_t kind) {
  return kind >= 3 && kind <= 7;
}

}  // namespace

Tfy_PetItemImage::Tfy_PetItemImage(Tqo_GrBasic* parent, int32_t x, int32_t y, int32_t cellColumn,
                                   int32_t cellRow, uint8_t cellKind, int32_t cellSide)
    : Tqo_TipImage(parent), column(cellColumn), row(cellRow), side(cellSide), kind(cellKind) {
  SetBounds(x, y, kCellSize, kCellSize);
  enabled = true;
  visible = true;
}

TPetCellOwner* Tfy_PetItemImage::Owner() const {
  return dynamic_cast<TPetCellOwner*>(parent);
}

void Tfy_PetItemImage::Paint() {
  if (dragging) return;
  TPetCellOwner* owner = Owner();
  // Set before the owner is asked, so that the return below leaves a draggable cell empty instead
  // of holding its last item.
  if (IsDraggablePetCellKind(kind)) empty = true;
  TPetCellEntry entry;
  if (owner == nullptr || !owner->PetCellEntry(*this, entry) || entry.item == 0) return;
  if (IsDraggablePetCellKind(kind)) {
    empty = false;
    pictureId = entry.item;
  }
  secondValue = entry.secondValue;
  value = entry.price;
  const TPoint origin = ImageOrigin();
  const int32_t x = CheckedAdd(origin.X, left);
  const int32_t y = CheckedAdd(origin.Y, top);
  if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawItemIcon(x, y, entry.item, true);
  if (!empty && hovering && FrameTick - hoverStart > kTooltipDelayMs) {
    // Cleared so that one hover brings up the tooltip once, not on every later frame.
    hovering = false;
    if (ItemServices != nullptr)
      ItemServices->ShowItemTooltip(entry.item, entry.secondValue, entry.grade, x, y, entry.price);
  }
}

void Tfy_PetItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (kind == 0) {
    if (TPetCellOwner* owner = Owner()) owner->PetCellSelected(*this);
  } else if (IsDraggablePetCellKind(kind)) {
    Tqo_Image::MouseDown(shift, x, y);
    hovering = false;
  }
}

void Tfy_PetItemImage::RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  TPetCellOwner* owner = Owner();
  if (owner != nullptr && !owner->PetCellRightPressed(*this)) return;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, nullptr);
}

bool PetBagCellEntry(int32_t bag, int32_t firstRow, const Tfy_PetItemImage& cell, TPetCellEntry& entry) {
  if (qo_Role == nullptr || bag < 1 || bag > 4) return false;
  // With first row 2, cell row 1 and column 3 the slot is (2 + 1) x 5 + 3 = 18; a bag of 18 slots
  // ends at 17 and shows nothing there.
  const int32_t slot = (firstRow + cell.row) * kPetBagCellColumns + cell.column;
  if (slot < 0 || slot >= qo_Role->BagLength[static_cast<size_t>(bag - 1)]) return false;
  if (!TVO_SellsHandle::IsSlotOfferable(bag, slot)) return false;
  const BagSlot& held = qo_Role->BagAt(bag)[static_cast<size_t>(slot)];
  entry = TPetCellEntry{held.item, held.valueWord, held.uses, -1};
  return true;
}

void UpdateBagRows(std::array<int32_t, 4>& firstRow, std::array<int32_t, 4>& highestRow, int32_t currentBag,
                   Tqo_ScrollBar& bar) {
  for (size_t b = 0; b < highestRow.size(); ++b) {
    const int32_t slots = qo_Role != nullptr ? qo_Role->BagLength[b] : 0;
    // 36 slots give 40 / 5 - 1 = 7, the row of the last slot, 35; no slots give 4 / 5 - 1 = -1,
    // raised to 0.
    highestRow[b] = std::max(0, (slots + kPetBagCellColumns - 1) / kPetBagCellColumns - 1);
  }
  const size_t b = static_cast<size_t>(std::clamp(currentBag, 1, 4) - 1);
  // Only the current bag's row is cut back; another bag's may lie beyond its range until this runs
  // with that bag as current.
  firstRow[b] = std::min(firstRow[b], highestRow[b]);
  bar.SetRange(0, highestRow[b], firstRow[b]);
}
