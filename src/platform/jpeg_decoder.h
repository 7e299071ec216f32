// JPEG decoding of bytes in memory (libjpeg-turbo behind a small status-code interface): the image
// parameters, and a rectangle of the image into a caller's buffer of BGR rows padded to 4 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/rect.h"

// Status codes of the decoder; every failure is negative.
enum JpegStatus : int32_t {
  kJpegOk = 0,
  kJpegInvalidArgument = -1,  // no data, no buffer, or a rectangle that is empty or outside the image
  kJpegBufferTooSmall = -2,   // the rectangle's rows do not fit in the output buffer
  kJpegBadData = -3,          // the bytes are not a JPEG image the decoder can read
  kJpegUnsupported = -4,      // a channel layout the decoder cannot produce
};

struct JpegImageInfo {
  int32_t width = 0;
  int32_t height = 0;
  int32_t channels = 0;  // 1 (grey), 3 (colour) or 4 (CMYK, reported but not decoded)
};

// Reads the image parameters from the header of the JPEG bytes.
int32_t JpegReadParameters(const uint8_t* data, size_t size, JpegImageInfo& info);

// Filler bytes behind a row of `width` pixels of `channels` bytes, up to a multiple of 4 bytes.
int32_t JpegRowFiller(int32_t width, int32_t channels);

// Decodes `rect` of the image (Left, Top inclusive; Right, Bottom exclusive; inside the image) into
// `output`: rows from the top, each of width x channels bytes (blue, green, red for colour; one grey
// byte otherwise) followed by JpegRowFiller bytes. The rectangle must lie inside the image and its
// rows must fit in `capacity`; both are checked before anything is decoded. Filler bytes are not
// written. Damaged data never ends the process: it is answered by a negative status.
int32_t JpegDecodeRect(const uint8_t* data, size_t size, const TRect& rect, uint8_t* output, size_t capacity);

// The decoder's own text for a status code.
const char* JpegErrorString(int32_t status);
