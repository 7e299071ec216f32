// The pictures of a login screen that a person can look at, for the demo and the end-to-end run: the
// start picture, the login background, the login window with its buttons and caret, and glyphs of the
// Latin letters and digits, all drawn here from a small block font.
#pragma once

#include <string>
#include <vector>

#include "support/glyph_file_writer.h"
#include "support/mrg_writer.h"

class ScratchDir;

// The login screen's interface pictures (pic/menu.mrg), each under its simplified and traditional name,
// and the shared message box's OK button.
std::vector<MrgFixtureEntry> LoginScreenPictures();
// The Latin letters, digits and a few signs of the block font as half-width glyphs of the font.
GlyphFontWriter BlockGlyphs(GlyphFontKind kind);
// The same with every printable ASCII character (the demo's glyph files).
GlyphFontWriter DemoBlockGlyphs(GlyphFontKind kind);

// The fourth main button's two pictures (zav039, zav034: the bags) and the bag window's tab (tab005,
// tab005s), which the runs that open the bags add to the login screen's, then `more`.
std::vector<MrgFixtureEntry> BagWindowPictures(std::vector<MrgFixtureEntry> more = {});

// Writes pic/newinfo.mrg (the start picture), pic/menu.mrg (the login and second-password windows'
// pictures, and `morePictures`, which replace those of the same name) and the glyph files below `resources`,
// and backpic.jpg into `programFolder`.
void WriteLoginScreen(const ScratchDir& resources, const std::string& programFolder,
                      std::vector<MrgFixtureEntry> morePictures = {});

// Where the login window's OK button lies on the screen (its centre).
constexpr int kLoginOkButtonX = 105 + 159 + 24;
constexpr int kLoginOkButtonY = 170 + 215 + 10;
