// TDox_DoShipItem, the ship part window of the shipyard: the parts that can be made, in pages of 13, the
// chosen part's durability, materials, skills, power effect and load, and the start of its making by the
// character itself or by a hired player (156/2). It stands over the layout editor's screen, which shows
// the chosen part's picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/sea/ship_tables.h"
#include "platform/rect.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;

class TDox_DoShipItem : public Tqo_Form {
 public:
  static constexpr int32_t kPageRows = 13;

  // One line of the chosen part's details, from the window's corner.
  struct TDetailLine {
    int32_t x;
    int32_t y;
    uint16_t color;
    int32_t wrap;
    std::string text;
  };

  // At (200, 25), 399 × 507, no background; hire, make, page and close buttons; first row 0, none chosen.
  TDox_DoShipItem();
  // Empties the global when it is this window, however the window goes.
  ~TDox_DoShipItem() override;

  // The makeable parts of the layout editor's table (id neither 0 nor 66, durability not 0, in table
  // order); the stock window's channel button, talk line and two right-hand arrows hidden; focused, modal.
  void FillAndShow();
  // The editor's part preview and mark go, the window leaves and is freed, Dox_DoShipItem cleared; the
  // stock window's controls come back (a class-1 ship keeps its lower left arrow hidden).
  void Close();
  void PageBack();
  void PageForward();
  // The character makes the chosen part: nothing while it already works on this ship; the material and
  // skill checks; then 156/2 with the own id and salary 0, and the window closes.
  void MakeItMyself();
  // A player near the dock is asked for by name, then for the salary.
  void HireWorker();
  void WorkerNameAnswer(bool ok, const std::string& name);
  // -1 (Cancel, or no number that fits 32 bits) closes the window; a known player is sent 156/2 with the
  // amount; an unknown name sends nothing.
  void SalaryAnswer(bool ok, int32_t amount);
  // The first material or skill short is told on the ticker (false).
  bool CheckMaterials(const ShipItemRecord& part) const;
  bool CheckSkills(const ShipItemRecord& part) const;

  // The part index under the screen point on the shown page, -1 for none.
  int32_t PartAt(int32_t x, int32_t y) const;
  // The detail lines of a part as Paint places them.
  static std::vector<TDetailLine> DetailLines(const ShipItemRecord& part);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::vector<ShipItemRecord> parts;
  int32_t lastIndex = -1;
  int32_t firstRow = 0;
  int32_t chosenPart = -1;
  std::string workerName;
  Tqo_Button* hireButton = nullptr;
  Tqo_Button* makeButton = nullptr;
  Tqo_Button* backButton = nullptr;
  Tqo_Button* forwardButton = nullptr;
  Tqo_CloseButton* closeButton = nullptr;

 private:
  TRect PartRect(int32_t index) const;
  void SendMake(int32_t workerId, int32_t salary);
  // The stock window's four controls that the window covers, shown or hidden.
  static void ShowCoveredStockControls(bool shown);
  bool closed_ = false;
};

// The open ship part window; null while none is open.
extern TDox_DoShipItem* Dox_DoShipItem;

// Gives the layout editor the window's existence test and opener.
void InstallShipPartWindowHooks();
