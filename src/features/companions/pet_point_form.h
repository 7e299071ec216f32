// Tfy_PetPointForm, the growth-point window of the pet window: the pet's unallotted growth points shared
// out over learning, strength, stamina and speed with a plus and a minus button each; OK sends the
// additions in one message (151/18). Made by the pet window on first use and kept by it.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;

class Tfy_PetPointForm : public Tqo_Form {
 public:
  // The four attributes in the order of their codes 1..4.
  enum TAttribute : uint8_t { Learning, Strength, Stamina, Speed };
  static constexpr int32_t kAttributes = 4;
  static constexpr uint8_t kMaximum = 200;

  // At (250, 150), 254 x 240, with its close box, plus and minus buttons, OK and Cancel; hidden, then
  // Reset.
  Tfy_PetPointForm();

  // Reset, then shown focused and modal.
  void Open();
  // Modality ended, queued for hiding.
  void Close();
  // Everything 0 and the maxima 200; with a current pet its growth points and its four attributes, read
  // and new alike.
  void Reset();
  // A point added (while the new value is below the maximum and points remain) or taken back (while
  // the new value is above the value read); the new value never above the maximum.
  void Raise(TAttribute attribute);
  void Lower(TAttribute attribute);
  void LearningUp() { Raise(Learning); }
  void StrengthUp() { Raise(Strength); }
  void StaminaUp() { Raise(Stamina); }
  void SpeedUp() { Raise(Speed); }
  void LearningDown() { Lower(Learning); }
  void StrengthDown() { Lower(Strength); }
  void StaminaDown() { Lower(Stamina); }
  void SpeedDown() { Lower(Speed); }
  // (code, added points) of every changed attribute, in code order.
  std::vector<std::pair<uint8_t, uint8_t>> Changes() const;
  // The changes sent when there are any; closed; the points left stored as the current pet's.
  void OkClick();
  // Closed; nothing sent.
  void CancelClick();
  // The points and the read and new value of each attribute.
  void DrawValues();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  uint8_t points = 0;
  std::array<uint8_t, kAttributes> read{};
  std::array<uint8_t, kAttributes> newValues{};
  std::array<uint8_t, kAttributes> maximum{};

  Tqo_CloseButton* closeBox = nullptr;
  std::array<Tqo_Button*, kAttributes> plusButtons{};
  std::array<Tqo_Button*, kAttributes> minusButtons{};
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  int32_t backgroundPicture = -1;
};
