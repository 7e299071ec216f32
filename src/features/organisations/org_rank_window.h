// Tqo_ViewOrgRankForm, the organisation rank window: the own organisation's name, the three figures of
// the server's rank list (message 88) and the fifteen rank places of its leadership as a pyramid (one
// place of rank 1, two of rank 2, four of rank 3, eight of rank 4), each with its hint; a holder of a
// main hall also sees the holy beast's feeding amount per unit. Made per message, modal, freed on closing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/organisation_services.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_FixedLabel;
class TDox_Label;

class Tqo_ViewOrgRankForm : public Tqo_Form {
 public:
  static constexpr int32_t kPlaces = 15;
  static constexpr int32_t kPlaceWidth = 140;
  // The figures end at this client x.
  static constexpr int32_t kFiguresRight = 615;
  // The answer method: ok flag and text ("ViewRule", "ChangeRank" or empty).
  using TAnswer = std::function<void(bool ok, const std::string& text)>;

  struct TRankEntry {
    std::string displayName;  // already led by the blanks that centre it in its place
    uint8_t rank = 0;
    std::string hint;
  };

  // The widgets at (65, 37), 692 x 500, border 8; the hall-holder flag cleared, then the hall checks:
  // 166/4 when the hall feeding value is still -1 and hall entry 9 holds the own organisation (never
  // for a character in no organisation), 155/33 and the flag at the first of entries 1..8 that does.
  Tqo_ViewOrgRankForm();
  ~Tqo_ViewOrgRankForm() override;

  // Focused and modal; the answer method kept; at most fifteen entries read, each name centred in its
  // place; the name and figure labels placed.
  void ShowRanks(const std::vector<TOrgListLine>& lines, TAnswer answerMethod);
  // The name centred in a 140-pixel place by whole blanks: floor(c / 8) of them, c = (140 - 8n) / 2.
  static std::string CentredPlaceName(const std::string& name);
  // Places 1..15 emptied, then each entry with a name to the first empty place of its rank (ranks
  // outside 1..4, and entries whose rank has no empty place left, are not shown).
  void PlaceEntries();

  void Paint() override;

  // The three buttons: each ends the modality, answers once and frees the window; the change-rank
  // button and the close box send 36/5/1.
  void ViewRuleClick();
  void ChangeRankClick();
  void CloseClick();
  // Freed without an answer (a window that gives way to a newer one).
  void Close();

  uint16_t firstFigure = 0;
  int64_t secondFigure = 0;
  uint16_t thirdFigure = 0;
  bool hallHolder = false;
  std::vector<TRankEntry> entries;
  Tqo_FixedLabel* nameLabel;  // children, owned by the window
  std::array<Tqo_FixedLabel*, 3> figureLabels{};
  std::array<TDox_Label*, kPlaces> places{};
  Tqo_Button* viewRuleButton;
  Tqo_Button* changeRankButton;
  Tqo_CloseButton* closeBox;

 private:
  // Frees the window, then gives the answer (once).
  void Finish(bool ok, const std::string& text);
  TAnswer answer;
};

// The rank window while it exists.
extern Tqo_ViewOrgRankForm* qo_ViewOrgRankForm;
// Message 88: a new rank window (none when one exists or no window manager runs) with the figures and
// the entries, answering to the organisation directory.
void OpenOrgRankView(uint16_t first, int64_t second, uint16_t third, const std::vector<TOrgListLine>& lines);
// The own organisation's name in the directory; empty when unknown.
std::string OwnOrganisationName();
