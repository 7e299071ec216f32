// TDox_DoNewBoat, the shipyard's window for a new ship: the buildable classes 1..6, the picture and the
// building requirements of the class under the mouse, and the build request (156/1) after the local
// checks and a valid name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "ui/form.h"

class Tqo_CloseButton;

// The building requirements of one ship class; money in units of 10,000, materials 2 and 3 may be none
// (id 0), material names from the item table.
struct TDox_BoatMatter {
  struct Material {
    uint16_t id = 0;
    std::string name;
    uint8_t count = 0;
  };
  uint16_t money = 0;
  std::array<Material, 3> materials{};
  uint8_t fishingLevel = 0;
  uint8_t craftsmanLevel = 0;
  uint8_t durability = 0;
  uint8_t crewLimit = 0;
};

class TDox_DoNewBoat : public Tqo_Form {
 public:
  static constexpr int32_t kClasses = 6;

  // At (180, 100), 489 × 331, "seaf09", the close button; nothing chosen or shown; the requirements of
  // the six classes built. Hidden.
  explicit TDox_DoNewBoat(uint8_t kind = 1);
  // Empties the global when it is this window, however the window goes.
  ~TDox_DoNewBoat() override;

  // Kind 1: the six class names as rows, each centred in 200 pixels; focused and modal.
  void FillAndShow();
  // Modality ends, the window leaves the window manager and is freed, Dox_DoNewBoat cleared.
  void Close();
  // The local checks of class 1..6 in order (money, materials, fishing, craftsman); the first failure is
  // told on the ticker. False for no class.
  bool CheckRequirements(int32_t shipClass) const;
  // The answer of the name input.
  void NameAnswer(bool ok, const std::string& text);

  // The row 0..5 under the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  const TDox_BoatMatter& Requirements(int32_t shipClass) const {
    return matters[static_cast<size_t>(shipClass - 1)];
  }

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t kind;
  int32_t chosenClass = -1;
  int8_t shownClass = -1;
  uint8_t rowPitch = 26;
  uint8_t firstRowOffset = 90;
  std::vector<std::string> rows;
  std::vector<int32_t> rowOffsets;
  std::array<TDox_BoatMatter, kClasses> matters{};
  int32_t shipStrip = -1;
  Tqo_CloseButton* closeButton = nullptr;

 private:
  void BuildRequirements();
  TRect RowRect(int32_t i) const;
  void PaintRequirements(int32_t shipClass) const;
  bool closed_ = false;
};

// The open new ship window; null while none is open.
extern TDox_DoNewBoat* Dox_DoNewBoat;
