// The guardian god windows: TZeb_God_Angel shows the current god (figure, name, level, six effects,
// experience and piety) with its seven actions, and TZeb_God_Angel_Point places the god's free points on
// its six effects. The god records are GuardianGodRecords (the own role's OfferingSlot names the current
// one); the own person's following-god and possessing-god bytes are its display bytes 2 and 3. Both windows
// take the focus and the modality back every frame, except from the shared question box.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/growth/points/guardian_god_record.h"
#include "ui/form.h"

class Tqo_AddButton;
class Tqo_Button;
class Tqo_CloseButton;

// The god's figure; 0 outside kinds 1..6 (its name is GuardianKindName of the item pick lists).
int32_t GuardianGodFigure(int32_t kind);
// Effect n (1..6): its name, and how a stored value v is shown: "21" for effects 1 and 2, "2.1%" for the
// others ("0%" for 0).
std::string GuardianEffectName(int32_t n);
std::string GuardianEffectText(int32_t n, uint8_t value);
// The experience bar's length: experience × 152 div 100, at most 152.
int32_t GuardianExperienceBar(uint8_t experience);

class TZeb_God_Angel : public Tqo_Form {
 public:
  static constexpr int32_t kExperienceBar = 152;

  // At (250, 60), 445 × 410, with the close box and the seven action buttons.
  TZeb_God_Angel();
  ~TZeb_God_Angel() override;

  // Focused and modal.
  void ShowForm();
  // Modality ended, out of the window manager, freed; the global emptied.
  void CloseForm();

  void Offer();
  void OfferFlowers();
  void Follow();
  void Dismiss();
  void Possess();
  void CancelPossession();
  void OpenPointWindow();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t barPicture = -1;
  int32_t backgroundPicture = -1;
  uint8_t frame = 0;
  uint32_t frameStamp = 0;
  Tqo_CloseButton* closeBox = nullptr;
  std::array<Tqo_Button*, 7> buttons{};  // offer, flowers, follow, dismiss, possess, end, points
};

class TZeb_God_Angel_Point : public Tqo_Form {
 public:
  static constexpr int32_t kEffectCap = 69;

  // At (300, 60), 298 × 354; points 0, free points from the current record.
  TZeb_God_Angel_Point();
  ~TZeb_God_Angel_Point() override;

  void ShowForm();
  void CloseForm();
  void AddPoint(int32_t n);
  void RemovePoint(int32_t n);
  // 0x31 0x93, the god index and the six points; all zero closes without a question.
  void Confirm();
  void ConfirmAnswered(bool ok, const std::string& message);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::array<int32_t, 6> points{};
  int32_t freePoints = 0;
  int32_t barPicture = -1;
  int32_t backgroundPicture = -1;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* okButton = nullptr;
  std::array<Tqo_AddButton*, 6> plusButtons{};
  std::array<Tqo_AddButton*, 6> minusButtons{};
};

extern TZeb_God_Angel* Zeb_God_Angel;
extern TZeb_God_Angel_Point* Zeb_God_Angel_Point;

// The statuette's opening: god `place` (1 or 2) becomes the current god and its window is made when
// absent, registered and shown.
void OpenGuardianWindow(int32_t place);
