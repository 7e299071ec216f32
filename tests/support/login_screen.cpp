// The login screen's pictures: drawn on small RGB canvases with the 5 x 7 block font, then written as
// the archives' picture entries, JPEG pictures and glyphs.
#include "support/login_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "support/block_canvas.h"
#include "support/glyph_file_writer.h"
#include "support/jpeg_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"

namespace {

constexpr Rgb kNight{16, 24, 56};
constexpr Rgb kDusk{96, 64, 88};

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

// The pictures never change: every run of a test program draws and packs each of them once (drawing and
// packing them takes most of an end-to-end run's set-up under the sanitizers).
const std::string& KeptStartPicture() {
  static const std::string bytes = StartPicture();
  return bytes;
}

const std::string& KeptLoginBackground() {
  static const std::string bytes = LoginBackground();
  return bytes;
}

// The half-width glyphs of the characters 32..126 that `find` gives.
GlyphFontWriter BlockGlyphsOf(GlyphFontKind kind, const BlockGlyph* (*find)(char)) {
  // Small glyphs 8 x 15, large ones 16 x 24 at double size.
  const bool small = kind == GlyphFontKind::Small;
  GlyphFontWriter font(kind);
  for (int code = 32; code < 127; ++code) {
    const BlockGlyph* g = find(static_cast<char>(code));
    if (g == nullptr) continue;
    std::vector<std::string> rows(small ? 4 : 5);
    for (uint8_t bits : g->rows) {
      std::string row = small ? "." : "...";
      for (int column = 0; column < 5; ++column) {
        const bool ink = bits & (0x10 >> column);
        row += small ? (ink ? "#" : ".") : (ink ? "##" : "..");
      }
      rows.push_back(row);
      if (!small) rows.push_back(row);
    }
    font.SetHalf(static_cast<uint8_t>(code), rows);
  }
  return font;
}

}  // namespace

GlyphFontWriter BlockGlyphs(GlyphFontKind kind) {
  return BlockGlyphsOf(kind, FindBlockGlyphKeepingCase);
}

GlyphFontWriter DemoBlockGlyphs(GlyphFontKind kind) {
  return BlockGlyphsOf(kind, FindBlockGlyphOrSign);
}

std::vector<MrgFixtureEntry> LoginScreenPictures() {
  static const std::vector<MrgFixtureEntry> kept = [] {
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
    // The shared message box's OK, which a refused or ended login's box waits for before the program ends.
    pictures.push_back({"yes001", Button("OK")});
    return pictures;
  }();
  return kept;
}

void WriteLoginScreen(const ScratchDir& resources, const std::string& programFolder,
                      std::vector<MrgFixtureEntry> morePictures) {
  const std::string& start = KeptStartPicture();
  resources.Write("pic/newinfo.mrg", MakeMrgArchive({{"ver001", start}, {"ver001s", start}}));
  ScratchDir(programFolder).Write("backpic.jpg", KeptLoginBackground());

  std::vector<MrgFixtureEntry> pictures = LoginScreenPictures();
  // A picture given takes the place of the login screen's own of that name.
  std::erase_if(pictures, [&](const MrgFixtureEntry& own) {
    return std::any_of(morePictures.begin(), morePictures.end(),
                       [&](const MrgFixtureEntry& given) { return given.name == own.name; });
  });
  for (MrgFixtureEntry& picture : morePictures) pictures.push_back(std::move(picture));
  resources.Write("pic/menu.mrg", MakeMrgArchive(std::move(pictures)));
  static const GlyphFontWriter small = BlockGlyphs(GlyphFontKind::Small);
  static const GlyphFontWriter large = BlockGlyphs(GlyphFontKind::Large);
  WriteGlyphFiles(resources, 0, small, large);
}

std::vector<MrgFixtureEntry> BagWindowPictures(std::vector<MrgFixtureEntry> more) {
  std::vector<MrgFixtureEntry> pictures = {{"zav039", MakeSolidStrip16Entry(44, 61, 12)},
                                           {"zav034", MakeSolidStrip16Entry(44, 61, 12)},
                                           {"tab005", MakeSolidStrip16Entry(56, 20, 3)},
                                           {"tab005s", MakeSolidStrip16Entry(56, 20, 3)}};
  for (MrgFixtureEntry& entry : more) pictures.push_back(std::move(entry));
  return pictures;
}
