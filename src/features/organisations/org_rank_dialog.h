// Tqo_OrgRankForm, the rank and title dialog of an organisation's leader: a name and, in mode 1, a
// title or, in mode 2, a rank digit 2..5 that the pop-up list Tqo_RankPop can fill. The dialog only
// hands "<name length>@#@<name><second field>" to its caller's answer method; the organisation
// directory checks it and sends the message. Made per opening, modal, freed on OK or cancel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/form.h"
#include "ui/list_boxes.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_OrgRankForm;

// The rank pop-up: four rows "第二位阶" .. "第五位阶"; a click in a row's upper 11 pixels chooses the rank
// (kept in the tag) and writes its digit into the current dialog's second editor.
class Tqo_RankPop : public Tqo_PopForm {
 public:
  static constexpr int32_t kRows = 4;
  // At (440, 280), 122 x 122, picture "org009"; rank 5; hidden.
  Tqo_RankPop();
  ~Tqo_RankPop() override;

  // The row 0..3 whose click rectangle (x + 12, y + 8 + 18k)-(x + 76, y + 19 + 18k) holds the screen
  // point, -1 for none (a row highlights over a taller rectangle, reaching y + 28 + 18k).
  int32_t RowAt(int32_t x, int32_t y) const;
  void Paint() override {}
  // The picture (not transparent) and the rows, each highlighted while the pointer lies in its hover
  // rectangle; then the hover claim and the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The dialog that owns the pop-up; it empties this when it is freed first.
  Tqo_OrgRankForm* owner = nullptr;
};

class Tqo_OrgRankForm : public Tqo_Form {
 public:
  static constexpr int32_t kNameBytes = 16;
  static constexpr int32_t kTitleBytes = 10;
  using TAnswer = std::function<void(bool ok, const std::string& text)>;

  // At (220, 180), 352 x 160, no border; the editors, OK and cancel; "5" in the second editor; the rank
  // pop-up made and registered with the window manager.
  Tqo_OrgRankForm();
  // The rank pop-up taken out of the window manager and freed, then the dialog.
  ~Tqo_OrgRankForm() override;

  // Mode 1 (title, 10 bytes) or 2 (rank, 1 byte, with the pop-up button, made on the first switch).
  void SetMode(int32_t newMode);
  // Both editors left-aligned, not numeric and empty; the name editor focused (which shows the dialog);
  // modal; the answer method kept.
  void ShowWithCallback(TAnswer answerMethod);
  // The trimmed name's byte length, "@#@", the trimmed name, the trimmed second field.
  std::string AnswerText() const;

  void NameEnter();
  void TitleOk();
  void ChangeRankOk();
  void CancelClick();
  void ShowRankPop();
  // Freed without an answer (a dialog that gives way to a newer one).
  void Close();

  void Paint() override;

  uint8_t mode = 1;
  Tqo_Editor* nameEditor;  // children, owned by the dialog
  Tqo_Editor* secondEditor;
  Tqo_Button* okButton;
  Tqo_Button* cancelButton;
  Tqo_Button* rankPopButton = nullptr;
  Tqo_RankPop* rankPop = nullptr;  // a registered window of its own

 private:
  // Frees the dialog, then gives the answer (once).
  void Finish(bool ok, const std::string& text);
  TAnswer answer;
  int32_t backgroundMode1 = -1;
  int32_t backgroundMode2 = -1;
};

// The current dialog, which the pop-up writes into.
extern Tqo_OrgRankForm* qo_OrgRankForm;
// A new dialog (an open one gives way) in the mode, shown with the answer method; nothing without a
// window manager.
void OpenOrgRankDialog(int32_t mode, Tqo_OrgRankForm::TAnswer answer);
