// JPEG entries of archives decoded into BGR rows, and the conversion of 24-bit bitmaps to RGB565 words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"

class Tqo_MrgFile;
class TBitmap;

class TIJL_JpgToBmp {
 public:
  TIJL_JpgToBmp() = default;

  // Reads the entry whole and its image parameters; afterwards the decoder is open unless the entry
  // is out of range, the parameters cannot be read or the image has 4 channels (CMYK).
  void OpenEntry(int32_t entry, Tqo_MrgFile& archive);
  // Decodes `rect` of the opened image into `buffer` (holding `capacity` bytes): rows from the top,
  // width x channels bytes each (blue, green, red for colour images) padded to a multiple of 4.
  // Does nothing while closed; a decoding failure shows ErrorText in a message box and closes.
  void DecodeRect(uint8_t* buffer, size_t capacity, const TRect& rect);
  // The decoder's text for a status code followed by the code in parentheses.
  static std::string ErrorText(int32_t code);

  // Converts a 24-bit bitmap to RGB565 words, width x height of them with no filler, row by row from
  // the top. Nothing is written when `output` is null; `capacity` counts words and must hold them all
  // (ERangeError otherwise, before anything is written).
  static void BitmapToRgb565(const TBitmap& bitmap, uint16_t* output, size_t capacity);
  // The same over plain rows of 3-byte (blue, green, red) pixels, `stride` bytes apart.
  static void BgrRowsToRgb565(const uint8_t* rows, int32_t width, int32_t height, int32_t stride,
                              uint16_t* output, size_t capacity);

  bool IsOpen() const { return open_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t Channels() const { return channels_; }

 private:
  std::vector<uint8_t> entry_;  // the bytes of the current entry, kept until the next open
  bool open_ = false;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t channels_ = 0;
};
