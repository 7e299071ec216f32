// Seeds of the server messages of the lottery characters and their trade, each whole and cut short: the
// counts and charges open the character window and the chooser; the partner's offer opens the trade
// window before the trade's later steps.
#include "support/game_lottery_bodies.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kSeedLotteryCards = 151;

// The trade window opened by the partner's offer, then the message.
ServerMessageSeed LotteryTradeSeed(std::string name, const std::string& body) {
  return {
      std::move(name),
      {{kSeedLotteryCards, LotteryPartnerOfferBody({{1, 4}, {22, 2}}).Bytes()}, {kSeedLotteryCards, body}}};
}

}  // namespace

std::vector<ServerMessageSeed> GameLotterySeeds() {
  const std::vector<std::pair<std::string, TFamilyBody>> alone = {
      {"lottery-counts", LotteryCountsBody({{1, 3}, {14, 1}, {22, 65535}, {30, 9}})},
      {"lottery-charge", LotteryChargeBody(1, 5)},
      {"lottery-king-card", LotteryChargeBody(1, 18)},
      {"lottery-exchanged", LotteryExchangeResultBody(1)},
      {"lottery-trade-asked", LotteryTradeAskBody(static_cast<int32_t>(kSeedLoginId))},
      {"lottery-trade-answer", LotteryTradeAnswerBody(static_cast<int32_t>(kSeedLoginId), 1)},
      {"lottery-partner-offer", LotteryPartnerOfferBody({{3, 2}, {0, 1}})},
      {"lottery-partner-money", LotteryPartnerMoneyBody(4000000000u)},
  };
  const std::vector<std::pair<std::string, TFamilyBody>> inTrade = {
      {"lottery-partner-traded", LotteryPartnerTradedBody()},
      {"lottery-trade-confirmed", LotteryConfirmedBody(static_cast<int32_t>(kSeedLoginId))},
      {"lottery-trade-ended", LotteryTradeEndBody(1)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : alone) {
    seeds.push_back(OneMessageSeed(name, kSeedLotteryCards, body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "-cut", kSeedLotteryCards, body.Cut(1)));
  }
  for (const auto& [name, body] : inTrade) {
    seeds.push_back(LotteryTradeSeed(name, body.Bytes()));
    if (body.Bytes().size() > 1) seeds.push_back(LotteryTradeSeed(name + "-cut", body.Cut(1)));
  }
  return seeds;
}
