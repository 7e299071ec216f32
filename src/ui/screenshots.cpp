// Screenshots of the game picture: names, the server names of server.ini, the picture with its
// captions and origin mark, and the bitmap file (Alt+P is the input router's).
#include "ui/screenshots.h"

#include <array>
#include <vector>

#include "common/format.h"
#include "common/language.h"
#include "common/logs.h"
#include "media/resource_root.h"
#include "media/server_list_file.h"
#include "media/text_renderer.h"
#include "platform/colours16.h"
#include "platform/display_surfaces.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "services/ticker.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

namespace {

// Builds the picture of the displayed surface, the names it can be stored under and the bytes of
// its bitmap file. The picture goes from a 16-bit work surface, where the captions are drawn,
// through a 16-bit bitmap into a 24-bit one, and is marked last because the conversion writes
// every colour byte anew. The naming functions keep no state and open no files; whether a number
// is in use is the caller's test. Saving takes a finished picture, so making it and writing it are
// separate steps.
constexpr uint16_t kCaptionColour = kColourBlue;  // blue
constexpr int32_t kCaptionLineHeight = 16;

// Takes an unsigned byte on purpose: as a signed char, a GB byte would be negative and pass for a
// control byte, so callers cast first.
bool ForbiddenInName(uint8_t byte) {
  return byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F;
}

// Low byte first, whatever the machine's own order: 0x1234 is stored as 34 12. Bits above the
// sixteenth are dropped by the casts.
void PutLe16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}
void PutLe32(std::vector<uint8_t>& out, uint32_t value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

}  // namespace

std::string CleanNameText(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    // 0x81 to 0xFE opens a two-byte character; 0x80 and 0xFF go to the single-byte branch and are
    // kept. The pair is judged together because a second byte can equal the backslash (0x5C).
    if (byte >= 0x81 && byte != 0xFF) {
      // A GB character: both bytes stay or go together.
      if (i + 1 < text.size() && !ForbiddenInName(static_cast<uint8_t>(text[i + 1]))) {
        clean += text.substr(i, 2);
      }
      // Steps over the second byte whether the pair was kept or dropped, so it is not read as a
      // character of its own: 0x81 0x5C 'A' gives "A".
      ++i;
    } else if (!ForbiddenInName(byte)) {
      clean += static_cast<char>(byte);
    }
  }
  return clean;
}

std::string BattleRecordName(const TSystemTime& now, std::string_view serverName, uint32_t battleNumber) {
  // Month 3, day 7, server "A/B" and battle 12 give "3-7-AB-12". The numbers yield digits only, so
  // just the server name needs cleaning.
  return Format("%u-%u-", static_cast<unsigned>(now.month), static_cast<unsigned>(now.day)) +
         CleanNameText(serverName) + Format("-%u", static_cast<unsigned>(battleNumber));
}

std::string ScreenshotFileName(std::string_view prefix, int32_t number) {
  return std::string(prefix) + std::to_string(number) + ".bmp";
}

int32_t FirstFreeScreenshotNumber(const std::function<bool(int32_t number)>& taken) {
  // Stops at the first gap, so a number that has become free is used again before higher ones. The
  // 0 returned after the loop lies outside the range and cannot be mistaken for a number.
  for (int32_t number = kFirstScreenshotNumber; number <= kLastScreenshotNumber; ++number) {
    if (!taken(number)) return number;
  }
  return 0;
}

std::string ScreenshotSideFilePath(std::string_view picturePath, std::string_view extension) {
  // The file name is cut at its first full stop ("shot.1.bmp" gives "shot"); dots in folders stay.
  const size_t slash = picturePath.find_last_of("/\\");
  const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  // Without a full stop in the name the whole path is kept: "a.b/shot" with ".txt" gives
  // "a.b/shot.txt".
  const size_t dot = picturePath.find('.', nameStart);
  return std::string(picturePath.substr(0, dot == std::string_view::npos ? picturePath.size() : dot)) +
         std::string(extension);
}

TBitmap MakeScreenshotBitmap(TDXDraw& display, std::string_view dateLine, std::string_view serverLine) {
  // The captions are drawn on a copy of the shown picture, never on the screen itself.
  TDirectDrawSurface work(display.DDraw());
  work.SetSize(kScreenshotWidth, kScreenshotHeight);
  work.Draw(0, 0, display.Primary(), false);
  // Without the text renderer the picture is still made, only without its captions.
  if (qo_Chinese != nullptr) {
    qo_Chinese->DrawText(0, 0, 0, kCaptionColour, 0, kScreenshotWidth, kCaptionLineHeight, dateLine, work,
                         true);
    qo_Chinese->DrawText(0, kCaptionLineHeight, 0, kCaptionColour, 0, kScreenshotWidth, kCaptionLineHeight,
                         serverLine, work, true);
  }
  TBitmap rgb565(TPixelFormat::pf16bit);
  rgb565.SetSize(kScreenshotWidth, kScreenshotHeight);
  work.Canvas().CopyToBitmap(TRect{0, 0, kScreenshotWidth, kScreenshotHeight}, rgb565, 0, 0);
  TBitmap picture(TPixelFormat::pf24bit);
  picture.SetSize(kScreenshotWidth, kScreenshotHeight);
  for (int32_t y = 0; y < kScreenshotHeight; ++y) {
    const uint16_t* source = rgb565.ScanLine16(y);
    uint8_t* row = picture.ScanLine(y);
    for (int32_t x = 0; x < kScreenshotWidth; ++x) {
      const uint32_t pixel = source[x];
      const uint32_t red = (pixel >> 11) & 0x1F;
      const uint32_t green = (pixel >> 5) & 0x3F;
      const uint32_t blue = pixel & 0x1F;
      // The bytes lie in the order blue, green, red. Each channel's top bits are repeated in its
      // low bits so that full intensity stays full: blue 31 gives 248 | 7 = 255, where the shift
      // alone would stop at 248; 16 gives 132.
      row[3 * x] = static_cast<uint8_t>((blue << 3) | (blue >> 2));
      row[3 * x + 1] = static_cast<uint8_t>((green << 2) | (green >> 4));
      row[3 * x + 2] = static_cast<uint8_t>((red << 3) | (red >> 2));
    }
  }
  ApplyOriginMark(picture);
  return picture;
}

void ApplyOriginMark(TBitmap& bitmap) {
  // The loop below steps three bytes per pixel, so any other format is left untouched.
  if (bitmap.PixelFormat() != TPixelFormat::pf24bit) return;
  for (int32_t y = 0; y < bitmap.Height(); ++y) {
    uint8_t* row = bitmap.ScanLine(y);
    for (int32_t x = 0; x < bitmap.Width(); ++x) {
      // A white pixel (255, 255, 255) becomes 255, 254, 255 in column 0 and 254, 255, 254 in
      // column 1; no byte changes by more than 1.
      const uint8_t even = (x % 2 == 0) ? 1 : 0;
      uint8_t* pixel = row + 3 * x;
      pixel[0] = static_cast<uint8_t>((pixel[0] & 0xFE) | even);
      pixel[1] = static_cast<uint8_t>((pixel[1] & 0xFE) | (even ^ 1));
      pixel[2] = static_cast<uint8_t>((pixel[2] & 0xFE) | even);
    }
  }
}

void SaveBitmapFile(const TBitmap& bitmap, std::string_view fileName) {
  constexpr uint32_t kHeaderBytes = 14 + 40;
  // Rows are written at their full pitch, which must therefore include the padding to four bytes
  // that the format expects. At 800 pixels a row takes 2400 bytes and needs none: 600 rows make
  // 1,440,000 bytes and a file of 1,440,054.
  const auto imageBytes = static_cast<uint32_t>(bitmap.Pitch()) * static_cast<uint32_t>(bitmap.Height());
  std::vector<uint8_t> bytes;
  bytes.reserve(kHeaderBytes + imageBytes);
  bytes.push_back('B');
  bytes.push_back('M');
  PutLe32(bytes, kHeaderBytes + imageBytes);
  PutLe32(bytes, 0);
  PutLe32(bytes, kHeaderBytes);
  PutLe32(bytes, 40);
  PutLe32(bytes, static_cast<uint32_t>(bitmap.Width()));
  PutLe32(bytes, static_cast<uint32_t>(bitmap.Height()));  // positive: rows bottom-up
  PutLe16(bytes, 1);
  PutLe16(bytes, static_cast<uint32_t>(bitmap.BytesPerPixel() * 8));
  PutLe32(bytes, 0);  // no compression
  PutLe32(bytes, imageBytes);
  for (int i = 0; i < 4; ++i) PutLe32(bytes, 0);  // resolution and palette counts
  // The last row goes first, to agree with the positive height in the header.
  for (int32_t y = bitmap.Height() - 1; y >= 0; --y) {
    const uint8_t* row = bitmap.ScanLine(y);
    bytes.insert(bytes.end(), row, row + bitmap.Pitch());
  }
  TFileStream file(fileName, FileMode::Create);
  file.WriteBuffer(bytes.data(), bytes.size());
}

std::string ScreenshotSavedNotice(std::string_view path) {
  const size_t separator = path.find_last_of("/\\");
  const std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
  return GB("截图已保存: ") + std::string(name);
}

void SaveScreenshot(const TBitmap& picture, const std::string& path) {
  // An exception from the write leaves here before the ticker line is posted.
  SaveBitmapFile(picture, path);
  PostTicker(ScreenshotSavedNotice(path));
}

void Tqo_MenuHandler::LookupServerName(const std::string& address, std::string& name) {
  // The first matching line wins. Without a match `name` keeps what the caller put in it, so a
  // default can be set beforehand.
  for (const TServerLine& server : ServerListFile()) {
    if (server.separated && server.address == address) {
      name = server.name;
      return;
    }
  }
}
