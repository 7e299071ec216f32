// The running client's number lottery members of the commerce service: the lottery family handler's
// way to the ticket window (its counts, groups, draw and sales state, and its closing).
#include <algorithm>

#include "features/commerce/commerce_live.h"
#include "features/commerce/number_lottery_form.h"

void TCommerceLive::OpenNumberTicketWindow() {
  OpenNumberLotteryForm();
}

void TCommerceLive::SetTicketOwnPicks(uint16_t count) {
  OpenNumberLotteryForm().OwnGroupCount = count;
}

void TCommerceLive::SetTicketComputerPicks(uint16_t count) {
  OpenNumberLotteryForm().PickGroupCount = count;
}

void TCommerceLive::AddTicketGroup(const std::string& numbers) {
  TLotteryGroup group{};
  if (numbers.size() < group.size()) return;
  std::transform(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(group.size()), group.begin(),
                 [](char c) { return static_cast<uint8_t>(c); });
  OpenNumberLotteryForm().AddGroup(group);
}

uint16_t TCommerceLive::TicketDrawNumber() {
  return B_SelectNumForm != nullptr ? B_SelectNumForm->CurrentDraw : 0;
}

void TCommerceLive::SetTicketDrawNumber(uint16_t number) {
  OpenNumberLotteryForm().CurrentDraw = number;
}

void TCommerceLive::SetTicketDrawn(bool drawn) {
  OpenNumberLotteryForm().SalesClosed = drawn ? 1 : 0;
}

bool TCommerceLive::TicketDrawn() {
  return B_SelectNumForm != nullptr && B_SelectNumForm->SalesClosed != 0;
}

void TCommerceLive::CloseNumberTicketWindow() {
  if (B_SelectNumForm != nullptr) B_SelectNumForm->CloseForm();
}
