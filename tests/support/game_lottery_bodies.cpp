// The lottery character bodies of message 151.
#include "support/game_lottery_bodies.h"

namespace {

// Builds the bodies by writing a sub-code and then the fields in message order. The counts and the
// partner's offer share one entry writer and differ only in sub-code. It writes no entry count, so
// a reader can only tell the number from the body's length, and an empty list leaves the sub-code
// alone.
TFamilyBody LotteryEntriesBody(uint8_t subCode, const std::vector<TLotteryEntryFixture>& entries) {
  TFamilyBody body(subCode);
  for (const TLotteryEntryFixture& entry : entries) body.Byte(entry.kind).Word(entry.count);
  return body;
}

}  // namespace

TFamilyBody LotteryCountsBody(const std::vector<TLotteryEntryFixture>& entries) {
  return LotteryEntriesBody(11, entries);
}

TFamilyBody LotteryPartnerOfferBody(const std::vector<TLotteryEntryFixture>& entries) {
  return LotteryEntriesBody(17, entries);
}

TFamilyBody LotteryChargeBody(uint8_t result, uint8_t character) {
  TFamilyBody body(12);
  body.Byte(result);
  // The character is written only after result 1; for another result the argument is dropped and
  // the body ends here.
  if (result == 1) body.Byte(character);
  return body;
}

TFamilyBody LotteryExchangeResultBody(uint8_t result) {
  TFamilyBody body(14);
  body.Byte(result);
  return body;
}

TFamilyBody LotteryTradeAskBody(int32_t person) {
  TFamilyBody body(15);
  body.Long(person);
  return body;
}

TFamilyBody LotteryTradeAnswerBody(int32_t person, uint8_t answer) {
  TFamilyBody body(16);
  body.Long(person).Byte(answer);
  return body;
}

TFamilyBody LotteryPartnerTradedBody() {
  return TFamilyBody(18);
}

TFamilyBody LotteryTradeEndBody(uint8_t result) {
  TFamilyBody body(19);
  body.Byte(result);
  return body;
}

TFamilyBody LotteryConfirmedBody(int32_t person) {
  TFamilyBody body(20);
  body.Long(person);
  return body;
}

// The unsigned parameter lets a seed pass 4000000000, which is beyond int32_t's 2147483647.
TFamilyBody LotteryPartnerMoneyBody(uint32_t amount) {
  TFamilyBody body(22);
  body.Long(amount);
  return body;
}
