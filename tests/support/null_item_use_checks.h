// The do-nothing answers of `TItemUseFacts` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "items/item_use_checks.h"

class TNullItemUseFacts : public TItemUseFacts {
 public:
};
