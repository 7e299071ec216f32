// Full-width glyphs of every GB2312 character drawn from a CJK outline font of the system (read with
// FreeType) into the glyph files' fonts, so that the demo's Chinese texts can be read.
#pragma once

#include <string>
#include <vector>

#include "support/glyph_file_writer.h"

// The first CJK font found among the Debian packages' fonts (fonts-wqy-zenhei, fonts-wqy-microhei,
// fonts-noto-cjk, fonts-arphic-uming); empty when none is installed.
std::string FindCjkFontFile();

// Draws each GB2312 character that the glyph table can place (through its Big5 index, as the text
// renderer finds it) into both fonts: 16 x 15 cells of the small font, 24 x 24 of the large one, in
// the character's own (simplified) shape. Returns the number of characters drawn; raises
// std::runtime_error when the font cannot be read.
int DrawCjkGlyphs(const std::string& fontFile, GlyphFontWriter& small, GlyphFontWriter& large);

// A line of text (UTF-8) drawn with the font at `pixels` size: rows of '#' (ink) and '.', as wide as the
// characters' advances and as high as the font's ascent and descent; empty when the font lacks a
// character. Raises std::runtime_error when the font cannot be read.
std::vector<std::string> TextInkRows(const std::string& fontFile, const std::string& utf8, int pixels);
