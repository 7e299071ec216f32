// Message 187, the furniture of a player house and the reminders of land and house debts.
#include <string>

#include "handlers/receive_dispatcher.h"

void HandleFamily187(THandlerContext& /*ctx*/, std::string& /*body*/) {}
