// The world's arrival replies: the scene-ready step, the game clock and the on-line time counter.
#include <string>

#include "common/timers.h"
#include "core/msg_sender.h"
#include "core/server_link.h"
#include "core/stage_ctrl.h"
#include "core/stage_hooks.h"
#include "handlers/body_reader.h"

void Tqo_StageCtrl::HandleSceneReady() {
  // Arrived on the server the client was sent to: input is taken again.
  if (link_ && link_->SecondLinkFlag) {
    link_->ArrivedOnSecondLink = true;
    InputBlockedFlag = false;
  }
  // The rest runs once per scene change, while the scene is still marked as loading.
  if (!StageHooks.takeSceneLoading || !StageHooks.takeSceneLoading()) return;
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
  if (StageHooks.syncGameClock) StageHooks.syncGameClock(clock);
}

void Tqo_StageCtrl::HandleOnlineTime(std::string& body) {
  TBodyReader reader(body);
  if (reader.Byte() != 1) return;
  OnlineUnits = static_cast<uint32_t>(reader.Long());
  OnlineMark = FrameTick;
  CountingOnline = true;
}
