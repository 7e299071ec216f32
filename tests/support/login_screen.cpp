// The login screen's pictures: drawn on small RGB canvases with a 5 x 7 block font, then written as the
// archives' picture entries, JPEG pictures and glyphs.
#include "support/login_screen.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "support/glyph_file_writer.h"
#include "support/jpeg_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"

namespace {

// The block font: seven rows of five bits (bit 4 is the left column) per character.
struct BlockGlyph {
  char character;
  std::array<uint8_t, 7> rows;
};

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
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
};

const BlockGlyph* FindGlyph(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');  // lower case drawn as capitals
  for (const BlockGlyph& g : kBlockFont) {
    if (g.character == c) return &g;
  }
  return nullptr;
}

struct Rgb {
  uint8_t r, g, b;
};

// A picture of 24-bit colours, written out as RGB565 entries or as a JPEG.
class Canvas {
 public:
  Canvas(int width, int height, Rgb fill)
      : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}

  void Fill(int x, int y, int w, int h, Rgb colour) {
    for (int row = y; row < y + h; ++row) {
      for (int column = x; column < x + w; ++column) Set(column, row, colour);
    }
  }
  void Frame(int x, int y, int w, int h, int thickness, Rgb colour) {
    Fill(x, y, w, thickness, colour);
    Fill(x, y + h - thickness, w, thickness, colour);
    Fill(x, y, thickness, h, colour);
    Fill(x + w - thickness, y, thickness, h, colour);
  }
  // Colours running from `top` to `bottom` over the rows.
  void VerticalBlend(Rgb top, Rgb bottom) {
    for (int y = 0; y < height_; ++y) {
      const auto mix = [&](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(a + (b - a) * y / (height_ - 1));
      };
      Fill(0, y, width_, 1, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b)});
    }
  }
  // A range of hills: the rows below a curve of sines take the colour.
  void Hills(int base, int amplitude, int period, int phase, Rgb colour) {
    for (int x = 0; x < width_; ++x) {
      const int wave = (x * 7 + phase) % period;
      const int half = period / 2;
      const int top = base - amplitude * (wave < half ? wave : period - wave) / half;
      Fill(x, top, 1, height_ - top, colour);
    }
  }
  int TextWidth(std::string_view text, int scale) const {
    return static_cast<int>(text.size()) * 6 * scale - scale;
  }
  void Text(int x, int y, std::string_view text, int scale, Rgb colour) {
    for (char c : text) {
      if (const BlockGlyph* g = FindGlyph(c)) {
        for (int row = 0; row < 7; ++row) {
          for (int column = 0; column < 5; ++column) {
            if (g->rows[row] & (0x10 >> column))
              Fill(x + column * scale, y + row * scale, scale, scale, colour);
          }
        }
      }
      x += 6 * scale;
    }
  }
  void CentredText(int y, std::string_view text, int scale, Rgb colour) {
    Text((width_ - TextWidth(text, scale)) / 2, y, text, scale, colour);
  }

  // The RGB565 picture entry of the interface archive (0, full black, is the transparent colour).
  std::string PictureEntry() const {
    std::vector<uint16_t> words;
    for (const Rgb& p : pixels_)
      words.push_back(static_cast<uint16_t>(((p.r >> 3) << 11) | ((p.g >> 2) << 5) | (p.b >> 3)));
    return MakePicture16Entry(width_, height_, words);
  }
  std::string Jpeg() const {
    std::vector<uint8_t> bytes;
    for (const Rgb& p : pixels_) bytes.insert(bytes.end(), {p.r, p.g, p.b});
    const std::vector<uint8_t> jpeg = EncodeJpeg(bytes, width_, height_, 3, 90);
    return std::string(jpeg.begin(), jpeg.end());
  }

 private:
  void Set(int x, int y, Rgb colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[size_t(y) * width_ + x] = colour;
  }
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

constexpr Rgb kNight{16, 24, 56};
constexpr Rgb kDusk{96, 64, 88};
constexpr Rgb kGold{224, 184, 96};
constexpr Rgb kPaper{240, 232, 208};
constexpr Rgb kWood{72, 44, 28};
constexpr Rgb kInk{8, 8, 8};

std::string StartPicture() {
  Canvas c(800, 600, kNight);
  c.VerticalBlend(kNight, kDusk);
  c.Hills(430, 120, 260, 40, {40, 40, 72});
  c.Hills(500, 80, 180, 0, {24, 28, 48});
  c.CentredText(150, "JICHUAN", 12, kGold);
  c.CentredText(300, "A WORLD OF WANDERING SWORDSMEN", 3, kPaper);
  c.CentredText(520, "CLICK OR PRESS A KEY TO START", 3, kPaper);
  return c.Jpeg();
}

std::string LoginBackground() {
  Canvas c(800, 600, kNight);
  c.VerticalBlend({24, 40, 72}, {150, 110, 90});
  c.Hills(360, 110, 300, 90, {60, 70, 96});
  c.Hills(470, 70, 200, 20, {36, 44, 64});
  c.CentredText(60, "JICHUAN", 8, kGold);
  return c.Jpeg();
}

std::string LoginWindow() {
  Canvas c(591, 284, kWood);
  c.Frame(0, 0, 591, 284, 4, kGold);
  c.CentredText(24, "LOGIN", 4, kGold);
  c.Text(110, 98, "ACCOUNT", 2, kPaper);
  c.Text(110, 158, "PASSWORD", 2, kPaper);
  for (int top : {92, 152}) {
    c.Frame(270, top - 4, 138, 34, 2, kGold);
    c.Fill(272, top - 2, 134, 30, kInk);
  }
  return c.PictureEntry();
}

std::string SecondPasswordWindow() {
  Canvas c(591, 588, kWood);
  c.Frame(0, 0, 591, 588, 4, kGold);
  c.CentredText(24, "SET YOUR PASSWORDS", 3, kGold);
  const char* const labels[] = {"PASSWORD", "AGAIN", "SECOND PASSWORD", "AGAIN"};
  for (int i = 0; i < 4; ++i) {
    const int top = 95 + 60 * i;
    c.Text(40, top + 6, labels[i], 2, kPaper);
    c.Frame(256, top - 4, 154, 34, 2, kGold);
    c.Fill(258, top - 2, 150, 30, kInk);
  }
  return c.PictureEntry();
}

// A button strip of three 48 x 20 frames: up, pressed, up.
std::string Button(std::string_view caption) {
  Canvas c(144, 20, kGold);
  for (int frame = 0; frame < 3; ++frame) {
    const int x = frame * 48;
    const Rgb face = frame == 1 ? Rgb{150, 110, 50} : Rgb{200, 150, 70};
    c.Fill(x, 0, 48, 20, {90, 60, 30});
    c.Fill(x + 1, 1, 46, 18, face);
    c.Text(x + (48 - c.TextWidth(caption, 1)) / 2, 7 - (frame == 1 ? 0 : 1), caption, 1, kInk);
  }
  return c.PictureEntry();
}

std::string ErrorPicture(std::string_view text) {
  Canvas c(400, 110, {120, 24, 24});
  c.Frame(0, 0, 400, 110, 3, kGold);
  c.CentredText(48, text, 2, kPaper);
  return c.PictureEntry();
}

std::string Caret() {
  Canvas c(2, 16, kPaper);
  return c.PictureEntry();
}

// The block font as half-width glyphs: small glyphs 8 x 15, large ones 16 x 24 at double size.
void WriteGlyphs(const ScratchDir& resources) {
  GlyphFontWriter small(GlyphFontKind::Small);
  GlyphFontWriter large(GlyphFontKind::Large);
  for (int code = 32; code < 127; ++code) {
    const BlockGlyph* g = FindGlyph(static_cast<char>(code));
    if (g == nullptr) continue;
    std::vector<std::string> smallRows(4), largeRows(5);
    for (uint8_t bits : g->rows) {
      std::string row = ".";
      std::string wide = "...";
      for (int column = 0; column < 5; ++column) {
        const bool ink = bits & (0x10 >> column);
        row += ink ? '#' : '.';
        wide += ink ? "##" : "..";
      }
      smallRows.push_back(row);
      largeRows.push_back(wide);
      largeRows.push_back(wide);
    }
    small.SetHalf(static_cast<uint8_t>(code), smallRows);
    large.SetHalf(static_cast<uint8_t>(code), largeRows);
  }
  WriteGlyphFiles(resources, 0, small, large);
}

}  // namespace

void WriteLoginScreen(const ScratchDir& resources, const std::string& programFolder,
                      std::vector<MrgFixtureEntry> morePictures) {
  const std::string start = StartPicture();
  resources.Write("pic/newinfo.mrg", MakeMrgArchive({{"ver001", start}, {"ver001s", start}}));
  ScratchDir(programFolder).Write("backpic.jpg", LoginBackground());

  std::vector<MrgFixtureEntry> pictures;
  // Both names of each picture: the plain one of the traditional interface and the simplified "s" one.
  const auto add = [&](const std::string& plain, const std::string& simplified, const std::string& bytes) {
    pictures.push_back({plain, bytes});
    pictures.push_back({simplified, bytes});
  };
  add("log010", "log010s", LoginWindow());
  add("log011", "log011s", Button("OK"));
  add("log012", "log012s", Button("CLEAR"));
  add("log013", "log013s", Button("CLOSE"));
  add("xchgps", "xchgpss", SecondPasswordWindow());
  add("pserr", "pserrs", ErrorPicture("PASSWORDS DIFFER"));
  add("dpserr", "dpserrs", ErrorPicture("SECOND PASSWORDS DIFFER"));
  add("psscope", "psscopes", ErrorPicture("6 TO 10 LETTERS OR DIGITS"));
  add("dpsscope", "dpsscops", ErrorPicture("6 TO 10 LETTERS OR DIGITS"));
  pictures.push_back({"crt003", Caret()});
  pictures.push_back({"crt007", Caret()});
  for (MrgFixtureEntry& picture : morePictures) pictures.push_back(std::move(picture));
  resources.Write("pic/menu.mrg", MakeMrgArchive(std::move(pictures)));
  WriteGlyphs(resources);
}
