// TVOTransmigration, the window in which the player re-sets the seven base attributes after using an
// attribute item: plus and minus buttons move points under the rules of the window's type (1..12), OK
// sends the seven values with the type's mark, and the server's result closes the window.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;

class TVOTransmigration : public Tqo_Form {
 public:
  static constexpr int32_t kAttributes = 7;
  static constexpr uint16_t kNumberColour = 0x0841;

  // At (250, 50), 411 × 368, background "bne001", OK, reset, the seven plus and minus buttons and the
  // close box; hidden, free points 0.
  TVOTransmigration();
  ~TVOTransmigration() override;

  // Focused and modal.
  void ShowForm();
  // The values and their copies, the type and the free points the window opens with.
  void Load(const std::array<uint8_t, kAttributes>& newValues, int32_t newType, int32_t newFree);
  // Plus and minus of attribute k (1..7).
  void RaiseAttribute(int32_t k);
  void LowerAttribute(int32_t k);
  // The values the window opened with again, and the type's free points.
  void Reset();
  // With no free point left the seven values go out with the type's mark; otherwise the message box.
  void Confirm();
  // Hidden, out of the window manager, freed; the global emptied. Nothing is sent.
  void CloseForm();

  // Attribute k (1..7) may move one step up (raise) or down within its change limit: the initial value
  // × 0.4 when it is 25 or less, else × 0.2, truncated; a lowering also needs both the initial value
  // and the value above 15.
  bool CanStep(int32_t k, bool raise) const;
  // All fourteen plus and minus buttons shown or hidden.
  void SetStepButtonsVisible(bool flag);

  void Paint() override;
  // Paint, the eight numbers, the children; the window does not claim the hover.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::array<int32_t, kAttributes> values{};
  std::array<int32_t, kAttributes> initialValues{};
  int32_t freePoints = 0;
  uint8_t type = 1;

  Tqo_Button* okButton = nullptr;
  Tqo_Button* resetButton = nullptr;
  std::array<Tqo_Button*, kAttributes> plusButtons{};
  std::array<Tqo_Button*, kAttributes> minusButtons{};
  Tqo_CloseButton* closeBox = nullptr;

 protected:
  // The window claims no hover of its own; its children are tested.
  bool ClaimWindowArea(Tqo_MenuHandler& /*manager*/) override { return true; }
};

// The window while it exists; null otherwise.
extern TVOTransmigration* VOTransmigration;

// Server message 176's opening: a new window (one open before is closed), registered, shown, with the
// seven values, the type and the free points (-1: none).
void OpenTransmigration(const std::array<uint8_t, TVOTransmigration::kAttributes>& values, int32_t type,
                        int32_t freePoints);
// The server's result: the window closed when it exists.
void CloseTransmigration();
