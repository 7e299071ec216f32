// Bodies of message 151's lottery character sub-codes (tests, seeds and the end-to-end runs): the counts
// and offers (kind, 16-bit count), the charge and exchange results and the trade's steps. Every field
// defaults to zero; the entry lists default to one zero entry. Cut gives the broken forms.
#pragma once

#include <cstdint>
#include <vector>

#include "support/family_body.h"

struct TLotteryEntryFixture {
  uint8_t kind = 0;
  uint16_t count = 0;
};

// 151/11: the own counts; 151/17: the partner's offer.
TFamilyBody LotteryCountsBody(const std::vector<TLotteryEntryFixture>& entries = {{}});
TFamilyBody LotteryPartnerOfferBody(const std::vector<TLotteryEntryFixture>& entries = {{}});
// 151/12: the charge's result and, after a result of 1, the character (18: a king card).
TFamilyBody LotteryChargeBody(uint8_t result = 0, uint8_t character = 0);
// 151/14: the exchange's result.
TFamilyBody LotteryExchangeResultBody(uint8_t result = 0);
// 151/15: a player asks to trade; 151/16: the answer to the own request.
TFamilyBody LotteryTradeAskBody(int32_t person = 0);
TFamilyBody LotteryTradeAnswerBody(int32_t person = 0, uint8_t answer = 0);
// 151/18: the partner traded; 151/19: the trade ended; 151/20: a confirmation; 151/22: the partner's money.
TFamilyBody LotteryPartnerTradedBody();
TFamilyBody LotteryTradeEndBody(uint8_t result = 0);
TFamilyBody LotteryConfirmedBody(int32_t person = 0);
TFamilyBody LotteryPartnerMoneyBody(uint32_t amount = 0);
