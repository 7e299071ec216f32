// Decoding JPEG archive entries through the shared buffer into 16-bit pictures.
#include "media/jpeg_pictures.h"

#include <memory>

#include "media/jpeg_entry.h"
#include "media/mem_pictures.h"
#include "platform/jpeg_decoder.h"

namespace {
// Turns a JPEG archive entry into a 16-bit picture: the decoder writes byte rows into a buffer,
// which are then packed into the picture. The shorter overload lends the longer one the shared
// buffer, so each such decode overwrites the last one's rows.
const std::unique_ptr<uint8_t[]> decodeBuffer = std::make_unique<uint8_t[]>(kJpegDecodeBufferBytes);
}  // namespace

// Globals of one file are initialised from top to bottom, so the owner must stay above this
// pointer.
uint8_t* const JpegDecodeBuffer = decodeBuffer.get();

bool DecodeJpegPicture(TIJL_JpgToBmp& decoder, Tqo_MrgFile& archive, int32_t entry, int32_t width,
                       int32_t height, Tqo_PlainPic& picture) {
  return DecodeJpegPicture(decoder, archive, entry, width, height, JpegDecodeBuffer, kJpegDecodeBufferBytes,
                           picture);
}

bool DecodeJpegPicture(TIJL_JpgToBmp& decoder, Tqo_MrgFile& archive, int32_t entry, int32_t width,
                       int32_t height, uint8_t* buffer, size_t capacity, Tqo_PlainPic& picture) {
  if (width <= 0 || height <= 0 || buffer == nullptr) return false;
  decoder.OpenEntry(entry, archive);
  if (!decoder.IsOpen() || decoder.Width() < width || decoder.Height() < height) return false;
  const int32_t channels = decoder.Channels();
  // Rows are padded to a multiple of 4: 101 colour pixels take 303 bytes plus 1 of filler, so 304.
  const int64_t stride = int64_t{width} * channels + JpegRowFiller(width, channels);
  if (stride * height > static_cast<int64_t>(capacity)) return false;
  decoder.DecodeRect(buffer, capacity, TRect{0, 0, width, height});
  if (!decoder.IsOpen()) return false;  // the decoder closes itself on a decoding failure
  // Resizing waits until decoding has succeeded, which keeps the old picture intact on failure.
  if (picture.width != width || picture.height != height || !picture.ownsPixels)
    picture.SetSize(width, height);
  const size_t pixelCount = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (channels == 3) {
    TIJL_JpgToBmp::BgrRowsToRgb565(buffer, width, height, static_cast<int32_t>(stride), picture.pixels,
                                   pixelCount);
    return true;
  }
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* grey = buffer + y * stride;
    uint16_t* row = picture.Row(y);
    for (int32_t x = 0; x < width; ++x) {
      uint8_t g = grey[x];
      // The one level feeds all three colour fields: 200 gives 25, 50 and 25, packed as 52825.
      row[x] = static_cast<uint16_t>((g >> 3) | ((g >> 2) << 5) | ((g >> 3) << 11));
    }
  }
  return true;
}
