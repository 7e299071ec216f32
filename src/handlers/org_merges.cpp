// Message 133 (an organisation was dissolved) and message 173's organisation merges.
#include <string>

#include "handlers/receive_dispatcher.h"

void HandleFamily133(THandlerContext& /*ctx*/, std::string& /*body*/) {}
