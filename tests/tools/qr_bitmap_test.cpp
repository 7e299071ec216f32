// The QR bitmap writer: symbol sizes with margin and module size, the 24-bit bitmap file (header, rows
// bottom-up with padding, blue-green-red bytes, dark modules in the foreground colour), the series file
// names, and the silent failures that leave no file.
#include "tools/qr_bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "support/test_dirs.h"

namespace {

constexpr TQrColour kQrRed = 0x0000FF;
constexpr TQrColour kQrWhite = 0xFFFFFF;

uint32_t ReadLe32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

uint16_t ReadLe16(const std::string& bytes, size_t at) {
  uint16_t value = 0;
  std::memcpy(&value, bytes.data() + at, 2);
  return value;
}

// Blue, green, red of pixel (x, y) counted from the top of a 24-bit bottom-up bitmap file.
std::string FilePixel(const std::string& bytes, int32_t x, int32_t y) {
  const auto width = static_cast<int32_t>(ReadLe32(bytes, 18));
  const auto height = static_cast<int32_t>(ReadLe32(bytes, 22));
  const int32_t pitch = (width * 3 + 3) / 4 * 4;
  return bytes.substr(54 + static_cast<size_t>((height - 1 - y) * pitch + x * 3), 3);
}

bool IsColour(const TBitmap& bitmap, int32_t x, int32_t y, TQrColour colour) {
  const uint8_t* p = bitmap.ScanLine(y) + x * 3;
  return p[0] == ((colour >> 16) & 0xFF) && p[1] == ((colour >> 8) & 0xFF) && p[2] == (colour & 0xFF);
}

class QrBitmapTest : public ::testing::Test {
 protected:
  void TearDown() override { QrOptions = TQrOptions{}; }
  ScratchDir dir;
};

TEST_F(QrBitmapTest, SymbolSizeFollowsVersionMarginAndModuleSize) {
  struct Case {
    const char* text;
    int32_t margin;
    int32_t moduleSize;
    int32_t side;
  };
  const Case cases[] = {
      {"HELLO", 2, 4, (21 + 4) * 4},  // version 1: 21 modules
      {"HELLO", 0, 1, 21},
      // 40 bytes need version 3 (29 modules) at level L.
      {"abcdefghijabcdefghijabcdefghijabcdefghij", 2, 4, 132},
  };
  for (const Case& c : cases) {
    StoreQrOptions(c.margin, c.moduleSize, 0, 0, 0, 0, kQrWhite);
    const TBitmap bitmap = MakeQrBitmap(c.text, 1);
    EXPECT_EQ(bitmap.Width(), c.side) << c.text;
    EXPECT_EQ(bitmap.Height(), c.side) << c.text;
  }
  // The quiet zone of 2 modules of 4 pixels is background; the finder pattern's corner module is dark.
  StoreQrOptions(2, 4, 0, 0, 0, 0, kQrWhite);
  const TBitmap symbol = MakeQrBitmap(cases[2].text, 1);
  for (int32_t i = 0; i < 8; ++i) {
    for (int32_t j = 0; j < 132; ++j) {
      ASSERT_TRUE(IsColour(symbol, j, i, kQrWhite)) << j << "," << i;
      ASSERT_TRUE(IsColour(symbol, i, j, kQrWhite)) << i << "," << j;
    }
  }
  for (int32_t i = 8; i < 12; ++i) EXPECT_TRUE(IsColour(symbol, i, 8, 0) && IsColour(symbol, 8, i, 0)) << i;
}

TEST_F(QrBitmapTest, TheFileIsAStandardBottomUpBitmapWithDarkModulesInTheForeground) {
  const std::string name = dir / "code.bmp";
  // 21 + 2 modules of 3 pixels: 69 pixels, rows of 207 bytes padded to 208.
  WriteQrBitmapFile("HELLO", name, 1, 3, 0, 1, 0, 0, 0, kQrRed, kQrWhite);
  const std::string bytes = dir.Read("code.bmp");
  ASSERT_EQ(bytes.size(), 54u + 208u * 69u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(ReadLe32(bytes, 2), bytes.size());
  EXPECT_EQ(ReadLe32(bytes, 10), 54u);
  EXPECT_EQ(ReadLe32(bytes, 14), 40u);
  EXPECT_EQ(ReadLe32(bytes, 18), 69u);
  EXPECT_EQ(ReadLe32(bytes, 22), 69u) << "positive height: rows bottom-up";
  EXPECT_EQ(ReadLe16(bytes, 26), 1);
  EXPECT_EQ(ReadLe16(bytes, 28), 24);
  EXPECT_EQ(ReadLe32(bytes, 30), 0u);
  const std::string red("\x00\x00\xFF", 3);
  const std::string white("\xFF\xFF\xFF", 3);
  EXPECT_EQ(FilePixel(bytes, 0, 0), white);
  // Module (0, 0), the finder pattern's dark corner, covers pixels 3..5 of rows 3..5 from the top; the
  // module at (1, 1) is the finder's light ring, and the bottom-left finder is dark too.
  for (int32_t i = 3; i < 6; ++i) EXPECT_EQ(FilePixel(bytes, i, i), red) << i;
  EXPECT_EQ(FilePixel(bytes, 6, 6), white);
  EXPECT_EQ(FilePixel(bytes, 3, 65), red);
  EXPECT_EQ(bytes[54 + 207], '\0') << "row padding is zero";
}

TEST_F(QrBitmapTest, FailuresAbortSilentlyAndWriteNoFile) {
  const std::string name = dir / "none.bmp";
  struct Case {
    const char* why;
    std::string text;
    int32_t margin;
    int32_t moduleSize;
    int32_t level;
  };
  const Case cases[] = {
      {"empty text", "", 2, 4, 0},          {"too long for any version", std::string(8000, 'x'), 2, 4, 0},
      {"no such level", "HELLO", 2, 4, 7},  {"negative margin", "HELLO", -1, 4, 0},
      {"no module size", "HELLO", 2, 0, 0}, {"a picture beyond reason", "HELLO", 2, 1 << 20, 0},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(WriteQrBitmapFile(c.text, name, c.margin, c.moduleSize, 0, 1, 0, c.level, 1, 0, kQrWhite),
                 EAbort)
        << c.why;
    EXPECT_FALSE(FileExists(name)) << c.why;
  }
}

TEST_F(QrBitmapTest, SeriesFilesAreNumberedBeforeABitmapEnding) {
  struct Case {
    const char* name;
    int32_t number;
    const char* expected;
  };
  const Case cases[] = {
      {"pay.bmp", 1, "pay-01.bmp"}, {"pay.BmP", 12, "pay-12.BmP"},  {"pay", 3, "pay-03"},
      {".bmp", 1, ".bmp-01"},       {"pay.bmpx", 2, "pay.bmpx-02"},
  };
  for (const Case& c : cases) EXPECT_EQ(QrSeriesFileName(c.name, c.number), c.expected) << c.name;

  // A text too long for one version-1 symbol is written as a series of version-1 symbols.
  WriteQrBitmapFile(std::string(60, 'q'), dir / "s.Bmp", 0, 1, 0, 1, 1, 0, 1, 0, kQrWhite);
  EXPECT_TRUE(FileExists(dir / "s-01.Bmp"));
  EXPECT_TRUE(FileExists(dir / "s-02.Bmp"));
  EXPECT_FALSE(FileExists(dir / "s.Bmp"));
  EXPECT_EQ(ReadLe32(dir.Read("s-01.Bmp"), 18), 21u);
}

}  // namespace
