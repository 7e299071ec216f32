// What the scenery windows read of the stage controller: the holy beasts of its contest tables and the
// main window's game master display flag.
#include "shell/main_window.h"
#include "shell/stage_ctrl.h"

bool Tqo_StageCtrl::HolyBeastOfZone(int32_t zone, THolyBeastRecord& record) {
  if (zone < 1 || zone > TContestTables::kHolyBeasts) return false;
  const TContestTables::THolyBeast& beast = ContestTables.HolyBeasts[static_cast<size_t>(zone - 1)];
  record = THolyBeastRecord{beast.stage, beast.level, beast.feedTotal, beast.picture};
  return true;
}

int32_t Tqo_StageCtrl::HeadquartersGuardFigure(int32_t zone) {
  if (zone < 1 || zone > TContestTables::kHqGuards) return 0;
  const TContestTables::THqGuard& guard = ContestTables.HqGuards[static_cast<size_t>(zone - 1)];
  return guard.present != 0 ? guard.figure : 0;
}

bool Tqo_StageCtrl::GmDisplayOn() {
  return Form1 != nullptr && Form1->GmDisplay;
}
