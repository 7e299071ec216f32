// Cursor file writer for tests.
#include "support/cursor_file_writer.h"
#include "support/byte_builder.h"

namespace {

// Assembles cursor and animated cursor files in memory, from the inside out. CursorImageBytes lays
// out one image, and MakeCursorFile puts the directory in front of one or more of them.
// AniFrameList wraps such complete files as chunks of a list, and MakeAniFile joins that list with
// the header and table chunks, which the caller wraps with RiffChunk. The functions share no state
// and return plain byte strings.
size_t RowBytes(int32_t width, uint32_t bits) {
  // Rounds up to whole 4-byte units: 33 pixels of 1 bit give (33 + 31) / 32 = 2 units, or 8 bytes.
  return ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
}

}  // namespace

std::string CursorImageBytes(const CursorFixtureImage& image) {
  std::string out;
  PutLe32(out, 40);
  PutLe32(out, static_cast<uint32_t>(image.width));
  // The height is doubled because it counts the colour rows and the mask rows together: a 32-row
  // image stores 64.
  PutLe32(out, static_cast<uint32_t>(image.height * 2));
  PutLe16(out, 1);
  PutLe16(out, image.bits);
  // Of the six remaining header fields, only the fifth, the number of palette colours, is filled.
  for (int i = 0; i < 6; ++i) PutLe32(out, i == 4 ? static_cast<uint32_t>(image.palette.size()) : 0);
  for (uint32_t rgb : image.palette) PutLe32(out, rgb & 0xFFFFFF);  // blue, green, red, 0

  const size_t colourRow = RowBytes(image.width, image.bits);
  const size_t maskRow = RowBytes(image.width, 1);
  std::string colours, masks;
  // Rows are stored bottom first, so the last row of the fixture is written first.
  for (int32_t row = image.height - 1; row >= 0; --row) {
    std::string line(colourRow, '\0');
    std::string maskLine(maskRow, '\0');
    for (int32_t x = 0; x < image.width; ++x) {
      const size_t i = static_cast<size_t>(row * image.width + x);
      const uint32_t value = i < image.pixels.size() ? image.pixels[i] : 0;
      if (image.bits <= 8) {
        const size_t bitPos = static_cast<size_t>(x) * image.bits;
        // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0,
        // both in byte 0. The value must fit in image.bits, or it spills into its neighbour.
        line[bitPos / 8] = static_cast<char>(line[bitPos / 8] | (value << (8 - image.bits - bitPos % 8)));
      } else {
        const size_t at = static_cast<size_t>(x) * (image.bits / 8);
        line[at] = static_cast<char>(value & 0xFF);
        line[at + 1] = static_cast<char>((value >> 8) & 0xFF);
        line[at + 2] = static_cast<char>((value >> 16) & 0xFF);
        if (image.bits == 32) line[at + 3] = static_cast<char>(value >> 24);
      }
      // Pixels beyond the end of mask stay 0, so a short or empty mask is allowed. For x = 9 the
      // bit is 0x40 in byte 1.
      if (i < image.mask.size() && image.mask[i] != 0) {
        maskLine[static_cast<size_t>(x / 8)] =
            static_cast<char>(maskLine[static_cast<size_t>(x / 8)] | (0x80 >> (x % 8)));
      }
    }
    colours += line;
    masks += maskLine;
  }
  return out + colours + masks;
}

std::string MakeCursorFile(const std::vector<CursorFixtureImage>& images, uint16_t type) {
  std::string head, bodies;
  PutLe16(head, 0);
  PutLe16(head, type);
  PutLe16(head, static_cast<uint32_t>(images.size()));
  // Offsets count from the start of the file, past the 6-byte head and 16 bytes per entry: with
  // two images the first body lies at 38.
  size_t offset = 6 + 16 * images.size();
  for (const CursorFixtureImage& image : images) {
    const std::string body = CursorImageBytes(image);
    // A width of 256 is stored as 0, which the format reads as 256.
    head.push_back(static_cast<char>(image.width & 0xFF));
    head.push_back(static_cast<char>(image.height & 0xFF));
    head.push_back('\0');
    head.push_back('\0');
    // These two words depend on the type: the hot spot for a cursor (2), otherwise planes and bit
    // count.
    PutLe16(head, type == 2 ? static_cast<uint32_t>(image.hotX) : 1);
    PutLe16(head, type == 2 ? static_cast<uint32_t>(image.hotY) : image.bits);
    PutLe32(head, static_cast<uint32_t>(body.size()));
    PutLe32(head, static_cast<uint32_t>(offset));
    offset += body.size();
    bodies += body;
  }
  return head + bodies;
}

std::string RiffChunk(const std::string& id, const std::string& body) {
  std::string out = id;
  PutLe32(out, static_cast<uint32_t>(body.size()));
  out += body;
  // The padding byte keeps the next chunk on an even offset and is not in the stored size: a
  // 5-byte body records 5 but takes 14 bytes with its 8-byte head.
  if (body.size() % 2 != 0) out.push_back('\0');
  return out;
}

std::string AniHeaderBody(uint32_t frames, uint32_t steps, uint32_t displayRate, uint32_t flags) {
  std::string out;
  // 36 is the size of this body itself, nine values of 4 bytes.
  for (uint32_t value : {36u, frames, steps, 0u, 0u, 0u, 0u, displayRate, flags}) PutLe32(out, value);
  return out;
}

std::string AniFrameList(const std::vector<std::string>& cursorFiles) {
  std::string body = "fram";
  for (const std::string& file : cursorFiles) body += RiffChunk("icon", file);
  return RiffChunk("LIST", body);
}

std::string AniTable(const std::vector<uint32_t>& values) {
  std::string out;
  for (uint32_t value : values) PutLe32(out, value);
  return out;
}

std::string MakeAniFile(const std::vector<std::string>& chunks) {
  std::string body = "ACON";
  for (const std::string& chunk : chunks) body += chunk;
  std::string out = "RIFF";
  // The size covers "ACON" and the chunks, not the 8 bytes before them. Chunks are joined as
  // given, so each must already carry its head and padding.
  PutLe32(out, static_cast<uint32_t>(body.size()));
  return out + body;
}

CursorFixtureImage SolidCursorImage(int32_t width, int32_t height, uint32_t rgb, int32_t hotX, int32_t hotY) {
  CursorFixtureImage image;
  image.width = width;
  image.height = height;
  image.bits = 32;
  // Sets the top byte to 0xFF for full opacity; rgb should leave that byte zero.
  image.pixels.assign(static_cast<size_t>(width * height), 0xFF000000u | rgb);
  image.hotX = hotX;
  image.hotY = hotY;
  return image;
}
