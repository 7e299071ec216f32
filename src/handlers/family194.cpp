// Message 194, the sea headquarters: the facility list of its zone, the depot and water gate, the layout
// editor, the holy beast's feeding and the zone's bonus levels.
#include <string>

#include "handlers/receive_dispatcher.h"

void HandleFamily194(THandlerContext& /*ctx*/, std::string& /*body*/) {}
