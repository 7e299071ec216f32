// Seeds of the quiz messages, each whole and cut short: the stitch quiz and the lantern riddles (181/15-23,
// the lanterns made first), the festival quizzes (184/96-97, 174, 182, 184) and the quiz contest
// (50/12-16).
#include "support/quiz_bodies.h"
#include "support/second_level_seeds.h"

namespace {

// Pairs each quiz message with the number of bytes its cut variant loses, and turns the rows into
// seeds. MiniGameQuizSeeds starts every seed with the lantern signal 181/17, also for the festival
// and contest rows, and then adds the row's message under its own type. A row normally yields a
// whole and a cut seed, with the name ending in _cut for the second.
struct QuizSeedBody {
  const char* name;
  uint8_t type;
  TFamilyBody body;
  size_t cut;
};

std::vector<QuizSeedBody> QuizSeedBodies() {
  // The own id makes 181_23_winner report the own character as the winner, while 181_23_other uses
  // the id 77.
  const auto own = static_cast<int32_t>(kSeedLoginId);
  return {
      {"181_15_stitch", 181, StitchQuizBody(std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A", 10)), 1},
      {"181_16_verdict", 181, StitchQuizVerdictBody(1), 1},
      {"181_18_gone", 181, LanternSignalBody(18), 0},
      {"181_19_riddles", 181, LanternRiddlesBody({1, 0, 7, 65535}), 1},
      {"181_20_out", 181, LanternsOutBody({1, 20, 0, 21}), 1},
      {"181_21_riddle", 181, LanternRiddleBody(3, 2), 1},
      {"181_21_out_of_range", 181, LanternRiddleBody(21, 2), 1},
      {"181_22_quiz", 181, LanternQuizBody(3, 4), 1},
      {"181_23_winner", 181, LanternWinnerBody(3, own, 1001), 1},
      {"181_23_other", 181, LanternWinnerBody(0, 77, 1001), 3},
      {"184_96_pumpkin", 184, FestivalQuizBody(96, 1, 1), 1},
      {"184_97_verdict", 184, FestivalVerdictBody(1), 1},
      {"184_174_lover", 184, FestivalQuizBody(174, 1, 9), 1},
      {"184_182_medicine", 184, FestivalQuizBody(182, 0, 1), 2},
      {"184_184_quilla", 184, FestivalQuizBody(184, 999, 11), 1},
      {"50_12_question", 50, ContestQuestionBody("q", {"a", "b", "c", "d"}), 2},
      {"50_12_long", 50, ContestQuestionBody(std::string(120, 'q'), {std::string(40, 'a'), "b", "c", "d"}),
       1},
      {"50_13_verdict", 50, ContestVerdictBody(2), 1},
      {"50_14_summary", 50, ContestSummaryBody(3, 0, 12), 5},
      {"50_15_score", 50, ContestScoreBody(12, 900), 2},
      {"50_16_prizes", 50, ContestPrizesBody({{1001, 2}, {1002, 1}}), 3},
  };
}

}  // namespace

std::vector<ServerMessageSeed> MiniGameQuizSeeds() {
  std::vector<ServerMessageSeed> seeds;
  for (const QuizSeedBody& entry : QuizSeedBodies()) {
    for (const bool cut : {false, true}) {
      // A cut of 0 means there is no shortened form: 181_18_gone gives one seed, and without this
      // check it would get a second under the _cut name.
      if (cut && entry.cut == 0) continue;
      ServerMessageSeed seed{.name = std::string("minigame_quiz_") + entry.name + (cut ? "_cut" : ""),
                             .messages = {{181, LanternSignalBody(17).Bytes()}}};
      // Must follow the lantern signal, since the riddle and winner messages refer to lanterns by
      // number.
      seed.messages.push_back({entry.type, cut ? entry.body.Cut(entry.cut) : entry.body.Bytes()});
      seeds.push_back(std::move(seed));
    }
  }
  return seeds;
}
