// The inner-force window (TDox_UseForce): what the own character can do with its inner force (restore
// energy, breath or spirit, heal internal injury, light-foot, break sealed acupoints, force out poison,
// medicine, and two healing rows for roles that know certain arts). A left press on a row checks the
// role and sends the matching inner-force action; the window then closes. Made per opening, modal.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_CloseButton;
class Tqo_Role;

// The notices of the healing rows that name arts; the arts' names come from the martial-arts catalogue.
enum class TForceArtNotice : uint8_t {
  BreathCured,        // art 1002 cured the disturbed breath and blood
  Art1002NotInUse,    // another inner art than 1002 is designated
  Art2708TooLow,      // art 2708 is not known at level 10 or more
  AcupointInnerArt,   // the designated inner art is neither 3803 nor 3843
  AcupointNeedleArt,  // the designated art of the needling slot is not 2708
};
std::string ForceArtNotice(TForceArtNotice which);

class TDox_UseForce : public Tqo_Form {
 public:
  static constexpr uint8_t kNoRow = 100;
  static constexpr uint8_t kBaseLastRow = 7;
  // The arts that add the two extra rows and their rule.
  static constexpr uint16_t kBreathArt = 1002;
  static constexpr uint16_t kAcupointArts[2] = {3803, 3843};
  static constexpr uint16_t kNeedleArt = 2708;
  static constexpr uint16_t kWindWalkArt = 1305;
  // Slots of the martial-art lantern (basic-art numbers 6, 7 and 8, from 0): the inner art, the
  // needling art and the light-foot art; the light-foot skill's basic-art position.
  static constexpr size_t kInnerArtSlot = 5;
  static constexpr size_t kNeedleArtSlot = 6;
  static constexpr size_t kLightFootArtSlot = 7;
  static constexpr size_t kLightFootSkill = 7;

  // Builds the window hidden; last row 7.
  TDox_UseForce();
  ~TDox_UseForce() override;

  // Adds the extra rows the role's arts allow, gives the window the focus and makes it modal.
  void OpenOptions();
  // The close box: ends modality, leaves the window manager, is freed; the global is emptied.
  void CloseWindow();
  // The acupoint-healing pick: a clicked person of the player directory is sent action 10.
  void PatientPicked();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A left press on a row (screen coordinates) runs the row.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The row under a screen point, kNoRow when none.
  uint8_t RowAt(int32_t x, int32_t y) const;
  // The label of a row shown (the art-1002 row carries that art's name).
  std::string RowLabel(uint8_t row) const;
  // The inner force that healing with art 1002 needs at its level (from 50).
  static int32_t BreathArtForce(int32_t level);
  // The inner-force cost test of rows 3, 5 and 6: inner force at least (byte 175 x maximum) div 300.
  static bool HasForceForCost(const Tqo_Role& role);

  uint8_t lastRow = kBaseLastRow;
  uint8_t firstExtraRow = kNoRow;
  uint8_t secondExtraRow = kNoRow;
  uint16_t clickedRow = kNoRow;
  int32_t backgroundPicture = -1;
  Tqo_CloseButton* closeBox = nullptr;

 private:
  // Runs a row after modality ended; true when the row has dealt with the window itself (kept for the
  // acupoint pick, or already closed), false when it is to be closed now.
  bool RunRow(uint8_t row);
  void HealWithBreathArt();
  bool BeginAcupointHealing();
};

// The window while it exists; null otherwise.
extern TDox_UseForce* Dox_UseForce;

// The command window's inner-force command, after its own checks: the window made when none exists,
// registered and opened with its options.
void OpenUseForce();
