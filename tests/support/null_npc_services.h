// The do-nothing answers of the npc services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "actors/npcs/npcs_without_services.h"

class TNullNpcServices : public TNpcsWithoutServices {};
