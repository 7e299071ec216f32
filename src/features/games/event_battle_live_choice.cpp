// The choice members of the running client's event-battle service: the famous-clan camp window's chosen
// camp and camp buttons (the pointer's cursor over them) and the closing of the choice pop-up.
#include "features/kit/event_battle_live.h"

#include "battle/events/choice_pop.h"
#include "battle/events/famous_fight_windows.h"
#include "ui/buttons.h"

int32_t TEventBattleLive::FamousFightMode() {
  return zeb_FamousFight != nullptr ? zeb_FamousFight->ChosenCamp : 0;
}

Tqo_GrBasic* TEventBattleLive::FamousFightButton(int32_t mode) {
  if (zeb_FamousFight == nullptr || mode < 1 || mode > Tzeb_FamousFight::kCamps) return nullptr;
  return zeb_FamousFight->CampButtons[static_cast<size_t>(mode - 1)];
}

void TEventBattleLive::CloseTeamBattlePopup() {
  if (zeb_Pop_5 != nullptr && (zeb_Pop_5->Purpose == 3 || zeb_Pop_5->Purpose == 4)) zeb_Pop_5->CloseWindow();
}
