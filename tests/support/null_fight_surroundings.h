// The do-nothing answers of `TFightSurroundings` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "battle/fight_without_surroundings.h"

class TNullFightSurroundings : public TFightWithoutSurroundings {};
