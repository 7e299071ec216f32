// Tqo_ItemInfoForm, the one shared item description pop-up: its labels take the rows of the item
// tooltip texts, and it paints the item's picture and description beside them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "items/item_tooltip.h"
#include "ui/list_boxes.h"

class Tqo_FixedLabel;
struct ItemTriple;

class Tqo_ItemInfoForm : public Tqo_PopForm {
 public:
  // At (242, 112), 316 × 288, border 8, frame set 2, picture "add014"; hidden.
  Tqo_ItemInfoForm();
  ~Tqo_ItemInfoForm() override;

  // Places the pop-up around (x, y), fills every label for the item (its definition, or record 0's
  // for an id without one) and makes it the window manager's pop-up. A price of -1 shows none.
  void ShowItemTooltip(uint16_t item, uint16_t word, uint8_t uses, int32_t x, int32_t y, int32_t price);
  // The same for an item reference as chat item links carry it.
  void ShowItemTooltipOfRef(const ItemTriple& reference, int32_t x, int32_t y, int32_t price);

  // The picture, the item's picture and its description.
  void Paint() override;

  Tqo_FixedLabel* Label(TTipLabel label) const { return labels_[static_cast<size_t>(label)]; }

  uint16_t itemId = 0;
  uint16_t itemWord = 0;
  uint8_t itemUses = 0;
  std::string description;
  int32_t descriptionX = 155;
  int32_t descriptionY = 30;
  int32_t pictureId = -1;

 protected:
  // A description never takes the mouse from the cell under it.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;

 private:
  std::array<Tqo_FixedLabel*, kTipLabelCount> labels_{};
};

// Made once by the world stage's start-up; null before.
extern Tqo_ItemInfoForm* qo_ItemInfoForm;
// The shared item description shows now (hover callbacks show it once per row while it stays up).
inline bool ItemTooltipVisible() {
  return qo_ItemInfoForm != nullptr && qo_ItemInfoForm->visible;
}
// Makes, registers and returns the pop-up on first use; the same window afterwards.
Tqo_ItemInfoForm* EnsureItemInfoForm();
// Frees it (the end of the world stage).
void FreeItemInfoForm();
