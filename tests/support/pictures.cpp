// Small pictures for drawing tests and the BMP writer for pictures that differ.
#include "support/pictures.h"

#include <cstdio>
#include <sstream>

void FillPicture(Tqo_PlainPic& picture, const PixelRows& rows) {
  int32_t h = static_cast<int32_t>(rows.size());
  // The width comes from the first row and then indexes the others, so a shorter row would be read
  // past its end. No rows at all give a 0 by 0 picture without touching rows[0].
  int32_t w = h ? static_cast<int32_t>(rows[0].size()) : 0;
  picture.SetSize(w, h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) picture.Row(y)[x] = rows[y][x];
  }
}

PixelRows PictureRows(const Tqo_MemSur& picture) {
  // Rows hold exactly width values and leave out the padding a pitch may add, so two pictures with
  // different pitches still compare equal.
  PixelRows rows(picture.height, std::vector<uint16_t>(picture.width));
  for (int32_t y = 0; y < picture.height; ++y) {
    for (int32_t x = 0; x < picture.width; ++x) rows[y][x] = picture.Row(y)[x];
  }
  return rows;
}

namespace {
// Appends the low bytes of v, lowest first, as BMP fields need on a host of either byte order:
// 0xF800 in 2 bytes gives 00 F8.
void Put(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

void WriteBmp565(const std::string& fileName, const PixelRows& rows) {
  uint32_t h = static_cast<uint32_t>(rows.size());
  uint32_t w = h ? static_cast<uint32_t>(rows[0].size()) : 0;
  // BMP rows are padded to a multiple of 4 bytes: 3 pixels take 6 bytes, and (6 + 3) / 4 * 4 makes
  // 8.
  uint32_t rowBytes = (w * 2 + 3) / 4 * 4;
  // File header, info header and the three colour masks: the pixels start at byte 66.
  uint32_t headers = 14 + 40 + 12;
  std::string out;
  out += "BM";
  Put(out, headers + rowBytes * h, 4);
  Put(out, 0, 4);
  Put(out, headers, 4);
  Put(out, 40, 4);  // info header size
  Put(out, w, 4);
  // A negative height tells readers that the first row is the top one, so rows go out in picture
  // order; 2 rows are stored as 0xFFFFFFFE.
  Put(out, static_cast<uint32_t>(-static_cast<int32_t>(h)), 4);  // top-down rows
  Put(out, 1, 2);
  Put(out, 16, 2);
  Put(out, 3, 4);  // bit fields
  Put(out, rowBytes * h, 4);
  Put(out, 2835, 4);
  Put(out, 2835, 4);
  Put(out, 0, 4);
  Put(out, 0, 4);
  // Red, green and blue masks, in the order that bit field compression expects directly after the
  // info header.
  Put(out, 0xF800, 4);
  Put(out, 0x07E0, 4);
  Put(out, 0x001F, 4);
  for (const auto& row : rows) {
    for (uint16_t p : row) Put(out, p, 2);
    out.append(rowBytes - w * 2, '\0');
  }
  if (FILE* f = std::fopen(fileName.c_str(), "wb")) {
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
  }
}

::testing::AssertionResult PictureIs(const Tqo_MemSur& picture, const PixelRows& expected,
                                     const std::string& name) {
  PixelRows actual = PictureRows(picture);
  if (actual == expected) return ::testing::AssertionSuccess();
  WriteBmp565(name + ".bmp", actual);
  std::ostringstream why;
  why << name << ": ";
  // Sizes are settled first because the scan below indexes expected with the bounds of actual.
  if (actual.size() != expected.size() || (!actual.empty() && actual[0].size() != expected[0].size())) {
    why << "size differs";
  } else {
    for (size_t y = 0; y < actual.size(); ++y) {
      for (size_t x = 0; x < actual[y].size(); ++x) {
        if (actual[y][x] != expected[y][x]) {
          // The stream keeps its base until told otherwise, so std::dec is needed for the
          // coordinates before the values go back to hex.
          why << std::hex << "pixel (" << std::dec << x << ", " << y << ") is 0x" << std::hex << actual[y][x]
              << ", expected 0x" << expected[y][x];
          return ::testing::AssertionFailure() << why.str() << " (actual picture in " << name << ".bmp)";
        }
      }
    }
  }
  return ::testing::AssertionFailure() << why.str();
}

uint64_t PictureChecksum(const Tqo_MemSur& picture) {
  uint64_t hash = 14695981039346656037ull;
  for (int32_t y = 0; y < picture.height; ++y) {
    const uint16_t* row = picture.Row(y);
    for (int32_t x = 0; x < picture.width; ++x) {
      // The low byte is hashed before the high one whatever the host's byte order, so stored
      // checksums hold everywhere: 0xF800 feeds 0x00, then 0xF8.
      for (const uint16_t byte : {static_cast<uint16_t>(row[x] & 0xFF), static_cast<uint16_t>(row[x] >> 8)}) {
        hash = (hash ^ byte) * 1099511628211ull;
      }
    }
  }
  return hash;
}

::testing::AssertionResult PictureChecksumIs(const Tqo_MemSur& picture, uint64_t expected,
                                             const std::string& name) {
  const uint64_t actual = PictureChecksum(picture);
  if (actual == expected) return ::testing::AssertionSuccess();
  WriteBmp565(name + ".bmp", PictureRows(picture));
  std::ostringstream text;
  // std::hex stays in force, so the expected value is printed in hex too and can be compared digit
  // by digit.
  text << name << ": checksum 0x" << std::hex << actual << ", expected 0x" << expected
       << " (actual picture in " << name << ".bmp)";
  return ::testing::AssertionFailure() << text.str();
}

::testing::AssertionResult PixelIs(const Tqo_MemSur& picture, int32_t x, int32_t y, uint16_t expected,
                                   const std::string& name) {
  // Reads without a range check, so the caller must keep x and y inside the picture.
  const uint16_t actual = picture.Row(y)[x];
  if (actual == expected) return ::testing::AssertionSuccess();
  WriteBmp565(name + ".bmp", PictureRows(picture));
  std::ostringstream text;
  text << name << ": pixel (" << x << "," << y << ") is 0x" << std::hex << actual << ", expected 0x"
       << expected << " (actual picture in " << name << ".bmp)";
  return ::testing::AssertionFailure() << text.str();
}
