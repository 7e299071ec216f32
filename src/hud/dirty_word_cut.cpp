// The removal of forbidden words from a chat text.
#include "hud/dirty_word_cut.h"

#include "common/dirty_words.h"

namespace {

constexpr int32_t kMaxCutsPerWord = 101;

// The first place where `word` begins at a character start of `search`: the second byte of a two-byte
// GB character is no start, so that a word never matches across two characters.
size_t FindAtCharacterStart(const std::string& search, const std::string& word) {
  size_t at = 0;
  while (at < search.size()) {
    if (search.compare(at, word.size(), word) == 0) return at;
    at += static_cast<unsigned char>(search[at]) >= 0x80 && at + 1 < search.size() ? 2 : 1;
  }
  return std::string::npos;
}

}  // namespace

std::string CutDirtyWords(std::string text, std::string search) {
  if (DirtyWordFilter == nullptr) return text;
  for (size_t w = 0; w < DirtyWordFilter->Count(); ++w) {
    const std::string& word = DirtyWordFilter->Word(w);
    if (word.empty()) continue;
    for (int32_t i = 0; i < kMaxCutsPerWord; ++i) {
      const size_t at = FindAtCharacterStart(search, word);
      if (at == std::string::npos) break;
      search.erase(at, word.size());
      if (at < text.size()) text.erase(at, word.size());
    }
  }
  return text;
}
