// The JPEG decoding layer: parameters, bounds of the rectangle and the buffer, damaged streams.
#include "platform/jpeg_decoder.h"

#include <gtest/gtest.h>

#include "support/jpeg_writer.h"

namespace {

// Sets the height and width of the frame header (SOF0 or SOF2) of an encoded image.
std::vector<uint8_t> WithSize(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height) {
  for (size_t i = 0; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<uint8_t>(height);
      jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<uint8_t>(width);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

}  // namespace

TEST(JpegDecoder, ReadsParametersAndRejectsDamage) {
  const std::vector<uint8_t> colour = EncodeJpeg(std::vector<uint8_t>(6 * 5 * 3, 90), 6, 5, 3);
  JpegImageInfo info;
  ASSERT_EQ(JpegReadParameters(colour.data(), colour.size(), info), kJpegOk);
  EXPECT_EQ(std::make_tuple(info.width, info.height, info.channels), std::make_tuple(6, 5, 3));

  const std::vector<uint8_t> cut(colour.begin(), colour.begin() + 20);
  EXPECT_EQ(JpegReadParameters(cut.data(), cut.size(), info), kJpegBadData);
  EXPECT_EQ(JpegReadParameters(nullptr, 0, info), kJpegInvalidArgument);
  const uint8_t junk[] = {0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3};
  EXPECT_EQ(JpegReadParameters(junk, sizeof junk, info), kJpegBadData);
}

TEST(JpegDecoder, ChecksTheRectangleAndTheBufferBeforeDecoding) {
  const std::vector<uint8_t> jpeg = EncodeJpeg(std::vector<uint8_t>(6 * 5 * 3, 90), 6, 5, 3);
  std::vector<uint8_t> buf(20 * 5, 0x55);  // 6 pixels: 18 bytes + 2 filler per row
  EXPECT_EQ(JpegDecodeRect(jpeg.data(), jpeg.size(), TRect{0, 0, 6, 5}, buf.data(), 99), kJpegBufferTooSmall);
  EXPECT_EQ(buf, std::vector<uint8_t>(buf.size(), 0x55));
  EXPECT_EQ(JpegDecodeRect(jpeg.data(), jpeg.size(), TRect{0, 0, 6, 6}, buf.data(), buf.size()),
            kJpegInvalidArgument);
  EXPECT_EQ(JpegDecodeRect(jpeg.data(), jpeg.size(), TRect{0, 0, 6, 5}, nullptr, 100), kJpegInvalidArgument);
  ASSERT_EQ(JpegDecodeRect(jpeg.data(), jpeg.size(), TRect{0, 0, 6, 5}, buf.data(), 100), kJpegOk);
  EXPECT_NEAR(buf[0], 90, 3);
  EXPECT_EQ(buf[19], 0x55);  // filler bytes are left as they were
  EXPECT_EQ(JpegRowFiller(5, 3), 1);
  EXPECT_EQ(JpegRowFiller(4, 3), 0);
  EXPECT_EQ(JpegRowFiller(3, 1), 1);
}

TEST(JpegDecoder, HugeAnnouncedImagesFailWithoutEndingTheProcess) {
  std::vector<uint8_t> pixels(16 * 16 * 3, 128);
  for (bool progressive : {false, true}) {
    const std::vector<uint8_t> jpeg = WithSize(EncodeJpeg(pixels, 16, 16, 3, 90, progressive), 60000, 60000);
    JpegImageInfo info;
    ASSERT_EQ(JpegReadParameters(jpeg.data(), jpeg.size(), info), kJpegOk);
    EXPECT_EQ(info.width, 60000);
    std::vector<uint8_t> buf(16 * 3 * 16);
    int32_t status = JpegDecodeRect(jpeg.data(), jpeg.size(), TRect{0, 0, 16, 16}, buf.data(), buf.size());
    if (progressive) {
      EXPECT_EQ(status, kJpegBadData);  // its whole-image buffers would exceed the decoder's memory
    } else {
      EXPECT_EQ(status, kJpegOk);  // rows come one by one; the missing data decodes as grey
    }
  }
}
