// TDox_MyFactionFeature, the faction feature points window: the leader spends the faction's unallocated
// points on its ten features (one per field of martial skill) and sends the values as 161/20.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/form.h"

class Tqo_AddButton;
class Tqo_Button;
class Tqo_CloseButton;

class TDox_MyFactionFeature : public Tqo_Form {
 public:
  static constexpr int32_t kFeatures = 10;
  static constexpr int32_t kFoundingKinds = 12;
  static constexpr uint8_t kFoundingPoints = 10;
  static constexpr uint16_t kUnchangedColour = 0x0841;
  static constexpr uint16_t kRaisedColour = 0xF800;

  // 353 x 217 at (275, 150), hidden, with the twenty plus and minus buttons, OK, Cancel and the close box;
  // values and points 0.
  TDox_MyFactionFeature();
  ~TDox_MyFactionFeature() override;

  // A founding kind of 1..12 takes its row of starting values and 10 points; any other kind reads the
  // body: byte points, then ten signed 16-bit values (a short body reads as zeros). Then focus and
  // modality and the buttons as the points allow.
  void Load(int32_t foundingKind, std::string_view body);
  // Plus and minus of feature i (1..10).
  void Raise(int32_t feature);
  void Lower(int32_t feature);
  // OK: the values become the base, 161/20 goes out and the window closes.
  void Confirm();
  // Cancel: the points and values as loaded (or last confirmed).
  void Revert();
  void CloseWindow();

  void Paint() override;

  uint8_t pointsAtLoad = 0;
  uint8_t pointsLeft = 0;
  std::array<int16_t, kFeatures> values{};
  std::array<int16_t, kFeatures> baseValues{};
  std::array<uint16_t, kFeatures> valueColours{};
  std::array<Tqo_AddButton*, kFeatures> plusButtons{};  // children, owned by the window
  std::array<Tqo_AddButton*, kFeatures> minusButtons{};
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_CloseButton* closeBox = nullptr;

 private:
  // Plus shown while points are left, minus i while value i stands above its base.
  void SyncStepButtons();
};

// The window while it exists.
extern TDox_MyFactionFeature* Dox_MyFactionFeature;
// Made, registered and loaded unless one exists (191/1 for the own founding, 191/20).
void OpenFactionFeatureWindow(int32_t foundingKind, std::string_view body);
// The ten feature names, 1..10; empty outside.
const std::string& FactionFeatureName(int32_t feature);
