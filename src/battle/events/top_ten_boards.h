// The top-ten boards: the three menus of board names (TDox_billboard), which ask the server for a board
// with message 86, and the top-ten list window (TDox_TenBoard), which message 57 opens with ten names and
// their values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/game_texts.h"
#include "ui/form.h"

class Tqo_CloseButton;
class TDox_Label;

// The 20 board names; a board's code 1..20 is its position.
extern constinit const TextTable<1, 20> TenBoardNames;
// The 16 school names of the third menu and of board codes 21..36, in the order of school codes 1..16.
extern constinit const TextTable<1, 16> EventSchoolNames;

// The title of a board code: names 1..20, the schools 21..36, 37 "无 门 派", 39 "十大金头脑", 40 "十大名官";
// empty for a code without a name (0, 38, above 40), which opens no window.
std::string TenBoardTitle(int32_t code);

// The entries of menu 1..3 (empty for another number): menu 1 the board names 1..8, "十大金头脑" and
// "十大名官"; menu 2 the board names 10..20; menu 3 the 16 schools and "无 门 派".
std::vector<std::string> BillboardEntries(int32_t menu);
// The page code that message 86 carries for entry `entry` (0-based) of menu 1..3: menu 1 entries 0..6
// send entry + 2, entry 7 sends 10, entries 8 and 9 send 40 and 41; menu 2 entry + 12; menu 3 entry + 23.
// 0 for an entry the menu does not have.
uint8_t BillboardPageCode(int32_t menu, int32_t entry);

class TDox_billboard : public Tqo_Form {
 public:
  static constexpr int32_t kMaxVisible = 17;
  static constexpr int32_t kRowsPerColumn = 9;
  static constexpr int32_t kColumnWidth = 130;
  static constexpr int32_t kEntryGlyph = 9;

  // Hidden, 260 × 350 at (290, 85) with frame "add010", border 8 and its close box.
  TDox_billboard();
  ~TDox_billboard() override;

  // Fills the entries of menu m, shows at most 17, focuses the menu and makes it modal.
  void ShowMenu(int32_t m);
  // Ends modality, removes and frees the menu.
  void Close();
  // The screen place of visible entry e; -1 when the point lies on no entry.
  int32_t EntryLeft(int32_t e) const;
  int32_t EntryTop(int32_t e) const;
  int32_t EntryAt(int32_t x, int32_t y) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A click on an entry sends its page code (86) and closes the menu, which ends its modality.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t Menu = 0;
  std::vector<std::string> Entries;
  int32_t VisibleCount = 0;
  int32_t FirstVisible = 0;
  int32_t HoverEntry = -1;
  Tqo_CloseButton* closeBox = nullptr;  // a child, owned by the window
};

class TDox_TenBoard : public Tqo_Form {
 public:
  static constexpr int32_t kEntries = 10;

  // Hidden, 735 × 407 at (220, 85) with frame "ten001", its close box and the ten labels.
  TDox_TenBoard();
  ~TDox_TenBoard() override;

  // The board code and the title it gives.
  void SetBoard(int32_t code);
  // Focuses the window and makes it modal.
  void ShowBoard();
  // Ends modality, removes and frees the window.
  void Close();
  // Each label's caption is its name, its hint the value in decimal (no hint for a value of 0).
  void UpdateLabels();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t Code = 0;
  std::string Title;
  std::array<std::string, kEntries> Names;
  std::array<int64_t, kEntries> Values{};
  std::array<TDox_Label*, kEntries> Labels{};  // children, owned by the window
  Tqo_CloseButton* closeBox = nullptr;
};

// The menu and the list window while they exist.
extern TDox_billboard* Dox_billboard;
extern TDox_TenBoard* Dox_TenBoard;

// The scene's event opens menu 1..3: nothing while a menu or a list window exists; otherwise a new menu,
// registered, and ShowMenu.
void OpenBillboardMenu(int32_t menu);
// Message 57: nothing while a list window exists or for a code without a name; otherwise a new window,
// registered, given the names and values in order (missing ones empty with 0) and shown.
void ShowTenBoardWindow(int32_t code, const std::vector<std::string>& names,
                        const std::vector<int64_t>& values);
// Frees both windows when they exist (the end of the program and tests).
void FreeTopTenWindows();
