// The do-nothing answers of `TCommandWorld` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "hud/command_world_without_features.h"

class TNullCommandWorld : public TCommandWorldWithoutFeatures {};
