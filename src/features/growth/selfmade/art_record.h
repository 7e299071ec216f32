// TDox_RecordWugon: the scrolled list "目前武功记录" of the arts the server keeps on record with their
// levels. Only arts the own character still knows are listed; the ids of recorded arts it no longer
// knows go back to the server at once (152/181). One instance while open, in Dox_RecordWugon.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/kit/scroll_form.h"

class TDox_RecordWugon : public TDox_ScrollForm {
 public:
  static constexpr int32_t kRows = 10;
  static constexpr int32_t kRowTop = 70;
  static constexpr int32_t kRowAdvance = 21;
  static constexpr int32_t kRowHeight = 16;
  static constexpr int32_t kNameLeft = 15;
  static constexpr int32_t kLevelRight = 224;

  // Place (290, 85), 270 x 350, background "ash001", track "scr004"; the close box, the up and down
  // buttons and the thumb placed; empty lists.
  TDox_RecordWugon();
  ~TDox_RecordWugon() override;

  // The record (pairs of art id and level, 2 bytes each, least significant first; a lone trailing byte
  // or two are ignored): known arts become rows, the others are sent back in one 152/181; then the
  // window takes the focus and becomes modal.
  void Fill(std::string_view data);
  // The row (item index) under the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The lists freed, modality ended, out of the window manager and freed; the global cleared.
  void CloseForm();
  void Close() override { CloseForm(); }

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::vector<std::string> names;
  std::vector<int32_t> levels;
  int32_t selectedItem = -1;
};

extern TDox_RecordWugon* Dox_RecordWugon;

// Made, registered and filled (nothing while one is open).
void OpenArtRecordWindow(std::string_view data);
