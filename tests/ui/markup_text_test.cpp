// Markup text: command parsing, layout of the pieces, stripping; glyph sizes; the millisecond clock.
#include "ui/markup_text.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "platform/clock.h"

namespace {

// Every byte 9 pixels wide, as the small glyphs in style 1.
const TCharWidth kNinePerByte = [](std::string_view c) { return static_cast<int32_t>(9 * c.size()); };

std::vector<TMarkupPiece> Layout(std::string_view text, int32_t wrap = 400) {
  return LayoutMarkupText(10, 20, wrap, 0x0841, 0, 0, text, kNinePerByte);
}

TEST(MarkupTextTest, CommandsSetColoursForTheFollowingText) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<TMarkupPiece> pieces;
  };
  const std::vector<Case> cases = {
      {"two items", "[[[FontColor=Red BackColor=Black]]]abc", {{10, 20, 0xF800, 0x0000, "abc"}}},
      {"names ignore case", "x[[[fontcolor=red]]]y", {{10, 20, 0x0841, 0, "x"}, {19, 20, 0xF800, 0, "y"}}},
      {"unknown command skipped", "[[[Size=Red FontColor=Gold]]]ab", {{10, 20, 0xFE04, 0, "ab"}}},
      {"unknown colour ends the text", "ab[[[FontColor=Rde]]]cd", {{10, 20, 0x0841, 0, "ab"}}},
      {"closing before opening is text",
       "a]]]b[[[FontColor=Red]]]c",
       {{10, 20, 0x0841, 0, "a]]]b[[[FontColor=Red]]]c"}}},
      {"opening without closing is text", "a[[[FontColor=Red", {{10, 20, 0x0841, 0, "a[[[FontColor=Red"}}},
      {"empty text", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Layout(c.text), c.pieces) << c.what;
}

TEST(MarkupTextTest, PiecesFollowEachOtherAndWrapWithoutSplittingCharacters) {
  // 4 columns of 9 pixels per line; the GB character would end past the wrap and starts line 2.
  const std::string text = "abc" + GB("中") + "[[[FontColor=Blue]]]defgh";
  EXPECT_EQ(Layout(text, 36), (std::vector<TMarkupPiece>{{10, 20, 0x0841, 0, "abc"},
                                                         {10, 35, 0x0841, 0, GB("中")},
                                                         {28, 35, 0x001F, 0, "de"},
                                                         {10, 50, 0x001F, 0, "fgh"}}));
  // Font size 2 steps lines by 24 pixels; an unknown size lays out as size 0.
  EXPECT_EQ(LayoutMarkupText(0, 0, 9, 0, 0, 2, "ab", kNinePerByte)[1].y, 24);
  EXPECT_EQ(LayoutMarkupText(0, 0, 9, 0, 0, 7, "ab", kNinePerByte)[1].y, 15);
}

TEST(MarkupTextTest, StripMarkupRemovesCommandsOnly) {
  EXPECT_EQ(StripMarkup("[[[FontColor=Red]]]ab[[[BackColor=Sky]]]cd"), "abcd");
  EXPECT_EQ(StripMarkup("a]]]b[[[x]]]c"), "a]]]b[[[x]]]c");
  EXPECT_EQ(StripMarkup("a[[[x"), "a[[[x");
}

TEST(MarkupTextTest, GlyphSizes) {
  struct Case {
    int32_t code, width, height;
    bool known;
  };
  for (const Case& c :
       {Case{0, 8, 15, true}, Case{1, 10, 19, true}, Case{2, 12, 24, true}, Case{3, -1, -2, false}}) {
    int32_t width = -1;
    int32_t height = -2;
    EXPECT_EQ(GetGlyphSize(c.code, width, height), c.known);
    EXPECT_EQ(width, c.width) << c.code;
    EXPECT_EQ(height, c.height) << c.code;
  }
}

TEST(MillisecondClockTest, ReadsAbout432000AfterStartAndRunsOnTheMonotonicClock) {
  FakeClock clock;
  SetClockSource(&clock);
  StartMillisecondClock();
  EXPECT_EQ(MillisecondsSinceStart(), 432000u);
  clock.Advance(20);
  EXPECT_EQ(MillisecondsSinceStart(), 432020u);
  // Setting the wall clock back changes nothing; 25 days on the clock still counts on, no range error.
  clock.SetLocalTime({2001, 1, 0, 1, 0, 0, 0, 0});
  EXPECT_EQ(MillisecondsSinceStart(), 432020u);
  clock.Advance(25ull * 86400000);
  EXPECT_EQ(MillisecondsSinceStart(), 432020u + 25u * 86400000u);
  // The timers' run time is not moved by the start offset.
  EXPECT_EQ(MillisecondsSinceStart64(), 20u + 25ull * 86400000);
  SetClockSource(nullptr);
}

}  // namespace
