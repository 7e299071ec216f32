// DGL_DirtyWord: the forbidden-word filter. Its words come from the scrambled word list
// "Dat\DirtyWord.Dat"; it tells whether a text holds one of them and masks one word in a text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One forbidden word (GB bytes).
struct DirtyWordRecord {
  std::string word;
};

class DGL_DirtyWord {
 public:
  DGL_DirtyWord() = default;
  DGL_DirtyWord(const DGL_DirtyWord&) = delete;
  DGL_DirtyWord& operator=(const DGL_DirtyWord&) = delete;

  // Appends every line of the file, descrambled, as a word (empty lines too). A missing file changes
  // nothing; a file that exists but cannot be read raises EInOutError. Words already held stay.
  void LoadFromFile(std::string_view path);
  // Appends the word as it is; duplicates and empty words are kept.
  void AddWord(std::string word);

  // True when some word occurs in the text as a byte substring (no case folding, no regard for
  // character boundaries). An empty word never occurs.
  bool ContainsForbiddenWord(std::string_view text) const;
  // The text with every occurrence (left to right, not overlapping) of the first word in list order
  // that occurs in it replaced by "**"; other words stay. Unchanged when no word occurs.
  std::string MaskForbiddenWord(std::string_view text) const;

  size_t Count() const { return words_.size(); }
  // The word at a 0-based position in list order; ERangeError outside the list.
  const std::string& Word(size_t index) const;

 private:
  // The first word in list order that occurs in the text, nullptr when none does.
  const std::string* FirstOccurringWord(std::string_view text) const;

  std::vector<DirtyWordRecord> words_;
};

// A line of the word list turned back into its word: every byte XOR-ed with kWordListXorKey.
std::string DescrambleWordLine(std::string_view line);

// The filter of the running client; made and freed by OpenLogsAndWordFilter / CloseLogsAndWordFilter
// (common/logs.h), nullptr outside that time.
extern DGL_DirtyWord* DirtyWordFilter;
