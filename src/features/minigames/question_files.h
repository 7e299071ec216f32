// The question files of the quizzes and lantern riddles: the 225-byte record of a question with its four
// answers, the six question sets with their files, seconds and replies, and the loader that reads a file
// and unscrambles its texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/short_string.h"

#pragma pack(push, 1)
// One question: the question text, then four answers; in the file the first answer is the right one,
// in a loaded quiz the answers stand in display order.
struct TQuizRecord {
  static constexpr size_t kQuestionBytes = 100;
  static constexpr size_t kAnswerBytes = 30;
  static constexpr size_t kAnswers = 4;
  ShortString<kQuestionBytes> Question;
  std::array<ShortString<kAnswerBytes>, kAnswers> Answers;
};
#pragma pack(pop)
static_assert(sizeof(TQuizRecord) == 225);
static_assert(offsetof(TQuizRecord, Answers) == 101);

// A question set: its file under the resource root, the seconds per question and the reply's sub-code
// (148 for sets 1 and 2, 152 for the festival sets).
struct TQuizSet {
  int32_t number;
  const char* file;
  uint8_t seconds;
  uint8_t replySubCode;
};
// The set of the number 1, 2, 3, 5, 6 or 7; null for any other number.
const TQuizSet* QuizSetOf(int32_t number);

// Every byte of the text combined by exclusive or with the key.
std::string UnscrambleQuizText(std::string_view text, uint8_t key);

// The records of a question file's bytes (a signed 32-bit count N, then N records), every text
// unscrambled with the key; a length byte beyond its field is cut at a whole character. A negative
// count or fewer bytes than the count needs raises EReadError before anything is made.
std::vector<TQuizRecord> ReadQuestionFile(std::span<const uint8_t> bytes, uint8_t key);

// The records of the set's file under the resource root, unscrambled with the set's key; empty (and one
// line in the error log) when the file is missing or unreadable.
std::vector<TQuizRecord> LoadQuestionSet(int32_t set);

// The record's text with the blanks on both sides trimmed.
std::string TrimmedAnswer(const TQuizRecord& record, size_t answer);
// Whether the text is one of the catch-all answers "以上皆非" or "以上皆是".
bool IsCatchAllAnswer(const std::string& text);
