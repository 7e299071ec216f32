// The do-nothing answers of `TTeamBattleWorld` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "battle/teambattle/team_battle_without_world.h"

class TNullTeamBattleWorld : public TTeamBattleWithoutWorld {};
