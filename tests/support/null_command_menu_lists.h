// The do-nothing answers of `TCommandListWorld` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "features/lists/command_lists_without_game.h"

class TNullCommandListWorld : public TCommandListsWithoutGame {};
