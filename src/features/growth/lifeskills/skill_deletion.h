// The skill deletion window TVO_DelSKillForm: a life-skill tab (the eleven life skills with their levels,
// then the advanced life skills with their points) and a martial-arts tab, rows marked in a check list
// (TVO_DelSkillListBox); a marked life skill asks through the level picker (Tmav_PickSkillPtForm) how
// many levels to delete. The delete button hands the deletion list to the password window (action 3),
// which sends it and frees this window; the server's reply refreshes it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_TabButton;
class TDox_ScrollBar;

class TVO_DelSkillListBox : public Tqo_GrBasic {
 public:
  static constexpr int32_t kMarks = 240;
  static constexpr int32_t kVisibleRows = 11;

  TVO_DelSkillListBox(Tqo_GrBasic* owner, std::function<void(int32_t row)> onSelect);

  // The rows, marks and selection emptied.
  virtual void Clear();
  // Font size 0/1/2: character width 8/10/12, row height 15/19/24.
  void SetFontSize(uint8_t size);
  void AddRow(const std::string& text);
  // The row (from 0) at visible position k = 0..10 of the screen point; -1 outside the rows.
  int32_t RowAt(int32_t x, int32_t y, bool onTextOnly) const;

  void Paint() override {}
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Selects and marks the row under the mouse and tells the window.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Clears the mark of the row whose text is under the mouse.
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  struct TMark {
    uint8_t marked = 0;
    uint8_t levels = 0;
  };
  std::vector<std::string> rows;
  int32_t selectedRow = -1;
  int32_t firstVisibleRow = 0;
  uint8_t fontSize = 0;
  int32_t charWidth = 8;
  int32_t rowHeight = 15;
  std::array<TMark, kMarks> marks{};
  int32_t checkPicture = -1;
  std::function<void(int32_t row)> onSelectRow;
};

class Tmav_PickSkillPtForm : public Tqo_Form {
 public:
  // At (300, 200), 200 x 200, border 8, frame "add001", the OK button (CloseForm).
  Tmav_PickSkillPtForm();
  ~Tmav_PickSkillPtForm() override;

  void ShowForm();
  // An unpicked row loses its mark; the picker goes; the deletion window back in mode 1 and modal.
  void CloseForm();
  // The option 0..9 at the screen point; -1 for none.
  int32_t OptionAt(int32_t x, int32_t y) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // An option stores 10 x (option + 1) levels on the selected row, sets the flag and closes the picker.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t picked = 0;
  Tqo_Button* okButton = nullptr;
};

class TVO_DelSKillForm : public Tqo_Form {
 public:
  static constexpr int32_t kLifeSkillRows = 11;
  static constexpr int32_t kLifeTab = 1;
  static constexpr int32_t kArtTab = 2;
  static constexpr int32_t kLifeDeletion = 3;

  // At (150, 50), 200 x 200, the check list, its scroll bar, the tabs, the delete button, the close box;
  // the art names read and the life-skill tab filled (mode 1).
  TVO_DelSKillForm();
  ~TVO_DelSKillForm() override;

  void ShowSkillTab();
  void ShowArtTab();
  // The deletion list of the marked rows, then the password window (action 3); this window leaves the
  // window list hidden.
  void ConfirmDelete();
  void CloseForm();
  // After the server's reply: the art records compacted, the rows rebuilt for the mode.
  void Refresh();
  void FillSkillTab();
  void CompactArts();
  // The 16-bit value low byte first.
  static std::string WordBytes(uint16_t value);
  // The check list's row (from 0) was clicked.
  void RowSelected(int32_t row);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t mode = kLifeTab;
  TVO_DelSkillListBox* checkList = nullptr;
  TDox_ScrollBar* scrollBar = nullptr;
  Tqo_TabButton* lifeTab = nullptr;
  Tqo_TabButton* artTab = nullptr;
  Tqo_Button* deleteButton = nullptr;
  Tqo_CloseButton* closeBox = nullptr;
  std::vector<std::string> artNames;
  std::vector<uint16_t> artIds;
  std::vector<std::string> rowNames;
  // The advanced-skill entry (0..15) of each row from row 11 on.
  std::vector<int32_t> advancedIndexes;
  // The marked advanced skills' 2-byte entries (grade, kind).
  std::vector<std::string> advancedEntries;
  int32_t pickedRow = -1;
  std::string deletionList;

 private:
  void FillArtRows();
};

// The windows while they exist; null otherwise.
extern TVO_DelSKillForm* VO_DelSKillForm;
extern Tmav_PickSkillPtForm* mav_PickSkillPtForm;

// The scene event's opening: a new window (one left over from an earlier opening is freed first),
// registered, shown and modal.
void OpenSkillDeletionWindow();
// The window freed at once (it may be out of the window list while the password window asks).
void FreeDelSKillForm();
