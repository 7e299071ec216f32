// Small pictures for drawing tests: a picture made from rows of pixel values, and a pixel-by-pixel
// comparison that writes the actual picture as a BMP beside the test output when it differs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "media/mem_pictures.h"

using PixelRows = std::vector<std::vector<uint16_t>>;

// Sizes the picture to the rows (all of one length) and fills it with their values.
void FillPicture(Tqo_PlainPic& picture, const PixelRows& rows);
// The picture's pixels as rows.
PixelRows PictureRows(const Tqo_MemSur& picture);
// Writes 16-bit RGB565 rows as a BMP file.
void WriteBmp565(const std::string& fileName, const PixelRows& rows);

// Passes when the picture holds exactly the expected rows; otherwise writes `name`.bmp into the current
// folder and reports the first differing pixel.
::testing::AssertionResult PictureIs(const Tqo_MemSur& picture, const PixelRows& expected,
                                     const std::string& name);

// A 64-bit FNV-1a checksum of the picture's pixels, row by row (whatever its pitch).
uint64_t PictureChecksum(const Tqo_MemSur& picture);
// Passes when the picture's checksum is the one that was checked by eye; otherwise writes `name`.bmp
// into the current folder and reports the checksum it has.
::testing::AssertionResult PictureChecksumIs(const Tqo_MemSur& picture, uint64_t expected,
                                             const std::string& name);
// Passes when pixel (x, y), which lies inside the picture, has the expected value; otherwise writes
// `name`.bmp into the current folder and reports the value it has.
::testing::AssertionResult PixelIs(const Tqo_MemSur& picture, int32_t x, int32_t y, uint16_t expected,
                                   const std::string& name);
