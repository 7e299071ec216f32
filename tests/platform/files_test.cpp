// Path resolution, file helpers and streams.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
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

// Within a folder-look scope every look-up answers as it does without one, the first time a folder is
// looked in and every time after (answered from the folder's listing): exact names, names by case, the
// first in name order, missing names and folders, links, a file standing where a folder should be.
TEST(FolderLookScope, AnswersAsTheResolverDoesWithoutIt) {
  ScratchDir dir;
  dir.Write("Dat/Effect.dat", "x");
  dir.Write("Dat/Sub/f.txt", "yz");
  dir.Write("abc", "lower");
  dir.Write("ABC", "upper");
  dir.Write("Pic/Scene2.mrg", "");
  std::filesystem::create_directory_symlink(dir.Path() + "Dat", dir.Path() + "Linked");
  std::filesystem::create_symlink(dir.Path() + "Dat/None.dat", dir.Path() + "Dat/Dangling.dat");
  const char* paths[] = {"Dat\\Effect.dat",
                         "dat\\EFFECT.DAT",
                         "\\Dat\\\\Effect.dat",
                         "DAT//effect.dat\\",
                         "ABC",
                         "abc",
                         "Abc",
                         "dat\\New.dat",
                         "none\\DAT\\x",
                         "Dat\\SUB\\F.TXT",
                         "dat\\sub\\New\\x",
                         "Dat\\",
                         "Dat\\.\\..\\Dat\\Effect.dat",
                         "dat\\..\\DAT\\effect.dat",
                         "LINKED\\effect.DAT",
                         "linked\\none.dat",
                         "Dat\\dangling.DAT",
                         "Dat\\Effect.dat\\x",
                         "pic\\scene2.MRG",
                         "Pic\\Scene3.mrg",
                         "pic"};
  struct Answer {
    std::string host, resolved;
    bool file, folder;
    int64_t size;
    bool operator==(const Answer&) const = default;
  };
  const auto answer = [&](const char* path) {
    return Answer{HostPath(dir.Path() + path), ResolvePath(dir.Path(), path), FileExists(dir.Path() + path),
                  DirectoryExists(dir.Path() + path), FileSizeOf(dir.Path() + path)};
  };
  std::vector<Answer> without;
  for (const char* path : paths) without.push_back(answer(path));
  const std::string relative = ResolvePath("", "no_such_folder\\x.dat");
  {
    const TFolderLookScope scope;
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < std::size(paths); ++i) {
        const Answer within = answer(paths[i]);
        EXPECT_EQ(within.host, without[i].host) << paths[i];
        EXPECT_TRUE(within == without[i]) << paths[i] << " pass " << pass;
      }
      EXPECT_EQ(ResolvePath("", "no_such_folder\\x.dat"), relative);
    }
  }
  EXPECT_EQ(without[1].host, dir.Path() + "Dat/Effect.dat");
  EXPECT_EQ(without[6].host, dir.Path() + "ABC");
}

// What this program writes through the platform inside a scope is seen at once; a change made behind
// its back is seen once the last scope has ended, not before (the listing answers until then).
TEST(FolderLookScope, SeesThePlatformsWritesAndForgetsWhenTheLastScopeEnds) {
  ScratchDir dir;
  dir.Write("Pic/Old.mrg", "ab");
  dir.Write("Pic/Gone.mrg", "x");
  std::filesystem::create_directories(dir.Path() + "Pic/Empty");
  const std::string pic = dir.Path() + "pic\\";
  struct Case {
    const char* what;
    std::function<void()> write;
    const char* looked;  // a file or folder looked for before and after the write
    bool before, after;
  } cases[] = {
      {"empty file", [&] { EXPECT_TRUE(CreateEmptyFile(pic + "New1.mrg")); }, "new1.MRG", false, true},
      {"stream", [&] { TFileStream(pic + "New2.mrg", FileMode::Create).Write("x", 1); }, "NEW2.mrg", false,
       true},
      {"append", [&] { TAppendFile().Open(pic + "New3.log"); }, "new3.log", false, true},
      {"copy", [&] { EXPECT_TRUE(CopyFileNamed(pic + "old.mrg", pic + "New4.mrg", false)); }, "new4.mrg",
       false, true},
      {"rename to", [&] { EXPECT_TRUE(RenameFileNamed(pic + "new4.mrg", pic + "New5.mrg")); }, "NEW5.MRG",
       false, true},
      {"rename from", [&] { EXPECT_TRUE(RenameFileNamed(pic + "new5.mrg", pic + "Sub5.mrg")); }, "new5.mrg",
       true, false},
      {"delete", [&] { EXPECT_TRUE(DeleteFileNamed(pic + "gone.MRG")); }, "Gone.mrg", true, false},
      {"folders", [&] { EXPECT_TRUE(ForceDirectories(pic + "Made\\Deep")); }, "made\\DEEP", false, true},
      {"remove folder", [&] { EXPECT_TRUE(RemoveDirectoryNamed(pic + "EMPTY")); }, "empty", true, false},
  };
  const auto exists = [](const std::string& name) { return FileExists(name) || DirectoryExists(name); };
  const TFolderLookScope scope;
  for (const Case& c : cases) {
    const std::string looked = pic + c.looked;
    EXPECT_EQ(exists(looked), c.before) << c.what;
    c.write();
    EXPECT_EQ(exists(looked), c.after) << c.what;
  }
  EXPECT_EQ(HostPath(pic + "new1.mrg"), dir.Path() + "Pic/New1.mrg");
  EXPECT_EQ(HostPath(pic + "MADE\\deep\\x.mrg"), dir.Path() + "Pic/Made/Deep/x.mrg");
  EXPECT_EQ(FileSizeOf(pic + "new2.mrg"), 1);

  // Behind the platform's back: a scope inside the first ends, the first still answers from what it saw.
  EXPECT_FALSE(FileExists(pic + "Later.mrg"));
  dir.Write("Pic/later.mrg", "z");
  {
    const TFolderLookScope inner;
    EXPECT_FALSE(FileExists(pic + "Later.mrg"));
  }
  EXPECT_EQ(HostPath(pic + "Later.mrg"), dir.Path() + "Pic/Later.mrg");
  EXPECT_FALSE(FileExists(pic + "Later.mrg"));
}

TEST(FolderLookScope, WhatTheScopeSawGoesWithIt) {
  ScratchDir dir;
  dir.Write("Pic/Old.mrg", "ab");
  {
    const TFolderLookScope scope;
    EXPECT_FALSE(FileExists(dir.Path() + "pic\\later.mrg"));
    dir.Write("Pic/LATER.mrg", "z");
  }
  EXPECT_EQ(HostPath(dir.Path() + "pic\\later.mrg"), dir.Path() + "Pic/LATER.mrg");
  EXPECT_EQ(FileSizeOf(dir.Path() + "pic\\later.mrg"), 1);
  const TFolderLookScope next;
  EXPECT_TRUE(FileExists(dir.Path() + "PIC\\later.mrg"));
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
