// The amusements service's lottery character members: message 151's routines reach the character
// window, the king card's chooser and the trade window through them.
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "features/games/lottery_gift_form.h"
#include "features/games/lottery_trade_form.h"
#include "features/kit/amusement_live.h"

void TAmusementLive::OpenCardPrizeWindow() {
  TB_ChangeGiftForm::Open();
}

void TAmusementLive::ShowCardPrizeCounts(const std::string& counts) {
  TB_ChangeGiftForm& window = TB_ChangeGiftForm::Open();
  window.LoadCounts(counts);
  window.ShowWindow();
}

// The charge message's character 1..17 arrives as 0..16.
void TAmusementLive::AddCardPrize(int32_t prize) {
  TB_ChangeGiftForm::Open().AddCharacter(prize + 1);
}

void TAmusementLive::OpenCardChoiceWindow() {
  TB_ChooseWordForm::Open();
}

bool TAmusementLive::CardTradeWindowOpen() {
  return B_ChangeWordForm != nullptr;
}

// Made, shown, focused and modal when missing; one that exists stays as it is.
void TAmusementLive::OpenCardTradeWindow() {
  if (B_ChangeWordForm != nullptr) return;
  TB_ChangeWordForm::Open().ShowWindow();
}

void TAmusementLive::MakeCardTradeWindow() {
  TB_ChangeWordForm::Open();
}

void TAmusementLive::SetOwnCards(const std::string& records) {
  TB_ChangeWordForm& window = TB_ChangeWordForm::Open();
  window.LoadOwnedCounts(records);
  window.ShowWindow();
}

void TAmusementLive::SetCardTradePartner(int32_t personId) {
  const Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(personId) : nullptr;
  if (B_ChangeWordForm != nullptr && person != nullptr) B_ChangeWordForm->SetPartnerName(person->GetName());
}

void TAmusementLive::ResetPartnerCards() {
  if (B_ChangeWordForm != nullptr) B_ChangeWordForm->ClearPartnerOffer();
}

// The card arrives 0-based.
void TAmusementLive::SetPartnerCard(int32_t card, uint16_t count) {
  if (B_ChangeWordForm != nullptr) B_ChangeWordForm->SetPartnerOfferLine(card + 1, count);
}

void TAmusementLive::MarkCardTradeConfirmed(int32_t side) {
  if (B_ChangeWordForm != nullptr) B_ChangeWordForm->ShowConfirmed(side);
}

// Only the partner's trade is reported.
void TAmusementLive::MarkCardTradeReconfirmed(int32_t side) {
  if (B_ChangeWordForm != nullptr && side == TB_ChangeWordForm::kPartnerSide)
    B_ChangeWordForm->ShowTradePressed();
}

// The partner's money offer, an unsigned amount on the wire.
void TAmusementLive::SetCardTradeMoney(int32_t side, int32_t value) {
  if (B_ChangeWordForm != nullptr && side == TB_ChangeWordForm::kPartnerSide)
    B_ChangeWordForm->SetPartnerMoney(static_cast<uint32_t>(value));
}

void TAmusementLive::CloseCardTradeWindow() {
  if (B_ChangeWordForm != nullptr) B_ChangeWordForm->Close();
}
