// Small first-level handlers: the ten-board ranking window (57), the server's choice lists (115, 121,
// 144), the fight mark over a person (126), the mentor recommendation notice (145), and the free-PK
// warning that the start-up message of the friends' tools shows once.
#include <cstdint>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "services/event_battle_services.h"
#include "services/list_window_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr size_t kTenBoardEntries = 10;

void ShowChoiceList(uint8_t type, const std::string& body) {
  if (ListWindowServices != nullptr) ListWindowServices->ShowServerChoiceList(type, 0, body);
}

}  // namespace

void HandleTenBoard(THandlerContext& /*ctx*/, std::string& body) {
  if (EventBattleServices == nullptr || EventBattleServices->TenBoardOpen()) return;
  TBodyReader reader(body);
  const uint8_t kind = reader.Byte();
  // Entries the body does not reach stay empty with value 0. The whole board is read before the window
  // is made, so a cut entry leaves no half-made board behind to block the next one.
  std::vector<std::string> names(kTenBoardEntries);
  std::vector<int64_t> values(kTenBoardEntries, 0);
  for (size_t i = 0; i < kTenBoardEntries && !reader.AtEnd(); ++i) {
    names[i] = reader.ShortText();
    if (!reader.AtEnd()) values[i] = reader.Int64();
  }
  EventBattleServices->ShowTenBoard(kind, names, values);
}

void HandleChoiceList115(THandlerContext& /*ctx*/, std::string& body) {
  ShowChoiceList(115, body);
}

void HandleChoiceList121(THandlerContext& /*ctx*/, std::string& body) {
  ShowChoiceList(121, body);
}

void HandleChoiceList144(THandlerContext& /*ctx*/, std::string& body) {
  ShowChoiceList(144, body);
}

void HandleFightMark(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t personId = reader.Long();
  Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(personId) : nullptr;
  if (person != nullptr) person->ShowFightMark();
}

void HandleMentorRecommend(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t recommender = reader.Long();
  const int32_t recommended = reader.Long();
  if (qo_Role != nullptr) {
    const auto ownId = static_cast<int32_t>(qo_Role->OwnId);
    if (recommender == ownId) --qo_Role->MentorRecommendCount;
    if (recommended == ownId) ++qo_Role->MentorRecommendCount;
  }
  PostTicker(PlayerNameOf(recommender) + GB("推荐") + PlayerNameOf(recommended) + GB("为优良导师"));
}

void ShowFreePkWarning(THandlerContext& ctx) {
  if (ctx.stage.FreePkWarningShown) return;
  // Shown once per run: a second request from the server asks nothing.
  ctx.stage.FreePkWarningShown = true;
  BigOKCancelForm().AskWithTag(0,
                               GB("本游戏为自由PK游戏，在游戏各区域均有被PK危险，若继续游戏，则表示您接受机制"
                                  "；如您不同意，请关闭游戏。"),
                               [](bool ok, int32_t tag) {
                                 if (qo_CommandForm != nullptr) qo_CommandForm->AnswerFreePkWarning(ok, tag);
                               });
}
