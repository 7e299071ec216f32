// Tzeb_RepairBox: the window a repair box or repair pack opens. It lists, ten to a page, the own items of
// the box's repair kind with their quality rate and condition; the player ticks at most as many items as
// the box has uses left, and OK sends them (0x9B 0x1D) and closes the window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;

// One listed item: the piece (item, second value, uses left), its name and rate text, its tick, and what
// the condition needs (the definition's maximum uses and the rate in percent).
struct RepairListEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t uses = 0;
  std::string name;
  std::string rate;
  uint8_t ticked = 0;
  uint8_t maxUses = 0;
  int32_t ratePercent = 0;
};

class Tzeb_RepairBox : public Tqo_Form {
 public:
  static constexpr int32_t kRowsPerPage = 10;
  static constexpr int32_t kRowPitch = 27;

  // At (90, 60), 640 x 414, with the close box, the page buttons and OK; box 0, no entries, page 1 of 1.
  Tzeb_RepairBox();
  ~Tzeb_RepairBox() override;

  // The box and its uses left, the repair kind derived from the box, the window shown focused and modal.
  void SetBox(uint16_t newBox, uint8_t newUses);
  // The bag-1 items of the repair kind and the bag-2 items of the kind + 1 (kinds 2101, 2201, 2301, 2501
  // and their successors only), the page count, then RefreshPage.
  void FillList();
  // The rows of the current page, and the count of ticked entries over the whole list.
  void RefreshPage();
  void PageUp();
  void PageDown();
  // Nothing while no entry is ticked; else the message goes out and the window closes.
  void Confirm();
  void CloseForm();
  // Row 1..10 of the page: ticks or unticks its entry; ticking is refused past the uses left and for an
  // item whose rate is 100. False when the row shows nothing.
  bool ToggleRow(int32_t row);

  // The repair kind of a box item; 0 for other items.
  static int32_t RepairKindOf(uint16_t box);
  // The condition text and its colour for uses left `uses` of maximum `maxUses`.
  static const std::string& ConditionName(uint8_t uses, uint8_t maxUses);
  static uint16_t ConditionColour(uint8_t uses, uint8_t maxUses);
  // The title's colour: values of 0xFFFF and above draw white.
  static uint16_t TitleColour(uint16_t box);
  // The message OK sends: 0x9B 0x1D, box, 0, uses, then each ticked entry in list order.
  std::string ConfirmMessage() const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint16_t box = 0;
  uint8_t usesLeft = 0;
  int32_t repairKind = 0;
  int32_t page = 1;
  int32_t pageCount = 1;
  // The list with its empty entry 0; entries 1..n are the items.
  std::vector<RepairListEntry> list;
  int32_t tickedCount = 0;
  // The rows of the current page (copies of its entries) and how many show.
  std::array<RepairListEntry, kRowsPerPage> rows{};
  int32_t rowsShown = 0;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* pageUpButton = nullptr;
  Tqo_Button* pageDownButton = nullptr;
  Tqo_Button* okButton = nullptr;

 private:
  int32_t ItemCount() const { return static_cast<int32_t>(list.size()) - 1; }
  void AddBagEntries(int32_t bag, int32_t kind);

  int32_t backdropPicture_ = -1;
  int32_t tickPicture_ = -1;
};

// The window while it exists; null otherwise.
extern Tzeb_RepairBox* zeb_RepairBox;

// The use of a box item: made, registered, set to the box and its uses and filled; nothing while one is
// open.
void OpenRepairBox(uint16_t box, uint8_t uses);
