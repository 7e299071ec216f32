// Message 93, the notice family: the reward bag's contents and results (sub-family 1) and the free-PK
// warning of the daily login state (4/1).
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "handlers/receive_dispatcher.h"

namespace {

constexpr uint8_t kRewardBagFamily = 1;
constexpr uint8_t kDailyLoginFamily = 4;

}  // namespace

void HandleNoticeFamilyMessage(THandlerContext& ctx, std::string& body) {
  if (body.empty()) return;
  const auto family = static_cast<uint8_t>(body[0]);
  if (family == kRewardBagFamily) {
    if (RewardBagMessageHook) RewardBagMessageHook(body);
  } else if (family == kDailyLoginFamily) {
    if (body.size() >= 2 && body[1] == 1) ShowFreePkWarning(ctx);
  } else {
    LogUnknownSubCode(93, family, body);
  }
}
