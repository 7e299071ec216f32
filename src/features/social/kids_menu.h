// The child function menu TDox_KidsMenu ("小孩功能表"): twelve buttons of commands for the own child, opened
// by a click on the own child. Most open a kind of the own child window; others show a server-filled
// general list, ask the server for the child's status, rename the child or hand it to the spouse. One
// menu at a time, modal while shown, freed when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_CloseButton;

class TDox_KidsMenu : public Tqo_Form {
 public:
  static constexpr int32_t kEntries = 12;
  static constexpr int32_t kRows = 6;
  // The button rectangles, relative to the window: entry i + 1 (left column) and i + 7 (right column)
  // of row i.
  static constexpr int32_t kLeftColumn = 45;
  static constexpr int32_t kRightColumn = 175;
  static constexpr int32_t kFirstRowTop = 80;
  static constexpr int32_t kRowPitch = 50;
  static constexpr int32_t kButtonWidth = 93;
  static constexpr int32_t kButtonHeight = 42;
  // The spouse may take the child over from this far (map pixels) at most.
  static constexpr int32_t kNannyReach = 150;
  // The own child's sub-codes of message 164 that the menu sends.
  static constexpr uint8_t kRenameChild = 12;
  static constexpr uint8_t kAskChildStatus = 13;
  static constexpr uint8_t kHandToSpouse = 22;
  // The scene where the child may only be looked at.
  static constexpr int32_t kRestrictedScene = 1802;

  // 317 × 449 at (280, 65): the frame "lote04", the title "Life01", the button "Child01" and the close
  // box "cls002" at (289, 12); hidden, without labels.
  TDox_KidsMenu();
  ~TDox_KidsMenu() override;

  // The twelve labels, the window on top and modal.
  void Show();
  // Modality off, out of the window manager, freed; the global emptied.
  void Close();
  // The rename prompt's answer: a valid name goes out as sub-code 12, an invalid one is refused; the
  // menu closes either way.
  void AnswerName(bool ok, const std::string& text);
  // The click armed by entry 12: the spouse under the pointer, near enough, becomes the child's guardian.
  static void PickNanny();

  // The entry (1 to 12) whose button holds the point relative to the window; 0 for none.
  static int32_t EntryAt(int32_t x, int32_t y);
  // Runs the entry's checks and action.
  void ChooseEntry(int32_t entry);

  void Paint() override;
  // Paint, the labels (the one under the mouse outlined), the hover claim and the close box.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  Tqo_CloseButton* closeBox = nullptr;
  int32_t titlePicture = -1;
  int32_t buttonPicture = -1;
  std::vector<std::string> labels;
};

extern TDox_KidsMenu* Dox_KidsMenu;

// A click on the own child: the menu made, registered and shown unless one is open.
void OpenKidsMenu();
