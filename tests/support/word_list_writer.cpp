// Fixture writer of forbidden-word lists.
#include "support/word_list_writer.h"

#include <stdexcept>

#include "common/data_file_keys.h"

std::string WordListBytes(const std::vector<std::string>& words, std::string_view lineBreak,
                          bool breakAfterLast) {
  std::string bytes;
  for (size_t i = 0; i < words.size(); ++i) {
    for (char c : words[i]) {
      auto scrambled = static_cast<char>(static_cast<uint8_t>(c) ^ kWordListXorKey);
      if (scrambled == '\r' || scrambled == '\n') {
        throw std::invalid_argument("a word with a byte that scrambles to a line break");
      }
      bytes.push_back(scrambled);
    }
    // With breakAfterLast false, two words get one break, between them. An empty word adds no
    // bytes but keeps its place as an empty line, and an empty list gives an empty string without
    // a break.
    if (breakAfterLast || i + 1 < words.size()) bytes.append(lineBreak);
  }
  return bytes;
}
