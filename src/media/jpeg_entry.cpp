// Driving the JPEG decoder for archive entries, and the 24-bit to RGB565 conversion.
#include "media/jpeg_entry.h"

#include <utility>  // std::in_range, used by common/errors.h

#include "common/errors.h"
#include "media/mrg_file.h"
#include "platform/bitmaps.h"
#include "platform/jpeg_decoder.h"
#include "platform/message_box.h"

// Takes a JPEG entry out of an archive, decodes rectangles of it into byte rows and packs 24-bit
// rows into RGB565 words. OpenEntry has to come first: it keeps the entry's bytes and raises the
// open flag as its last step, and DecodeRect works from those bytes while the flag stands. The
// conversions are static and need no open entry.
void TIJL_JpgToBmp::OpenEntry(int32_t entry, Tqo_MrgFile& archive) {
  open_ = false;
  int32_t size = archive.EntrySize(entry);
  if (size < 0) return;
  entry_.resize(static_cast<size_t>(size));
  archive.ReadEntry(entry, entry_.data(), entry_.size());
  JpegImageInfo info;
  if (JpegReadParameters(entry_.data(), entry_.size(), info) != kJpegOk || info.channels == 4) return;
  width_ = info.width;
  height_ = info.height;
  channels_ = info.channels;
  open_ = true;
}

void TIJL_JpgToBmp::DecodeRect(uint8_t* buffer, size_t capacity, const TRect& rect) {
  if (!open_) return;
  int32_t status = JpegDecodeRect(entry_.data(), entry_.size(), rect, buffer, capacity);
  if (status == kJpegOk) return;
  ShowMessageBox(ErrorText(status));
  // Callers learn of the failure through IsOpen, since nothing is returned.
  open_ = false;
}

std::string TIJL_JpgToBmp::ErrorText(int32_t code) {
  return std::string(JpegErrorString(code)) + "(" + std::to_string(code) + ")";
}

void TIJL_JpgToBmp::BgrRowsToRgb565(const uint8_t* rows, int32_t width, int32_t height, int32_t stride,
                                    uint16_t* output, size_t capacity) {
  if (output == nullptr || width <= 0 || height <= 0) return;
  if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > capacity) throw ERangeError();
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* p = rows + static_cast<ptrdiff_t>(y) * stride;
    // Blue goes to the low five bits, green to the middle six, red to the top five: bytes 255,
    // 128, 0 give 31 + (32 << 5) = 1055.
    for (int32_t x = 0; x < width; ++x, p += 3) {
      *output++ = static_cast<uint16_t>(p[0] >> 3 | (p[1] >> 2) << 5 | (p[2] >> 3) << 11);
    }
  }
}

void TIJL_JpgToBmp::BitmapToRgb565(const TBitmap& bitmap, uint16_t* output, size_t capacity) {
  if (output == nullptr || bitmap.Width() <= 0 || bitmap.Height() <= 0) return;
  if (bitmap.PixelFormat() != TPixelFormat::pf24bit) throw ERangeError();
  BgrRowsToRgb565(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), bitmap.Pitch(), output, capacity);
}
