// The do-nothing answers of `TTeamBattlePanelHooks` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "battle/teambattle/no_team_battle_panel.h"

class TNullTeamBattlePanelHooks : public TNoTeamBattlePanel {};
