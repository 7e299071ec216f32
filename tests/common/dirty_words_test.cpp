// The forbidden-word filter: loading the scrambled list, the occurrence test and the masking.
#include "common/dirty_words.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "common/data_file_keys.h"
#include "common/format.h"
#include "platform/exceptions.h"
#include "support/test_dirs.h"
#include "support/word_list_writer.h"

namespace {

std::vector<std::string> WordsOf(const DGL_DirtyWord& filter) {
  std::vector<std::string> words;
  for (size_t i = 0; i < filter.Count(); ++i) words.push_back(filter.Word(i));
  return words;
}

}  // namespace

TEST(DirtyWords, DescrambleXorsEveryByteWithTheKey) {
  EXPECT_EQ(DescrambleWordLine(""), "");
  // The third byte equals the key, so it descrambles to zero. The expected zero is appended as a
  // char because a literal would end at it.
  std::string line = {static_cast<char>('a' ^ kWordListXorKey), static_cast<char>(0xB9 ^ kWordListXorKey),
                      static_cast<char>(kWordListXorKey)};
  EXPECT_EQ(DescrambleWordLine(line), std::string("a\xB9") + '\0');
}

TEST(DirtyWords, LoadsEveryLineWithAnyLineBreak) {
  ScratchDir dir;
  // The list has an empty word and a repeated one; both must survive in file order. A break after
  // the last word must not add an empty word.
  const std::vector<std::string> words = {GB("法轮"), "abc", "", GB("法轮")};
  for (std::string_view lineBreak : {"\r\n", "\n", "\r"}) {
    for (bool breakAfterLast : {true, false}) {
      std::string path = dir.Write("DirtyWord.Dat", WordListBytes(words, lineBreak, breakAfterLast));
      DGL_DirtyWord filter;
      filter.LoadFromFile(path);
      EXPECT_EQ(WordsOf(filter), words) << "break " << lineBreak.size() << " after last " << breakAfterLast;
    }
  }
}

TEST(DirtyWords, FindsTheFileWithoutRegardToCaseAndAppendsOnASecondLoad) {
  ScratchDir dir;
  dir.Write("dat/dirtyword.dat", WordListBytes({"x", "y"}));
  DGL_DirtyWord filter;
  filter.AddWord("w");
  filter.LoadFromFile(dir.Path() + "Dat\\DirtyWord.Dat");
  filter.LoadFromFile(dir.Path() + "Dat\\DirtyWord.Dat");
  // Loading neither clears the list nor drops repeats, so calling it twice puts the file's words
  // in twice, behind those already added.
  EXPECT_EQ(WordsOf(filter), (std::vector<std::string>{"w", "x", "y", "x", "y"}));
}

TEST(DirtyWords, MissingFileLeavesTheFilterUnchanged) {
  ScratchDir dir;
  DGL_DirtyWord filter;
  filter.AddWord("w");
  // A missing file is passed over without an exception, unlike one that exists but cannot be read.
  filter.LoadFromFile(dir / "DirtyWord.Dat");
  EXPECT_EQ(filter.Count(), 1u);
}

TEST(DirtyWords, UnreadableFileRaisesInOutError) {
  ScratchDir dir;
  std::string path = dir.Write("DirtyWord.Dat", WordListBytes({"x"}));
  chmod(path.c_str(), 0);
  // Mode 0 does not stop a privileged user, whose load would succeed, so the test is skipped
  // there.
  if (access(path.c_str(), R_OK) == 0) GTEST_SKIP() << "running with rights that read any file";
  DGL_DirtyWord filter;
  EXPECT_THROW(filter.LoadFromFile(path), EInOutError);
}

TEST(DirtyWords, EmptyListForbidsAndMasksNothing) {
  DGL_DirtyWord filter;
  EXPECT_FALSE(filter.ContainsForbiddenWord("anything"));
  EXPECT_FALSE(filter.ContainsForbiddenWord(""));
  EXPECT_EQ(filter.MaskForbiddenWord("anything"), "anything");
}

TEST(DirtyWords, OccurrenceIsAByteSubstringTest) {
  // Bytes are matched without regard to character boundaries, so B4 F3 B7 is found inside B4 F3 B7
  // E7 although it ends in the middle of a character.
  DGL_DirtyWord filter;
  filter.AddWord("");  // an empty word (an empty line of the file) never occurs
  filter.AddWord("Bad");
  filter.AddWord("\xB4\xF3\xB7");  // the tail of one character and the lead of the next
  struct Case {
    std::string text;
    bool forbidden;
  } cases[] = {
      {"", false},         {"so Bad here", true}, {"so bad here", false},  // no case folding
      {"Ba", false},       {GB("很大风"), true},  // 大 = B4F3, 风 = B7E7: the word straddles two characters
      {GB("很大"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(filter.ContainsForbiddenWord(c.text), c.forbidden) << c.text;
}

TEST(DirtyWords, MasksEveryOccurrenceOfTheFirstWordInListOrderOnly) {
  // One word is chosen per call, the first in list order that occurs, and each of its occurrences
  // becomes two asterisks whatever its length. "A" turns "AA" into four bytes, while the four
  // bytes of a two-character GB word shrink to two, so the result can be longer or shorter than
  // the input.
  DGL_DirtyWord filter;
  filter.AddWord("A");
  filter.AddWord("BB");
  struct Case {
    std::string text, masked;
  } cases[] = {
      {"xBByBBzA", "xBByBBz**"},  // A comes first in the list, so BB stays although it occurs too
      {"BB-BB", "**-**"},        {"BBB", "**B"},  // left to right, not overlapping
      {"none", "none"},          {"AA", "****"},
  };
  for (const Case& c : cases) EXPECT_EQ(filter.MaskForbiddenWord(c.text), c.masked) << c.text;

  DGL_DirtyWord gb;
  gb.AddWord(GB("混蛋"));
  EXPECT_EQ(gb.MaskForbiddenWord(GB("你这个混蛋！混蛋")), GB("你这个**！**"));
}

TEST(DirtyWords, WordReadOutsideTheListRaisesRangeError) {
  DGL_DirtyWord filter;
  filter.AddWord("a");
  // With one word in the list the only valid index is 0.
  EXPECT_THROW(filter.Word(1), ERangeError);
}

TEST(WordListWriter, RefusesAWordThatWouldScrambleToALineBreak) {
  // XOR is its own inverse, so these bytes scramble to CR and LF. A loader would take them for
  // line breaks and split the word, so the writer refuses it.
  const char toCr = static_cast<char>('\r' ^ kWordListXorKey);
  const char toLf = static_cast<char>('\n' ^ kWordListXorKey);
  EXPECT_THROW(WordListBytes({std::string("a") + toCr}), std::invalid_argument);
  EXPECT_THROW(WordListBytes({std::string(1, toLf)}), std::invalid_argument);
}
