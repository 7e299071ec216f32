// Message 158: a person shows an item's effect over the head.
#include <string>

#include "handlers/receive_dispatcher.h"

void HandleFamily158(THandlerContext& /*ctx*/, std::string& /*body*/) {}
