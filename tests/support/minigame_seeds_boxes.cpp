// Seeds of the treasure-box amusements' server messages (50/112, 113, 115, 116, 119 and 120), each whole
// and cut short: boards longer than their rings, results for a board dealt first, and rankings whose
// name lengths run past their fields or whose records go past twenty.
#include "support/box_bodies.h"
#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

// (name, board message that opens the window or none, body, bytes cut).
struct BoxSeedRow {
  const char* name;
  std::string opening;
  std::string body;
  size_t cut;
};

std::vector<BoxSeedRow> BoxSeedRows() {
  const std::string online = SlotBoardBody(112, NumberedPrizes(22, 5001));
  const std::string boxes = SlotBoardBody(115, NumberedPrizes(18, 37201));
  std::string ranking = TFamilyBody(120).Word(12).Bytes();
  std::string longName = "a";
  longName.append(15, '\xB1');
  ranking += BoxRankingRecordWithLengths(40, 255, longName, 200, "abcdefghijkl");
  for (int32_t i = 0; i < 21; ++i) ranking += BoxRankingRecordWithLengths(i, 1, "p", 1, "s");
  return {
      {"112_long_board", "", SlotBoardBody(112, NumberedPrizes(30, 5001)), 3},
      {"112_empty_board", "", std::string(1, '\x70'), 0},
      {"113_spin", online, SlotBoardBody(113, {{1, 5010, 1}}), 1},
      {"113_not_on_board", online, SlotBoardBody(113, {{2, 5010, 1}}), 2},
      {"115_long_board", "", SlotBoardBody(115, NumberedPrizes(25, 37201)), 2},
      {"116_box", boxes, SlotBoardBody(116, {{1, 37205, 1}}), 1},
      {"119_raised", boxes, std::string(1, '\x77'), 0},
      {"120_overlong_names", "", ranking, 30},
  };
}

}  // namespace

std::vector<ServerMessageSeed> MiniGameBoxSeeds() {
  std::vector<ServerMessageSeed> seeds;
  for (const BoxSeedRow& row : BoxSeedRows()) {
    for (const bool cut : {false, true}) {
      if (cut && row.cut == 0) continue;
      ServerMessageSeed seed{.name = std::string("minigame_boxes_") + row.name + (cut ? "_cut" : "")};
      if (!row.opening.empty()) seed.messages.push_back({50, row.opening});
      seed.messages.push_back({50, cut ? row.body.substr(0, row.body.size() - row.cut) : row.body});
      seeds.push_back(std::move(seed));
    }
  }
  return seeds;
}
