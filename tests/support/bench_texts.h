// Texts of the benchmarks: chat-like lines for the text drawers, and the fonts and text renderer they draw
// with.
#pragma once

#include <string>
#include <vector>

#include "support/test_dirs.h"

class TDirectDraw;

// Lines of 10 to 40 glyphs, two GB characters (from a pool of 300) in three, the rest short ASCII words;
// `glyphCount` glyphs in all. The same lines on every call.
std::vector<std::string> MakeGlyphLines(int glyphCount);

// Writes the small and large glyph files of the simplified language into `folder`/font/ with every glyph
// inked with noise (about one pixel in four), so that rendering and pasting do the work of real glyphs.
void WriteNoiseGlyphFiles(const ScratchDir& folder);

// The noise glyph files in a scratch folder that becomes the resource root, loaded, and the text renderer
// over `ddraw` with cache class 2; the renderer and the fonts are freed when it goes.
class BenchTextRenderer {
 public:
  explicit BenchTextRenderer(TDirectDraw& ddraw);
  ~BenchTextRenderer();
  BenchTextRenderer(const BenchTextRenderer&) = delete;
  BenchTextRenderer& operator=(const BenchTextRenderer&) = delete;

 private:
  ScratchDir fonts_;
};
