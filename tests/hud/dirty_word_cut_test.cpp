// The removal of forbidden words: list order, positions from the search text, the cap of 101 cuts per
// word, and no filter at all.
#include <gtest/gtest.h>

#include <string>

#include "common/dirty_words.h"
#include "common/format.h"
#include "hud/dirty_word_cut.h"

namespace {

TEST(DirtyWordCut, WordsAreCutWhereTheSearchTextFindsThemUpTo101TimesEach) {
  DGL_DirtyWord filter;
  filter.AddWord("");
  filter.AddWord("AB");
  filter.AddWord("C");
  DirtyWordFilter = &filter;
  struct Case {
    std::string text, search, cut;
  };
  std::string many;
  for (int i = 0; i < 102; ++i) many += "C";
  const Case cases[] = {
      {"xabyab", "XABYAB", "xy"},      // found in the upper-case copy, cut from the text
      {"xabyab", "xabyab", "xabyab"},  // the search text decides
      {"aCbc", "ACBC", "ab"},          // "AB" joined by a later word's cut is not searched again
      {many, many, "C"},               // 101 cuts at most
      {"ab", "ABCAB", ""},             // positions past the text's end cut nothing
  };
  for (const Case& c : cases) EXPECT_EQ(CutDirtyWords(c.text, c.search), c.cut) << c.text;
  DirtyWordFilter = nullptr;
  EXPECT_EQ(CutDirtyWords("AB", "AB"), "AB");
}

TEST(DirtyWordCut, AWordMatchesOnlyFromACharacterStart) {
  // The bytes of a word may stand across two characters: the trail byte of one and the lead byte of
  // the next. Cutting there would leave two broken characters; only a match at a character start cuts.
  const std::string text = GB("中文") + "x" + GB("中文");
  const std::string across = text.substr(1, 2);  // trail of the first, lead of the second character
  DGL_DirtyWord filter;
  filter.AddWord(across);
  filter.AddWord(GB("文"));
  DirtyWordFilter = &filter;
  EXPECT_EQ(CutDirtyWords(text, text), GB("中") + "x" + GB("中"));
  EXPECT_EQ(CutDirtyWords(across + "a", across + "A"), "a");  // at a start it is cut
  DirtyWordFilter = nullptr;
}

}  // namespace
