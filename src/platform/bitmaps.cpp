// Device-independent bitmaps: sizing and scan lines.
#include "platform/bitmaps.h"

#include "platform/exceptions.h"

void TBitmap::SetPixelFormat(TPixelFormat format) {
  format_ = format;
  Reallocate();
}

void TBitmap::SetSize(int32_t width, int32_t height) {
  if (width < 0 || height < 0) throw ERangeError();
  width_ = width;
  height_ = height;
  Reallocate();
}

void TBitmap::Reallocate() {
  // Rounds the row up to a multiple of 4 in 64-bit arithmetic: 5 pixels of 3 bytes take 15 bytes,
  // and (15 + 3) / 4 * 4 gives 16.
  int64_t rowBytes = (int64_t{width_} * BytesPerPixel() + 3) / 4 * 4;
  int64_t total = rowBytes * height_;
  if (rowBytes > INT32_MAX || total > (int64_t{1} << 31)) {
    // Size, pitch and bytes are emptied together before the throw, so they still agree and
    // ScanLine rejects every row afterwards.
    width_ = height_ = pitch_ = 0;
    bytes_.clear();
    throw EIntOverflow();
  }
  pitch_ = static_cast<int32_t>(rowBytes);
  // May move the storage, so pointers obtained from ScanLine must not be kept across a change of
  // size or format.
  bytes_.assign(static_cast<size_t>(total), 0);
}

uint8_t* TBitmap::ScanLine(int32_t row) {
  if (row < 0 || row >= height_) throw ERangeError("Scan line index out of range");
  return bytes_.data() + static_cast<size_t>(row) * static_cast<size_t>(pitch_);
}

const uint8_t* TBitmap::ScanLine(int32_t row) const { return const_cast<TBitmap*>(this)->ScanLine(row); }

uint16_t* TBitmap::ScanLine16(int32_t row) {
  if (format_ != TPixelFormat::pf16bit) throw ERangeError("Scan line of a bitmap that is not 16-bit");
  return reinterpret_cast<uint16_t*>(ScanLine(row));
}

const uint16_t* TBitmap::ScanLine16(int32_t row) const { return const_cast<TBitmap*>(this)->ScanLine16(row); }
