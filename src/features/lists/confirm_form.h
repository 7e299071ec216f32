// Tzeb_OkCancelForm, the small confirmation box that sends its feature's message itself on OK: raising a
// resistance point (kind 0), the own battle stance with its two toggles (kind 1) and the slot machine's
// double-or-nothing gamble (kind 2). At most one exists: made when a feature asks for it, freed through
// the window manager's queue when it closes, its global emptied.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;

class Tzeb_OkCancelForm : public Tqo_Form {
 public:
  static constexpr uint8_t kResistanceKind = 0;
  static constexpr uint8_t kStanceKind = 1;
  static constexpr uint8_t kGambleKind = 2;
  static constexpr uint8_t kCompactLayout = 1;
  static constexpr uint16_t kTextColour = 0x0841;
  static constexpr uint16_t kToggleHoverText = 0x001F;
  static constexpr uint16_t kToggleHoverBack = 0x07E0;

  // At (300, 200), 254 × 240, border 8, picture "ash002"; OK and Cancel 48 × 20 at (50, 80) and
  // (142, 80), the close box 16 × 16 at (214, 8) (client coordinates); hidden.
  Tzeb_OkCancelForm();
  ~Tzeb_OkCancelForm() override;

  // Stores the three values, applies the kind's per-frame state, focuses the box and makes it modal.
  void OpenForKind(uint8_t newKind, uint8_t newLayout, int32_t newValue);
  // OK: the kind's message queued (kind 0 also starts the ten-second waiting pointer), then CloseBox.
  void OkClick();
  // Kind 1 puts the saved stance back, kind 2 shows the slot machine again; then the box ends its
  // modality, leaves the window manager and is freed at the next flush; the global is emptied.
  void CloseBox();

  // The top 50 and the bottom 80 rows of the picture, then the kind's texts.
  void Paint() override;
  // Hidden: nothing. Paint, the kind 1 toggle row under the mouse highlighted, the slot machine kept
  // hidden (kind 2), focus and modality, the buttons' visibility, the hover over the box, the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Kind 1: a click on a toggle row flips its stance flag; any other click on the body does nothing.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // One text of the body at its place relative to the window's position.
  struct TBodyLine {
    int32_t x = 0;
    int32_t y = 0;
    std::string text;
  };
  std::vector<TBodyLine> BodyLines() const;
  // The toggle row (0 reinforcement, 1 action state) under the screen point for kind 1; -1 otherwise.
  int32_t ToggleRowAt(int32_t x, int32_t y) const;

  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_CloseButton* closeBox = nullptr;
  uint8_t kind = 0;
  uint8_t layout = kCompactLayout;
  int32_t value = 0;
  uint8_t savedReinforcement = 0;
  uint8_t savedActionState = 0;
  uint8_t buttonsShown = 1;
};

// The box while it exists; null otherwise.
extern Tzeb_OkCancelForm* zeb_OkCancelForm;

// The box made and registered when none exists (kind 1 then saves the control window's stance into it)
// and opened for the kind.
void OpenOkCancelForm(uint8_t kind, uint8_t layout, int32_t value);
// A "+" button of the resistance exchange window (resistance 1..5): "学点不足" below 16,300 learning
// points, "此绝技点数已达上限！" at 80 points of that resistance (both even while a box exists);
// otherwise nothing while a box exists, else the box of kind 0.
void AskRaiseResistance(int32_t resistance);
// Items 63026 and 63027: the box of kind 1.
void AskBattleStance();
// The slot machine's double-or-nothing choice with the bet (1 or 2; 0 none): without a bet the notice
// "请压选大或小"; otherwise the slot machine is hidden and the box of kind 2 opens.
void AskSlotMachineGamble(int32_t bet);
