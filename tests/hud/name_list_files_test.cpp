// The name-list files: reading good, short and over-counted ignore and friend lists, names longer than
// their field, both older text forms, the writers' layout, the file names, and the files of a folder:
// which file is read, the directory's rule for friends, and saving into a missing folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/format.h"
#include "hud/name_list_files.h"
#include "support/name_list_writer.h"
#include "support/test_dirs.h"

namespace {

// Checks the list readers and writers against fixture builders that lay out the same bytes and
// text on their own, so a slip shared by reader and writer would still show. Parsing is tested on
// bytes and text in memory first; the folder tests then go through the Read and Save functions on
// real files. A damaged list is expected to give up its readable entries and report itself
// incomplete, rather than fail as a whole.
std::vector<uint8_t> NameListBytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

// Serves the binary and the text form alike: a std::string keeps its length, so zero bytes in a
// binary file survive. The complete flag is compared apart from the entries, since a partial read
// still returns what it found.
struct NameListReadCase {
  const char* what;
  std::string file;
  std::vector<TIgnoreEntry> expected;
  bool complete;
};

TEST(NameListFiles, IgnoreListReadsOnlyTheEntriesTheFileHolds) {
  const std::string twoEntries = IgnoreListFixture(2, {{1234, GB("张三")}, {98765, "bob"}});
  // The count 40000 is above 32767, so it would turn negative if taken as a signed 16-bit number.
  // An entry lacking even its last byte is dropped whole, and a length byte of 200 is limited to
  // the 16-byte field. An empty file counts as a complete, empty list, but a single byte does not.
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

TEST(NameListFiles, OlderTextFormTakesTheLinesHoldingAStarAndStopsAtABadId) {
  // A line without a star is passed over and the read stays complete, whereas "x1" ends it: the
  // valid "34*cat" after it is not reached. Blanks around a line are trimmed, and a bare line feed
  // ends a line as well as a CR LF pair.
  const NameListReadCase cases[] = {
      {"lines",
       IgnoreListTextFixture({{12, "ann"}, {34, GB("李四")}}),
       {{12, "ann"}, {34, GB("李四")}},
       true},
      {"lines without a star skipped", "12*ann\r\n\r\n34\r\n  56*cat  \n", {{12, "ann"}, {56, "cat"}}, true},
      {"id no number", "12*ann\r\nx1*bob\r\n34*cat\r\n", {{12, "ann"}}, false},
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
  // The writer applies the 16-byte limit on whole characters too: 15 + 2 bytes is one too many, so
  // 15 remain. The id -1 must come through with its sign.
  EXPECT_EQ(IgnoreListFileBytes({{1234, GB("张三")}, {-1, longName}}),
            NameListBytes(IgnoreListFixture(2, {{1234, GB("张三")}, {-1, std::string(15, 'a')}})));
  // The mark field holds two bytes, so "abc" is stored as "ab".
  const std::vector<uint8_t> friends = FriendListFileBytes({{"__", "bob", 5001}, {"abc", longName, 7}});
  EXPECT_EQ(friends,
            NameListBytes(FriendListFixture(2, {{"__", "bob", 5001}, {"ab", std::string(15, 'a'), 7}})));
  // Fatal on purpose: the loop below indexes into the bytes and must not run on a shorter result.
  ASSERT_EQ(friends.size(), 2u + 2 * kFriendEntryBytes);
  for (size_t at = 2 + 26; at < 2 + kFriendEntryBytes; ++at) EXPECT_EQ(friends[at], 0) << at;
}

TEST(NameListFiles, FriendListReadsWholeEntriesWithNamesOfAtMostSixteenBytes) {
  // The header claims nine entries but four follow, hence the incomplete read. A name length of 17
  // drops the friend altogether, where the ignore list would shorten the name, and a name of
  // blanks is dropped too.
  const std::string file = FriendListFixture(9, {{"__", GB("李四"), 5001},
                                                 {"__", std::string(17, 'x'), 6, 17},
                                                 {"__", "   ", 7},
                                                 {"ab", "Good One", 777}});
  const TFriendListRead read = ParseFriendListFile(NameListBytes(file));
  EXPECT_EQ(read.entries, (std::vector<TFriendEntry>{{"__", GB("李四"), 5001}, {"ab", "Good One", 777}}));
  EXPECT_FALSE(read.complete);
  // One missing byte costs only the last entry; those before it are read as usual.
  EXPECT_EQ(ParseFriendListFile(NameListBytes(file.substr(0, file.size() - 1))).entries,
            (std::vector<TFriendEntry>{{"__", GB("李四"), 5001}}));
  EXPECT_EQ(ParseFriendListText(FriendListTextFixture({"  Ann ", std::string(17, 'x'), "", " ", "Bo"})),
            (std::vector<std::string>{"Ann", "Bo"}));
}

// The list files of character 42 in a scratch folder, and a directory that knows three players.
class NameListFolderTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kOwn = 42;
  // The trailing slash matters, because the file-name functions put the folder straight in front
  // of the name without adding a separator.
  std::string Folder() const { return dir / "prlfile/"; }
  // 300 and 301 lie on either side of the reserved limit: Master is left out and Known is kept. An
  // unknown name gives no value, which is different from an id of 0.
  static std::optional<int32_t> Directory(const std::string& name) {
    if (name == "Master") return 300;
    if (name == "Known") return 301;
    if (name == "Zed") return 9000;
    return std::nullopt;
  }
  ScratchDir dir;
};

TEST_F(NameListFolderTest, TheCurrentFileComesBeforeTheOlderText) {
  dir.Write("prlfile/tov0000000042.txt", IgnoreListTextFixture({{7, "old"}}));
  EXPECT_EQ(ReadIgnoreListFiles(Folder(), kOwn).entries, (std::vector<TIgnoreEntry>{{7, "old"}}));
  // The older text is still there, so this shows that the lists are not merged: 7 disappears and
  // only 8 is returned.
  dir.Write("prlfile/tov0000000042.stp", IgnoreListFixture(1, {{8, "new"}}));
  EXPECT_EQ(ReadIgnoreListFiles(Folder(), kOwn).entries, (std::vector<TIgnoreEntry>{{8, "new"}}));
  EXPECT_TRUE(ReadFriendListFiles(Folder(), kOwn, Directory).entries.empty())
      << "the ignore list's ten-digit text is not the friend list's";
}

TEST_F(NameListFolderTest, FriendsKnownWithAReservedIdAreLeftOut) {
  dir.Write("prlfile/tov00000000042.txt", FriendListTextFixture({"Stranger", "Master", "Known"}));
  // The text form holds names alone, so the mark defaults to "__" and the id comes from the
  // directory: 301 for Known, 0 for the unknown Stranger.
  EXPECT_EQ(ReadFriendListFiles(Folder(), kOwn, Directory).entries,
            (std::vector<TFriendEntry>{{"__", "Stranger", 0}, {"__", "Known", 301}}));
  // The .frd keeps its own marks and ids.
  dir.Write("prlfile/tov00000000042.frd",
            FriendListFixture(3, {{"__", "Master", 5}, {GB("“"), "Known", 6}, {"__", "Zed", 0}}));
  // The directory decides only who is left out: Master goes although the file gives him id 5.
  // Known keeps 6 rather than 301, and Zed keeps 0 rather than 9000.
  EXPECT_EQ(ReadFriendListFiles(Folder(), kOwn, Directory).entries,
            (std::vector<TFriendEntry>{{GB("“"), "Known", 6}, {"__", "Zed", 0}}));
}

TEST_F(NameListFolderTest, SavingMakesTheFolderAndRemovesTheOlderText) {
  // Two levels are missing, so saving has to create the parent as well. There is no older text
  // here either, and its absence must not make the save fail.
  const std::string folder = dir / "fresh/prlfile/";
  ASSERT_FALSE(std::filesystem::exists(folder));
  const std::vector<uint8_t> bytes = IgnoreListFileBytes({{3, "c"}});
  EXPECT_TRUE(
      SaveNameListFile(IgnoreListFileName(folder, kOwn), bytes, IgnoreListTextFileName(folder, kOwn)));
  EXPECT_EQ(ReadIgnoreListFiles(folder, kOwn).entries, (std::vector<TIgnoreEntry>{{3, "c"}}));

  dir.Write("prlfile/tov00000000042.txt", "Ann\r\n");
  // An older text left behind would be picked up again whenever the .frd was absent, bringing Ann
  // back.
  EXPECT_TRUE(SaveNameListFile(FriendListFileName(Folder(), kOwn), FriendListFileBytes({{"__", "Bo", 0}}),
                               FriendListTextFileName(Folder(), kOwn)));
  EXPECT_FALSE(std::filesystem::exists(dir / "prlfile/tov00000000042.txt"));
  // A null directory is accepted and leaves the entries as the file has them.
  EXPECT_EQ(ReadFriendListFiles(Folder(), kOwn, nullptr).entries,
            (std::vector<TFriendEntry>{{"__", "Bo", 0}}));
}

// The ignore list pads the number to ten digits and the friend list to eleven, which keeps their
// .txt names apart in one folder. The largest 32-bit number has ten digits, so it gets one leading
// zero here; treated as signed it would print as -1.
TEST(NameListFiles, FileNamesComeFromTheNumberAlone) {
  EXPECT_EQ(IgnoreListFileName("p/", 42), "p/tov0000000042.stp");
  EXPECT_EQ(IgnoreListTextFileName("p/", 42), "p/tov0000000042.txt");
  EXPECT_EQ(FriendListFileName("p/", 42), "p/tov00000000042.frd");
  EXPECT_EQ(FriendListTextFileName("", 4294967295u), "tov04294967295.txt");
}

}  // namespace
