// Message 169: the race sign-up and the family behind it: the refusal of a sign-up (sub-code 2), the
// family's event counter of the control panel (sub-code 100: which counter is shown, 102: how many remain),
// the point-card market's list (sub-code 105), the list-window feature data with the server flag sets
// (151) and the listed persons (208); the other sub-codes through the contest rows (second_level_rows.h).
#include <string>

#include "common/format.h"
#include "features/commerce/point_card_market.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"
#include "hud/control_form.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr uint8_t kRaceFamily = 169;
constexpr uint8_t kCounterChoice = 100;
constexpr uint8_t kCounterRemaining = 102;
constexpr uint8_t kPointCardMarket = 105;
constexpr uint8_t kListWindowData = 151;
constexpr uint8_t kListedPersons = 208;
// The counters 1..4; a first byte 0 takes the counter away.
constexpr uint8_t kLastCounter = 4;

}  // namespace

void HandleRaceSignUp(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  // Sub-code 1 opens the race sign-up window, which comes with the organisation windows.
  if (subCode == 1) return;
  if (subCode == 2) {
    ctx.stage.ShowMessage(GB("报名失败！"), nullptr);
    return;
  }
  HandleRaceFamily(ctx, body);
}

void HandleRaceFamily(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Byte();
  if (subCode == kCounterChoice) {
    const uint8_t first = reader.Byte();
    if (first == 0) {
      if (qo_ControlForm == nullptr) return;
      qo_ControlForm->counterDisplay = 0;
      qo_ControlForm->counterKind = 0;
      qo_ControlForm->counterRemaining = 0;
      return;
    }
    if (first > kLastCounter) return;
    const uint8_t display = reader.Byte();
    const uint8_t kind = reader.Byte();
    if (qo_ControlForm == nullptr) return;
    qo_ControlForm->counterActive = 1;
    qo_ControlForm->counterFirst = first;
    qo_ControlForm->counterDisplay = display;
    qo_ControlForm->counterKind = kind;
  } else if (subCode == kListWindowData) {
    HandleListWindowData(ctx, std::string_view(body).substr(1));
  } else if (subCode == kListedPersons) {
    HandleListedPersonIds(ctx, std::string_view(body).substr(1));
  } else if (subCode == kPointCardMarket) {
    ReceivePointCardMarket(std::string_view(body).substr(1));
  } else if (subCode == kCounterRemaining) {
    const uint16_t remaining = reader.Word();
    if (qo_ControlForm != nullptr) qo_ControlForm->counterRemaining = remaining;
  } else if (const TSubCodeRow* row = FindSubCodeRowAmong(
                 {ContestEntryRows(), ContestBattleRows(), ContestNoticeRows()}, subCode)) {
    // The family's other sub-codes; those without a row do nothing.
    RunSubCodeRow(ctx, kRaceFamily, subCode, *row, body);
  }
}
