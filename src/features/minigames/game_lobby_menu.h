// TDox_CasinoMenu, the small modal menu of the game-table lobby: the choice of the game that leads into
// the lobby (kind 1), and the steps that set a free table up before it is opened: public or private (2),
// password (3), host message (4), currency (9), stake (11), chip amount (13) and the time limit of the
// game (5-8, 10, 12), whose confirmation sends the settings and the open request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/kit/scroll_form.h"

class Tqo_Button;
class TDox_Memo;

class TDox_CasinoMenu : public TDox_ScrollForm {
 public:
  // The place, frame and controls of the kind (1..13).
  explicit TDox_CasinoMenu(int32_t kind);
  ~TDox_CasinoMenu() override;

  // The rows of the kind, focused and modal, the editor or memo focused.
  void FillAndShow();
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // OK (and Enter in the editor) and Cancel.
  void Confirm();
  void Cancel();
  void Close() override;

  // The row (0-based item) under a screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The lowest and highest number the kind's editor takes.
  int32_t LowestValue() const;
  int32_t HighestValue() const;
  bool IsListKind() const { return Kind == 1 || Kind == 9 || Kind == 11; }
  bool IsInputKind() const { return Kind == 3 || (Kind >= 5 && Kind <= 8) || Kind == 10 || Kind >= 12; }

  int32_t Kind = 0;
  int32_t Choice = -1;
  std::vector<std::string> Rows;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Editor* TextEditor = nullptr;
  TDox_Editor* DigitsEditor = nullptr;
  TDox_Memo* Memo = nullptr;

 private:
  void ChooseRow(int32_t row);
  void ConfirmTimeLimit(int32_t value);
  // This menu closes and the next step opens.
  void Next(int32_t kind);
  int32_t RowWidth() const;
};

// The menu while it exists.
extern TDox_CasinoMenu* Dox_CasinoMenu;
// Made, registered and shown in a kind; a menu open before is closed first.
void OpenCasinoMenu(int32_t kind);
