// The block canvas of the fixture pictures.
#include "support/block_canvas.h"

#include <algorithm>
#include <cmath>

#include "support/jpeg_writer.h"
#include "support/picture_entries.h"

namespace {

// Draws simple pictures into a plain RGB pixel array and packs them as picture entries or JPEG
// bytes. The shapes and the text come down to Fill, which writes through Set, where clipping
// happens, so shapes may hang over any edge. Text looks its characters up in this table, whose
// rows are bit masks: 'T' is 0x1F, a full bar, then 0x04, the middle column. The encoders read the
// finished pixels and leave the canvas unchanged.
constexpr BlockGlyph kBlockFont[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'*', {0x00, 0x04, 0x15, 0x0E, 0x15, 0x04, 0x00}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}}, {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}}, {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}}, {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
};

}  // namespace

// Searches the table in order after folding a to z into capitals. The pointer leads into static
// data, so callers don't free it.
const BlockGlyph* FindBlockGlyph(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const BlockGlyph& g : kBlockFont) {
    if (g.character == c) return &g;
  }
  return nullptr;
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}

// A zero or negative width or height draws nothing, which Hills relies on when a column starts
// below the canvas.
void Canvas::Fill(int x, int y, int w, int h, Rgb colour) {
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) Set(column, row, colour);
  }
}

// The four bands grow inwards from the rectangle's edge, so the outer size stays w by h.
void Canvas::Frame(int x, int y, int w, int h, int thickness, Rgb colour) {
  Fill(x, y, w, thickness, colour);
  Fill(x, y + h - thickness, w, thickness, colour);
  Fill(x, y, thickness, h, colour);
  Fill(x + w - thickness, y, thickness, h, colour);
}

void Canvas::Disc(int cx, int cy, int r, Rgb colour) {
  for (int dy = -r; dy <= r; ++dy) {
    // Half the chord at this row, rounded down: with r 5 and dy 3 it is 4, a run of 9 pixels.
    const int half = static_cast<int>(std::sqrt(static_cast<double>(r * r - dy * dy)));
    Fill(cx - half, cy + dy, 2 * half + 1, 1, colour);
  }
}

void Canvas::VerticalBlend(Rgb top, Rgb bottom) {
  for (int y = 0; y < height_; ++y) {
    const auto mix = [&](uint8_t a, uint8_t b) {
      // The last row gets exactly the bottom colour: over 5 rows from 200 to 100, row 1 gives 200
      // - 100 * 1 / 4 = 175. A canvas one row high divides by 1 and keeps the top colour.
      return static_cast<uint8_t>(a + (b - a) * y / (height_ > 1 ? height_ - 1 : 1));
    };
    Fill(0, y, width_, 1, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b)});
  }
}

// The outline is a triangle wave that repeats every `period` steps of x * 7. With period 100,
// amplitude 20 and phase 0, column 5 has wave 35 and rises 20 * 35 / 50 = 14 above the base. The
// period must be at least 2, because its half is a divisor.
void Canvas::Hills(int base, int amplitude, int period, int phase, Rgb colour) {
  for (int x = 0; x < width_; ++x) {
    const int wave = (x * 7 + phase) % period;
    const int half = period / 2;
    const int top = base - amplitude * (wave < half ? wave : period - wave) / half;
    Fill(x, top, 1, height_ - top, colour);
  }
}

int Canvas::TextWidth(std::string_view text, int scale) const {
  // Each character takes 5 columns and a gap, less the gap after the last: "ABC" at scale 2 is 36
  // - 2 = 34. Empty text gives -scale.
  return static_cast<int>(text.size()) * 6 * scale - scale;
}

void Canvas::Text(int x, int y, std::string_view text, int scale, Rgb colour) {
  for (char c : text) {
    if (const BlockGlyph* g = FindBlockGlyph(c)) {
      for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
          if (g->rows[row] & (0x10 >> column))
            Fill(x + column * scale, y + row * scale, scale, scale, colour);
        }
      }
    }
    // The pen moves on even when the font lacks the character, so a space leaves a blank cell.
    x += 6 * scale;
  }
}

void Canvas::CentredText(int y, std::string_view text, int scale, Rgb colour) {
  // Text wider than the canvas starts at a negative x and loses both ends to clipping.
  Text((width_ - TextWidth(text, scale)) / 2, y, text, scale, colour);
}

std::string Canvas::PictureEntry() const {
  std::vector<uint16_t> words;
  // Each channel keeps its top bits: kGold (224, 184, 96) becomes 28, 46 and 12, packed as 0xE5CC.
  // Near-black such as (7, 3, 7) packs to 0, the transparent word.
  for (const Rgb& p : pixels_)
    words.push_back(static_cast<uint16_t>(((p.r >> 3) << 11) | ((p.g >> 2) << 5) | (p.b >> 3)));
  return MakePicture16Entry(width_, height_, words);
}

std::string Canvas::Paletted8Entry() const {
  Picture8Entry entry;
  entry.width = width_;
  entry.height = height_;
  entry.palette = {0};
  std::vector<uint8_t> indices;
  indices.reserve(pixels_.size());
  for (const Rgb& p : pixels_) {
    const auto word = static_cast<uint16_t>(((p.r >> 3) << 11) | ((p.g >> 2) << 5) | (p.b >> 3));
    if (word == 0) {
      indices.push_back(0);
      continue;
    }
    // The search skips slot 0, which is reserved for the key colour, so an index found here is at
    // least 1.
    const auto known = std::find(entry.palette.begin() + 1, entry.palette.end(), word);
    if (known != entry.palette.end()) {
      indices.push_back(static_cast<uint8_t>(known - entry.palette.begin()));
    } else if (entry.palette.size() < 256) {
      entry.palette.push_back(word);
      indices.push_back(static_cast<uint8_t>(entry.palette.size() - 1));
    } else {
      indices.push_back(255);
    }
  }
  entry.packed = PackPicture8Rows(indices, width_, height_);
  return entry.Bytes();
}

std::string Canvas::Jpeg() const {
  std::vector<uint8_t> bytes;
  for (const Rgb& p : pixels_) bytes.insert(bytes.end(), {p.r, p.g, p.b});
  const std::vector<uint8_t> jpeg = EncodeJpeg(bytes, width_, height_, 3, 90);
  return std::string(jpeg.begin(), jpeg.end());
}

void Canvas::Set(int x, int y, Rgb colour) {
  // The index is computed as size_t so that a large canvas can't overflow int.
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[size_t(y) * width_ + x] = colour;
}
