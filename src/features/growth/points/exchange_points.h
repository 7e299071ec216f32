// Tzeb_ExchangePoint, the window in which learning points become points of the five special skills
// (resistances): the own portrait and status figure, the five skills with a plus button each, and the
// special-skill counter against the total allowed. A plus asks through the confirmation box, which sends
// the request; the window keeps the focus except while that box is open.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/character/info_form.h"

class Tqo_AddButton;
class TDox_ScrollBar;

class Tzeb_ExchangePoint : public TCharacterWindow {
 public:
  static constexpr uint16_t kTextYellow = 0xFFE0;
  static constexpr uint16_t kTextWhite = 0xFFFF;

  // At (150, 30), 523 × 458, with the close box, the name label, the five plus buttons (tags 1-5) and a
  // bar that draws nothing; the wandering dot starts at a random point.
  Tzeb_ExchangePoint();
  ~Tzeb_ExchangePoint() override;

  // Modality ended, out of the window manager, freed; the global emptied.
  void CloseForm();
  // The plus of skill 1..5: the confirmation box of the resistance asks (its refusals are its own).
  void AddPointClicked(int32_t skill);
  // Focus and modality taken back, unless the confirmation box is open.
  void KeepModal(Tqo_MenuHandler& manager);
  // The total allowed text: "/250" after the third rebirth, else "/210".
  static const char* TotalText();

  void PrevPage() override {}
  void NextPage() override {}
  void Paint() override;
  // No visibility test: a registered window shows itself at once.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::array<Tqo_AddButton*, 5> plusButtons{};
  TDox_ScrollBar* scrollBar = nullptr;

 protected:
  // The hover over the window's whole rectangle.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;
};

// The window while it exists; null otherwise.
extern Tzeb_ExchangePoint* zeb_ExchangePoint;

// The scene effect's opening: made and registered when none exists (its refusal "无剩余绝技点数" is
// the scene's, which answers the special-skill facts below).
void OpenExchangePoint();
// The sum of the five special-skill points, and whether the role completed the third rebirth.
int32_t SpecialSkillPointsUsed();
bool ThirdRebirthDone();
