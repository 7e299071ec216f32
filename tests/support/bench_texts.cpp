// Texts of the benchmarks.
#include "support/bench_texts.h"

#include <random>

#include "media/glyph_files.h"
#include "media/resource_root.h"
#include "media/text_renderer.h"
#include "support/glyph_file_writer.h"

// Makes repeatable chat-like text and the noise fonts to draw it with. The fixed seed gives the
// same lines on each call, and the running glyph total cuts the last line short.
std::vector<std::string> MakeGlyphLines(int glyphCount) {
  std::mt19937 rng(7);
  std::vector<std::string> pool;
  std::uniform_int_distribution<int> lead(0xB0, 0xD7), trail(0xA1, 0xFE);
  for (int i = 0; i < 300; ++i) pool.push_back({static_cast<char>(lead(rng)), static_cast<char>(trail(rng))});
  static const char* const kWords[] = {"ok", "GM", "pk", "100", "lv50", "hi", "vs", "x3", ":", "!", " "};
  std::uniform_int_distribution<int> length(10, 40), kind(0, 2), word(0, 10);
  std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
  std::vector<std::string> lines;
  int glyphs = 0;
  while (glyphs < glyphCount) {
    std::string line;
    // Length counts glyphs, not bytes: ten two-byte characters make a 20-byte line of length 10.
    for (int n = length(rng); n > 0 && glyphs < glyphCount;) {
      if (kind(rng) != 0) {
        line += pool[pick(rng)];
        --n, ++glyphs;
        continue;
      }
      // A word breaks off when the line or the total is full: with n at 2, "lv50" adds only "lv".
      for (const char* w = kWords[word(rng)]; *w && n > 0 && glyphs < glyphCount; ++w) {
        line += *w;
        --n, ++glyphs;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

void WriteNoiseGlyphFiles(const ScratchDir& folder) {
  WriteGlyphFiles(folder, 0, GlyphFontWriter(GlyphFontKind::Small).FillWithNoise(3),
                  GlyphFontWriter(GlyphFontKind::Large).FillWithNoise(4));
}

BenchTextRenderer::BenchTextRenderer(TDirectDraw& ddraw) {
  WriteNoiseGlyphFiles(fonts_);
  // The files are written and the root set before LoadGlyphFiles looks for them.
  ResourceRoot = fonts_.Path();
  GlyphChineseType = 0;
  LoadGlyphFiles();
  MakeTextRenderer(ddraw, 2);
}

BenchTextRenderer::~BenchTextRenderer() {
  FreeTextRenderer();
  FreeGlyphFiles();
}
