// The question file writer: numbered questions, scrambled records, and slot bytes for positions.
#include "support/question_file_writer.h"

#include <cstring>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/minigames/question_files.h"
#include "features/minigames/quiz_tables.h"

namespace {

// The length byte is set by assign and stays plain; only the characters it counts are XORed with
// the key, so applying the key again restores the text. The loop follows the stored length, not
// text.size(), and bytes behind the text keep what the field held.
template <int N>
void PutScrambled(ShortString<N>& field, const std::string& text, uint8_t key) {
  field.assign(text);
  for (int i = 0; i < field.length; ++i)
    field.chars[i] = static_cast<char>(static_cast<uint8_t>(field.chars[i]) ^ key);
}

}  // namespace

QuizQuestionFixture NumberedQuestion(int32_t k) {
  const std::string n = std::to_string(k);
  return {GB("问题") + n, {n + "-1", n + "-2", n + "-3", n + "-4"}};
}

std::vector<QuizQuestionFixture> NumberedQuestions(int32_t count) {
  std::vector<QuizQuestionFixture> questions;
  for (int32_t k = 1; k <= count; ++k) questions.push_back(NumberedQuestion(k));
  return questions;
}

std::string QuestionFileBytes(int32_t set, const std::vector<QuizQuestionFixture>& records,
                              std::optional<int32_t> count) {
  const uint8_t key = QuizFileKey(set);
  // A given count changes only the number in front: every record is still written, so a file can
  // claim 5 questions and hold 2.
  const int32_t n = count.value_or(static_cast<int32_t>(records.size()));
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &n, 4);
  for (const QuizQuestionFixture& fixture : records) {
    // Zeroed anew for each question, so the unused tail of each text field is zero and not
    // scrambled.
    TQuizRecord record{};
    PutScrambled(record.Question, fixture.question, key);
    for (size_t i = 0; i < record.Answers.size(); ++i)
      PutScrambled(record.Answers[i], fixture.answers[i], key);
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
  }
  return bytes;
}

std::string QuestionFilePath(int32_t set) {
  // The set must be one that QuizSetOf knows, since its result is dereferenced at once. The
  // slashes are turned in a copy, which leaves the table's own name alone.
  std::string path = QuizSetOf(set)->file;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

int32_t QuizFixtureBase(int32_t set) {
  // 7 + 5 + 3 gives 15, and a set that counts fortune gets 17.
  const int32_t base = kQuizFixtureStrength + kQuizFixtureCourage + kQuizFixtureInsight;
  return QuizBaseHasFortune(set) ? base + kQuizFixtureFortune : base;
}

uint8_t QuizSlotFor(int32_t base, int32_t position) {
  // Slots are tried upwards, so the lowest match wins when several give the same position. 0 is
  // free to mean no match because slots start at 1.
  for (int32_t slot = 1; slot <= kQuizSlots; ++slot) {
    if (QuizAnswerPosition(base, slot) == position) return static_cast<uint8_t>(slot);
  }
  return 0;
}

// These must stay the same constants that QuizFixtureBase adds up; otherwise a slot chosen for
// that base would point to another answer for this role.
void GiveQuizFixtureAttributes(Tqo_Role& role) {
  role.Strength = kQuizFixtureStrength;
  role.Courage = kQuizFixtureCourage;
  role.Insight = kQuizFixtureInsight;
  role.Fortune = kQuizFixtureFortune;
}
