// The place name that the control panel shows in three battles of kind 14, with the panel's own text
// kept for the end of the battle.
#include "battle/battle_place_name.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"

namespace {

constexpr int32_t kPlaceNameText = 379;

}  // namespace

void ApplyKind14ControlText(TQM_Fight& fight) {
  if (fight.WarKind != 14 ||
      (fight.BattleId != 645500 && fight.BattleId != 645600 && fight.BattleId != 819100))
    return;
  TFightSurroundings& around = BattleSurroundings();
  const std::string placeName = around.GameText(kPlaceNameText);
  // Every roster message comes here: the panel's own text is kept only while it is not already the
  // place name, so that the end of the battle gives it back.
  const std::string shown = around.ControlPanelText();
  if (shown != placeName) fight.SavedControlText = shown;
  around.SetControlPanelText(placeName);
}
