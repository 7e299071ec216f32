// Fuzz target of the forbidden-word list: the input is the file's content; it is loaded, then a few
// texts are tested and masked, and the results are checked against each other.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/dirty_words.h"
#include "platform/streams.h"
#include "support/test_dirs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  std::string content(reinterpret_cast<const char*>(data), size);
  std::string path = dir.Write("DirtyWord.Dat", content);

  DGL_DirtyWord filter;
  filter.LoadFromFile(path);
  std::vector<std::string> lines = SplitTextLines(content);
  if (filter.Count() != lines.size()) std::abort();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (filter.Word(i) != DescrambleWordLine(lines[i])) std::abort();
  }

  const std::string texts[] = {"", "hello", "\xC4\xE3\xBA\xC3 world", DescrambleWordLine(content),
                               filter.Count() ? filter.Word(0) + "|" + filter.Word(filter.Count() - 1) : ""};
  for (const std::string& text : texts) {
    bool forbidden = filter.ContainsForbiddenWord(text);
    std::string masked = filter.MaskForbiddenWord(text);
    if (!forbidden && masked != text) std::abort();
  }
  for (size_t i = 0; i < filter.Count(); ++i) {
    if (!filter.Word(i).empty() && !filter.ContainsForbiddenWord(filter.Word(i))) std::abort();
  }
  return 0;
}
