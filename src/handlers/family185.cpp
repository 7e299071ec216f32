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
#include "handlers/message_table.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"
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

namespace {

// The sub-code (the first byte) and what follows it, as the routines take them.
uint8_t Code185(const std::string& body) {
  return static_cast<uint8_t>(body[0]);
}
std::string Rest185(const std::string& body) {
  return body.substr(1);
}

// 0..11: the carts of public transport read the whole body, sub-code included.
void CartMessage185(THandlerContext& /*ctx*/, std::string& body) {
  if (WorldObjectServices != nullptr) WorldObjectServices->HandleCartMessage(body);
}

// 12..30, 34..40: the master-and-apprentice routines (master_messages.cpp), the person status flags and
// the safe box (safe_box_messages.cpp).
void Routines185(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = Code185(body);
  if (const TSubCodeRow* row = FindSubCodeRowAmong({MasterApprenticeRows(), SafeBoxRows()}, subCode)) {
    RunSubCodeRow(ctx, 185, subCode, *row, body);
  }
}

// 41..44: the NPCs the server places as map event objects.
void EventObject185(THandlerContext& /*ctx*/, std::string& body) {
  if (Lir_Event != nullptr) Lir_Event->AddMessageObject(Code185(body), Rest185(body));
}

// 46: the server's choice list for the command that is waiting for it.
void ChoiceList185(THandlerContext& /*ctx*/, std::string& body) {
  std::string rest = Rest185(body);
  const int32_t pending = CommandPendingRequest();
  if (ListWindowServices == nullptr) return;
  if (pending == 111) ListWindowServices->ShowServerChoiceList(185, 46, rest);
  if (pending == 112) ListWindowServices->ShowServerChoiceList(185, 47, rest);
}

// Every other sub-code: the memory points.
void MemoryPoints185(THandlerContext& /*ctx*/, std::string& body) {
  std::string rest = Rest185(body);
  HandleMemoryPoints(Code185(body), rest);
}

constexpr TSubCodeRow kFamily185Rows[] = {
    {0, "CartMessage185", 0, CartMessage185, kLastCartCode},
    {12, "Routines185", 0, Routines185, 30},
    {34, "Routines185", 0, Routines185, 40},
    {41, "EventObject185", 0, EventObject185, 44},
    {kPoisonResistCode, "PoisonResistance", 0, AfterSubCode<PoisonResistance>},
    {kChoiceListCode, "ChoiceList185", 0, ChoiceList185},
    {kDismissTraineeCode, "DismissTrainee", 0, AfterSubCode<DismissTrainee>},
};

}  // namespace

void HandleFamily185(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  DispatchSubCode(ctx, 185, reader.Byte(), kFamily185Rows, body, MemoryPoints185);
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
