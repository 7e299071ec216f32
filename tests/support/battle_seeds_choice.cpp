// Seeds of the server messages of the choice pop-up, the famous-clan battle windows and the character choice
// windows (50), each whole and cut short; a message that needs an open window follows the one that opens
// it in the same seed.
#include <cmath>

#include "support/battle_choice_bodies.h"
#include "support/event_window_bodies.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kChoiceEvents = 50;
constexpr int32_t kChoiceOwn = static_cast<int32_t>(kSeedLoginId);

// The bodies that need no window first (name, body).
std::vector<std::pair<std::string, TFamilyBody>> ChoiceOpeningBodies() {
  return {
      {"slots", FamousSlotTableBody({{2, 7001, {1, 2, 3}, 0}, {3, 7002, {0, 0, 1}, 1}})},
      {"slots-bad-slot", FamousSlotTableBody({{2, 7001, {1, 1, 1}, 0}, {11, 7002, {1, 1, 1}, 0}})},
      {"slots-too-many", FamousSlotTableBody({{4, 7001, {200, 50, 6}, 0}})},
      {"slots-negative", FamousSlotTableBody({{5, -7, {1, 1, 1}, 0}})},
      {"opened", FamousOpenedBody(1, 6, 300)},
      {"opened-full", FamousOpenedBody(2)},
      {"camps", FamousCampsBody(4, 90, {{7001, 1}, {kChoiceOwn, 2}, {7002, 4}, {7003, 0}})},
      {"spoils", SpoilsMoneyBody(250)},
      {"next-match", RankingNextMatchBody(39512.5, "rival")},
      {"next-match-nan", RankingNextMatchBody(std::nan(""), "rival")},
      {"next-match-huge", RankingNextMatchBody(1e300, "")},
      {"best-eight", RankingBestEightBody({"one", "two", ""})},
      {"best-eight-empty", RankingBestEightBody()},
      {"editions", RankingEditionBody(65535, 3, {"a", "b"})},
      {"ranking-kind-9", std::move(TFamilyBody(86).Byte(9))},
  };
}

// The bodies that reach an open camp window.
std::vector<std::pair<std::string, TFamilyBody>> CampWindowBodies() {
  return {
      {"joined", FamousJoinedBody(1, 7001, 3)},
      {"joined-own", FamousJoinedBody(1, kChoiceOwn, 2)},
      {"joined-camp-4", FamousJoinedBody(1, kChoiceOwn, 4)},
      {"joined-full", FamousJoinedBody(2)},
      {"left", FamousLeftBody(7001)},
      {"battlefield", FamousBattlefieldBody(1751)},
      {"closed", FamousClosedBody()},
  };
}

}  // namespace

std::vector<ServerMessageSeed> EventChoiceSeeds() {
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : ChoiceOpeningBodies()) {
    seeds.push_back(OneMessageSeed("choice_" + name, kChoiceEvents, body.Bytes()));
    seeds.push_back(OneMessageSeed("choice_" + name + "_cut", kChoiceEvents, body.Cut(1)));
  }
  const std::string opener = FamousCampsBody(4, 90, {{7001, 1}}).Bytes();
  for (const auto& [name, body] : CampWindowBodies()) {
    seeds.push_back({"choice_camp_" + name, {{kChoiceEvents, opener}, {kChoiceEvents, body.Bytes()}}});
    seeds.push_back(
        {"choice_camp_" + name + "_cut", {{kChoiceEvents, opener}, {kChoiceEvents, body.Cut(1)}}});
  }
  return seeds;
}

std::vector<std::pair<std::string, std::string>> EventChoiceBodies() {
  std::vector<std::pair<std::string, std::string>> bodies;
  for (const auto& list : {ChoiceOpeningBodies(), CampWindowBodies()}) {
    for (const auto& [name, body] : list) {
      bodies.emplace_back("choice_" + name, body.Bytes());
      bodies.emplace_back("choice_" + name + "_cut", body.Cut(1));
    }
  }
  return bodies;
}
