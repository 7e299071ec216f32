// The name-list files: reading good, short and over-counted ignore and friend lists, names longer than
// their field, the older text form, the writers' layout, and the file names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "hud/name_list_files.h"
#include "support/name_list_writer.h"

namespace {

std::vector<uint8_t> NameListBytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

struct NameListReadCase {
  const char* what;
  std::string file;
  std::vector<TIgnoreEntry> expected;
  bool complete;
};

TEST(NameListFiles, IgnoreListReadsOnlyTheEntriesTheFileHolds) {
  const std::string twoEntries = IgnoreListFixture(2, {{1234, GB("张三")}, {98765, "bob"}});
  const NameListReadCase cases[] = {
      {"two entries", twoEntries, {{1234, GB("张三")}, {98765, "bob"}}, true},
      {"count beyond the entries", IgnoreListFixture(40000, {{7, "ann"}}), {{7, "ann"}}, false},
      {"last entry cut short", twoEntries.substr(0, twoEntries.size() - 1), {{1234, GB("张三")}}, false},
      {"count below the entries", IgnoreListFixture(1, {{1, "a"}, {2, "b"}}), {{1, "a"}}, true},
      {"length byte past the field",
       IgnoreListFixture(1, {{5, std::string(16, 'x'), 200}}),
       {{5, std::string(16, 'x')}},
       true},
      {"negative id", IgnoreListFixture(1, {{-3, "neg"}}), {{-3, "neg"}}, true},
      {"one byte", std::string(1, '\x05'), {}, false},
      {"empty file", std::string(), {}, true},
  };
  for (const NameListReadCase& c : cases) {
    const TIgnoreListRead read = ParseIgnoreListFile(NameListBytes(c.file));
    EXPECT_EQ(read.entries, c.expected) << c.what;
    EXPECT_EQ(read.complete, c.complete) << c.what;
  }
}

TEST(NameListFiles, OlderTextFormSkipsBlankLinesAndStopsAtABadLine) {
  const NameListReadCase cases[] = {
      {"lines", "12*ann\r\n\r\n34*" + GB("李四") + "\n", {{12, "ann"}, {34, GB("李四")}}, true},
      {"no star", "12*ann\r\n34\r\n56*cat\r\n", {{12, "ann"}}, false},
      {"id no number", "x1*ann\r\n", {}, false},
      {"long name cut on a character",
       "9*" + std::string(15, 'a') + GB("张") + "\r\n",
       {{9, std::string(15, 'a')}},
       true},
  };
  for (const NameListReadCase& c : cases) {
    const TIgnoreListRead read = ParseIgnoreListText(c.file);
    EXPECT_EQ(read.entries, c.expected) << c.what;
    EXPECT_EQ(read.complete, c.complete) << c.what;
  }
}

TEST(NameListFiles, WritersLayTheEntriesOutAsTheFixturesDo) {
  const std::string longName = std::string(15, 'a') + GB("张");  // 17 bytes: the character does not fit
  EXPECT_EQ(IgnoreListFileBytes({{1234, GB("张三")}, {-1, longName}}),
            NameListBytes(IgnoreListFixture(2, {{1234, GB("张三")}, {-1, std::string(15, 'a')}})));
  const std::vector<uint8_t> friends = FriendListFileBytes({{"__", "bob", 5001}, {"abc", longName, 7}});
  EXPECT_EQ(friends,
            NameListBytes(FriendListFixture(2, {{"__", "bob", 5001}, {"ab", std::string(15, 'a'), 7}})));
  ASSERT_EQ(friends.size(), 2u + 2 * kFriendEntryBytes);
  for (size_t at = 2 + 26; at < 2 + kFriendEntryBytes; ++at) EXPECT_EQ(friends[at], 0) << at;
}

TEST(NameListFiles, FriendListReadsWholeEntriesOnly) {
  const std::string file = FriendListFixture(9, {{"__", GB("李四"), 5001}, {"ab", "Good One", 777}});
  EXPECT_EQ(ParseFriendListFile(NameListBytes(file)),
            (std::vector<TFriendEntry>{{"__", GB("李四"), 5001}, {"ab", "Good One", 777}}));
  EXPECT_EQ(ParseFriendListFile(NameListBytes(file.substr(0, file.size() - 1))),
            (std::vector<TFriendEntry>{{"__", GB("李四"), 5001}}));
}

TEST(NameListFiles, FileNamesComeFromTheNumberAlone) {
  EXPECT_EQ(IgnoreListFileName("p/", 42), "p/tov0000000042.stp");
  EXPECT_EQ(IgnoreListTextFileName("p/", 42), "p/tov0000000042.txt");
  EXPECT_EQ(FriendListFileName("p/", 42), "p/tov00000000042.frd");
  EXPECT_EQ(FriendListTextFileName("", 4294967295u), "tov04294967295.txt");
}

}  // namespace
