// Fuzz target of the question files (dat\stitch.dat, lightQAs.dat and the festival sets): the first byte
// chooses the set's key, the rest is the file. A file is read whole or refused before anything is made;
// every record of a read file lies within the bytes, and every text within its field and at a whole
// character.
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "common/text_utils.h"
#include "features/minigames/question_files.h"
#include "features/minigames/quiz_tables.h"
#include "fuzz_check.h"
#include "platform/exceptions.h"

namespace {

template <int N>
void CheckField(const ShortString<N>& field) {
  const std::string text = field.str();
  Check(field.length <= N);
  Check(WholeCharacterPrefix(text, text.size()) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static constexpr int32_t kSets[] = {1, 2, 3, 5, 6, 7};
  const uint8_t key = QuizFileKey(kSets[data[0] % 6]);
  const std::span<const uint8_t> file(data + 1, size - 1);
  try {
    const std::vector<TQuizRecord> records = ReadQuestionFile(file, key);
    Check(4 + records.size() * sizeof(TQuizRecord) <= file.size());
    for (const TQuizRecord& record : records) {
      CheckField(record.Question);
      for (const auto& answer : record.Answers) CheckField(answer);
      Check(UnscrambleQuizText(UnscrambleQuizText(record.Question.str(), key), key) == record.Question.str());
    }
  } catch (const EReadError&) {
    // Refused only for a missing count, a negative one, or one the bytes cannot hold.
    if (file.size() >= 4) {
      int32_t count = 0;
      std::memcpy(&count, file.data(), 4);
      Check(count < 0 || static_cast<uint64_t>(count) * sizeof(TQuizRecord) > file.size() - 4);
    }
  }
  return 0;
}
