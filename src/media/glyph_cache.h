// The six glyph caches of the text renderer: their cells, capacities and slots in use by video-memory
// class, the cache slot, and the glyph sheets (display surfaces) that hold the cached cells.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "media/display_pixels.h"
#include "media/mem_pictures.h"
#include "platform/pixel_rows.h"

class TDirectDraw;
class TDirectDrawSurface;

// The caches, in the order of the renderer's slot array.
enum class GlyphCacheKind : int32_t { SmallHalf, MediumHalf, LargeHalf, SmallFull, MediumFull, LargeFull };
constexpr int32_t kGlyphCacheCount = 6;

struct GlyphCellSize {
  int32_t width;
  int32_t height;
};

// The cell of each cache: the glyph's box with room for the shade pixels of the bold shadow style.
constexpr std::array<GlyphCellSize, kGlyphCacheCount> kGlyphCells = {
    {{10, 17}, {12, 21}, {18, 26}, {18, 17}, {22, 21}, {26, 26}}};
// How many slots each cache can hold (1,740 in all).
constexpr std::array<int32_t, kGlyphCacheCount> kGlyphCacheCapacities = {100, 100, 100, 800, 400, 240};
// Cells per row of a glyph sheet.
constexpr int32_t kGlyphSheetColumns = 20;

// The slots in use of each cache for a video-memory class (0 to 2; ERangeError otherwise). The two
// medium caches get none: their glyphs are rendered anew into one working cell for every drawing.
std::array<int32_t, kGlyphCacheCount> GlyphSlotsInUse(uint8_t videoMemoryClass);

// One cached glyph.
struct GlyphCacheSlot {
  int16_t key = -1;  // the byte value, the main-table index, or the symbol index + 20,000; -1 empty
  uint8_t style = 0;
  uint16_t backColour = 0;
  uint16_t textColour = 0;
  uint16_t language = 0;        // GlyphChineseType when it was rendered
  uint32_t fontGeneration = 0;  // GlyphFontGeneration() when it was rendered: new fonts render anew
  Tqo_PlainPic picture;         // the rendered cell, with key-colour use on
};

// Where each glyph of a cache with slots lies, so that a lookup does not compare every slot: the
// slots holding one glyph key (in any colours, style or language) are chained from the key's head.
class TGlyphSlotIndex {
 public:
  // For a cache of `slots` slots, all empty.
  void Reset(int32_t slots);
  // The first slot of the chain of `key` that `matches`, or -1.
  template <class Matches>
  int32_t Find(int16_t key, Matches matches) const {
    if (key < 0 || head_.empty()) return -1;
    for (int32_t s = head_[static_cast<size_t>(key)]; s >= 0; s = next_[static_cast<size_t>(s)]) {
      if (matches(s)) return s;
    }
    return -1;
  }
  // A slot that held `oldKey` (-1: nothing) now holds `newKey`.
  void Move(int32_t slot, int16_t oldKey, int16_t newKey);

 private:
  std::vector<int16_t> head_;  // by glyph key: the first slot, or -1
  std::vector<int16_t> next_;  // by slot: the next slot of the same key, or -1
};

// What the display set-up makes for the renderer: the slots in use of each cache and, for each cache,
// its glyph sheet (20 cells a row, key colour 0) or, for a cache without slots, a one-cell working
// surface.
struct GlyphCacheSetup {
  std::array<int32_t, kGlyphCacheCount> slotsInUse{};
  std::array<std::unique_ptr<TDirectDrawSurface>, kGlyphCacheCount> sheets;

  GlyphCacheSetup();
  GlyphCacheSetup(GlyphCacheSetup&&) noexcept;
  GlyphCacheSetup& operator=(GlyphCacheSetup&&) noexcept;
  ~GlyphCacheSetup();
};

// Makes the sheets on the display object for the video-memory class, in the order small half-width,
// large half-width, small full-width, large full-width, then the working cells of the medium caches.
GlyphCacheSetup MakeGlyphSheets(TDirectDraw& ddraw, uint8_t videoMemoryClass);
