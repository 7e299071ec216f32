// TDox_SelReBuildShip, the ship choice window: the character's ships as the server lists them for one
// command (modify, set sail, supply, sell, repair, load thunderbolt shells, sell on consignment); a click
// on a ship runs the command for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "ui/form.h"

class Tqo_CloseButton;

class TDox_SelReBuildShip : public Tqo_Form {
 public:
  enum : uint8_t {
    kModify = 1,
    kSetSail = 2,
    kSupply = 3,
    kSell = 4,
    kRepair = 5,
    kThunderbolt = 6,
    kConsign = 7,
  };

  // One listed ship; by mode its id (2..5, 7), its awaiting-repair state (1, 6), its value (4, 7) or its
  // repair cost (5).
  struct TShipRow {
    uint8_t shipClass = 0;
    std::string className;
    std::string name;
    uint8_t id = 0;
    uint8_t awaitingRepair = 0;
    int32_t value = 0;
    int32_t repairCost = 0;
  };

  // At (300, 144), 254 × 240, border 8, the second frame set, "ash002", the close box; no rows. Hidden.
  TDox_SelReBuildShip();
  // Empties the global when it is this window, however the window goes.
  ~TDox_SelReBuildShip() override;

  // The rows of the body by the mode's record, the title, focused and modal. A record cut short, of a
  // class outside 1..8 or with a negative value or cost ends the fill: the rows read before it stay and
  // the window is shown. Mode 7 empties the general list window's pending request list.
  void FillAndShow(uint8_t mode, const std::string& body);
  // Modality ends, the window leaves the window manager and is freed, Dox_SelReBuildShip cleared.
  void Close();
  // The answers of the sale question and of the consignment price.
  void SellAnswer(bool ok);
  void ConsignPriceAnswer(bool ok, int32_t price);

  // The row 0.. under the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // "价值:" + value + " 两".
  static std::string ValueText(int32_t value);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t mode = 0;
  int32_t chosenRow = -1;  // 1-based
  std::string title;
  std::vector<TShipRow> rows;
  Tqo_CloseButton* closeButton = nullptr;

 private:
  TRect RowRect(int32_t i) const;
  const TShipRow& Chosen() const { return rows[static_cast<size_t>(chosenRow - 1)]; }
  void Remodal();
  bool closed_ = false;
};

// The open ship choice window; null while none is open.
extern TDox_SelReBuildShip* Dox_SelReBuildShip;

// A new window of the mode, made, registered and filled; an open one is closed first.
void OpenShipChoiceWindow(uint8_t mode, const std::string& body);
