// The mail notice (63): who sent mail, the pigeon's announcement, a full mailbox, and the server's probe
// that the client answers at once.
#include <string>

#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "common/state_file.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

// Mail from the system; senders above it are the service centre's staff, numbered from it.
constexpr int32_t kSystemSender = 100000000;
// The probe byte: answered with the two bytes 36, 21 and nothing else.
constexpr uint8_t kProbe = 250;
constexpr uint8_t kMailboxFull = 255;

}  // namespace

void HandleMailArrived(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t sender = reader.Long();
  const uint8_t kind = reader.Byte();
  if (kind == kProbe) {
    Tqo_MsgSender::Queue(MailProbeAnswer());
    return;
  }
  if (sender == kSystemSender) {
    PostTicker(GB("系统寄信给你"));
  } else if (sender > kSystemSender) {
    PostTicker(GB("客服中心 GM") + Format("%d", sender - kSystemSender) + GB("寄信给你"));
  }
  if (sender == 0) {
    if (HudServices != nullptr) HudServices->SetHasMail(kind != 0, false);
    NoteStateLine("new-mail", kind != 0 ? "on" : "off");
  } else if (kind == kMailboxFull) {
    const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(sender) : nullptr;
    if (player != nullptr) PostTicker(player->GetName() + GB("想寄信给你，但信箱已满"));
  } else if (HudServices != nullptr) {
    HudServices->SetHasMail(true, true);
  }
}
