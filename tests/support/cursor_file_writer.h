// Cursor file writer for tests: small .cur/.ico images at every bit depth with their AND masks, and
// animated .ani files chunk by chunk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One image of a cursor file, rows from the top.
struct CursorFixtureImage {
  int32_t width = 0;
  int32_t height = 0;
  uint16_t bits = 32;             // 1, 4, 8, 24 or 32
  std::vector<uint32_t> palette;  // 0xRRGGBB, for 1, 4 and 8 bits
  std::vector<uint32_t> pixels;   // palette indexes, or 0xAARRGGBB for 24 and 32 bits
  std::vector<uint8_t> mask;      // 1 where the AND mask is set (empty: none set)
  int32_t hotX = 0;
  int32_t hotY = 0;
};

// The device-independent bitmap of an image: header, palette, colour rows and AND mask, bottom-up.
std::string CursorImageBytes(const CursorFixtureImage& image);
// A .cur file (type 2, hot spots in the entries) or an .ico file (type 1) of the images in order.
std::string MakeCursorFile(const std::vector<CursorFixtureImage>& images, uint16_t type = 2);

// A RIFF chunk: id, size, body and a pad byte after an odd body.
std::string RiffChunk(const std::string& id, const std::string& body);
// The 36-byte body of an "anih" chunk; flags bit 0: frames are icons, bit 1: a sequence follows.
std::string AniHeaderBody(uint32_t frames, uint32_t steps, uint32_t displayRate, uint32_t flags = 1);
// A "LIST" chunk of type "fram" holding one "icon" chunk per cursor file.
std::string AniFrameList(const std::vector<std::string>& cursorFiles);
// 32-bit little-endian values back to back (the bodies of "rate" and "seq ").
std::string AniTable(const std::vector<uint32_t>& values);
// "RIFF", the size, "ACON", then the chunks as given.
std::string MakeAniFile(const std::vector<std::string>& chunks);

// A solid image of one colour (32 bits, opaque) with the hot spot at (hotX, hotY).
CursorFixtureImage SolidCursorImage(int32_t width, int32_t height, uint32_t rgb, int32_t hotX = 0,
                                    int32_t hotY = 0);
