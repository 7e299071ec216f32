// The text operations on received texts and names.
#include "login/text_checks.h"

#include <gtest/gtest.h>

#include "support/hex_bytes.h"

namespace {

TEST(TextChecksTest, StripBlankCodesDropsBlanksAndPlaceHolderCodesOnly) {
  EXPECT_EQ(StripBlankCodes("ab c"), "abc");
  // The pair A1 40, the zero byte and A0 FF go; the pair C4 E3 stays whole between the two
  // letters.
  EXPECT_EQ(StripBlankCodes(HexBytes("A1 40 61 00 C4 E3 A0 FF 62")), HexBytes("61 C4 E3 62"));
  // A lead byte at the very end is a single byte and stays.
  EXPECT_EQ(StripBlankCodes(HexBytes("61 B0")), HexBytes("61 B0"));
}

TEST(TextChecksTest, SanitizeChatTextReplacesWhatCannotBeDrawn) {
  EXPECT_EQ(SanitizeChatText("a b  c"), "a$b$$c");
  // The length is given because a plain literal would end at the zero byte.
  EXPECT_EQ(SanitizeChatText(std::string("x\0y", 3)), "x!y");
  EXPECT_EQ(SanitizeChatText(HexBytes("A4 40")), HexBytes("A4 40")) << "a Big5 pair stays";
  // 0xA4 0x20 is no Big5 pair: lead 164 gives "!", trail 32 gives "$".
  EXPECT_EQ(SanitizeChatText(HexBytes("A4 20")), "!$");
  EXPECT_EQ(SanitizeChatText(HexBytes("61 C4")), "") << "a text cut inside a character is dropped";
}

TEST(TextChecksTest, MapUndrawableCharByBands) {
  struct Case {
    uint8_t lead, trail;
    char first, second;
  };
  // Lead and trail are mapped separately, each by its own bands. Neighbouring values pin the
  // edges: lead 170 gives # and 171 gives $, trail 15 gives !, 16 gives #, 30 still # and 31 $.
  const Case cases[] = {{166, 16, '#', '#'},    {170, 30, '#', '#'},  {171, 31, '$', '$'},
                        {200, 120, '\\', '\\'}, {246, 241, '}', '{'}, {255, 255, '}', '{'},
                        {128, 0, '$', '!'},     {160, 15, '!', '!'}};
  for (const Case& c : cases) {
    const TUndrawableSymbols s = MapUndrawableChar(c.lead, c.trail);
    // Cast to int, since a uint8_t would print as a character.
    EXPECT_EQ(s.first, c.first) << int(c.lead);
    EXPECT_EQ(s.second, c.second) << int(c.trail);
  }
}

TEST(TextChecksTest, IsDrawableTextRefusesStandInsBlanksAndUnshownCodes) {
  EXPECT_TRUE(IsDrawableText(HexBytes("4C 69 A4 40")));
  for (const char* bad : {"a[b", "a b", "x}", "50%"}) EXPECT_FALSE(IsDrawableText(bad)) << bad;
  // Lead C8 is refused only in part: trail 40 fails, D4 passes.
  EXPECT_FALSE(IsDrawableText(HexBytes("C7 89")));
  EXPECT_FALSE(IsDrawableText(HexBytes("C8 40")));
  EXPECT_TRUE(IsDrawableText(HexBytes("C8 D4")));
}

}  // namespace
