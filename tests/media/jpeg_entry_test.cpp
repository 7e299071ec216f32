// JPEG entries: opening, decoding whole images and rectangles into padded BGR rows, failures, and the
// 24-bit to RGB565 conversion.
#include "media/jpeg_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <utility>

#include "common/errors.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/bitmaps.h"
#include "platform/message_box.h"
#include "support/jpeg_writer.h"
#include "support/mrg_writer.h"
#include "support/test_dirs.h"

namespace {

// RGB pixels: the left half red, the right half white.
std::vector<uint8_t> RedWhite(int width, int height) {
  std::vector<uint8_t> px;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool left = x < width / 2;
      // Red is 255 in both halves and only green and blue differ, so in the decoded BGR order the
      // left half reads {0, 0, 255} and the right half {255, 255, 255}.
      px.insert(px.end(), {255, static_cast<uint8_t>(left ? 0 : 255), static_cast<uint8_t>(left ? 0 : 255)});
    }
  }
  return px;
}

std::string AsString(const std::vector<uint8_t>& b) {
  // The iterator range carries the length, so zero bytes inside the JPEG data do not end the
  // string.
  return std::string(b.begin(), b.end());
}

// JPEG is lossy, so each byte may differ from the given one by up to 12.
void ExpectNear(const uint8_t* p, std::initializer_list<int> bgr, const char* where) {
  int i = 0;
  // i has already advanced when the failure text is built, hence the i - 1.
  for (int v : bgr) EXPECT_NEAR(p[i++], v, 12) << where << " byte " << i - 1;
}

class JpegEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ResourceRoot;
    // The archive is written to the scratch directory but opened by its bare name, so the root
    // must be redirected before archive_ is made.
    ResourceRoot = dir_.Path();
    std::vector<uint8_t> grey(8 * 4, 200);
    std::vector<uint8_t> cmyk(8 * 8 * 4, 100);
    // "jg1" and "prog" hold the same picture in two encodings. "cmyk" and "junk" are the entries
    // the decoder must refuse.
    dir_.Write("j.mrg", MakeMrgArchive({
                            {"jg1", AsString(EncodeJpeg(RedWhite(16, 8), 16, 8, 3, 100))},
                            {"five", AsString(EncodeJpeg(RedWhite(32, 3), 32, 3, 3, 100))},
                            {"grey", AsString(EncodeJpeg(grey, 8, 4, 1, 100))},
                            {"cmyk", AsString(EncodeJpeg(cmyk, 8, 8, 4))},
                            {"prog", AsString(EncodeJpeg(RedWhite(16, 8), 16, 8, 3, 100, true))},
                            {"junk", "not a jpeg at all"},
                        }));
    archive_ = std::make_unique<Tqo_MrgFile>("j.mrg");
    MessageBoxCapture = [this](const std::string& text) { messages_.push_back(text); };
  }
  void TearDown() override {
    // The capture holds this fixture's address, so it must be gone before the fixture is
    // destroyed.
    MessageBoxCapture = nullptr;
    ResourceRoot = saved_;
  }
  int32_t Entry(const char* name) { return archive_->IndexOfName(name); }

  // Members are destroyed in reverse order, so archive_ goes before the directory that holds its
  // file.
  ScratchDir dir_;
  std::string saved_;
  std::unique_ptr<Tqo_MrgFile> archive_;
  std::vector<std::string> messages_;
};

}  // namespace

TEST_F(JpegEntryTest, DecodesTheWholeImageAsBgrRows) {
  for (const char* name : {"jg1", "prog"}) {
    TIJL_JpgToBmp jpeg;
    jpeg.OpenEntry(Entry(name), *archive_);
    ASSERT_TRUE(jpeg.IsOpen()) << name;
    EXPECT_EQ(std::make_tuple(jpeg.Width(), jpeg.Height(), jpeg.Channels()), std::make_tuple(16, 8, 3));
    // A row of 16 pixels takes 48 bytes, already a multiple of 4, so there is no filler and pixel
    // (x, y) starts at (y * 16 + x) * 3.
    std::vector<uint8_t> buf(16 * 8 * 3);
    jpeg.DecodeRect(buf.data(), buf.size(), TRect{0, 0, 16, 8});
    for (int y : {0, 7}) {
      // Columns 1 and 14 lie well away from the colour edge at column 8, where lossy coding may
      // blend the halves.
      ExpectNear(&buf[(y * 16 + 1) * 3], {0, 0, 255}, "red half");
      ExpectNear(&buf[(y * 16 + 14) * 3], {255, 255, 255}, "white half");
    }
    EXPECT_TRUE(messages_.empty());
  }
}

TEST_F(JpegEntryTest, RectangleRowsArePaddedToFourBytes) {
  TIJL_JpgToBmp jpeg;
  jpeg.OpenEntry(Entry("five"), *archive_);
  ASSERT_TRUE(jpeg.IsOpen());
  // Columns 4..8 and 22..26 of rows 1..2: 15 bytes of pixels and 1 filler byte per row.
  std::vector<uint8_t> buf(2 * 16, 0xAA);
  // Right and bottom are exclusive: {4, 1, 9, 3} is 5 columns by 2 rows. The decoder must leave
  // the filler byte at offset 15 as it was, which the 0xAA shows.
  jpeg.DecodeRect(buf.data(), buf.size(), TRect{4, 1, 9, 3});
  for (int row = 0; row < 2; ++row) {
    const uint8_t* p = &buf[static_cast<size_t>(row) * 16];
    ExpectNear(p, {0, 0, 255}, "column 4");
    ExpectNear(p + 12, {0, 0, 255}, "column 8");
    EXPECT_EQ(p[15], 0xAA) << "filler of row " << row;
  }
  // A successful decode keeps the decoder open, so a second rectangle needs no new OpenEntry. The
  // colours change at column 16, so this one is all white.
  jpeg.DecodeRect(buf.data(), buf.size(), TRect{22, 1, 27, 3});
  for (int row = 0; row < 2; ++row) {
    const uint8_t* p = &buf[static_cast<size_t>(row) * 16];
    ExpectNear(p, {255, 255, 255}, "column 22");
    ExpectNear(p + 12, {255, 255, 255}, "column 26");
    EXPECT_EQ(p[15], 0xAA) << "filler of row " << row;
  }
  EXPECT_EQ(TIJL_JpgToBmp::ErrorText(0), "No error(0)");
}

TEST_F(JpegEntryTest, GreyImagesGiveOneBytePerPixel) {
  TIJL_JpgToBmp jpeg;
  jpeg.OpenEntry(Entry("grey"), *archive_);
  ASSERT_TRUE(jpeg.IsOpen());
  EXPECT_EQ(jpeg.Channels(), 1);
  // One byte per pixel makes rows of 8 bytes, which need no filler: 32 bytes in all.
  std::vector<uint8_t> buf(8 * 4, 0);
  jpeg.DecodeRect(buf.data(), buf.size(), TRect{0, 0, 8, 4});
  for (uint8_t v : buf) EXPECT_NEAR(v, 200, 3);
}

TEST_F(JpegEntryTest, UnreadableEntriesLeaveTheDecoderClosed) {
  // The last two are the indices just before the first entry and just past the last one.
  for (int32_t entry : {Entry("cmyk"), Entry("junk"), int32_t{-1}, archive_->EntryCount()}) {
    TIJL_JpgToBmp jpeg;
    jpeg.OpenEntry(Entry("jg1"), *archive_);
    ASSERT_TRUE(jpeg.IsOpen());
    jpeg.OpenEntry(entry, *archive_);  // closes the first job before trying the second
    EXPECT_FALSE(jpeg.IsOpen()) << entry;
    // The buffer would hold the whole picture, so it stays at 0x55 only because the decoder is
    // closed. Neither the failed open nor this call shows a message.
    std::vector<uint8_t> buf(16 * 8 * 3, 0x55);
    jpeg.DecodeRect(buf.data(), buf.size(), TRect{0, 0, 8, 8});
    EXPECT_EQ(buf, std::vector<uint8_t>(buf.size(), 0x55));
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(JpegEntryTest, ReopeningTakesTheNewImage) {
  TIJL_JpgToBmp jpeg;
  jpeg.OpenEntry(Entry("jg1"), *archive_);
  jpeg.OpenEntry(Entry("grey"), *archive_);
  ASSERT_TRUE(jpeg.IsOpen());
  EXPECT_EQ(std::make_tuple(jpeg.Width(), jpeg.Height(), jpeg.Channels()), std::make_tuple(8, 4, 1));
}

TEST_F(JpegEntryTest, DecodingFailureIsShownAndClosesTheDecoder) {
  // The first case is one byte short of the 384 that 16 by 8 pixels need. The others have a
  // rectangle past the right edge, one before the left edge and one of zero width.
  struct Case {
    TRect rect;
    size_t capacity;
    const char* text;
  } cases[] = {
      {TRect{0, 0, 16, 8}, 16 * 8 * 3 - 1, "Output buffer too small(-2)"},
      {TRect{0, 0, 17, 8}, 17 * 8 * 3, "Invalid argument(-1)"},
      {TRect{-1, 0, 4, 4}, 16 * 8 * 3, "Invalid argument(-1)"},
      {TRect{4, 4, 4, 8}, 16 * 8 * 3, "Invalid argument(-1)"},
  };
  for (const Case& c : cases) {
    messages_.clear();
    TIJL_JpgToBmp jpeg;
    jpeg.OpenEntry(Entry("jg1"), *archive_);
    // The 8 bytes beyond the stated capacity would show a write past it, and they make room for
    // the full decode below.
    std::vector<uint8_t> buf(c.capacity + 8, 0x55);
    jpeg.DecodeRect(buf.data(), c.capacity, c.rect);
    EXPECT_EQ(messages_, std::vector<std::string>{c.text});
    EXPECT_FALSE(jpeg.IsOpen());
    // buf.size() is at least 391 here and the picture needs 384, so an open decoder would write.
    // The message count staying at 1 shows that a closed one is silent.
    jpeg.DecodeRect(buf.data(), buf.size(), TRect{0, 0, 16, 8});  // nothing until the next open
    EXPECT_EQ(buf, std::vector<uint8_t>(buf.size(), 0x55));
    EXPECT_EQ(messages_.size(), 1u);
  }
}

TEST_F(JpegEntryTest, DecodeBeforeOpenLeavesTheBufferUntouched) {
  TIJL_JpgToBmp jpeg;
  // A 4 by 4 rectangle needs 48 bytes, so lack of room is not what keeps the buffer unchanged.
  std::vector<uint8_t> buf(64, 0x55);
  jpeg.DecodeRect(buf.data(), buf.size(), TRect{0, 0, 4, 4});
  EXPECT_EQ(buf, std::vector<uint8_t>(64, 0x55));
}

TEST(BitmapToRgb565, PacksBlueGreenRedIntoWords) {
  TBitmap bitmap(TPixelFormat::pf24bit);
  bitmap.SetSize(3, 2);
  // Each channel loses its low bits: {8, 4, 8} becomes blue 8 >> 3 = 1, green 4 >> 2 = 1 and red
  // 1, packed as 0x0821, while {7, 3, 7} falls below every step and gives 0.
  const uint8_t rows[2][9] = {{255, 255, 255, 255, 0, 0, 0, 0, 255}, {0, 255, 0, 8, 4, 8, 7, 3, 7}};
  for (int y = 0; y < 2; ++y) std::memcpy(bitmap.ScanLine(y), rows[y], 9);
  std::vector<uint16_t> words(6, 0x1234);
  TIJL_JpgToBmp::BitmapToRgb565(bitmap, words.data(), words.size());
  EXPECT_EQ(words, (std::vector<uint16_t>{0xFFFF, 0x001F, 0xF800, 0x07E0, 0x0821, 0x0000}));

  TIJL_JpgToBmp::BitmapToRgb565(bitmap, nullptr, 0);  // no output: nothing happens
  // 3 by 2 pixels need 6 words, so a capacity of 5 throws.
  EXPECT_THROW(TIJL_JpgToBmp::BitmapToRgb565(bitmap, words.data(), 5), ERangeError);
  // The size and the capacity fit here, so the pixel format alone causes the error.
  TBitmap wrong(TPixelFormat::pf16bit);
  wrong.SetSize(3, 2);
  EXPECT_THROW(TIJL_JpgToBmp::BitmapToRgb565(wrong, words.data(), words.size()), ERangeError);
}
