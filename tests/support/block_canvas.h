// Small RGB canvases for the fixture pictures a person looks at (the login screen, the demo's interface
// pictures): fills, frames, blends, hills and text in a 5 x 7 block font, written out as the interface
// archive's RGB565 picture entries or as JPEG pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The block font: seven rows of five bits (bit 4 is the left column) per character.
struct BlockGlyph {
  char character;
  std::array<uint8_t, 7> rows;
};

// The glyph of a character (lower case drawn as capitals); null for one the font lacks.
const BlockGlyph* FindBlockGlyph(char c);
// The same with the lower-case letters in their own shapes (the glyph files' fonts, which the chat shows).
const BlockGlyph* FindBlockGlyphKeepingCase(char c);
// The same with every other printable ASCII character too (the demo's glyph files, whose message boxes
// show any text whole).
const BlockGlyph* FindBlockGlyphOrSign(char c);

struct Rgb {
  uint8_t r, g, b;
};

// The fixture pictures' shared colours: gold frames, paper-white lettering, dark wood, ink.
constexpr Rgb kGold{224, 184, 96};
constexpr Rgb kPaper{240, 232, 208};
constexpr Rgb kWood{72, 44, 28};
constexpr Rgb kInk{8, 8, 8};

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  void Fill(int x, int y, int w, int h, Rgb colour);
  void Frame(int x, int y, int w, int h, int thickness, Rgb colour);
  // A filled disc of radius r round (cx, cy), one row at a time.
  void Disc(int cx, int cy, int r, Rgb colour);
  // Colours running from `top` to `bottom` over the rows.
  void VerticalBlend(Rgb top, Rgb bottom);
  // A range of hills: the rows below a curve of sines take the colour.
  void Hills(int base, int amplitude, int period, int phase, Rgb colour);
  int TextWidth(std::string_view text, int scale) const;
  void Text(int x, int y, std::string_view text, int scale, Rgb colour);
  void CentredText(int y, std::string_view text, int scale, Rgb colour);

  // The RGB565 picture entry of the interface archive (0, full black, is the transparent colour).
  std::string PictureEntry() const;
  // The 8-bit paletted entry of the game archives: black is the key colour (index 0), every other
  // colour of the canvas takes the next index (at most 255 colours; the rest fall to the last one).
  std::string Paletted8Entry() const;
  std::string Jpeg() const;

 private:
  void Set(int x, int y, Rgb colour);
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};
