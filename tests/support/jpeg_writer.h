// JPEG writer for tests: encodes pixel rows with libjpeg.
#pragma once

#include <cstdint>
#include <vector>

// Encodes `width` x `height` pixels of `channels` bytes (3: red, green, blue; 1: grey; 4: CMYK),
// rows packed with no filler. `progressive` writes a progressive stream.
std::vector<uint8_t> EncodeJpeg(const std::vector<uint8_t>& pixels, int width, int height, int channels,
                                int quality = 95, bool progressive = false);
