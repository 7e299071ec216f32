// The headquarters store window TLir_ZoneStoreForm: the organisation's stored pieces of the own map
// (kind, total, used; 71 entries), listed by name with their total and remaining counts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class TLir_ListBox6;
class Tqo_Button;

struct THqStoreEntry {
  int32_t Kind = 0;  // 0: free
  int32_t Total = 0;
  int32_t Used = 0;
};

class TLir_ZoneStoreForm : public Tqo_Form {
 public:
  static constexpr size_t kEntries = 71;

  // At (67, 68) with "alf001", the list at (120, 100), the page buttons and the close box.
  TLir_ZoneStoreForm();
  ~TLir_ZoneStoreForm() override;

  // The first free entry takes the piece; nothing when all 71 are taken.
  void AddEntry(int32_t kind, int32_t total, int32_t used);
  // One line per filled entry with a name: name to 20 bytes, total to 14, total - used to 14.
  void FillList();
  // 75 and 77 are named as 76 and 78; then catalogue C, A, then B; empty when none.
  static std::string KindName(int32_t kind);

  void PageUp();
  void PageDown();
  // The close box: removed from the window manager, freed, the global cleared.
  void Close();

  void Paint() override;

  std::array<THqStoreEntry, kEntries> entries{};
  int32_t page = 0;
  TLir_ListBox6* stockList = nullptr;
  Tqo_Button* pageUpButton = nullptr;
  Tqo_Button* pageDownButton = nullptr;
  Tqo_Button* closeButton = nullptr;
  int32_t backgroundPicture = -1;

 private:
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;
};

extern TLir_ZoneStoreForm* Lir_ZoneStoreForm;
