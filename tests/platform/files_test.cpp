// Path resolution, file helpers and streams.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "support/test_dirs.h"

TEST(Files, ResolvesGamePathsWithoutRegardToCase) {
  ScratchDir dir;
  dir.Write("Dat/Effect.dat", "x");
  dir.Write("dat2/a.txt", "y");
  EXPECT_EQ(ResolvePath(dir.Path(), "dat\\EFFECT.DAT"), dir.Path() + "Dat/Effect.dat");
  EXPECT_EQ(ResolvePath(dir.Path(), "DAT2\\A.TXT"), dir.Path() + "dat2/a.txt");
  // A missing component (a file about to be made) is kept as written, below the matched folders.
  EXPECT_EQ(ResolvePath(dir.Path(), "dat\\New.dat"), dir.Path() + "Dat/New.dat");
  // A full name (root followed by a game path) resolves the same way.
  EXPECT_TRUE(FileExists(dir.Path() + "DAT\\effect.dat"));
  EXPECT_EQ(FileSizeOf(dir.Path() + "dat\\effect.DAT"), 1);
  EXPECT_EQ(FileSizeOf(dir.Path() + "dat\\none.dat"), -1);
  EXPECT_FALSE(FileExists(dir.Path() + "dat"));
  EXPECT_TRUE(DirectoryExists(dir.Path() + "dat"));
}

TEST(Files, ExactMatchWinsOverCaseInsensitiveOne) {
  ScratchDir dir;
  dir.Write("abc", "lower");
  dir.Write("ABC", "upper");
  EXPECT_EQ(HostPath(dir.Path() + "ABC"), dir.Path() + "ABC");
  EXPECT_EQ(HostPath(dir.Path() + "abc"), dir.Path() + "abc");
  EXPECT_EQ(HostPath(dir.Path() + "Abc"), dir.Path() + "ABC");  // first in name order
}

// A path found as written and one matched component by component come out joined alike: '\\' as '/',
// repeated and trailing separators dropped, "." and ".." kept.
TEST(Files, PathsFoundAsWrittenAreJoinedAsMatchedOnes) {
  ScratchDir dir;
  dir.Write("Dat/Effect.dat", "x");
  const std::string want = dir.Path() + "Dat/Effect.dat";
  for (const char* path :
       {"Dat\\Effect.dat", "\\Dat\\\\Effect.dat", "dat\\effect.dat", "DAT//EFFECT.DAT", "Dat\\EFFECT.DAT"}) {
    EXPECT_EQ(ResolvePath(dir.Path(), path), want) << path;
    EXPECT_EQ(HostPath(dir.Path() + path), want) << path;
  }
  EXPECT_EQ(HostPath(dir.Path() + "Dat\\New.DAT"), dir.Path() + "Dat/New.DAT");
  EXPECT_EQ(HostPath(dir.Path() + "Dat\\New\\x.dat"), dir.Path() + "Dat/New/x.dat");
  dir.Write("Dat/Sub/f.txt", "y");
  EXPECT_EQ(HostPath(dir.Path() + "Dat\\SUB\\f.txt"), dir.Path() + "Dat/Sub/f.txt");
  EXPECT_EQ(HostPath(dir.Path() + "Dat\\SUB\\New\\x"), dir.Path() + "Dat/Sub/New/x");
  EXPECT_EQ(HostPath(dir.Path() + "none\\DAT\\x"), dir.Path() + "none/DAT/x");
  EXPECT_EQ(HostPath(dir.Path() + "Dat\\"), dir.Path() + "Dat");
  EXPECT_EQ(HostPath(dir.Path() + "Dat\\.\\..\\Dat\\Effect.dat"), dir.Path() + "Dat/./../Dat/Effect.dat");
  EXPECT_EQ(HostPath(dir.Path() + "dat\\..\\DAT\\effect.dat"), dir.Path() + "Dat/../Dat/Effect.dat");
  EXPECT_EQ(ResolvePath(dir.Path() + "Dat\\", "Effect.dat"), want);
}

// A folder settled long enough for its listing to be kept: what is added, removed or renamed in it
// afterwards is seen at once.
TEST(Files, ChangesToASettledFolderAreSeenAtOnce) {
  ScratchDir dir;
  dir.Write("Pic/Old.mrg", "x");
  std::this_thread::sleep_for(std::chrono::milliseconds(3200));
  EXPECT_EQ(HostPath(dir.Path() + "pic\\old.MRG"), dir.Path() + "Pic/Old.mrg");
  EXPECT_EQ(HostPath(dir.Path() + "pic\\new.mrg"), dir.Path() + "Pic/new.mrg");  // listed and kept
  EXPECT_FALSE(FileExists(dir.Path() + "pic\\new.mrg"));
  EXPECT_TRUE(FileExists(dir.Path() + "pic\\OLD.mrg"));
  dir.Write("Pic/NEW.mrg", "y");
  EXPECT_EQ(HostPath(dir.Path() + "pic\\new.mrg"), dir.Path() + "Pic/NEW.mrg");
  EXPECT_EQ(FileSizeOf(dir.Path() + "pic\\new.mrg"), 1);
  std::filesystem::rename(dir.Path() + "Pic/Old.mrg", dir.Path() + "Pic/OLD.MRG");
  EXPECT_EQ(HostPath(dir.Path() + "pic\\old.mrg"), dir.Path() + "Pic/OLD.MRG");
  std::filesystem::remove(dir.Path() + "Pic/OLD.MRG");
  EXPECT_EQ(HostPath(dir.Path() + "pic\\old.mrg"), dir.Path() + "Pic/old.mrg");
}

// Existence tests follow links to files and folders, and a link to nothing names nothing.
TEST(Files, ExistenceTestsFollowLinks) {
  ScratchDir dir;
  dir.Write("Dat/Effect.dat", "xy");
  std::filesystem::create_directory_symlink(dir.Path() + "Dat", dir.Path() + "Linked");
  std::filesystem::create_symlink(dir.Path() + "Dat/Effect.dat", dir.Path() + "Dat/Link.dat");
  std::filesystem::create_symlink(dir.Path() + "Dat/None.dat", dir.Path() + "Dat/Dangling.dat");
  EXPECT_TRUE(FileExists(dir.Path() + "dat\\link.DAT"));
  EXPECT_EQ(FileSizeOf(dir.Path() + "Dat\\Link.dat"), 2);
  EXPECT_TRUE(DirectoryExists(dir.Path() + "LINKED"));
  EXPECT_TRUE(FileExists(dir.Path() + "Linked\\EFFECT.dat"));
  EXPECT_FALSE(FileExists(dir.Path() + "Linked\\None.dat"));
  EXPECT_FALSE(FileExists(dir.Path() + "Dat\\Dangling.dat"));
  EXPECT_FALSE(DirectoryExists(dir.Path() + "Dat\\Effect.dat"));
}

TEST(Files, ForceDirectoriesAndEmptyFiles) {
  ScratchDir dir;
  EXPECT_TRUE(ForceDirectories(dir.Path() + "a\\b\\c"));
  EXPECT_TRUE(DirectoryExists(dir.Path() + "a/b/c"));
  EXPECT_TRUE(CreateEmptyFile(dir.Path() + "a\\b\\c\\f.ini"));
  EXPECT_EQ(FileSizeOf(dir.Path() + "a/b/c/f.ini"), 0);
  EXPECT_FALSE(ForceDirectories(dir.Path() + "a\\b\\c\\f.ini\\d"));  // a file stands in the way
  EXPECT_FALSE(CreateEmptyFile(dir.Path() + "missing\\f.ini"));
}

namespace {
std::vector<std::string> toldLines;
void TellLine(const std::string& line) {
  toldLines.push_back(line);
}
}  // namespace

TEST(Files, EachDataFileThatCannotBeReadIsToldOnceARun) {
  ScratchDir dir;
  dir.Write("Dat/Effect.dat", "x");
  dir.Write("pic/locked.mrg", "x");
  toldLines.clear();
  ForgetUnreadableFiles();
  // Without the hook nothing is told or remembered.
  EXPECT_FALSE(DataFileExists(dir.Path() + "dat\\Item4.dat"));
  UnreadableFileLogHook = TellLine;
  EXPECT_TRUE(DataFileExists(dir.Path() + "dat\\effect.dat"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(DataFileExists(dir.Path() + "dat\\Item4.dat"));
    EXPECT_FALSE(DataFileExists(dir.Path() + "dat\\ITEM4.DAT"));  // the game's other spelling of it
    EXPECT_THROW(TFileStream(dir.Path() + "DAT\\Item4.dat", FileMode::OpenRead), EInOutError);
  }
  // A message about a file told already names it by its name on its own, in any letter case.
  EXPECT_TRUE(NamesToldDataFile("do not find <dat\\ITEM4.dat>"));
  EXPECT_TRUE(NamesToldDataFile("item4.dat"));
  EXPECT_FALSE(NamesToldDataFile("do not find <dat\\OldItem4.dat>"));
  EXPECT_FALSE(NamesToldDataFile("do not find <dat\\Effect.dat>"));
  // A file that is there but cannot be opened (a folder where the file should be).
  EXPECT_THROW(TFileStream(dir.Path() + "pic", FileMode::OpenReadWrite), EInOutError);
  // Making a file that cannot be made is no data file read.
  EXPECT_THROW(TFileStream(dir.Path() + "none\\new.dat", FileMode::Create), EInOutError);
  ASSERT_EQ(toldLines.size(), 2u) << ::testing::PrintToString(toldLines);
  EXPECT_EQ(toldLines[0], "cannot read data file <" + dir.Path() + "dat\\Item4.dat>: missing");
  EXPECT_NE(toldLines[1].find("<" + dir.Path() + "pic>"), std::string::npos) << toldLines[1];
  ForgetUnreadableFiles();
  EXPECT_FALSE(DataFileExists(dir.Path() + "dat\\Item4.dat"));
  EXPECT_EQ(toldLines.size(), 3u);
  UnreadableFileLogHook = nullptr;
  ForgetUnreadableFiles();
}

TEST(Streams, ExactReadsRaiseOnShortData) {
  ScratchDir dir;
  std::string name = dir.Write("f.bin", std::string("\x01\x02\x03\x04\x05", 5));
  TFileStream file(name, FileMode::OpenRead);
  EXPECT_EQ(file.Size(), 5);
  EXPECT_EQ(file.ReadValue<uint32_t>(), 0x04030201u);
  uint8_t two[2];
  EXPECT_THROW(file.ReadBuffer(two, 2), EReadError);
  EXPECT_THROW(TFileStream(dir.Path() + "none", FileMode::OpenRead), EInOutError);

  TMemoryStream mem;
  mem.Write("abc", 3);
  mem.SetPosition(1);
  char c[2];
  mem.ReadBuffer(c, 2);
  EXPECT_EQ(std::string(c, 2), "bc");
  EXPECT_THROW(mem.ReadBuffer(c, 1), EReadError);
  mem.SetPosition(-5);
  EXPECT_EQ(mem.Read(c, 1), 0u);
}

TEST(Streams, SplitsLinesAtCrLfAndCrLf) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\n", {"a"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\n", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.text;
}

TEST(Streams, AppendFileKeepsEarlierContent) {
  ScratchDir dir;
  std::string name = dir.Write("log.txt", "old\r\n");
  TAppendFile file;
  file.Open(name);
  file.Write("new\r\n");
  EXPECT_EQ(dir.Read("log.txt"), "old\r\nnew\r\n");  // on disk before Close
  file.Close();
  TAppendFile missing;
  EXPECT_THROW(missing.Open(dir.Path() + "no/such/folder/x.log"), EInOutError);
}
