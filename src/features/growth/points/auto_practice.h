// The automatic practice choice window (TZeb_ThreeTurnRoleWugon): a role past its third rebirth chooses
// at most one art of each of three kinds (supreme arts, supreme inner arts, parrying arts) for the
// server's automatic practice. The choices go to the server (0x31 0x5B) and are kept on the command
// window; every way out frees the window and opens the practice window.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;

// One offered art of a kind: its id and the lowest level at which it is offered.
struct TAutoPracticeOffer {
  uint16_t art;
  uint16_t lowestLevel;
};

// A kind's fixed table, its heads and the level at which an art counts as finished.
struct TAutoPracticeKind {
  const char* head;
  const char* cap;
  std::span<const TAutoPracticeOffer> offers;
  int32_t finishedLevel;
};
// The three kinds in column order.
std::span<const TAutoPracticeKind> AutoPracticeKinds();

class TZeb_ThreeTurnRoleWugon : public Tqo_Form {
 public:
  static constexpr uint8_t kNoSelection = 250;
  static constexpr int32_t kKinds = 3;
  static constexpr uint8_t kChoiceType = 0x31;
  static constexpr uint8_t kChoiceSubCode = 0x5B;

  // A kind's rows: names, ids and levels in step, and the selected row.
  struct TKindList {
    std::vector<std::string> names;
    std::vector<uint16_t> arts;
    std::vector<uint16_t> levels;
    uint8_t selection = kNoSelection;
  };

  // Builds the window hidden, with no selection, and fills the lists.
  TZeb_ThreeTurnRoleWugon();
  ~TZeb_ThreeTurnRoleWugon() override;

  // Focused and modal.
  void ShowForm();
  // The own role's learnt arts that each kind offers; the command window's stored choices preselect.
  void FillArtLists();
  // The OK button: sends the three chosen arts (0 for a kind without a choice), stores them on the
  // command window with the time stamp, then closes.
  void Confirm();
  // The close box and the end of Confirm: the window freed, the global emptied, the practice window
  // opened.
  void CloseForm();
  // The same 68 arts as the other practice windows (practice_rules.h).
  static bool IsBarredAfterCastration(uint16_t art);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A press on a row (screen coordinates) selects it, clears a chosen one or refuses a finished art.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The kind and row under a screen point; false when none.
  bool RowAt(int32_t x, int32_t y, int32_t& kind, int32_t& row) const;
  // The chosen art of a kind, 0 without a choice.
  uint16_t ChosenArt(int32_t kind) const;

  std::array<TKindList, kKinds> lists{};
  int32_t backgroundPicture = -1;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* okButton = nullptr;
};

// The window while it exists; null otherwise.
extern TZeb_ThreeTurnRoleWugon* Zeb_ThreeTurnRoleWugon;

// The practice command of a role past its third rebirth: the window made when absent, registered and
// shown.
void OpenThreeTurnRoleWugon();
