// Texts of the benchmarks: chat-like lines for the text drawers.
#pragma once

#include <string>
#include <vector>

// Lines of 10 to 40 glyphs, two GB characters (from a pool of 300) in three, the rest short ASCII words;
// `glyphCount` glyphs in all. The same lines on every call.
std::vector<std::string> MakeGlyphLines(int glyphCount);
