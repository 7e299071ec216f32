// The do-nothing answers of `TItemTooltipFacts` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "items/tooltip_without_facts.h"

class TNullItemTooltipFacts : public TTooltipWithoutFacts {};
