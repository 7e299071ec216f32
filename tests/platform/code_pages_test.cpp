// Code-page conversions and the character mapping.
#include "platform/code_pages.h"

#include <gtest/gtest.h>

TEST(CodePages, ConvertsBetweenGbBig5AndUtf8) {
  EXPECT_EQ(Utf8ToCodePage(kCodePageGb, "国"), "\xB9\xFA");
  EXPECT_EQ(Utf8ToCodePage(kCodePageBig5, "國"), "\xB0\xEA");
  EXPECT_EQ(CodePageToUtf8(kCodePageGb, "\xB0\xA1"), "啊");
  EXPECT_EQ(ConvertCodePage("", kCodePageGb, kCodePageBig5), "");
  EXPECT_EQ(ConvertCodePage("abc", kCodePageGb, kCodePageBig5), "abc");
}

TEST(CodePages, UnconvertibleCharacterBecomesDefault) {
  // 国 (simplified) has no Big5 form.
  EXPECT_EQ(ConvertCodePage("a\xB9\xFA"
                            "b",
                            kCodePageGb, kCodePageBig5),
            "a?b");
  // A lone lead byte at the end of the text.
  EXPECT_EQ(CodePageToUtf8(kCodePageGb, "x\xB0"), "x?");
}

TEST(CodePages, MapsSingleCharacters) {
  EXPECT_EQ(MapChineseCharactersUtf8("国个a", true), "國個a");
  EXPECT_EQ(MapChineseCharactersUtf8("國個", false), "国个");
  EXPECT_EQ(MapChineseCharactersUtf8("", true), "");
}
