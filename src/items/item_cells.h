// The item cells of the inventory window: a bag slot seen through the window's tab and scroll row
// (Tqo_ItemImage), a worn equipment position (Tqo_EquipImage) and a waist-pack entry (TDox_PocketImage).
// Cells keep no item of their own: every frame they read the own character's current place.
#pragma once

#include <cstdint>
#include <string>

#include "services/actor_services.h"
#include "ui/image.h"

class Tqo_ItemForm;

// What the three cells share: the hover that shows the item's tooltip after 400 ms.
class TItemCellHover {
 public:
  static constexpr uint32_t kTooltipDelayMs = 400;
  void Start();
  void End();
  // True once, on the first frame more than 400 ms after the hover began; the hover then ends.
  bool TooltipDue();
  bool hovering = false;
  uint32_t hoverStart = 0;
};

class Tqo_ItemImage : public Tqo_Image {
 public:
  static constexpr int32_t kCells = 20;
  // The number of slots a bag has; a slot past them reads as an empty cell that takes no input.
  static constexpr int32_t kBagSlots = 515;

  Tqo_ItemImage(Tqo_ItemForm* form, int32_t cell);

  // The bag (the window's current tab) and slot (first visible row × 5 + cell number) the cell shows;
  // false when the slot lies past the bag.
  bool Place(int32_t& bag, int32_t& slot) const;
  // The slot the cell shows; empty when there is none.
  TBagSlotView ReadSlot() const;

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TItemCellHover hover;
  uint16_t lastShownItem = 0;

 private:
  Tqo_ItemForm* form_;
};

class Tqo_EquipImage : public Tqo_Image {
 public:
  Tqo_EquipImage(Tqo_GrBasic* parent, int32_t position);

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TItemCellHover hover;
};

class TDox_PocketImage : public Tqo_Image {
 public:
  TDox_PocketImage(Tqo_GrBasic* parent, int32_t entry);

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;

  TItemCellHover hover;
};

// The name of equipment position 1..9; empty outside.
const std::string& EquipPositionName(int32_t position);
// A Ctrl press on a cell: the 6-byte link of the item goes into the chat editor at its caret, unless
// the editor holds its five links; items that cannot be linked post a notice. Answers whether a link
// was inserted.
bool InsertItemLinkIntoChat(const TBagSlotView& item);
// The summon request (message 155/53) of a summoning item.
std::string SummonRequest(const TBagSlotView& item);
bool IsSummonItem(uint16_t item);
// The map item (41004): the window manager's large-map flag set and the maze map window focused (shown)
// while it exists; the next key or a click on it closes it.
void OpenItemMapWindow();
