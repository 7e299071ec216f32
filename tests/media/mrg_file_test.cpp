// The archive reader: name order and lookup, entry reads and cursors, missing and damaged files.
#include "media/mrg_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "support/byte_builder.h"
#include "support/error_log_capture.h"
#include "support/mrg_writer.h"
#include "support/test_dirs.h"

namespace {

// Points ResourceRoot at a fresh scratch folder, so a relative name such as "pic\\R.mrg" is
// resolved there. ResourceRoot is a global, so the old value is put back after each test;
// otherwise later tests would look in this test's folder.
class MrgFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ResourceRoot;
    ResourceRoot = dir_.Path();
  }
  void TearDown() override { ResourceRoot = saved_; }

  ScratchDir dir_;
  std::string saved_;
};

// Takes an entry number that exists: EntrySize gives -1 for any other, which as size_t is far too
// long for a string, so a failed lookup ends the test with an exception instead of comparing wrong
// bytes.
std::string Read(Tqo_MrgFile& archive, int32_t entry) {
  std::string bytes(static_cast<size_t>(archive.EntrySize(entry)), '\0');
  EXPECT_EQ(archive.ReadEntry(entry, bytes.data(), bytes.size()), static_cast<int32_t>(bytes.size()));
  return bytes;
}

}  // namespace

// "_x" sorts before "0" and "a\\b" before "a0", although '_' and '\\' have higher byte values than
// the digits, so a plain byte comparison would fail here. "\xB0\xA1" is one two-byte Chinese
// character and comes after "Z".
TEST(EntryNameOrder, IgnoresCaseAndPutsSymbolsDigitsLettersChineseInThatOrder) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"613", "DiceBG1s", -1},      {"DiceBG1s", "Mt1", -1}, {"mt1", "Mt1", 0},
      {"Mt1", "mt2", -1},           {"a", "ab", -1},         {"_x", "0", -1},
      {"Z", "\xB0\xA1", -1},        {"a\\b", "a0", -1},      {"abc", "ABD", -1},
      {"\xB0\xA1", "\xB0\xA2", -1},
  };
  for (const Case& c : cases) {
    int got = CompareEntryNames(c.a, c.b);
    // Reduces the result to -1, 0 or 1, because the size of the number is not part of the
    // contract. The swapped call below must give the opposite sign, or sorting and searching by
    // this order could disagree.
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
    int back = CompareEntryNames(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
  }
}

// An archive is only read: a missing one (its folder there or not) opens without entries, is named once
// in the error log however often it is opened, and nothing is created.
TEST_F(MrgFileTest, MissingArchiveOpensWithoutEntriesAndIsNamedOnce) {
  const ErrorLogCapture log;
  // Creates the pic folder, so that the first name lacks just its file while the second lacks its
  // folder as well.
  dir_.Write("pic/keep", "");
  for (const char* name : {"pic\\New.mrg", "nofolder\\New.mrg"}) {
    Tqo_MrgFile archive(name);
    EXPECT_EQ(archive.FileName(), dir_.Path() + name);
    EXPECT_FALSE(archive.Readable());
    EXPECT_EQ(archive.EntryCount(), 0);
    EXPECT_EQ(archive.IndexOfName("anything"), -1);
    char buf[4];
    EXPECT_EQ(archive.ReadAt(0, buf, 4, 0), 0);
    // Opened again by full path instead of the relative name. Both spellings must count as the
    // same missing file, or the log would name it twice.
    Tqo_MrgFile again(dir_.Path() + name);
    EXPECT_EQ(again.IndexOfName(""), -1);
  }
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() + "pic/New.mrg"));
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() + "nofolder"));
  const std::string text = log.Text();
  for (const char* name : {"pic\\New.mrg>: missing", "nofolder\\New.mrg>: missing"}) {
    // A second search that starts one character after the first hit finds any repeated report.
    const size_t at = text.find(name);
    EXPECT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.find(name, at + 1), std::string::npos) << text;
  }
}

// Nothing writes an archive, so one without write permission reads as any other.
TEST_F(MrgFileTest, ReadOnlyArchiveIsRead) {
  dir_.Write("pic/R.mrg", MakeMrgArchive({{"one", "first"}}));
  std::filesystem::permissions(dir_.Path() + "pic/R.mrg", std::filesystem::perms::owner_read);
  Tqo_MrgFile archive("pic\\R.mrg");
  EXPECT_TRUE(archive.Readable());
  EXPECT_EQ(Read(archive, archive.IndexOfName("one")), "first");
}

// Entry numbers follow the name order, not the order of this list: "_a" is 0, "613" is 1 and
// "DiceBG1s" is 2. "_a" holds no bytes, so reading an entry of size zero is covered too.
TEST_F(MrgFileTest, FindsEveryEntryByNameInAnyCaseAndLineBreak) {
  const std::vector<MrgFixtureEntry> entries = {
      {"DiceBG1s", "dice"}, {"Mt1", "mountain"}, {"613", "six"}, {"sub\\pic1", "keyed"}, {"_a", ""}};
  for (NameBreak brk : {NameBreak::CrLf, NameBreak::Lf, NameBreak::Cr}) {
    for (bool trailing : {true, false}) {
      dir_.Write("a.mrg", MakeMrgArchive(entries, brk, trailing));
      Tqo_MrgFile archive("a.mrg");
      ASSERT_EQ(archive.EntryCount(), 5);
      EXPECT_EQ(archive.IndexOfName("_A"), 0);
      EXPECT_EQ(archive.IndexOfName("613"), 1);
      EXPECT_EQ(archive.IndexOfName("dicebg1S"), 2);
      for (const MrgFixtureEntry& e : entries) {
        int32_t i = archive.IndexOfName(e.name);
        ASSERT_GE(i, 0) << e.name;
        EXPECT_EQ(Read(archive, i), e.bytes) << e.name;
      }
      EXPECT_EQ(archive.IndexOfName("SUB\\PIC1"), archive.IndexOfName("sub\\pic1"));
      EXPECT_EQ(archive.IndexOfName(""), -1);  // no empty name from the last line break
      // The beginning of a name is no match: "Mt" must not find "Mt1".
      EXPECT_EQ(archive.IndexOfName("Mt"), -1);
    }
  }
}

// Builds the archive by hand to place a NUL inside the name block. The block lists b before a, yet
// record 0 belongs to a: records stand in name order, so the reader has to sort the names before
// pairing them.
TEST_F(MrgFileTest, NulEndsTheNameBlock) {
  std::string names = std::string("b\r\na") + '\0' + "zz\r\n";
  std::string bytes = Le32(2) + Le32(static_cast<int32_t>(names.size()));
  // Eight bytes of header, two records of 13 bytes (three 32-bit numbers and one byte) and the
  // name block. The block here is 9 bytes long, so the data starts at 8 + 26 + 9 = 43.
  const int32_t dataStart = 8 + 26 + static_cast<int32_t>(names.size());
  bytes += Le32(1) + Le32(0) + Le32(dataStart) + '\0';
  bytes += Le32(1) + Le32(1) + Le32(dataStart + 1) + '\0';
  bytes += names + "AB";
  dir_.Write("n.mrg", bytes);
  Tqo_MrgFile archive("n.mrg");
  // What follows the NUL is no name, although the stated block length covers it. Counted, "zz"
  // would be a third name for two records.
  EXPECT_EQ(archive.IndexOfName("zz"), -1);
  EXPECT_EQ(Read(archive, archive.IndexOfName("a")), "A");
  EXPECT_EQ(Read(archive, archive.IndexOfName("B")), "B");
}

TEST_F(MrgFileTest, ReadsMoveTheEntryCursor) {
  dir_.Write("c.mrg", MakeMrgArchive({{"one", "0123456789abcdef"}, {"two", "WXYZ"}}));
  Tqo_MrgFile archive("c.mrg");
  const int32_t one = archive.IndexOfName("one");
  const int32_t two = archive.IndexOfName("two");
  char buf[8] = {};
  EXPECT_EQ(archive.EntryPosition(one), 0);

  EXPECT_EQ(archive.ReadAt(one, buf, 4, 0), 4);
  EXPECT_EQ(std::string(buf, 4), "0123");
  // ReadAt left the cursor just behind its four bytes, so this read goes on at 4 and ends at 8.
  EXPECT_EQ(archive.ReadNext(one, buf, 4), 4);
  EXPECT_EQ(std::string(buf, 4), "4567");
  EXPECT_EQ(archive.EntryPosition(one), 8);
  EXPECT_EQ(archive.EntryPosition(two), 0);  // each entry keeps its own cursor

  // Offsets count from the start of the entry, so position 10 is the 'a' after the ten digits.
  archive.SeekEntry(one, 10);
  EXPECT_EQ(archive.EntryPosition(one), 10);
  EXPECT_EQ(archive.ReadNext(one, buf, 2), 2);
  EXPECT_EQ(std::string(buf, 2), "ab");

  // Reads are not limited to the entry: after the whole entry come the next entry's bytes.
  std::string whole(16, '\0');
  // ReadEntry starts at the entry's first byte wherever the cursor stood, here 12, and leaves it
  // at the end, 16. The next read shows this by returning the bytes behind the entry.
  EXPECT_EQ(archive.ReadEntry(one, whole.data(), whole.size()), 16);
  EXPECT_EQ(archive.ReadNext(one, buf, 4), 4);
  EXPECT_EQ(std::string(buf, 4), "WXYZ");
  // A negative offset reaches the bytes in front of the entry, and is accepted as long as they lie
  // within the file.
  EXPECT_EQ(archive.ReadAt(one, buf, 2, -2), 2);
  // Entry two's bytes were read through entry one's cursor, which leaves the cursor of two at its
  // start.
  EXPECT_EQ(archive.EntryPosition(two), 0);
}

TEST_F(MrgFileTest, AnArchiveInMemoryReadsAsFromAFileAndWritesNothing) {
  const std::string bytes = MakeMrgArchive({{"one", "0123456789"}, {"two", "WXYZ"}});
  Tqo_MrgFile archive("pic\\Held.mrg", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  // The name is kept as given, without ResourceRoot in front, because no file is looked up for it.
  EXPECT_EQ(archive.FileName(), "pic\\Held.mrg");
  const int32_t one = archive.IndexOfName("ONE");
  EXPECT_EQ(Read(archive, one), "0123456789");
  char buf[4] = {};
  EXPECT_EQ(archive.ReadNext(one, buf, 4), 4);  // on into the next entry, as in a file
  EXPECT_EQ(std::string(buf, 4), "WXYZ");
  // Entry one's cursor now stands at 14, the end of all data (10 + 4 bytes), so a single further
  // byte is a read error.
  EXPECT_THROW(archive.ReadNext(one, buf, 1), EReadError);
  EXPECT_EQ(Read(archive, archive.IndexOfName("two")), "WXYZ");
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() + "pic"));
}

TEST_F(MrgFileTest, EntryNumbersOutOfRangeTouchNothing) {
  dir_.Write("r.mrg", MakeMrgArchive({{"x", "abcd"}}));
  Tqo_MrgFile archive("r.mrg");
  // The dashes show at the end that no refused read wrote into the buffer.
  char buf[4] = {'-', '-', '-', '-'};
  // With one entry, 1 is the first number past the end. The two extremes catch a range check that
  // calculates with the number before comparing it.
  for (int32_t entry : {-1, 1, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(archive.EntrySize(entry), -1);
    EXPECT_EQ(archive.EntryPosition(entry), -1);
    EXPECT_EQ(archive.ReadAt(entry, buf, 4, 0), 0);
    EXPECT_EQ(archive.ReadNext(entry, buf, 4), 0);
    EXPECT_EQ(archive.ReadEntry(entry, buf, sizeof buf), 0);
    archive.SeekEntry(entry, 0);
  }
  EXPECT_EQ(std::string(buf, 4), "----");
  EXPECT_EQ(archive.EntryPosition(0), 0);
}

TEST_F(MrgFileTest, ReadsPastTheFileOrBufferFailWithoutMovingTheCursor) {
  dir_.Write("e.mrg", MakeMrgArchive({{"x", "abcd"}}));
  Tqo_MrgFile archive("e.mrg");
  char buf[8] = {};
  archive.SeekEntry(0, 2);
  // The four-byte entry ends the file, so three bytes from position 2 would need a fifth. Leaving
  // the file is EReadError, while a negative count or a buffer that is too small is ERangeError.
  EXPECT_THROW(archive.ReadNext(0, buf, 3), EReadError);
  EXPECT_THROW(archive.ReadAt(0, buf, 1, 4), EReadError);
  EXPECT_THROW(archive.ReadAt(0, buf, 1, -1000), EReadError);
  EXPECT_THROW(archive.ReadNext(0, buf, -1), ERangeError);
  EXPECT_THROW(archive.ReadEntry(0, buf, 3), ERangeError);  // the entry does not fit the buffer
  // A failed read must leave the cursor alone, so that the caller can go on from the same place,
  // as the next read does.
  EXPECT_EQ(archive.EntryPosition(0), 2);
  EXPECT_EQ(archive.ReadNext(0, buf, 2), 2);
  EXPECT_EQ(std::string(buf, 2), "cd");
}

TEST_F(MrgFileTest, DamagedArchivesAreRefused) {
  const std::string good = MakeMrgArchive({{"a", "1234"}, {"b", "5678"}});
  // Overwrites one 32-bit field in a copy of the good archive. Count is at 0, name block length at
  // 4, then come records of 13 bytes from 8 on, each with its size first and its offset next. So
  // 25 = 8 + 13 + 4 is the second record's offset.
  auto patched = [&](size_t at, int32_t value) {
    std::string bytes = good;
    bytes.replace(at, 4, Le32(value));
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"short header", std::string(7, '\0')},
      {"negative count", patched(0, -1)},
      {"huge count", patched(0, INT32_MAX)},
      {"count beyond the file", patched(0, 3)},
      {"negative name length", patched(4, -5)},
      {"huge name length", patched(4, INT32_MAX)},
      {"negative entry size", patched(8, -1)},
      {"entry size beyond the file", patched(8, 9)},
      {"negative entry offset", patched(12, -1)},
      {"entry offset beyond the file", patched(25, 100)},
      {"duplicate names", MakeMrgArchive({{"abc", "1"}, {"ABC", "2"}})},
  };
  // A damaged file is named once in the error log and read as an archive without entries; the same bytes
  // held in memory are refused.
  for (const Case& c : cases) {
    // A new capture for each case: the same path must be reported again once its content has
    // changed, though just once for the two openings of the same content.
    const ErrorLogCapture log;
    dir_.Write("d.mrg", c.bytes);
    for (int i = 0; i < 2; ++i) {
      Tqo_MrgFile archive("d.mrg");
      EXPECT_FALSE(archive.Readable()) << c.what;
      EXPECT_EQ(archive.EntryCount(), 0) << c.what;
      EXPECT_EQ(archive.IndexOfName("abc"), -1) << c.what;
    }
    const std::string text = log.Text();
    const size_t at = text.find("d.mrg>: Archive");
    EXPECT_NE(at, std::string::npos) << c.what << text;
    // Searches for the shorter text without "Archive", so a second report with any other wording
    // is found as well.
    EXPECT_EQ(text.find("d.mrg>", at + 1), std::string::npos) << c.what << text;
    EXPECT_THROW(Tqo_MrgFile("d.mrg", std::vector<uint8_t>(c.bytes.begin(), c.bytes.end())), EReadError)
        << c.what;
  }
  // A good file at a path that was refused before must open, so a refusal may not outlast the
  // damaged content.
  dir_.Write("d.mrg", good);
  EXPECT_TRUE(Tqo_MrgFile("d.mrg").Readable());
}

// The index of a settled archive file is read once and kept: later openings of the unchanged file read
// the same entries, each with cursors of its own, and a file written or replaced since is read again.
TEST_F(MrgFileTest, KeptIndexServesOnlyTheUnchangedFile) {
  dir_.Write("pic/A.mrg", MakeMrgArchive({{"one", "first"}, {"two", "second"}}));
  // Eight zero bytes are a valid archive: no entries and a name block of length 0.
  dir_.Write("pic/E.mrg", std::string(8, '\0'));
  // Lets both files settle, since the index of a freshly written file is not kept. Without the
  // wait the openings below might not share an index, and the test would show nothing about it.
  std::this_thread::sleep_for(std::chrono::milliseconds(3200));
  {
    Tqo_MrgFile read("pic\\a.MRG");
    Tqo_MrgFile kept("PIC\\A.mrg");
    ASSERT_EQ(kept.EntryCount(), 2);
    char buf[3];
    EXPECT_EQ(read.ReadNext(read.IndexOfName("one"), buf, 3), 3);
    EXPECT_EQ(read.EntryPosition(read.IndexOfName("one")), 3);
    EXPECT_EQ(kept.EntryPosition(kept.IndexOfName("ONE")), 0);
    EXPECT_EQ(Read(kept, kept.IndexOfName("two")), "second");
    // The cursors that the earlier openings moved are theirs alone.
    Tqo_MrgFile third("pic\\A.mrg");
    EXPECT_EQ(third.EntryPosition(third.IndexOfName("two")), 0);
    third.SeekEntry(third.IndexOfName("two"), 4);
    EXPECT_EQ(third.EntryPosition(third.IndexOfName("two")), 4);
    // Reading "second" through kept moved its cursor to 6, and the seek to 4 in third must not
    // change that.
    EXPECT_EQ(kept.EntryPosition(kept.IndexOfName("two")), 6);
    EXPECT_EQ(Tqo_MrgFile("pic\\A.mrg").EntryPosition(0), 0);
    Tqo_MrgFile empty("pic\\E.mrg");
    Tqo_MrgFile emptyAgain("pic\\E.mrg");
    EXPECT_EQ(emptyAgain.EntryCount(), 0);
    EXPECT_EQ(emptyAgain.IndexOfName("one"), -1);
  }
  // Written in place with as many bytes, then replaced by another file, then made damaged.
  dir_.Write("pic/A.mrg", MakeMrgArchive({{"one", "FIRST"}, {"owt", "second"}}));
  // The new content has the same length and differs just in letters, so file size alone cannot
  // reveal the change.
  Tqo_MrgFile rewritten("pic\\A.mrg");
  EXPECT_EQ(rewritten.IndexOfName("two"), -1);
  EXPECT_EQ(Read(rewritten, rewritten.IndexOfName("one")), "FIRST");
  dir_.Write("pic/B.mrg", MakeMrgArchive({{"three", "3"}}));
  // The rename puts a different file under the old name, so the kept index must not be tied to the
  // name alone.
  std::filesystem::rename(dir_.Path() + "pic/B.mrg", dir_.Path() + "pic/A.mrg");
  Tqo_MrgFile replaced("pic\\A.mrg");
  ASSERT_EQ(replaced.EntryCount(), 1);
  EXPECT_EQ(Read(replaced, replaced.IndexOfName("three")), "3");
  std::string damaged = MakeMrgArchive({{"three", "3"}});
  // Sets the low byte of the entry count to 9 while the file holds one entry. The index kept for
  // the path must not hide the damage.
  damaged[0] = 9;
  dir_.Write("pic/A.mrg", damaged);
  EXPECT_EQ(Tqo_MrgFile("pic\\A.mrg").EntryCount(), 0);
  // A kept empty archive that went is missing: not made again.
  std::filesystem::remove(dir_.Path() + "pic/E.mrg");
  Tqo_MrgFile gone("pic\\E.mrg");
  EXPECT_FALSE(gone.Readable());
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() + "pic/E.mrg"));
}
