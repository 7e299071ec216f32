// The shared buffer of JPEG decoding and the decoding of a JPEG archive entry into a 16-bit picture.
#pragma once

#include <cstddef>
#include <cstdint>

class TIJL_JpgToBmp;
class Tqo_MrgFile;
class Tqo_PlainPic;

// 800 × 600 × 3 bytes that receive the decoded rows of every full-screen page and item picture.
constexpr size_t kJpegDecodeBufferBytes = 800 * 600 * 3;
extern uint8_t* const JpegDecodeBuffer;

// Decodes the rectangle (0, 0, width, height) of the entry into JpegDecodeBuffer and fills the picture
// (sized width × height) from it; colour images give RGB565, grey ones their grey levels. False, with the
// picture untouched, when the entry is missing, is no JPEG the decoder can read, is smaller than the
// rectangle or fails to decode: the buffer then holds nothing of this entry.
bool DecodeJpegPicture(TIJL_JpgToBmp& decoder, Tqo_MrgFile& archive, int32_t entry, int32_t width,
                       int32_t height, Tqo_PlainPic& picture);
// The same through the caller's own buffer of `capacity` bytes in place of JpegDecodeBuffer; false as
// well when the rectangle's rows do not fit in it.
bool DecodeJpegPicture(TIJL_JpgToBmp& decoder, Tqo_MrgFile& archive, int32_t entry, int32_t width,
                       int32_t height, uint8_t* buffer, size_t capacity, Tqo_PlainPic& picture);
