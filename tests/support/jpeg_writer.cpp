// JPEG writer for tests.
#include "support/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

// Compresses packed pixel rows into a JPEG held in memory and returns a copy of the bytes; a pixel
// vector of the wrong size throws before libjpeg is touched.
std::vector<uint8_t> EncodeJpeg(const std::vector<uint8_t>& pixels, int width, int height, int channels,
                                int quality, bool progressive) {
  if (pixels.size() != static_cast<size_t>(width) * height * channels)
    throw std::invalid_argument("pixel count");
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  // A null buffer makes jpeg_mem_dest allocate one with malloc, which the caller must free.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = channels;
  cinfo.in_color_space = channels == 1 ? JCS_GRAYSCALE : channels == 4 ? JCS_CMYK : JCS_RGB;
  // The defaults depend on in_color_space, so it is set first; quality and progression then adjust
  // those defaults.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row =
        const_cast<JSAMPROW>(pixels.data() + static_cast<size_t>(cinfo.next_scanline) * width * channels);
    // Each call advances next_scanline, which ends the loop.
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  // Finishing flushes the last bytes and settles buffer and size.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}
