// Message 93, the notice family: the reward bag's contents and results (sub-family 1), the free-PK
// warning of the daily login state (4/1) and the mall catalogue (9/2).
#include "actors/own/own_role.h"
#include "common/message_fields.h"
#include "common/role_sync.h"
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "handlers/receive_dispatcher.h"
#include "services/commerce_services.h"

namespace {

constexpr uint8_t kRewardBagFamily = 1;
constexpr uint8_t kDailyLoginFamily = 4;
// --- mall
constexpr uint8_t kCatalogueFamily = 9;
constexpr uint8_t kMallCatalogue = 2;

// 9/2: the catalogue replaces the stored one (the own character remembers that it has arrived), then
// the mall opens with it.
void ReceiveMallCatalogue(const std::string& rest) {
  StartMessageFields();  // the catalogue reader reads through the shared reader
  if (qo_Role != nullptr) {
    qo_Role->SyncInfo->ReadMallCatalogue(rest);
  } else {
    TRole_SyncInfo().ReadMallCatalogue(rest);
  }
  if (CommerceServices != nullptr) CommerceServices->OpenMallWithCatalogue();
}
// --- end mall

}  // namespace

void HandleNoticeFamilyMessage(THandlerContext& ctx, std::string& body) {
  if (body.empty()) return;
  const auto family = static_cast<uint8_t>(body[0]);
  if (family == kRewardBagFamily) {
    if (RewardBagMessageHook) RewardBagMessageHook(body);
  } else if (family == kDailyLoginFamily) {
    if (body.size() >= 2 && body[1] == 1) ShowFreePkWarning(ctx);
  } else if (family == kCatalogueFamily && body.size() >= 2 && body[1] == kMallCatalogue) {
    ReceiveMallCatalogue(body.substr(2));  // mall
  } else {
    LogUnknownSubCode(93, family, body);
  }
}
