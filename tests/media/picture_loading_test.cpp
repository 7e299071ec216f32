// Pictures read from archive entries: the 16-bit entry into Tqo_PlainPic and the 8-bit paletted entry
// into Tqo_Mem8bit, with well-formed entries and entries that break the format.
#include <gtest/gtest.h>

#include <climits>

#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "platform/streams.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/pictures.h"
#include "support/test_dirs.h"

namespace {

// Every test gets its own scratch directory as the global ResourceRoot, because the archive is
// opened by its bare name below that root. TearDown puts the old root back for the tests that
// follow.
class PictureLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ResourceRoot;
    ResourceRoot = dir_.Path();
  }
  void TearDown() override { ResourceRoot = saved_; }

  // An archive of the entries, opened.
  Tqo_MrgFile& Archive(std::vector<MrgFixtureEntry> entries) {
    // Each call rewrites the same file and replaces archive_, so a reference from an earlier call
    // must not be used again.
    dir_.Write("pics.mrg", MakeMrgArchive(std::move(entries)));
    archive_ = std::make_unique<Tqo_MrgFile>("pics.mrg");
    return *archive_;
  }

  ScratchDir dir_;
  std::string saved_;
  std::unique_ptr<Tqo_MrgFile> archive_;
};

// Loads an 8-bit entry given as bytes from its start.
void Load8(Tqo_Mem8bit& picture, const std::string& bytes) {
  TMemoryStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  picture.LoadFromStream(stream);
}

bool IsEmpty(const Tqo_MemSur& p) {
  return p.pixels == nullptr && p.width == 0 && p.height == 0;
}

TEST_F(PictureLoading, PlainPicture16ReusesOrReplacesTheBuffer) {
  Tqo_MrgFile& archive = Archive({{"a", MakePlainPicture16Entry(2, 2, {1, 2, 3, 4})},
                                  {"b", MakePlainPicture16Entry(2, 2, {5, 6, 7, 8})},
                                  {"c", MakePlainPicture16Entry(3, 1, {9, 10, 11})}});
  Tqo_PlainPic p;
  p.LoadFromArchive(archive, archive.IndexOfName("a"));
  EXPECT_TRUE(PictureIs(p, {{1, 2}, {3, 4}}, "entry a"));
  const uint16_t* buffer = p.pixels;
  p.LoadFromArchive(archive, archive.IndexOfName("b"));
  EXPECT_TRUE(PictureIs(p, {{5, 6}, {7, 8}}, "entry b"));
  EXPECT_EQ(p.pixels, buffer);  // same size: the buffer is kept
  // Three pixels would fit where four were, but the shape differs, so width, height and pitch must
  // follow the new entry. The pitch counts bytes: 3 pixels of 2 bytes make 6.
  p.LoadFromArchive(archive, archive.IndexOfName("c"));
  EXPECT_TRUE(PictureIs(p, {{9, 10, 11}}, "entry c"));
  EXPECT_EQ(p.pitch, 6);
}

// Every broken entry is loaded over a good picture, so an empty result shows that the old pixels
// were dropped and not merely that nothing was loaded.
TEST_F(PictureLoading, BrokenPlainPicture16LeavesThePictureEmpty) {
  std::string shortEntry = MakePlainPicture16Entry(2, 2, {1, 2, 3});
  // The short entry claims 2 × 2 but carries three pixels. The huge one has a pixel count far
  // beyond 32 bits, so an unchecked product could wrap to something that looks acceptable. The
  // header entry stops after three bytes.
  Tqo_MrgFile& archive = Archive({{"good", MakePlainPicture16Entry(2, 2, {1, 2, 3, 4})},
                                  {"short", shortEntry},
                                  {"negative", MakePlainPicture16Entry(-1, 2, {})},
                                  {"huge", MakePlainPicture16Entry(INT32_MAX, INT32_MAX, {1})},
                                  {"header", std::string("\x02\x00\x00", 3)},
                                  // A later entry's bytes must not fill the short one.
                                  {"zz", MakePlainPicture16Entry(1, 1, {0x7777})}});
  for (const char* name : {"short", "negative", "huge", "header", "missing"}) {
    Tqo_PlainPic p;
    p.LoadFromArchive(archive, archive.IndexOfName("good"));
    p.LoadFromArchive(archive, archive.IndexOfName(name));
    EXPECT_TRUE(IsEmpty(p)) << name;
    Tqo_PlainPic dst;
    FillPicture(dst, {{0x0E0E, 0x0E0E}, {0x0E0E, 0x0E0E}});
    dst.PastePicture(0, 0, p, false);  // draws nothing
    EXPECT_TRUE(PictureIs(dst, {{0x0E0E, 0x0E0E}, {0x0E0E, 0x0E0E}}, std::string("paste of ") + name));
  }
}

TEST_F(PictureLoading, Mem8bitDecodesPaletteRunsAndOffsets) {
  Picture8Entry entry;
  entry.width = 5;
  entry.height = 3;
  entry.xOffset = -7;
  entry.yOffset = -300;
  entry.palette = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0, 0, 0, 0x1234, 0, 0x4321};
  // A row is a chain of run length and index pairs until the width is reached; a length of 0 means
  // that the rest of the row follows as plain indices. Bytes 3, 7, 0, 1, 2 give indices 7, 7, 7,
  // 1, 2, and the palette turns these into 0x1234 three times, 0x07E0 and 0x001F.
  entry.packed = std::string("\x03\x07\x00\x01\x02", 5)         // 7, 7, 7 then the rest plain: 1, 2
                 + std::string("\x05\x09", 2)                   // a full row of 9 ends without terminator
                 + std::string("\x00\x00\x01\x02\x03\x00", 6);  // the whole row plain
  Tqo_MrgFile& archive = Archive({{"pic", entry.Bytes()}});
  int32_t e = archive.IndexOfName("pic");
  Tqo_Mem8bit p;
  // Loading starts at the entry's cursor, not at its first byte, so the cursor is set before.
  archive.SeekEntry(e, 0);
  p.LoadFromArchive(archive, e);
  EXPECT_TRUE(PictureIs(p,
                        {{0x1234, 0x1234, 0x1234, 0x07E0, 0x001F},
                         {0x4321, 0x4321, 0x4321, 0x4321, 0x4321},
                         {0xF800, 0x07E0, 0x001F, 0xFFFF, 0xF800}},
                        "8-bit entry"));
  EXPECT_EQ(p.xOffset, -7);
  EXPECT_EQ(p.yOffset, -300);
  EXPECT_TRUE(p.ownsPixels);
  EXPECT_EQ(p.pitch, 10);
  EXPECT_EQ(archive.EntryPosition(e), static_cast<int32_t>(entry.Bytes().size()));  // read to its end

  // A second entry of another size, read from the middle of an entry where the cursor stands.
  Picture8Entry small;
  small.width = 1;
  small.height = 1;
  small.palette = {0x0AAA, 0x0BBB};
  small.packed = std::string("\x01\x01", 2);
  // The four bytes of "skip" are no picture header, so the load works only if it begins at
  // position 4. The packed bytes 1, 1 are one run of index 1, which is 0x0BBB.
  Tqo_MrgFile& two = Archive({{"pair", std::string("skip") + small.Bytes()}});
  two.SeekEntry(0, 4);
  p.LoadFromArchive(two, 0);
  EXPECT_TRUE(PictureIs(p, {{0x0BBB}}, "second entry"));
  // The -7 of the first picture must not survive the second load.
  EXPECT_EQ(p.xOffset, 0);
}

// UnpackRows takes width and height from the picture and writes one index byte per pixel, so the
// caller must supply width × height bytes. In the second case one row takes two runs: 2, 1, 2, 2
// gives 1, 1, 2, 2.
TEST(Mem8bit, UnpacksRowsByTheRules) {
  struct Case {
    const char* what;
    int32_t width, height;
    std::string packed;
    bool ok;
    std::vector<uint8_t> indices;
  } cases[] = {
      {"run then plain rest", 5, 1, std::string("\x03\x07\x00\x01\x02", 5), true, {7, 7, 7, 1, 2}},
      {"full run ends the row",
       4,
       2,
       std::string("\x04\x09\x02\x01\x02\x02", 6),
       true,
       {9, 9, 9, 9, 1, 1, 2, 2}},
      {"plain row", 3, 1, std::string("\x00\x05\x06\x07", 4), true, {5, 6, 7}},
      {"run crossing the row end", 4, 1, std::string("\x05\x09", 2), false, {}},
      {"packed bytes run out in a run", 4, 1, std::string("\x02\x09\x02", 3), false, {}},
      {"packed bytes run out in a plain row", 4, 1, std::string("\x00\x01\x02", 3), false, {}},
      {"no rows", 0, 3, "", true, {}},
  };
  for (const Case& c : cases) {
    Tqo_Mem8bit p;
    p.width = c.width;
    p.height = c.height;
    std::vector<uint8_t> indices(static_cast<size_t>(c.width * c.height));
    EXPECT_EQ(
        p.UnpackRows(reinterpret_cast<const uint8_t*>(c.packed.data()), c.packed.size(), indices.data()),
        c.ok)
        << c.what;
    if (c.ok) {
      EXPECT_EQ(indices, c.indices) << c.what;
    }
  }
}

TEST(Mem8bit, PaletteOfFourBytesHasTwoColours) {
  Picture8Entry entry;
  entry.width = 3;
  entry.height = 1;
  entry.palette = {0x1111, 0x2222};
  // Four bytes are two colours of 2 bytes, so index 2 lies just past the end.
  entry.packed = PackPicture8Rows({0, 1, 2}, 3, 1);
  Tqo_Mem8bit p;
  Load8(p, entry.Bytes());
  // An index beyond the stored colours reads as 0 (transparent).
  EXPECT_TRUE(PictureIs(p, {{0x1111, 0x2222, 0}}, "two-colour palette"));
}

TEST(Mem8bit, BrokenEntriesLeaveThePictureEmpty) {
  Picture8Entry good;
  good.width = 2;
  good.height = 2;
  good.palette = {0x1111, 0x2222};
  good.packed = PackPicture8Rows({0, 1, 1, 0}, 2, 2);

  auto with = [&](auto change) {
    Picture8Entry e = good;
    change(e);
    return e.Bytes();
  };
  const std::string full = good.Bytes();
  // 514 bytes would be 257 colours, one more than an 8-bit index can reach. 512 is allowed as a
  // size, but the entry is too short for it. A width of 60000 asks for 120000 pixels, while one
  // run covers at most 255.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"palette above 512 bytes", with([](Picture8Entry& e) { e.paletteByteCount = 514; })},
      {"negative palette", with([](Picture8Entry& e) { e.paletteByteCount = -2; })},
      {"palette longer than the entry", with([](Picture8Entry& e) { e.paletteByteCount = 512; })},
      {"packed size beyond the entry", with([](Picture8Entry& e) { e.packedSize = 100; })},
      {"negative packed size", with([](Picture8Entry& e) { e.packedSize = -1; })},
      {"packed data too short for the rows", with([](Picture8Entry& e) { e.packed.resize(3); })},
      {"negative width", with([](Picture8Entry& e) { e.width = -2; })},
      {"more pixels than packed bytes can give", with([](Picture8Entry& e) { e.width = 60000; })},
      {"ends in the header", full.substr(0, 10)},
      {"ends in the packed rows", full.substr(0, full.size() - 1)},
      {"nothing", ""},
  };
  for (const Case& c : cases) {
    Tqo_Mem8bit p;
    Load8(p, full);
    ASSERT_EQ(p.width, 2);
    Load8(p, c.bytes);
    EXPECT_TRUE(IsEmpty(p)) << c.what;
    EXPECT_EQ(p.xOffset, 0) << c.what;
  }
  Tqo_Mem8bit p;
  // 40000 × 40000 is 1600000000 pixels, which still fits in 32 signed bits, but at 2 bytes each it
  // is 3200000000 and does not. This raises an exception where the other broken entries just give
  // an empty picture.
  EXPECT_THROW(Load8(p, with([](Picture8Entry& e) { e.width = 40000, e.height = 40000; })), EIntOverflow);
  EXPECT_TRUE(IsEmpty(p));
}

TEST_F(PictureLoading, Mem8bitOfAMissingEntryIsEmpty) {
  Tqo_MrgFile& archive = Archive({});
  Tqo_Mem8bit p;
  // The index -1 belongs to no entry; seeking and loading with it must both pass without raising.
  archive.SeekEntry(-1, 0);
  p.LoadFromArchive(archive, -1);
  EXPECT_TRUE(IsEmpty(p));
}

}  // namespace
