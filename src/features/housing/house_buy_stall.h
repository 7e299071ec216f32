// The house buy stall (Tmav_RegraterForm, "收购摊"): the list of every item a stall may buy up, the
// stall's twelve purchase orders in item cells, and the small order dialog (Tmav_InPutQForm) in which
// the house's occupant posts an order of a count and an amount. Both are single windows made on first
// use and freed when they close.
#pragma once

#include <cstdint>
#include <string>

#include "features/housing/home_att_form.h"
#include "features/housing/house_list_parts.h"
#include "features/housing/house_trade.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;

class Tmav_RegraterForm : public Tqo_Form, public TFurnitureCellOwner {
 public:
  // The twelve item cells show the orders (row x 2 + column); a left press sells to the order (not for
  // the keeper), a right press withdraws it (the keeper only), each through the confirmation dialog.
  bool FurnitureCellEntry(const Tmav_FurnitureItemImage& cell, TFurnitureCellEntry& entry) override;
  void FurnitureCellPressed(const Tmav_FurnitureItemImage& cell, bool right) override;
  static constexpr int32_t kRowLeft = 134;
  static constexpr int32_t kRowRight = 224;
  static constexpr int32_t kRowTop = 87;
  static constexpr int32_t kRowStep = 27;
  static constexpr int32_t kRowHeight = 16;

  // At (135, 58), 571 x 418, with its close box, list buttons and thumb; the item cells (made by the
  // house's cell maker) show the stall's orders: ItemCellMode 2, cells enabled.
  Tmav_RegraterForm();
  ~Tmav_RegraterForm() override;

  // The list starts at its top with min(entries, 10) rows drawn; focused and modal.
  void ShowStall();
  // ItemCellMode back to 1, modality off, out of the window manager, freed, the server told (158/29).
  void CloseStall();
  // The drawn row (0..9) whose name cell holds the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Only the occupant may order; twelve ordered entries refuse; a click on an ordered entry tells how to
  // change it; another row opens the order dialog for its entry.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TPurchaseOrderBook book;
  THouseListParts list;

 private:
  int32_t background_ = -1;
  int32_t panel_ = -1;
};

class Tmav_InPutQForm : public Tqo_Form {
 public:
  // At (300, 200), 192 x 192, border 8: the count and amount editors (16 characters each) and OK and
  // cancel.
  Tmav_InPutQForm();
  ~Tmav_InPutQForm() override;

  // The count editor focused, the dialog modal.
  void ShowForm();
  // Checks the two numbers against the money: refusals are told and the dialog stays; otherwise the
  // dialog closes, the lowest free slot is taken and 158/17 goes out with the clicked entry's item.
  void Confirm();
  // Modality off, out of the window manager, freed.
  void CloseForm();

  void Paint() override;

  Tqo_Editor* countEditor = nullptr;
  Tqo_Editor* amountEditor = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  uint16_t item = 0;
  uint32_t count = 0;
  uint32_t amount = 0;

 private:
  int32_t background_ = -1;
};

extern Tmav_RegraterForm* mav_RegraterForm;
extern Tmav_InPutQForm* mav_InPutQForm;

// The stall window: made and registered when absent (its model returned), null without a window manager.
Tmav_RegraterForm* OpenRegraterForm();
// The order dialog made and registered when absent, then shown.
void OpenInPutQForm();
