// Seeds of the prize-ring slot machine's, the poke board's and the lotto exchange's server messages, each
// whole and cut short: the machine's prize and draw reach the machine opened before them, the board's
// counters, outcomes and end reach the board opened before them.
#include "support/laba_bodies.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kSeedEvents = 50;
constexpr uint8_t kSeedLottery = 151;
constexpr int32_t kSeedPokeSerial = 55;

std::string SeedSquares() {
  std::string squares(100, '\0');
  squares[0] = 1;
  squares[99] = 7;
  return squares;
}

// (name, the message that opens the window, the message with the bytes it loses when cut).
struct TLabaSeedCase {
  std::string name;
  ServerSeedMessage opening;
  ServerSeedMessage message;
  size_t cut;
};

std::vector<TLabaSeedCase> LabaSeedCases() {
  const ServerSeedMessage machine{kSeedEvents, SlotMachineOpenedBody(1).Bytes()};
  const ServerSeedMessage board{kSeedEvents, PokeBoardBody(7, kSeedPokeSerial, SeedSquares()).Bytes()};
  const auto events = [](const TFamilyBody& body) { return ServerSeedMessage{kSeedEvents, body.Bytes()}; };
  // Cases that need no window opened first.
  const ServerSeedMessage none{};
  return {
      {"96_refused", none, events(SlotMachineOpenedBody(3)), 1},
      {"97_prize", machine, events(SlotMachinePrizeBody(5000)), 1},
      {"97_no_points", machine, events(SlotMachinePrizeBody(0)), 1},
      {"98_draw", machine, events(SlotMachineDrawBody(1)), 1},
      {"101_short_board", none, events(PokeBoardBody(7, kSeedPokeSerial, SeedSquares().substr(0, 40))), 40},
      {"102_counters", board, events(PokeCountersBody(kSeedPokeSerial, 10, 10, 50, 4)), 1},
      {"102_off_board", board, events(PokeCountersBody(kSeedPokeSerial, 11, 0, 50, 4)), 1},
      {"103_prize", board, events(PokeResultBody(kSeedPokeSerial, 3, 4, 4, 5000, 2)), 1},
      {"103_no_points", board, events(PokeResultBody(kSeedPokeSerial, 3, 4, 5, 0, 0)), 3},
      {"103_other_board", board, events(PokeResultBody(kSeedPokeSerial + 1, 3, 4, 2, 0, 0)), 1},
      {"104_ended", board, events(PokeEndedBody()), 0},
      {"lotto_counts", none, {kSeedLottery, LottoExchangeCountsBody({1, 0, 65535, -1}).Bytes()}, 1},
  };
}

}  // namespace

std::vector<ServerMessageSeed> MiniGameLabaSeeds() {
  std::vector<ServerMessageSeed> seeds;
  for (const TLabaSeedCase& c : LabaSeedCases()) {
    for (const bool cut : {false, true}) {
      if (cut && c.cut == 0) continue;
      ServerMessageSeed seed{.name = "minigame_laba_" + c.name + (cut ? "_cut" : "")};
      if (c.opening.type != 0) seed.messages.push_back(c.opening);
      ServerSeedMessage message = c.message;
      if (cut) message.body.resize(message.body.size() - c.cut);
      seed.messages.push_back(std::move(message));
      seeds.push_back(std::move(seed));
    }
  }
  return seeds;
}
