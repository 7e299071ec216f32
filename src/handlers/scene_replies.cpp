// The world's arrival replies: the scene-ready step, the game clock and the on-line time counter.
#include <string>

#include "common/timers.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "shell/stage_ctrl.h"
#include "login/stage_hooks.h"
#include "handlers/body_reader.h"
#include "ui/cursor.h"

namespace {

// The pointer shown while a scene loads.
constexpr int32_t kWaitingCursorKind = 11;

}  // namespace

void Tqo_StageCtrl::HandleSceneReady() {
  // Arrived on the server the client was sent to: input is taken again.
  if (link_ && link_->SecondLinkFlag) {
    link_->ArrivedOnSecondLink = true;
    InputBlockedFlag = false;
  }
  // The rest runs once per scene change, while the scene is still marked as loading.
  if (!StageHooks.takeSceneLoading || !StageHooks.takeSceneLoading()) return;
  // The waiting pointer of the scene change gives way to the arrow.
  if (qo_Cursor != nullptr && qo_Cursor->cursorKind == kWaitingCursorKind) qo_Cursor->SetKind(0);
  if (qo_MsgSender == nullptr) return;
  qo_MsgSender->SendBusyState(1);
  GroupsDirty = false;
  qo_MsgSender->ClearLastTarget();
  qo_MsgSender->SendSceneReady();
}

void Tqo_StageCtrl::HandleGameClock(std::string& body) {
  TBodyReader reader(body);
  const int32_t clock = reader.Long();
  OnlineTimeValue = reader.Long();
  if (StageHooks.setGameClock) StageHooks.setGameClock(clock);
  if (StageHooks.restartHunters) StageHooks.restartHunters();
}

void Tqo_StageCtrl::HandleOnlineTime(std::string& body) {
  TBodyReader reader(body);
  switch (reader.Byte()) {
    case 1:
      // The server's count; counting goes on from here.
      OnlineUnits = static_cast<uint32_t>(reader.Long());
      OnlineMark = FrameTick;
      CountingOnline = true;
      break;
    case 2:
      // The server asks for the count.
      if (qo_MsgSender != nullptr) qo_MsgSender->SendTokenEcho(OnlineUnits);
      break;
    default:
      break;
  }
}
