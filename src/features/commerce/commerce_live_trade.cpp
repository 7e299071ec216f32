// The running client's player-trade members of the commerce service: the activated-item rule and the
// trade window that the trade handle and the trade messages open, make modal and close.
#include "features/commerce/commerce_live.h"
#include "features/commerce/item_rules.h"
#include "features/commerce/player_trade_form.h"

bool TCommerceLive::RefuseActivatedItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  return ::RefuseActivatedItem(item, secondValue, grade);
}

void TCommerceLive::OpenTradeItemWindow() {
  OpenPlayerTradeWindow();
}

void TCommerceLive::MakeTradeWindowModal() {
  MakePlayerTradeWindowModal();
}

void TCommerceLive::CloseTradeItemWindow() {
  ClosePlayerTradeWindow();
}
