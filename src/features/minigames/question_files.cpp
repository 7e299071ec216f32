// The question files: the six sets, the text unscrambling and the loader with its size checks.
#include "features/minigames/question_files.h"

#include <algorithm>
#include <cstring>

#include "common/format.h"
#include "common/logs.h"
#include "common/text_utils.h"
#include "features/minigames/quiz_tables.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

// Loads a quiz set from its data file into plain records. LoadQuestionSet finds the set here,
// reads the file and passes its bytes with the set's key to ReadQuestionFile, which checks the
// count, copies the packed records and unscrambles their texts in place. Failures there are raised
// as exceptions, and LoadQuestionSet turns them into a log line and an empty list.
constexpr TQuizSet kQuizSets[] = {
    {1, "dat\\stitch.dat", 15, 14},   {2, "dat\\lightQAs.dat", 10, 16}, {3, "dat\\PumpkinQA.dat", 20, 93},
    {5, "dat\\LoverQA.dat", 20, 172}, {6, "dat\\MedFall.dat", 20, 178}, {7, "dat\\Quilla.dat", 20, 180},
};

constexpr size_t kQuizCountBytes = 4;

// A field's text unscrambled and cut to whole characters of its room (a last lead byte without its
// trail goes too).
template <int N>
void UnscrambleField(ShortString<N>& field, uint8_t key) {
  // The length byte comes straight from the file and may exceed the field, so the read is limited
  // to N: a length of 200 in the 100-byte question reads 100 bytes.
  const size_t stored = field.length;
  const std::string text =
      UnscrambleQuizText(std::string_view(field.chars, std::min<size_t>(stored, N)), key);
  field.assign(WholeCharacterPrefix(text, N));
}

}  // namespace

const TQuizSet* QuizSetOf(int32_t number) {
  for (const TQuizSet& set : kQuizSets) {
    if (set.number == number) return &set;
  }
  return nullptr;
}

std::string UnscrambleQuizText(std::string_view text, uint8_t key) {
  std::string plain(text);
  // Exclusive or undoes itself, so the same call also scrambles a plain text.
  for (char& c : plain) c = static_cast<char>(static_cast<uint8_t>(c) ^ key);
  return plain;
}

std::vector<TQuizRecord> ReadQuestionFile(std::span<const uint8_t> bytes, uint8_t key) {
  if (bytes.size() < kQuizCountBytes) throw EReadError("question file without its count");
  int32_t count = 0;
  // Copying the bytes avoids reading an integer through a pointer that may not be aligned for it.
  std::memcpy(&count, bytes.data(), kQuizCountBytes);
  if (count < 0) throw EReadError("question file count " + std::to_string(count));
  // The count is compared with whole records that fit, which avoids multiplying an unchecked
  // number. A file of 454 bytes has room for 450 / 225 = 2 records, so a count of 3 raises; bytes
  // left after the counted records are ignored.
  const size_t room = (bytes.size() - kQuizCountBytes) / sizeof(TQuizRecord);
  if (static_cast<size_t>(count) > room) throw EReadError("question file count " + std::to_string(count));
  std::vector<TQuizRecord> records(static_cast<size_t>(count));
  // An empty vector may have a null data pointer, which memcpy must not be given.
  if (!records.empty())
    std::memcpy(records.data(), bytes.data() + kQuizCountBytes, records.size() * sizeof(TQuizRecord));
  // Only the characters are scrambled; the length bytes are used as stored.
  for (TQuizRecord& record : records) {
    UnscrambleField(record.Question, key);
    for (auto& answer : record.Answers) UnscrambleField(answer, key);
  }
  return records;
}

std::vector<TQuizRecord> LoadQuestionSet(int32_t number) {
  const TQuizSet* set = QuizSetOf(number);
  if (set == nullptr) return {};
  const std::string name = ResourceRoot + "\\" + set->file;
  if (!DataFileExists(name)) {
    WriteErrorLog(std::string("question file missing: ") + set->file);
    return {};
  }
  try {
    const std::vector<uint8_t> bytes = ReadWholeFile(name);
    return ReadQuestionFile(bytes, QuizFileKey(number));
  } catch (const Exception& e) {
    WriteErrorLog(std::string("question file ") + set->file + ": " + e.what());
    return {};
  }
}

std::string TrimmedAnswer(const TQuizRecord& record, size_t answer) {
  // at() throws std::out_of_range for an answer index of 4 or more.
  return TrimBlanks(record.Answers.at(answer).str());
}

bool IsCatchAllAnswer(const std::string& text) {
  return text == GB("以上皆非") || text == GB("以上皆是");
}
