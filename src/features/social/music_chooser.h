// TB_SetBackMusicForm, the background-music chooser: six pieces and the scenes' own music, a piece
// previewed on a click and kept after a confirmation.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;

class TB_SetBackMusicForm : public Tqo_Form {
 public:
  static constexpr int32_t kRows = 7;
  static constexpr int32_t kSceneRow = 6;  // the scenes' own music

  // 295 x 326 at (300, 80), picture "Cwugon2", with its close box, rows and OK and Cancel buttons.
  TB_SetBackMusicForm();
  ~TB_SetBackMusicForm() override;

  // Focus and modality.
  void ShowForm();
  void Paint() override;
  // The first row under the mouse is previewed.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Chosen row := row; rows 0..5 play their piece, the scene row the scene's music.
  void PreviewRow(int32_t row);
  // OK: no row or the scene row drops the player's choice; another row is asked about first.
  void Confirm();
  // The confirmation's answer: OK keeps the row's piece, Cancel drops the choice and restores.
  void AnswerConfirm(bool ok, int32_t row);
  // Close box and Cancel: the kept piece plays again (or the scene's music), then the window closes.
  void Restore();
  // Ends modality, leaves the window manager and is freed.
  void CloseForm();

  // The screen rectangle of row i.
  TRect RowRect(int32_t row) const;

  int32_t chosenRow = -1;
  Tqo_CloseButton* closeBox;  // children, owned by the window
  Tqo_Button* okButton;
  Tqo_Button* cancelButton;
};

// Made and registered on first use; null while closed.
extern TB_SetBackMusicForm* B_SetBackMusicForm;

// Command 8020: makes the chooser when it is not open and shows it.
void OpenBackMusicForm();
// The row's label (GB) and the piece it plays (empty for the scene row).
const std::string& BackMusicRowLabel(int32_t row);
const char* BackMusicRowPiece(int32_t row);
