// The language switch, the display conversions, RoundToInt and the language setting file.
#include "common/language.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/format.h"
#include "platform/code_pages.h"
#include "platform/files.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "support/test_dirs.h"

namespace {

// Exercises two independent language switches. The start-up locale is turned into SimplifiedLocale
// by DetectSimplifiedLocale and read through IsSimplifiedChinese(true); ChineseType is the
// interface language and is read through IsSimplifiedChinese(false). Both are shared by the whole
// process, so a test must change the locale before it runs the detection again, and the fixture
// puts both back afterwards. The setting-file tests follow ChineseType through a file and back.
constexpr uint16_t kSimplified = 0x0804, kTraditional = 0x0404, kSingapore = 0x1004;

// Runs a test under a chosen start-up locale and interface language, and restores both.
class LanguageTest : public ::testing::Test {
 protected:
  // The locale goes back before the detection runs, because SimplifiedLocale is worked out from
  // it. The capture is dropped because a test's lambda may hold a reference to a local vector that
  // no longer exists.
  void TearDown() override {
    Machine().startupLocale = savedLocale_;
    ChineseType = savedType_;
    DetectSimplifiedLocale();
    MessageBoxCapture = nullptr;
  }
  void StartUnder(uint16_t locale) {
    Machine().startupLocale = locale;
    DetectSimplifiedLocale();
  }

 private:
  // These initialisers run while the fixture is constructed, before the test body, so they hold
  // the values from before the test changed anything.
  uint16_t savedLocale_ = Machine().startupLocale;
  int32_t savedType_ = ChineseType;
};

TEST_F(LanguageTest, SimplifiedLocaleIsOnlyChineseSimplified) {
  // 0x0404 and 0x1004 share the primary language 0x04 with 0x0804, so a match on the primary
  // language alone would fail here.
  const std::pair<uint16_t, bool> cases[] = {
      {kSimplified, true}, {kTraditional, false}, {kSingapore, false}, {0x0409, false}, {0, false}};
  for (const auto& [locale, simplified] : cases) {
    SCOPED_TRACE(locale);
    Machine().startupLocale = locale;
    EXPECT_EQ(DetectSimplifiedLocale(), simplified);
    EXPECT_EQ(SimplifiedLocale, simplified);
    EXPECT_EQ(IsSimplifiedChinese(true), simplified);
  }
}

TEST_F(LanguageTest, InterfaceLanguageIsIndependentOfTheLocale) {
  StartUnder(kSimplified);
  ChineseType = 1;
  EXPECT_TRUE(IsSimplifiedChinese(true));
  EXPECT_FALSE(IsSimplifiedChinese(false));
  // A value other than 0 and 1 counts as not simplified.
  ChineseType = 7;
  EXPECT_FALSE(IsSimplifiedChinese(false));
  StartUnder(kTraditional);
  ChineseType = 0;
  EXPECT_FALSE(IsSimplifiedChinese(true));
  EXPECT_TRUE(IsSimplifiedChinese(false));
}

TEST_F(LanguageTest, DisplayTextFollowsTheStartupLocaleNotTheInterfaceLanguage) {
  const std::string gb = GB("国个a");
  StartUnder(kSimplified);
  // The interface language is set against the locale here and again below, so a conversion that
  // looked at ChineseType would fail.
  ChineseType = 1;
  EXPECT_EQ(GbToDisplayText(gb), gb);
  EXPECT_EQ(GbToDisplayPChar(gb), gb);
  StartUnder(kTraditional);
  ChineseType = 0;
  EXPECT_EQ(GbToDisplayText(gb), Utf8ToCodePage(kCodePageBig5, "國個a"));
  EXPECT_EQ(GbToDisplayText(""), "");
}

TEST_F(LanguageTest, CodePageConversionsMapTheCharacters) {
  EXPECT_EQ(TGBBIG5Convert::GBToBIG5("\xB9\xFA"), "\xB0\xEA");  // 国 -> 國
  EXPECT_EQ(TGBBIG5Convert::BIG5ToGB("\xB0\xEA"), "\xB9\xFA");  // 國 -> 国
  EXPECT_EQ(Big5TextToGb(Utf8ToCodePage(kCodePageBig5, "個人")), GB("个人"));
  EXPECT_EQ(Big5TextToGb(""), "");
  // Texts are handed over as zero-terminated strings.
  EXPECT_EQ(TGBBIG5Convert::GBToBIG5(std::string("a\0b", 3)), "a");
}

TEST_F(LanguageTest, MessagesReachTheSystemInItsScript) {
  std::vector<std::string> shown;
  MessageBoxCapture = [&](const std::string& utf8) { shown.push_back(utf8); };
  StartUnder(kTraditional);
  ShowDisplayMessage(GB("国家"));
  StartUnder(kSimplified);
  ShowDisplayMessage(GB("国家"));
  EXPECT_EQ(shown, (std::vector<std::string>{"國家", "国家"}));
}

TEST_F(LanguageTest, DateTimeText) {
  StartUnder(kTraditional);
  // Moments count days from 1899-12-30. The fraction 41141.062 / 86400 is 11 h 25 min 41.062 s,
  // and the part below a second is dropped.
  const std::pair<double, const char*> cases[] = {
      {0.0, "1899-12-30 00:00:00"},
      {39879.5, "2009-03-07 12:00:00"},
      {39879.0 + 41141.062 / 86400, "2009-03-07 11:25:41"},
      {-1.25, "1899-12-29 06:00:00"},  // the day counts toward zero, the fraction is the time of day
      {-693593.0, "0001-01-01 00:00:00"},
      {2958465.99998, "9999-12-31 23:59:58"},
  };
  for (const auto& [moment, text] : cases) EXPECT_EQ(DateTimeToDisplayText(moment), text);
  StartUnder(kSimplified);
  EXPECT_EQ(DateTimeToDisplayText(39879.5), "2009-03-07 12:00:00");
  // The finite limits are exact: 2958466 is the day after 9999-12-31 and -693594 the day before
  // 0001-01-01.
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 2958466.0, -693594.0, 1e300}) {
    EXPECT_THROW(DateTimeToDisplayText(bad), EConvertError) << bad;
  }
}

TEST(RoundToInt, TiesGoToTheEvenNeighbour) {
  const std::pair<double, int32_t> cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-1.5, -2},
      {-2.5, -2},
      {0.5, 0},
      {1.4999, 1},
      {-0.7, -1},
      {39879.0, 39879},
      {2147483647.0, 2147483647},
      {-2147483648.0, std::numeric_limits<int32_t>::min()},
  };
  for (const auto& [x, rounded] : cases) EXPECT_EQ(RoundToInt(x), rounded) << x;
}

TEST_F(LanguageTest, SettingFile) {
  ScratchDir dir;
  const std::string file = dir / "GameSetting.ini";

  ChineseType = 5;
  ReadChineseType(dir.Path());  // no file: created empty, value 0
  EXPECT_EQ(ChineseType, 0);
  EXPECT_EQ(dir.Read("GameSetting.ini"), "");

  // The write succeeds because the read above has created the file; without it nothing would be
  // stored.
  WriteChineseType(1, dir.Path());
  ReadChineseType(dir.Path());
  EXPECT_EQ(ChineseType, 1);

  ChineseType = 0;
  // The file still holds 1 here, so the 0 read back proves that the save stored the current
  // ChineseType.
  SaveChineseType(dir.Path());
  ReadChineseType(dir.Path());
  EXPECT_EQ(ChineseType, 0);

  dir.Write("GameSetting.ini", "[chinesetranslate]\r\nchinesetype=1\r\n[Other]\r\nA=2\r\n");
  ReadChineseType(dir.Path());
  EXPECT_EQ(ChineseType, 1);
}

TEST_F(LanguageTest, SettingIsNeverWrittenWithoutTheFile) {
  ScratchDir dir;
  // Of the three file functions only ReadChineseType creates the file, so this test must not call
  // it.
  ChineseType = 1;
  WriteChineseType(1, dir.Path());
  SaveChineseType(dir.Path());
  EXPECT_FALSE(FileExists(dir / "GameSetting.ini"));
}

}  // namespace
