// TDox_MainSelForm, the shipyard and harbour menu: the command column of a shipyard, a harbour or a
// supply harbour, and the list of ships other players offer for sale with the naming of a bought one.
// Every command sends a sea-boat request (156) or opens the next window of the ship services.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/sea/ship_tables.h"
#include "platform/rect.h"
#include "ui/form.h"

struct ShipSaleRecord;
class TDox_ScrollBar;
class Tqo_CloseButton;

class TDox_MainSelForm : public Tqo_Form {
 public:
  static constexpr uint8_t kShipyard = 1;
  static constexpr uint8_t kHarbour = 2;
  static constexpr uint8_t kSaleList = 3;
  static constexpr uint8_t kSupplyHarbourVariant = 4;
  static constexpr uint8_t kConsignmentVariant = 5;

  // One row of the menu; the sale list's rows carry the ship's id, price and the byte length of its name.
  struct TRow {
    std::string line;
    uint8_t id = 0;
    int32_t price = 0;
    uint8_t nameLength = 0;
  };

  // The window of the kind (1 shipyard, 2 harbour, 3 sale list) with its close button, the layout of the
  // kind and the row pitch of the variant 1..5; no rows, none chosen. Hidden.
  explicit TDox_MainSelForm(uint8_t kind = kShipyard, uint8_t variant = 2);
  // Empties the global when it is this window, however the window goes.
  ~TDox_MainSelForm() override;

  // The rows (kinds 1 and 2 their commands, the sale list the records of the text), then focused and
  // modal. A sale record cut short, of an unknown class or with a negative price ends the fill: the rows
  // read before it stay and the list is shown.
  void FillAndShow(const std::string& text);
  // The sale list kept current: one record appended, or the row of the id in the text's first byte taken
  // away (an empty text or an unknown id changes nothing).
  void AddSaleLine(const std::string& record);
  void RemoveSaleLine(const std::string& text);
  // The name of the first ship part of the menu's table with the id; empty when none.
  std::string ShipItemName(uint8_t id) const;
  // The rows go; the sale list tells the server (156/69); modality ends, the window leaves the window
  // manager and is freed, Dox_MainSelForm cleared.
  void Close();
  // The answers of the name inputs: a new ship bought in the harbour, a ship bought from the sale list.
  void BuyShipNameAnswer(bool ok, const std::string& text);
  void NewNameAnswer(bool ok, const std::string& text);
  // The menu made modal again (the general list window's purchase ended without a name).
  void Remodal();

  // The row (kinds 1 and 2) or the sale list's item under the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  int32_t RowCount() const { return static_cast<int32_t>(rows.size()); }

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t menuKind;
  uint8_t menuVariant;
  uint8_t rowPitch = 21;
  uint8_t firstRowOffset = 135;
  uint16_t normalColor = 0;
  uint16_t highlightColor = 0xFFFF;
  uint16_t highlightBack = 0x001F;
  Tqo_CloseButton* closeButton = nullptr;
  TDox_ScrollBar* scrollBar = nullptr;  // the sale list only
  std::vector<TRow> rows;
  int32_t chosenRow = -1;
  uint8_t askedId = 0;
  std::string askedName;
  std::vector<ShipItemRecord> shipItems;

 private:
  void ApplyLayout();
  // The visible row i of the sale list, or row i of a command menu, as a screen rectangle.
  TRect RowRect(int32_t i) const;
  int32_t VisibleRows() const;
  int32_t ItemOfVisibleRow(int32_t i) const;
  void AppendSaleRow(const ShipSaleRecord& record);
  void RunShipyard(int32_t row);
  void RunHarbour(int32_t row);
  void RunSupplyHarbour(int32_t row);
  void AskSaleShip(int32_t item);
  bool closed_ = false;
};

// The open menu; null while none is open.
extern TDox_MainSelForm* Dox_MainSelForm;

// A scene's shipyard or harbour spot: when no menu is open, a menu of the kind and variant is made,
// registered and filled with an empty text.
void OpenMainSelForm(uint8_t kind, uint8_t variant);
// 186/104: the sale list (an open menu closed first), filled with the records of the body.
void OpenShipSaleList(const std::string& body);
