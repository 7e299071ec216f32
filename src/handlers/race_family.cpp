// Message 169: the race sign-up and the family behind it: the contest account and password of a
// sign-up (sub-code 1) and its refusal (sub-code 2), the point-card market's list (sub-code 105), the
// list-window feature data with the server flag sets (151) and the listed persons (208); the other
// sub-codes through the contest rows (second_level_rows.h).
#include <string>

#include "common/format.h"
#include "features/commerce/point_card_market.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"
#include "services/organisation_services.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr uint8_t kRaceFamily = 169;
constexpr uint8_t kPointCardMarket = 105;
constexpr uint8_t kListWindowData = 151;
constexpr uint8_t kListedPersons = 208;
constexpr size_t kContestAccountBytes = 10;

}  // namespace

void HandleRaceSignUp(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Byte();
  if (subCode == 1) {
    // The contest account and password, shown as they arrive; the password goes nowhere else (a short
    // body is logged by the guard with its offsets only).
    const std::string account = reader.Named("account").Bytes(kContestAccountBytes);
    const std::string password = reader.Named("password").Bytes(kContestAccountBytes);
    if (OrganisationServices != nullptr) OrganisationServices->ShowContestSignUp(account, password);
    return;
  }
  if (subCode == 2) {
    ctx.stage.ShowMessage(GB("报名失败！"), nullptr);
    return;
  }
  HandleRaceFamily(ctx, body);
}

void HandleRaceFamily(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Byte();
  if (subCode == kListWindowData) {
    HandleListWindowData(ctx, std::string_view(body).substr(1));
  } else if (subCode == kListedPersons) {
    HandleListedPersonIds(ctx, std::string_view(body).substr(1));
  } else if (subCode == kPointCardMarket) {
    ReceivePointCardMarket(std::string_view(body).substr(1));
  } else if (const TSubCodeRow* row = FindSubCodeRowAmong(
                 {ContestEntryRows(), ContestBattleRows(), ContestNoticeRows()}, subCode)) {
    // The family's other sub-codes; those without a row do nothing.
    RunSubCodeRow(ctx, kRaceFamily, subCode, *row, body);
  }
}
