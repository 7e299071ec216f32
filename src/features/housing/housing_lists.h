// The lists of the headquarters and house arrangement windows: the catalogues (the selected entry is the
// piece kind being placed), the store stock lists under their header line, and the headquarters' action
// menu.
#pragma once

#include "ui/list_box_variants.h"

// The headquarters' catalogue: 10 rows a page; the selected entry is the piece kind being placed.
class TLir_ListBox5 : public TLir_ListBox3 {
 public:
  using TLir_ListBox3::TLir_ListBox3;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The list's rectangle moved down to its rows.
  void HitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
};

// The headquarters store's stock list under its header line; display only.
class TLir_ListBox6 : public TLir_ListBox3 {
 public:
  using TLir_ListBox3::TLir_ListBox3;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Display only: it never takes the mouse.
  void HitTest(Tqo_MenuHandler& /*manager*/) override {}
};

// The headquarters' action menu: row 0 opens the bank's item window, row 1 sends the zone item command;
// every press closes the menu.
class TLir_ListBox7 : public TLir_ListBox3 {
 public:
  using TLir_ListBox3::TLir_ListBox3;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The list's rectangle moved down to its rows.
  void HitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
};

// The base of the two house lists; no instance of it exists.
class TZEB_ListBox3 : public Tqo_ListBox {
 public:
  using Tqo_ListBox::Tqo_ListBox;
};

// The house's catalogue, as the headquarters' with the house window; entries from 22 on are empty.
class TZEB_ListBox5 : public TZEB_ListBox3 {
 public:
  using TZEB_ListBox3::TZEB_ListBox3;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The list's rectangle moved down to its rows.
  void HitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
};

// The house store's stock list under its header line; display only.
class TZEB_ListBox6 : public TZEB_ListBox3 {
 public:
  using TZEB_ListBox3::TZEB_ListBox3;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Display only: it never takes the mouse.
  void HitTest(Tqo_MenuHandler& /*manager*/) override {}
};
