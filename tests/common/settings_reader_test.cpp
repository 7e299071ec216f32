// Checked settings values: a value that is no number, or out of its setting's range, is logged with its
// file, section and key and replaced by the default; a missing or empty value takes the default quietly.
#include "common/settings_reader.h"

#include <gtest/gtest.h>

#include "support/error_log_capture.h"
#include "support/test_dirs.h"

TEST(SettingsReaderTest, ABadValueIsLoggedWithFileAndKeyAndGivesTheDefault) {
  ErrorLogCapture log;
  ScratchDir dir;
  const std::string name = dir.Write("set.ini",
                                     "[S]\r\nTop=100\r\nOver=101\r\nLow=-1\r\nWord=ten\r\nHuge=4294967296\r\n"
                                     "Empty=\r\nByte=255\r\nBigByte=256\r\n");
  const TSettingsReader ini(name);
  struct Case {
    const char* key;
    int32_t read;
    bool logged;
  };
  const Case cases[] = {
      {"Top", 100, false}, {"Over", 7, true},   {"Low", 7, true},      {"Word", 7, true},
      {"Huge", 7, true},   {"Empty", 7, false}, {"Missing", 7, false},
  };
  for (const Case& c : cases) {
    const std::string before = log.Text();
    EXPECT_EQ(ini.Integer("s", c.key, 7, 0, 100), c.read) << c.key;
    const std::string line = log.Text().substr(before.size());
    EXPECT_EQ(!line.empty(), c.logged) << c.key << ": " << line;
    if (c.logged) {
      EXPECT_NE(line.find(name), std::string::npos) << line;
      EXPECT_NE(line.find(std::string("] ") + c.key + "="), std::string::npos) << line;
    }
  }
  EXPECT_EQ(ini.Byte("S", "Byte", 1), 255);
  EXPECT_EQ(ini.Byte("S", "BigByte", 1), 1);
  EXPECT_NE(log.Text().find("BigByte=256"), std::string::npos);
}
