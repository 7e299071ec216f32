// TLir_ZoneStoreResForm, the zone material shop: a small modal window in which the player buys stone,
// charcoal, steel and wood in steps of 10,000 at one tael a piece; opened by the map event service 37,
// whose effect it ends when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;

class TLir_ZoneStoreResForm : public Tqo_Form {
 public:
  static constexpr int32_t kMaterials = 4;
  static constexpr int32_t kStep = 10000;
  // The kind byte sent for rows 1..4: stone 2, charcoal 4, steel 3, wood 1.
  static constexpr std::array<uint8_t, kMaterials> kKindBytes{2, 4, 3, 1};

  // At (290, 85), 260 × 350, border 8, the second frame set, picture "add010", the close box, the buy
  // button and the eight step buttons; quantities 0.
  TLir_ZoneStoreResForm();
  ~TLir_ZoneStoreResForm() override;

  // Focused and modal.
  void ShowModal();
  // One step button: 10,000 more or less of the material (row 0..3); below 0 stays 0, and a quantity
  // that would pass 32 bits does not grow.
  void StepQuantity(int32_t material, bool more);
  // Unit price × quantity over the four materials, in 64 bits.
  int64_t Total() const;
  // Refused with "金钱不足" while the total is above the own money; otherwise message 147/15 with each
  // bought material's kind byte and quantity, and the window ends.
  void Buy();
  // The close box: the window ends without sending.
  void CloseWindow();
  // The body of message 147 after its sub-code: kind byte and 32-bit quantity of each material bought.
  std::string PurchaseBytes() const;

  void Paint() override;

  std::array<int32_t, kMaterials> quantities{};
  std::array<uint8_t, kMaterials> unitPrices{1, 1, 1, 1};
  int64_t total = 0;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* buyButton = nullptr;
  std::array<Tqo_Button*, kMaterials> moreButtons{};
  std::array<Tqo_Button*, kMaterials> lessButtons{};

 private:
  // Finishes the effect, ends modality, leaves the window list and is freed; the global is cleared.
  void End();
  int32_t background_ = -1;
};

// The window while it is open; null otherwise.
extern TLir_ZoneStoreResForm* Lir_ZoneStoreResForm;

// Service 37: the window made and registered when it does not exist, then shown, focused and modal.
void OpenZoneStore();
