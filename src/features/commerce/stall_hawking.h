// The portable stall's hawking lines window (TB_SetHawkString; TK_SetHawkString for the second kind):
// five editors for the own stall's five lines; OK sends each changed line (message 160) and keeps it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
class TB_StallInOutItemForm;

class TB_SetHawkString : public Tqo_Form {
 public:
  static constexpr int32_t kLines = 5;
  static constexpr int32_t kLineBytes = 20;

  // At (100, 50), 522 x 397.
  explicit TB_SetHawkString(int32_t kind = 1);
  ~TB_SetHawkString() override;

  // Remembers the stock window, LoadLines, the first editor focused, modal.
  void ShowFor(TB_StallInOutItemForm* stock);
  void LoadLines();
  // Recounts the non-empty lines, sends and keeps each changed one, closes.
  void OnOK();
  // Modality off, the stock window (still open) modal again, out of the window manager and freed.
  void CloseForm();

  void Paint() override;

  int32_t kind;
  TB_StallInOutItemForm* stock = nullptr;
  std::array<Tqo_Editor*, kLines> editors{};  // children, owned by the window
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  int32_t framePicture_ = -1;
};
using TK_SetHawkString = TB_SetHawkString;

extern TB_SetHawkString* B_SetHawkString;
extern TK_SetHawkString* K_SetHawkString;
TB_SetHawkString*& StallHawkForm(int32_t kind);
// EnsureWindow (nothing without a window manager); the window or null.
TB_SetHawkString* EnsureStallHawkForm(int32_t kind);
