// The challenge family (message 50): the duel requests and the sub-codes passed on to the battle's
// sub-messages and to the server's events.
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"
#include "link/game_state_hooks.h"
#include "services/hud_services.h"
#include "shell/stage_ctrl.h"

namespace {

// The challenger's id in body bytes 2..5, least significant first; bytes the body lacks count 0.
int32_t ChallengerId(const std::string& body) {
  uint32_t id = 0;
  for (size_t i = 0; i < 4 && 1 + i < body.size(); ++i)
    id |= static_cast<uint32_t>(static_cast<uint8_t>(body[1 + i])) << (8 * i);
  return static_cast<int32_t>(id);
}

}  // namespace

void HandleChallenge(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  // The whole body, sub-code included, goes on.
  if (subCode >= 12) {
    HandleServerEventMessage(ctx, body);
    return;
  }
  if (subCode >= 10 || (subCode >= 3 && BattleInProgress())) {
    HandleBattleSubMessage(body);
    return;
  }
  // A duel request: sub-codes 0 and 2 ask the player when the own person may fight; the others show
  // nothing.
  const int32_t challengerId = ChallengerId(body);
  const Tqo_Player* challenger =
      qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(challengerId) : nullptr;
  if (challenger == nullptr || (subCode != 0 && subCode != 2)) return;
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr || !own->CanStartFight() || HudServices == nullptr) return;
  HudServices->AskChallenge(challengerId, challenger->GetName() + GB("想向你挑战，接战否？"));
}
