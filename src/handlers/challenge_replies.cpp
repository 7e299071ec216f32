// The challenge family (message 50): the duel requests and the sub-codes passed on to the battle's
// sub-messages and to the server's events.
#include <string>

#include "link/game_state_hooks.h"
#include "shell/stage_ctrl.h"
#include "handlers/body_reader.h"
#include "handlers/receive_dispatcher.h"

void Tqo_StageCtrl::HandleChallenge(std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  // The whole body, sub-code included, goes on.
  if (subCode >= 12) {
    HandleServerEventMessage(body);
  } else if (subCode >= 10 || (subCode >= 3 && BattleInProgress())) {
    HandleBattleSubMessage(body);
  }
  // Sub-codes 0..2 (and 3..9 outside a battle) are duel requests, answered once the player directory
  // and the command window exist.
}
