// QR symbols as 24-bit bitmaps: a text encoded with libqrencode and drawn with a module size, a
// quiet-zone margin and two colours, in memory or as ".bmp" files (one file per symbol of a
// structured-append series).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bitmaps.h"
#include "platform/exceptions.h"

// The silent failure of the writer (no symbol, an invalid option, a stop request): callers catch it.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

// A colour as one value: red in the low byte, then green, then blue (0xFFFFFF white, 0 black).
using TQrColour = uint32_t;

// The writer's encoding options, kept between calls.
struct TQrOptions {
  int32_t caseSensitive = 1;
  int32_t eightBit = 0;  // 1: the text's bytes are encoded as data
  int32_t version = 0;   // the least symbol version 1..40 (0: the smallest that fits)
  int32_t moduleSize = 3;
  int32_t margin = -1;
  int32_t structured = 0;  // 1: a structured-append series, one file per symbol
  int32_t micro = 0;       // 1: Micro QR
  int32_t level = 0;       // error correction 0 L, 1 M, 2 Q, 3 H
  int32_t hint = 2;        // 8-bit mode for characters outside the alphanumeric set
  TQrColour foreground = 0x000000;
  TQrColour background = 0xFFFFFF;
  bool abort = false;  // set to stop between the symbols of a series
};
extern TQrOptions QrOptions;

// Encodes the text (converted from the client's code page to UTF-8 unless rawText is set) with the
// writer's options, version 1 upwards and the given settings, and writes it: the single symbol to the
// file, or with `structured` 1 symbol i of the series to "<name>-ii.bmp" ("<name>-ii" when the name does
// not end in ".bmp"). EAbort when nothing can be encoded; a file that cannot be written raises
// EInOutError. The spare argument is not read.
void WriteQrBitmapFile(std::string_view text, std::string_view fileName, int32_t margin, int32_t moduleSize,
                       int32_t eightBit, int32_t spare, int32_t structured, int32_t level, int32_t rawText,
                       TQrColour foreground, TQrColour background);

// What WriteQrBitmapFile stores before it encodes: version 1, the settings, colours, the stop cleared.
void StoreQrOptions(int32_t margin, int32_t moduleSize, int32_t eightBit, int32_t structured, int32_t level,
                    TQrColour foreground, TQrColour background);
// The single symbol of the text (converted as WriteQrBitmapFile does), drawn in memory with the current
// options. EAbort as above.
TBitmap MakeQrBitmap(std::string_view text, int32_t rawText);

// The file name of symbol `number` (1..) of a series written under `fileName`.
std::string QrSeriesFileName(std::string_view fileName, int32_t number);
