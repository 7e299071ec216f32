// TDox_SeaSupply, the ship supplies window: provisions, sailors and ammunition taken on before leaving
// port (mode 1), for a chosen ship at a harbour (mode 2), handed as aid to another ship (mode 3) or at a
// supply harbour at sea (mode 4). The quantities stay between what the ship holds and what it can hold;
// the confirm button checks the money and the crew, then sends the additions (156/21, 26 or 44).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/kit/scroll_form.h"
#include "ui/form.h"

class Tqo_AddButton;
class Tqo_Button;

class TDox_SeaSupply : public Tqo_Form, public TNumberEditorHost {
 public:
  static constexpr uint8_t kModeDeparture = 1;
  static constexpr uint8_t kModeHarbour = 2;
  static constexpr uint8_t kModeAid = 3;
  static constexpr uint8_t kModeSeaHarbour = 4;
  static constexpr int32_t kItems = 8;

  // At (200, 25), 399 x 507, "seaf10"; confirm and reset, the close box outside mode 1, an editor with a
  // plus and a minus button for each item; every quantity 0, no editor worked on.
  explicit TDox_SeaSupply(uint8_t mode);
  ~TDox_SeaSupply() override;

  // The quantities of the body (the records of the mode; see sea_supply.cpp); focused and modal.
  // A record outside items 1..8, or cut short, ends the fill.
  void FillAndShow(const std::string& body);
  // The command window's pending value cleared, modality ended, out of the window manager, freed.
  void Close();
  // The overload rule for item 1..8: the editor is brought back within what the ship holds and can hold.
  void CheckLimit(int32_t item);
  // Plus and minus of item 1..8.
  void Increase(int32_t item);
  void Decrease(int32_t item);
  // Every editor back to where it started (mode 3: to 0, the own stock back).
  void Reset();
  // The money and crew checks, then the additions sent; an empty list asks or finishes.
  void Confirm();
  // Mode 1 leads on to the invitation or the sail question; every mode closes the window.
  void Finish();
  // The answer to "no supplies at all?": OK finishes, Cancel keeps the window modal.
  void NoSupplyAnswer(bool ok);

  // TNumberEditorHost: the editor (item) last clicked into, and its check.
  int32_t ActiveEditor() const override { return lastEdited; }
  void SetActiveEditor(int32_t number) override { lastEdited = number; }
  void CheckEditor(int32_t number) override { CheckLimit(number); }

  // The number an item's editor shows (a blank editor is first set to "0"), and setting it.
  int32_t EditorNumber(int32_t item);
  void SetEditorNumber(int32_t item, int64_t value);
  // The supply of item 1..8 the own ship holds (the control window's; 0 without it).
  static int32_t OwnSupply(int32_t item);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  uint8_t mode;
  int32_t itemCount;
  // Per item 1..8 (index item - 1).
  std::array<TDox_Editor*, kItems> editors{};  // children, owned by the window
  std::array<Tqo_AddButton*, kItems> plusButtons{};
  std::array<Tqo_AddButton*, kItems> minusButtons{};
  std::array<uint16_t, kItems> startQuantity{};
  std::array<int32_t, kItems> baseQuantity{};
  std::array<int32_t, kItems> limit{};
  std::array<int32_t, kItems> ownRemaining{};
  int32_t ammunitionRoom = 0;
  int32_t lastEdited = -1;
  uint8_t lastNotified = 0;
  Tqo_Button* confirmButton = nullptr;
  Tqo_Button* resetButton = nullptr;
  Tqo_Button* closeBox = nullptr;
};

// The supplies window while it is open; null otherwise.
extern TDox_SeaSupply* Dox_SeaSupply;

// An open window is closed first; then a new one of the mode is made, registered and filled.
void OpenSeaSupply(uint8_t mode, const std::string& body);
void CloseSeaSupply();
// The unit prices of items 1..7 (0 outside) and the least crew of ship class 1..8 (0 outside).
int32_t SupplyPrice(int32_t item);
int32_t MinimumCrew(uint8_t shipClass);
