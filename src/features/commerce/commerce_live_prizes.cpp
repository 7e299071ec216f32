// The running client's number lottery prize members of the commerce service: the prize window that
// message 151 opens and fills, and the draw animation with its ticket list.
#include "features/commerce/commerce_live.h"
#include "features/commerce/lottery_draw_anim.h"
#include "features/commerce/lottery_prize_form.h"

// Passes the lottery's results to a prize window and its draw to an animation window, each behind
// its own global pointer. The setters don't create a window: while the pointer is null their data
// is dropped, not kept for later. So the open call has to come before the draw numbers, ticket
// lists and prize pool that fill it.
bool TCommerceLive::NumberPrizeWindowOpen() {
  return B_Num_Gift_Form != nullptr;
}

void TCommerceLive::OpenNumberPrizeWindow() {
  OpenNumberGiftForm();
}

void TCommerceLive::SetPrizeDrawNumbers(uint16_t count, const std::string& records) {
  if (B_Num_Gift_Form != nullptr) B_Num_Gift_Form->SetDrawResults(count, records);
}

void TCommerceLive::ShowNumberPrizeList(uint16_t first, uint8_t kind, const std::string& text,
                                        uint16_t /*second*/) {
  if (B_Num_Gift_Form != nullptr) B_Num_Gift_Form->AddTickets(first, kind, text);
}

void TCommerceLive::ShowWinningGroups(uint16_t value, const std::string& text, uint16_t specialDraw) {
  if (B_Num_Gift_Form != nullptr) B_Num_Gift_Form->ShowPrizePool(value, text, specialDraw);
}

void TCommerceLive::CloseNumberPrizeWindow() {
  CloseNumberGiftForm();
}

bool TCommerceLive::LotteryAnimationVisible() {
  return B_LotteryAnim != nullptr && B_LotteryAnim->visible;
}

void TCommerceLive::OpenLotteryAnimation() {
  OpenLotteryAnim();
  // The pointer is tested again after the opener, so a missing form is skipped instead of
  // dereferenced.
  if (B_LotteryAnim != nullptr) B_LotteryAnim->ShowForm();
}

void TCommerceLive::StartLotteryAnimation(uint16_t draw, const std::string& numbers) {
  if (B_LotteryAnim != nullptr) B_LotteryAnim->SetDraw(draw, numbers);
}

void TCommerceLive::ShowAnimationPrizeList(uint16_t first, uint8_t kind, const std::string& text,
                                           uint16_t /*second*/) {
  // This list hangs on B_DataForm, not B_LotteryAnim, so tickets are dropped when that form is
  // missing even if the animation is showing.
  if (B_DataForm != nullptr) B_DataForm->AddTickets(first, kind, text);
}
