// Tmav_PickUpForm, the land and house command window: a small modal menu whose lines follow the home
// handle's command mode (0 grant use of the house, 1 revoke it, 2 signboard, 3 grant use of a piece of
// furniture, 4 house tax of an own house, 5 an own empty plot). A click on a line sends its message or
// opens the next dialog, and the menu closes. At most one exists: made for the mode already set, shown
// modally, freed when it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;

class Tmav_PickUpForm : public Tqo_Form {
 public:
  static constexpr uint16_t kLineColour = 31;
  static constexpr uint16_t kHoverColour = 0xF800;
  static constexpr uint16_t kDeedItem = 40840;
  static constexpr uint16_t kTaxVoucherItem = 63063;
  // The voucher pays the house tax only while the money covers twelve taxes.
  static constexpr int64_t kVoucherTaxes = 12;

  // At (300, 200), 254 × 240, border 8; "add002" with its cancel button at (90, 198) in modes 2 and 3,
  // "add003" with it at (80, 156) otherwise (the home handle's command mode now); hidden.
  Tmav_PickUpForm();
  ~Tmav_PickUpForm() override;

  // Focus and modality.
  void ShowForm();
  // Ends the command menu's tax-voucher mode and modality, leaves the window manager, is freed at the
  // next flush; the global is emptied.
  void Close();

  // The background.
  void Paint() override;
  // Paint, the title and the lines of the mode (the line under the mouse red), the hover, the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The line under the screen point and its action (see LineAction).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // One line of the menu: its text, where it is drawn and its click rectangle (screen, right and bottom
  // excluded). An empty text (mode 4: an own plot without a house) is neither drawn nor clicked.
  struct TMenuLine {
    std::string text;
    int32_t x = 0;
    int32_t y = 0;
    TRect click;
  };
  std::vector<TMenuLine> Lines() const;
  // The line whose rectangle holds the point (the last one when two do), -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
  // Runs line `line` of the current mode; -1 (no line) closes only mode 3.
  void LineAction(int32_t line);

  // The first used slot of the own character's main bag holding the item, -1 when none.
  static int32_t FindBagSlotOfItem(uint16_t item);
  // Sets deedHeld when a used slot of the main bag holds the house deed whose attribute word is a floor
  // of plot `plot` of land map `landMap`.
  void CheckDeedForPlot(int32_t landMap, int32_t plot);
  // The answer of the land-sale question: OK sends 158/25 for the clicked plot.
  static void SellLandAnswer(bool ok);

  Tqo_Button* cancelButton = nullptr;
  bool deedHeld = false;
  uint8_t ownPlotCount = 0;   // own plots with a plot number (the own-plots reply)
  uint8_t ownHouseCount = 0;  // own plots with a house

 private:
  void GrantHouseLine(int32_t line);
  void RevokeHouseLine(int32_t line);
  void SignboardLine(int32_t line);
  void FurnitureGrantLine(int32_t line);
  void HouseTaxLine(int32_t line);
  void EmptyPlotLine(int32_t line);
};

// The window while it exists; null otherwise.
extern Tmav_PickUpForm* mav_PickUpForm;

// The command window in the mode the home handle holds: made when absent, registered and shown.
void ShowLandCommandForm();
