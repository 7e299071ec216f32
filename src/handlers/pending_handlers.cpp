// The second-level handlers that take their body and do nothing (see docs/ARCHITECTURE.md).
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"
#include "shell/stage_ctrl.h"

void HandleFamily189(THandlerContext& /*ctx*/, std::string& /*body*/) {}
void HandleFamily194(THandlerContext& /*ctx*/, std::string& /*body*/) {}
void HandleFamily199(THandlerContext& /*ctx*/, std::string& /*body*/) {}
void HandleLotteryCardMessage(THandlerContext& /*ctx*/, std::string& /*body*/) {}
void HandleNumberLotteryMessage(THandlerContext& /*ctx*/, std::string& /*body*/) {}
void HandleLifelongSectSetting(uint8_t /*subCode*/, const std::string& /*text*/) {}
void HandleProficiencyBoost(const std::string& /*text*/, uint8_t /*subCode*/) {}
void HandleMessage185Routines(THandlerContext& /*ctx*/, uint8_t /*subCode*/, std::string& /*body*/) {}
void HandleMemoryPoints(uint8_t /*subCode*/, std::string& /*body*/) {}
