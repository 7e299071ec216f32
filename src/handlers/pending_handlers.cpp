// The second-level handlers that take their body and do nothing (see docs/ARCHITECTURE.md).
#include "handlers/receive_dispatcher.h"
#include "shell/stage_ctrl.h"

void HandleFamily133(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily158(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily175(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily183(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily187(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily188(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily189(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily194(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleFamily199(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleLotteryCardMessage(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleNumberLotteryMessage(Tqo_StageCtrl& /*stage*/, std::string& /*body*/) {}
void HandleBattleSubMessage(std::string& /*body*/) {}
void HandleServerEventMessage(std::string& /*body*/) {}
void NoticeBattleItemBlocked() {}
void HandleLifelongSectSetting(uint8_t /*subCode*/, const std::string& /*text*/) {}
void HandleProficiencyBoost(const std::string& /*text*/, uint8_t /*subCode*/) {}
void HandleMessage185Routines(Tqo_StageCtrl& /*stage*/, uint8_t /*subCode*/, std::string& /*body*/) {}
void HandleMemoryPoints(uint8_t /*subCode*/, std::string& /*body*/) {}
