// The forbidden-word filter: loading the scrambled list, the occurrence test and the masking.
#include "common/dirty_words.h"

#include "common/data_file_keys.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"

DGL_DirtyWord* DirtyWordFilter = nullptr;

// XOR with the same key undoes itself, so this also turns a plain word into its stored form.
std::string DescrambleWordLine(std::string_view line) {
  std::string word(line);
  for (char& c : word) c = static_cast<char>(static_cast<uint8_t>(c) ^ kWordListXorKey);
  return word;
}

void DGL_DirtyWord::LoadFromFile(std::string_view path) {
  if (!DataFileExists(path)) return;
  for (const std::string& line : ReadTextLines(path)) AddWord(DescrambleWordLine(line));
}

const std::string& DGL_DirtyWord::Word(size_t index) const {
  if (index >= words_.size()) throw ERangeError();
  return words_[index].word;
}

void DGL_DirtyWord::AddWord(std::string word) {
  words_.push_back(DirtyWordRecord{std::move(word)});
}

const std::string* DGL_DirtyWord::FirstOccurringWord(std::string_view text) const {
  for (const DirtyWordRecord& record : words_) {
    // The empty-word test matters twice: find reports an empty word at position 0 of every text,
    // and MaskForbiddenWord would then loop forever because its position would never advance.
    if (!record.word.empty() && text.find(record.word) != std::string_view::npos) return &record.word;
  }
  return nullptr;
}

bool DGL_DirtyWord::ContainsForbiddenWord(std::string_view text) const {
  return FirstOccurringWord(text) != nullptr;
}

// With "ab" as the first word that occurs, "abcab" becomes "**c**". The mask is two characters
// whatever the word's length, so the result can be longer or shorter than the text.
std::string DGL_DirtyWord::MaskForbiddenWord(std::string_view text) const {
  const std::string* word = FirstOccurringWord(text);
  if (!word) return std::string(text);
  std::string masked;
  masked.reserve(text.size());
  size_t from = 0;
  // The search runs over the original text and resumes behind the last match, so the inserted
  // asterisks are never searched themselves.
  for (size_t at = text.find(*word); at != std::string_view::npos; at = text.find(*word, from)) {
    masked.append(text.substr(from, at - from));
    masked.append("**");
    from = at + word->size();
  }
  masked.append(text.substr(from));
  return masked;
}
