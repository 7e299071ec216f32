// The slot through which message 252 reaches the team battle panel.
#include "battle/teambattle/panel_hooks.h"

namespace {
TTeamBattlePanelHooks NoTeamBattlePanel;
TTeamBattlePanelHooks* CurrentTeamBattlePanel = nullptr;
}  // namespace

TTeamBattlePanelHooks& TeamBattlePanel() {
  return CurrentTeamBattlePanel != nullptr ? *CurrentTeamBattlePanel : NoTeamBattlePanel;
}

void SetTeamBattlePanel(TTeamBattlePanelHooks* panel) {
  CurrentTeamBattlePanel = panel;
}
