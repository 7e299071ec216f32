// The slot through which message 252 reaches the team battle panel.
#include "battle/teambattle/panel_hooks.h"
#include "battle/teambattle/no_team_battle_panel.h"

namespace {
TNoTeamBattlePanel NoTeamBattlePanel;
TTeamBattlePanelHooks* CurrentTeamBattlePanel = nullptr;
}  // namespace

TTeamBattlePanelHooks& TeamBattlePanel() {
  return CurrentTeamBattlePanel != nullptr ? *CurrentTeamBattlePanel : NoTeamBattlePanel;
}

void SetTeamBattlePanel(TTeamBattlePanelHooks* panel) {
  CurrentTeamBattlePanel = panel;
}
