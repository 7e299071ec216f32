// Message 185, routed by its first byte: public transport, the master-and-apprentice, training and
// safe-box routines, the NPCs the server places as map event objects, the poison-resistance state, the
// server's choice lists, the dismissal of a trainee and the memory points. Also message 139, the paid
// rest offer.
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"
#include "hud/command_window_target.h"
#include "hud/standard_dialogs.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr uint8_t kLastCartCode = 11;
constexpr uint8_t kPoisonResistCode = 45;
constexpr uint8_t kChoiceListCode = 46;
constexpr uint8_t kDismissTraineeCode = 47;

std::string Number185(int64_t value) {
  return Format("%lld", static_cast<long long>(value));
}

// Byte level (0 the general poisons, above 0 the item poisons of that level), byte action (1 on,
// 2 off); the notice comes only when the state changes.
void PoisonResistance(TBodyReader& reader) {
  const uint8_t level = reader.Byte();
  const uint8_t action = reader.Byte();
  if (qo_Role == nullptr || (action != 1 && action != 2)) return;
  std::string& text = level == 0 ? qo_Role->CommonPoisonResistText : qo_Role->ItemPoisonResistText;
  if (action == 1) {
    if (text.empty()) PostTicker(level == 0 ? GB("抗一般毒药效状态") : GB("抗物品毒药效状态"));
    text = level == 0 ? GB("抗一般毒") : GB("抗") + Number185(level) + GB("等级物品毒");
  } else {
    if (!text.empty()) PostTicker(level == 0 ? GB("抗一般毒药效结束") : GB("抗物品毒药效结束"));
    text.clear();
  }
}

// i32 player id (not negative), byte result.
void DismissTrainee(TBodyReader& reader) {
  const int32_t playerId = reader.Long();
  if (playerId < 0) throw ERangeError("player id");
  const uint8_t result = reader.Byte();
  std::string name;
  if (qo_PlayerManager != nullptr) {
    const int32_t index = qo_PlayerManager->IndexOfId(playerId);
    if (index >= 0) name = qo_PlayerManager->GetPlayer(index)->GetName();
  }
  switch (result) {
    case 1:
      PostTicker(GB("开除") + name + GB("成功"));
      return;
    case 2:
      PostTicker(GB("开除失败"));
      return;
    case 3:
      PostTicker(name + GB("不是见习生"));
      return;
    default:
      return;
  }
}

}  // namespace

void HandleFamily185(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t code = reader.Byte();
  if (code <= kLastCartCode) {
    if (WorldObjectServices != nullptr) WorldObjectServices->HandleCartMessage(body);
    return;
  }
  std::string rest = reader.Rest();
  if ((code >= 12 && code <= 30) || (code >= 34 && code <= 40)) {
    HandleMessage185Routines(ctx, code, rest);
    return;
  }
  if (code >= 41 && code <= 44) {
    if (Lir_Event != nullptr) Lir_Event->AddMessageObject(code, rest);
    return;
  }
  switch (code) {
    case kPoisonResistCode: {
      TBodyReader after(rest);
      PoisonResistance(after);
      return;
    }
    case kChoiceListCode: {
      const int32_t pending = CommandPendingRequest();
      if (ListWindowServices == nullptr) return;
      if (pending == 111) ListWindowServices->ShowServerChoiceList(185, 46, rest);
      if (pending == 112) ListWindowServices->ShowServerChoiceList(185, 47, rest);
      return;
    }
    case kDismissTraineeCode: {
      TBodyReader after(rest);
      DismissTrainee(after);
      return;
    }
    default:
      HandleMemoryPoints(code, rest);
      return;
  }
}

// i32 cost: the OK/Cancel box asks whether to rest; the scene controller answers it, and the event
// pack's question flag holds until then.
void HandleRestOffer(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t cost = reader.Long();
  if (qo_OKCancelForm == nullptr) return;
  if (Lir_Event != nullptr) Lir_Event->CloseFight = 1;
  qo_OKCancelForm->AskWithTag(0, GB("休息要花银两 ") + Number185(cost) + " ," + GB("要休息吗?"),
                              [](bool ok, int32_t /*tag*/) {
                                if (qo_SceneCtrl != nullptr) qo_SceneCtrl->OnEventQuestionAnswered(ok);
                              });
}
