// The QR bitmap writer over libqrencode.
#include "tools/qr_bitmap.h"

#include <qrencode.h>

#include <cstring>
#include <memory>

#include "common/format.h"
#include "common/text_utils.h"
#include "platform/code_pages.h"
#include "ui/screenshots.h"

// Encodes a text with libqrencode and draws the resulting modules into 24-bit bitmaps, returned in
// memory or saved to files. Encoding and drawing both read the shared QrOptions, so settings must
// be in place first: WriteQrBitmapFile stores them itself, while MakeQrBitmap uses whatever is
// there. The initial margin of -1 is refused by DrawSymbol, so a first MakeQrBitmap needs a margin
// stored beforehand. Bad options and failed encodings end in EAbort.
TQrOptions QrOptions;

namespace {

// The largest bitmap side the writer draws; a symbol never needs more than a few thousand pixels.
constexpr int64_t kMaxQrPixels = 16384;

// The library allocates these objects, so its own functions must free them. Freeing a list also
// frees the symbol of each entry, so entries are not freed singly.
struct TQrFree {
  void operator()(QRcode* symbol) const { QRcode_free(symbol); }
  void operator()(QRcode_List* list) const { QRcode_List_free(list); }
};
using TQrSymbol = std::unique_ptr<QRcode, TQrFree>;
using TQrSeries = std::unique_ptr<QRcode_List, TQrFree>;

// Pixels lie blue, green, red in memory while the value keeps red lowest: 0x0000FF becomes the
// bytes 0, 0, 255.
void PutColour(uint8_t* pixel, TQrColour colour) {
  pixel[0] = static_cast<uint8_t>(colour >> 16);  // blue
  pixel[1] = static_cast<uint8_t>(colour >> 8);   // green
  pixel[2] = static_cast<uint8_t>(colour);        // red
}

QRecLevel QrLevel() {
  if (QrOptions.level < 0 || QrOptions.level > 3) throw EAbort();
  return static_cast<QRecLevel>(QrOptions.level);
}

QRencodeMode QrHint() {
  return QrOptions.hint == 3 ? QR_MODE_KANJI : QR_MODE_8;
}

TBitmap DrawSymbol(const QRcode& symbol) {
  const int64_t margin = QrOptions.margin;
  const int64_t size = QrOptions.moduleSize;
  const int64_t width = symbol.width;
  if (margin < 0 || size < 1 || width < 1) throw EAbort();
  // Worked in 64 bits and checked before narrowing to int32_t. The margin counts modules, not
  // pixels: 21 modules with margin 4 and module size 3 give (21 + 8) * 3 = 87 pixels a side.
  const int64_t side = (width + 2 * margin) * size;
  if (side > kMaxQrPixels) throw EAbort();
  TBitmap bitmap(TPixelFormat::pf24bit);
  bitmap.SetSize(static_cast<int32_t>(side), static_cast<int32_t>(side));
  const auto rowBytes = static_cast<size_t>(side) * 3;
  // One background row is filled and copied to the rest; dark modules are painted over it
  // afterwards, so the margin needs no drawing of its own.
  uint8_t* first = bitmap.ScanLine(0);
  for (int64_t x = 0; x < side; ++x) PutColour(first + x * 3, QrOptions.background);
  for (int32_t y = 1; y < bitmap.Height(); ++y) std::memcpy(bitmap.ScanLine(y), first, rowBytes);
  for (int64_t r = 0; r < width; ++r) {
    const auto top = static_cast<int32_t>((r + margin) * size);
    uint8_t* row = bitmap.ScanLine(top);
    const unsigned char* modules = symbol.data + r * width;
    for (int64_t c = 0; c < width; ++c) {
      // Bit 0 marks a dark module; the higher bits are the library's bookkeeping.
      if ((modules[c] & 1) == 0) continue;
      uint8_t* pixel = row + ((c + margin) * size) * 3;
      for (int64_t i = 0; i < size; ++i) PutColour(pixel + i * 3, QrOptions.foreground);
    }
    for (int64_t i = 1; i < size; ++i)
      std::memcpy(bitmap.ScanLine(top + static_cast<int32_t>(i)), row, rowBytes);
  }
  return bitmap;
}

TQrSymbol EncodeSymbol(const std::string& text) {
  const QRecLevel level = QrLevel();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const auto count = static_cast<int>(text.size());
  QRcode* symbol = nullptr;
  // The data calls take a byte count, so zero bytes inside the text survive; the string calls stop
  // at the first one.
  if (QrOptions.micro == 1) {
    symbol = QrOptions.eightBit == 1 ? QRcode_encodeDataMQR(count, bytes, QrOptions.version, level)
                                     : QRcode_encodeStringMQR(text.c_str(), QrOptions.version, level,
                                                              QrHint(), QrOptions.caseSensitive);
  } else {
    symbol = QrOptions.eightBit == 1 ? QRcode_encodeData(count, bytes, QrOptions.version, level)
                                     : QRcode_encodeString(text.c_str(), QrOptions.version, level, QrHint(),
                                                           QrOptions.caseSensitive);
  }
  // The library answers null for an empty text or one that does not fit.
  if (symbol == nullptr) throw EAbort();
  return TQrSymbol(symbol);
}

void WriteSeries(const std::string& text, std::string_view fileName) {
  const QRecLevel level = QrLevel();
  QRcode_List* list = QrOptions.eightBit == 1
                          ? QRcode_encodeDataStructured(static_cast<int>(text.size()),
                                                        reinterpret_cast<const unsigned char*>(text.data()),
                                                        QrOptions.version, level)
                          : QRcode_encodeStringStructured(text.c_str(), QrOptions.version, level, QrHint(),
                                                          QrOptions.caseSensitive);
  if (list == nullptr) throw EAbort();
  const TQrSeries series(list);
  int32_t number = 1;
  for (const QRcode_List* entry = series.get(); entry != nullptr; entry = entry->next, ++number) {
    // Checked before each symbol is drawn; files already written for earlier symbols stay on disk.
    if (entry->code == nullptr || QrOptions.abort) throw EAbort();
    SaveBitmapFile(DrawSymbol(*entry->code), QrSeriesFileName(fileName, number));
  }
}

std::string EncodedText(std::string_view text, int32_t rawText) {
  return rawText != 0 ? std::string(text) : CodePageToUtf8(kCodePageGb, text);
}

}  // namespace

// The ending is matched in lower case but put back as given: "pay.BMP" with number 3 gives
// "pay-03.BMP". A name that is only ".bmp" counts as having no ending.
std::string QrSeriesFileName(std::string_view fileName, int32_t number) {
  constexpr std::string_view kSuffix = ".bmp";
  std::string name(fileName);
  std::string suffix;
  if (name.size() > kSuffix.size()) {
    const std::string tail = name.substr(name.size() - kSuffix.size());
    if (StripBlanksLower(tail) == kSuffix) {
      suffix = tail;
      name.resize(name.size() - kSuffix.size());
    }
  }
  return Format("%s-%.2d%s", name.c_str(), number, suffix.c_str());
}

void WriteQrBitmapFile(std::string_view text, std::string_view fileName, int32_t margin, int32_t moduleSize,
                       int32_t eightBit, int32_t /*spare*/, int32_t structured, int32_t level,
                       int32_t rawText, TQrColour foreground, TQrColour background) {
  const std::string encoded = EncodedText(text, rawText);
  StoreQrOptions(margin, moduleSize, eightBit, structured, level, foreground, background);
  if (structured == 1) {
    WriteSeries(encoded, fileName);
  } else {
    SaveBitmapFile(DrawSymbol(*EncodeSymbol(encoded)), fileName);
  }
}

// The fields not set here (caseSensitive, hint, micro) keep their values from call to call.
// Clearing abort means a stop request made before a write has no effect on it.
void StoreQrOptions(int32_t margin, int32_t moduleSize, int32_t eightBit, int32_t structured, int32_t level,
                    TQrColour foreground, TQrColour background) {
  QrOptions.version = 1;
  QrOptions.margin = margin;
  QrOptions.moduleSize = moduleSize;
  QrOptions.eightBit = eightBit;
  QrOptions.structured = structured;
  QrOptions.level = level;
  QrOptions.foreground = foreground;
  QrOptions.background = background;
  QrOptions.abort = false;
}

TBitmap MakeQrBitmap(std::string_view text, int32_t rawText) {
  // The temporary symbol lives until the end of the full expression, so DrawSymbol can read it by
  // reference.
  return DrawSymbol(*EncodeSymbol(EncodedText(text, rawText)));
}
