// Message 188's house services: the fees of the mini-game board and of a rest asked before use, the
// prices the owner sets, paying for a rest or the board, the safe box, and the porter's deliveries.
#include <cstdint>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/housing/home_handle.h"
#include "handlers/body_reader.h"
#include "handlers/estate_trade_routines.h"
#include "link/msg_sender.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"

namespace {

constexpr int32_t kHouseRestCursorSlot = 15;
constexpr uint16_t kPorterQuickBarItem = 28007;
constexpr int32_t kPorterQuickBarSlots = 400;

// The shared OK/Cancel box (tag 0) asks the question; OK sends the confirmation, Cancel nothing.
void AskHouseFee(const std::string& question, void (Tqo_MsgSender::*confirm)()) {
  if (HudServices == nullptr) return;
  HudServices->AskWithTag(0, question, [confirm](bool ok, int32_t /*tag*/) {
    if (ok && qo_MsgSender != nullptr) (qo_MsgSender->*confirm)();
  });
}

// 40 and 41: the price the owner set; other results post an empty line.
void HousePriceSet(TBodyReader& reader, const std::string& done, const std::string& failed) {
  const uint32_t price = ReadEstateAmount(reader);
  const uint8_t result = reader.Byte();
  std::string text;
  if (result == 1) text = done + Format("%u", price) + GB(" 两");
  if (result == 2) text = failed;
  PostTicker(text);
}

// The pieces the porter brings of an item; 0 for an item the porter does not carry.
int32_t PorterPieces(uint16_t item) {
  switch (item) {
    case 28007:
      return 5;
    case 45001:
    case 45007:
    case 45010:
    case 45401:
    case 45403:
    case 45421:
    case 45423:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

// 38: the fee of the mini-game board; OK sends the game-fee confirmation (158/36).
void HouseBoardFee(TBodyReader& reader) {
  const uint32_t fee = ReadEstateAmount(reader);
  AskHouseFee(GB("小游戏,需要要花银两 ") + Format("%u", fee) + GB(" 两") + GB("是否要使用？"),
              &Tqo_MsgSender::SendServiceCmd36);
}

// 39: the fee of a rest; OK sends the rest confirmation (158/35).
void HouseRestFee(TBodyReader& reader) {
  const uint32_t fee = ReadEstateAmount(reader);
  AskHouseFee(GB("休息要花银两 ") + Format("%u", fee) + GB(" 两") + GB("是否要休息？"),
              &Tqo_MsgSender::SendServiceCmd35);
}

void HouseBoardPriceSet(TBodyReader& reader) {
  HousePriceSet(reader, GB("设定棋盘价格成功 一次"), GB("设定棋盘价格失败"));
}

void HouseBedPriceSet(TBodyReader& reader) {
  HousePriceSet(reader, GB("设定床的价格成功 一次"), GB("设定床的价格失败"));
}

// 42: paid for a rest: the rest begins (the checked 87/4 goes out, the resting cursor shows and the chat
// editor takes the keys) and lasts until the server's rest message ends it.
void HouseRestPaid(TBodyReader& reader) {
  const uint8_t result = reader.Byte();
  SetEstateMoney(ReadEstateAmount(reader));
  if (result == 1) {
    PostTicker(GB("过夜休息..."));
    if (qo_MsgSender != nullptr) qo_MsgSender->SendCheckedCmd87_4();
    if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(0, kHouseRestCursorSlot, "cursor\\cur40_02.ani");
    if (HudServices != nullptr) HudServices->FocusChatEditor();
  }
  if (result == 2) PostTicker(GB("钱不够休息失败"));
}

// 43: paid for the mini-game board: the chooser board opens (one board only), marked as opened in a
// house.
void HouseBoardPaid(TBodyReader& reader) {
  const uint8_t result = reader.Byte();
  SetEstateMoney(ReadEstateAmount(reader));
  if (result == 1) {
    if (HousingServices != nullptr) {
      if (!HousingServices->GameBoardExists()) HousingServices->CreateGameBoard();
      HousingServices->FillAndShowGameBoard();
    }
    HomeHandle().boardOpenedInHouse = true;
  }
  if (result == 2) PostTicker(GB("钱不够,不能使用"));
}

// 44: the own character owns a safe box.
void HouseSafeBox(TBodyReader& /*reader*/) {
  if (GrowthServices != nullptr) GrowthServices->SetHasSafeBox();
}

// 45: the porter brought the pieces of an item into the bag; item 28007 also goes on the quick bar.
void HousePorterDelivery(THandlerContext& ctx, TBodyReader& reader) {
  const uint16_t item = reader.Word();
  const int32_t pieces = PorterPieces(item);
  if (pieces == 0) return;
  PostTicker(GB("脚夫帮你送来") + Format("%d", pieces) + GB("个") + EstateItemName(item));
  if (qo_Role != nullptr) qo_Role->ChangeItemCount(item, pieces, 0);
  if (item == kPorterQuickBarItem) ctx.stage.RefillQuickBar(kPorterQuickBarItem, kPorterQuickBarSlots);
}
