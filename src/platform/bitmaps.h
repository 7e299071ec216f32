// Device-independent bitmaps in memory: 16 bits per pixel (RGB565) or 24 bits (blue, green, red), with
// scan-line access. Rows run from the top; each row is padded to a multiple of 4 bytes.
#pragma once

#include <cstdint>
#include <vector>

enum class TPixelFormat : uint8_t { pf16bit, pf24bit };

class TBitmap {
 public:
  explicit TBitmap(TPixelFormat format = TPixelFormat::pf24bit) : format_(format) {}

  TPixelFormat PixelFormat() const { return format_; }
  // Changes the format; the size stays and every pixel becomes 0.
  void SetPixelFormat(TPixelFormat format);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // Resizes the bitmap; every pixel becomes 0. A negative size raises ERangeError; a size whose bytes
  // do not fit in memory sizes raises EIntOverflow.
  void SetSize(int32_t width, int32_t height);

  int32_t BytesPerPixel() const { return format_ == TPixelFormat::pf16bit ? 2 : 3; }
  // Bytes from the start of one row to the start of the next.
  int32_t Pitch() const { return pitch_; }

  // The first byte of row `row` (0 = top); ERangeError when the row does not exist.
  uint8_t* ScanLine(int32_t row);
  const uint8_t* ScanLine(int32_t row) const;
  // Row `row` of a 16-bit bitmap as RGB565 words; ERangeError when the row does not exist or the
  // bitmap is not 16-bit.
  uint16_t* ScanLine16(int32_t row);
  const uint16_t* ScanLine16(int32_t row) const;

 private:
  void Reallocate();

  TPixelFormat format_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t pitch_ = 0;
  std::vector<uint8_t> bytes_;
};
