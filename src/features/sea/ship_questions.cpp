// The shipwright's questions: the bomb ship's purchase and the ship's name.
#include "features/sea/ship_questions.h"

#include <string>

#include "common/format.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"

namespace {

// 158/72: the bomb ship bought (the server takes its price of 20,000).
const std::string kBuyBombShipRequest("\x9E\x48", 2);

}  // namespace

void AskBuyBombShip() {
  if (HudServices == nullptr) return;
  HudServices->AskWithTag(0, GB("要买爆炸船吗?(一艘2万)"), [](bool ok, int32_t) { OnBuyBombShipAnswer(ok); });
}

void OnBuyBombShipAnswer(bool ok) {
  if (ok) Tqo_MsgSender::Queue(kBuyBombShipRequest);
}

void AskShipName() {
  if (HudServices == nullptr) return;
  HudServices->AskText(GB("请输入船名"), [](int32_t, bool ok, const std::string& text) {
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->OnShipNameEntered(ok, text);
  });
}
