// Fixture writers for picture entries of archives: the two 16-bit forms (width, height, pixels; and
// width, height, byte count, pixels) and the 8-bit paletted, run-length packed form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// int32 width, int32 height, then the RGB565 pixels row by row.
std::string MakePlainPicture16Entry(int32_t width, int32_t height, const std::vector<uint16_t>& pixels);
// int32 width, int32 height, int32 byte count of the pixels, then the pixels.
std::string MakePicture16Entry(int32_t width, int32_t height, const std::vector<uint16_t>& pixels);
// That entry for a picture whose left and right halves hold one value each (a button's two frames, or a
// gauge whose drawn part shows which side it came from).
std::string MakeHalvesPicture16Entry(int32_t width, int32_t height, uint16_t left, uint16_t right);
// A strip of `frames` frames of width × height side by side in one opaque grey: what an end-to-end run
// gives the buttons it clicks (a button takes the mouse only over opaque pixels).
std::string MakeSolidStrip16Entry(int32_t width, int32_t height, int32_t frames);

// Packs width × height indices row by row into runs (count 1..255, index); no run crosses a row end.
std::string PackPicture8Rows(const std::vector<uint8_t>& indices, int32_t width, int32_t height);
// An 8-bit picture entry of width × height pixels of one colour (palette index 1, index 0 black).
std::string MakeSolidPicture8Entry(int32_t width, int32_t height, uint16_t colour);

// An 8-bit picture entry. The stored palette byte count and packed size are the true ones unless set,
// so that broken entries can be written as well.
struct Picture8Entry {
  int32_t width = 0;
  int32_t height = 0;
  int32_t xOffset = 0;
  int32_t yOffset = 0;
  std::vector<uint16_t> palette;  // colour i of index i
  std::string packed;             // the packed rows (PackPicture8Rows or written by hand)
  std::optional<int32_t> paletteByteCount;
  std::optional<int32_t> packedSize;

  std::string Bytes() const;
};
