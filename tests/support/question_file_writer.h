// Writer of the question files for fixtures (dat\stitch.dat, lightQAs.dat, PumpkinQA.dat, LoverQA.dat,
// MedFall.dat, Quilla.dat): a 32-bit count, then 225-byte records whose texts are scrambled with the
// set's key while their length bytes stay plain; and the slot byte that yields a wanted answer position.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Tqo_Role;

// One question as the file holds it: the question and four answers, the right one first (GB texts).
struct QuizQuestionFixture {
  std::string question;
  std::array<std::string, 4> answers;
};

// Question k (from 1) of a plain set: "问题k" with the answers "k-1" (right) to "k-4".
QuizQuestionFixture NumberedQuestion(int32_t k);
// `count` numbered questions.
std::vector<QuizQuestionFixture> NumberedQuestions(int32_t count);

// The whole file of the set, the given count in front (the records' number unless told otherwise).
std::string QuestionFileBytes(int32_t set, const std::vector<QuizQuestionFixture>& records,
                              std::optional<int32_t> count = std::nullopt);
// The file's place below a resource root, with slashes ("dat/PumpkinQA.dat").
std::string QuestionFilePath(int32_t set);

// The own character's attributes that the fixtures give (strength, courage, insight, fortune), and the
// base number they make for the set.
constexpr int32_t kQuizFixtureStrength = 7;
constexpr int32_t kQuizFixtureCourage = 5;
constexpr int32_t kQuizFixtureInsight = 3;
constexpr int32_t kQuizFixtureFortune = 2;
int32_t QuizFixtureBase(int32_t set);
// Gives the own character the fixtures' four attributes.
void GiveQuizFixtureAttributes(Tqo_Role& role);
// The first slot byte 1..10 that gives position 1..4 for the base; 0 when none does.
uint8_t QuizSlotFor(int32_t base, int32_t position);
