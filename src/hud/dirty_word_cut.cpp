// The removal of forbidden words from a chat text.
#include "hud/dirty_word_cut.h"

#include "common/dirty_words.h"

namespace {

constexpr int32_t kMaxCutsPerWord = 101;

}  // namespace

std::string CutDirtyWords(std::string text, std::string search) {
  if (DirtyWordFilter == nullptr) return text;
  for (size_t w = 0; w < DirtyWordFilter->Count(); ++w) {
    const std::string& word = DirtyWordFilter->Word(w);
    if (word.empty()) continue;
    for (int32_t i = 0; i < kMaxCutsPerWord; ++i) {
      const size_t at = search.find(word);
      if (at == std::string::npos) break;
      search.erase(at, word.size());
      if (at < text.size()) text.erase(at, word.size());
    }
  }
  return text;
}
