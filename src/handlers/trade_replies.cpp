// The safe trade messages (31 to 35): a trade opened between two players, items put in and taken out,
// the money offered, the completed trade, and its cancellation and confirmation states.
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "features/commerce/commerce_handles.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "services/commerce_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"
#include "ui/element.h"
#include "ui/window_manager.h"

namespace {

// The settings byte of the safe-trade switch.
constexpr int32_t kTradeSwitchSetting = 67;
constexpr uint8_t kPutIn = 1;
constexpr uint8_t kTakenOut = 2;

int32_t TradeOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

// The shared OK/Cancel box shows the trade's final question and it is not answered yet. An answered box
// stays drawn until its button's press ends, but it is no longer the modal window then.
bool TradeQuestionOpen() {
  const Tqo_GrBasic* box = HudServices != nullptr ? HudServices->OKCancelForm() : nullptr;
  if (box == nullptr || !box->visible ||
      HudServices->OKCancelTag() != TVO_PlayerTradeHandle::kAskConfirmTag) {
    return false;
  }
  return qo_MenuHandler == nullptr || (qo_MenuHandler->modal && qo_MenuHandler->modalWindow == box);
}

}  // namespace

bool TradeGateOpen(THandlerContext& /*ctx*/, bool withInlay) {
  if (qo_GameSet == nullptr || !qo_GameSet->On(kTradeSwitchSetting)) return false;
  if (GrowthServices != nullptr &&
      (GrowthServices->StudyWindowPresent() || GrowthServices->DrillWindowPresent() ||
       (withInlay && GrowthServices->InlayWindowPresent()))) {
    return false;
  }
  return CommerceServices == nullptr ||
         !(CommerceServices->ShopWindowPresent() || CommerceServices->CompositionWindowPresent());
}

void HandleTradeRequest(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const int32_t requester = reader.Long();
  const int32_t target = reader.Long();
  if (TradeGateOpen(ctx, true)) {
    MakeTradeHandle().SetParties(requester, target);
    return;
  }
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(requester) : nullptr;
  if (target == TradeOwnId() && player != nullptr) PostTicker(player->GetName() + GB("要求进行安全交易"));
  if (requester == TradeOwnId()) PostTicker(GB("对方没空进行安全交易"));
}

void HandleTradeItem(THandlerContext& ctx, std::string& body) {
  TBodyMessageReader reader(body);
  const uint8_t first = reader.Byte();
  const uint8_t second = reader.Byte();
  if (first != 1 || second != 1) return;
  ReadTradeItemChange(ctx, reader);
}

void ReadTradeItemChange(THandlerContext& ctx, TBodyMessageReader& reader) {
  if (!TradeGateOpen(ctx, false)) return;
  const int32_t player = reader.Long();
  const uint8_t action = reader.Byte();
  const std::string variant = reader.LongText();
  // The item id and the second value lead the block.
  if (variant.size() < 4) throw EReadError();
  const auto item =
      static_cast<uint16_t>(static_cast<uint8_t>(variant[0]) | static_cast<uint8_t>(variant[1]) << 8);
  const auto secondValue =
      static_cast<uint16_t>(static_cast<uint8_t>(variant[2]) | static_cast<uint8_t>(variant[3]) << 8);
  const uint8_t grade = reader.Byte();
  reader.Byte();
  if (VO_PlayerTradeHandle == nullptr) return;
  TVO_PlayerTradeHandle& trade = *VO_PlayerTradeHandle;
  const bool own = player == TradeOwnId();
  if (action == kPutIn) {
    own ? trade.PutOwnItem(item, secondValue, grade) : trade.PutPartnerItem(item, secondValue, grade);
  } else if (action == kTakenOut) {
    own ? trade.TakeOwnItem(item, secondValue, grade) : trade.TakePartnerItem(item, secondValue);
  }
}

void HandleTradeMoney(THandlerContext& ctx, std::string& body) {
  if (!TradeGateOpen(ctx, false) || VO_PlayerTradeHandle == nullptr) return;
  TBodyReader reader(body);
  const int32_t player = reader.Long();
  const int32_t amount = reader.Long();
  TVO_PlayerTradeHandle& trade = *VO_PlayerTradeHandle;
  if (player == TradeOwnId()) {
    // Each message gives the whole offer: the own money drops by what it adds to the last one.
    TVO_PlayerTradeHandle::ChangeOwnMoney(int64_t{trade.OwnMoneyConfirmed} - amount);
    trade.OwnMoneyConfirmed = amount;
  } else {
    trade.PartnerMoney = amount;
  }
}

void HandleTradeDone(THandlerContext& ctx, std::string& /*body*/) {
  if (!TradeGateOpen(ctx, false) || VO_PlayerTradeHandle == nullptr) return;
  VO_PlayerTradeHandle->Complete();
  FreeTradeHandle();
  PostTicker(GB("交易完成"));
  if (CommerceServices != nullptr) CommerceServices->CloseTradeItemWindow();
}

void HandleTradeState(THandlerContext& ctx, std::string& body) {
  if (!TradeGateOpen(ctx, false)) return;
  TBodyReader reader(body);
  const uint8_t code = reader.Byte();
  if (code == 4) {
    if (VO_PlayerTradeHandle != nullptr) VO_PlayerTradeHandle->AskConfirm();
    return;
  }
  if (code == 5) {
    if (VO_PlayerTradeHandle != nullptr) VO_PlayerTradeHandle->StatusText = GB("对方已经再度确认了");
    return;
  }
  const int32_t player = reader.Long();
  switch (code) {
    case 0: {
      PostTicker(GB("交易取消"));
      if (VO_PlayerTradeHandle == nullptr) return;
      CloseTrade();
      // The final question, when it is still open, is answered with Cancel.
      if (TradeQuestionOpen()) HudServices->CancelOKCancel();
      break;
    }
    case 1:
      if (VO_PlayerTradeHandle == nullptr || player == TradeOwnId()) return;
      PostTicker(GB("对方已经确认交易"));
      VO_PlayerTradeHandle->PartnerConfirmed = 1;
      break;
    case 2:
      if (VO_PlayerTradeHandle == nullptr) return;
      CloseTrade();
      PostTicker(GB("Server取消交易"));
      break;
    case 3:
      if (player == TradeOwnId()) return;
      PostTicker(GB("对方已经取消确认交易"));
      if (VO_PlayerTradeHandle != nullptr) VO_PlayerTradeHandle->PartnerConfirmed = 0;
      break;
    default:
      break;
  }
}
