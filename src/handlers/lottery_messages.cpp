// Message 151's lottery ball cards (11..30) and number lottery (31..50).
#include <string>

#include "handlers/receive_dispatcher.h"

void HandleLotteryCardMessage(THandlerContext& /*ctx*/, std::string& /*body*/) {}
void HandleNumberLotteryMessage(THandlerContext& /*ctx*/, std::string& /*body*/) {}
