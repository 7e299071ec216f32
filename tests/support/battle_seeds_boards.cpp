// Seeds of the server messages of the champion-king registration and prize box (169), the bounty hunter
// and the top-ten boards (57), each whole and cut short: the registration window and the prize box made
// first where a message changes them, and a second list while the top-ten window is open.
#include "support/battle_boards_bodies.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kSeedContest = 169;
constexpr uint8_t kSeedTenBoard = 57;
constexpr uint8_t kSeedBountyLicence = 116;

}  // namespace

std::vector<ServerMessageSeed> EventBoardSeeds() {
  const TFamilyBody teams = KingTeamsBody({{"pw", {"lead", "two"}}, {"", {"solo"}}});
  const TFamilyBody prizes = KingPrizesBody({{40301, 2}, {40302, 1}});
  const TFamilyBody board = TenBoardBody(3, {{"rich", 5000000000LL}, {"poor", 0}, {"owed", -7}});
  // Each change follows what it changes: the team list before the team changes, the prizes before the
  // box closes, one board before the next.
  const std::vector<
      std::pair<std::string, std::pair<std::pair<uint8_t, TFamilyBody>, std::pair<uint8_t, TFamilyBody>>>>
      changes = {
          {"king-team",
           {{kSeedContest, teams}, {kSeedContest, KingTeamBody(2, {"abcdefghijk", {"x", "y"}})}}},
          {"king-team-emptied", {{kSeedContest, teams}, {kSeedContest, KingTeamEmptiedBody(1)}}},
          {"king-team-outside", {{kSeedContest, teams}, {kSeedContest, KingTeamEmptiedBody(21)}}},
          {"king-box-closed", {{kSeedContest, prizes}, {kSeedContest, KingBoxClosedBody()}}},
          {"king-box-again", {{kSeedContest, prizes}, {kSeedContest, KingPrizesBody({{1, 1}})}}},
          {"ten-board-twice", {{kSeedTenBoard, board}, {kSeedTenBoard, TenBoardBody(40, {{"a", 1}})}}},
          {"ten-board-unnamed", {{kSeedTenBoard, TenBoardBody(38, {{"a", 1}})}, {kSeedTenBoard, board}}},
          {"bounty-licence",
           {{kSeedBountyLicence, BountyLicenceBody(1)}, {kSeedBountyLicence, BountyLicenceBody(2)}}},
      };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, pair] : changes) {
    const auto& [first, second] = pair;
    seeds.push_back({name, {{first.first, first.second.Bytes()}, {second.first, second.second.Bytes()}}});
    if (second.second.Size() >= 1)
      seeds.push_back(
          {name + "-cut", {{first.first, first.second.Bytes()}, {second.first, second.second.Cut(1)}}});
  }
  return seeds;
}
