// The slots of the renderer's three part caches (player bodies and shadows, equipment parts,
// non-player figure parts), the budgets of those caches and of the converted frames by memory class,
// and the names of figure part entries.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/short_string.h"
#include "media/part_entry.h"

// The characters of a stored code, without making a string: the part caches compare them on every
// look-up. A length byte above N (damaged data) is read as N.
template <int N>
std::string_view CodeOf(const ShortString<N>& code) {
  return {code.chars, std::min<size_t>(code.length, N)};
}

// The unpacked frames of one part in one direction, as a cache slot holds them. Frames at or beyond
// frameCount have zero records and no pixels, so they draw nothing.
template <int N>
struct PartFramesOf {
  int32_t frameCount = 0;
  PartFrameRecord frames[N] = {};
  std::unique_ptr<uint8_t[]> block;    // every frame's indices, owned
  const uint8_t* framePixels[N] = {};  // frame k's first index, inside block
  int32_t bytes = 0;                   // size of block
  uint64_t load = 0;  // which load filled the slot: numbered from 1, never taken again (0: free)

  // Frame f's record when f is one of the part's frames, else nullptr.
  const PartFrameRecord* Frame(int32_t f) const { return f >= 0 && f < frameCount ? &frames[f] : nullptr; }
};

struct BodyPartSlot : PartFramesOf<kMaxPlayerPartFrames> {
  uint8_t model = 0;  // 0 when the slot is free
  uint8_t pose = 0;
  uint8_t direction = 0;
  uint8_t kind = 0;  // 0 the body, 1 the shadow
  uint16_t palette[256] = {};
  bool InUse() const { return model != 0; }
};

struct EquipPartSlot : PartFramesOf<kMaxPlayerPartFrames> {
  uint8_t model = 0;  // 0 when the slot is free
  uint8_t pose = 0;
  uint8_t direction = 0;
  ShortString<4> partCode = {};
  int32_t paletteRecord = 0;  // the RolePaletteRecord whose palettes colour this part
  bool InUse() const { return model != 0; }
};

struct FigurePartSlot : PartFramesOf<kMaxFigurePartFrames> {
  int32_t figureId = 0;  // 0 when the slot is free
  uint8_t action = 0;
  uint8_t direction = 0;
  uint16_t palette[256] = {};
  bool InUse() const { return figureId != 0; }
};

// Slots of each cache array, and how many of them are used.
constexpr int32_t kBodySlots = 420, kBodySlotsInUse = 400;
constexpr int32_t kEquipCacheSlots = 400, kEquipCacheSlotsInUse = 300;
constexpr int32_t kFigureSlots = 550, kFigureSlotsInUse = 300;

// The byte budgets of the three caches and of the converted frames for a memory class.
struct RoleCacheBudgets {
  int32_t body = 0;
  int32_t equip = 0;
  int32_t figure = 0;
  int32_t decoded = 0;
};
// The budgets of memory class 0 to 3; false for any other class.
bool RoleCacheBudgetsOf(int32_t memoryClass, RoleCacheBudgets& budgets);

// The figure id as it appears in entry names: ids 0 to 999 get zeros in front up to four digits;
// others are written as they are.
std::string FigureIdText(int32_t id);
// The word of an action (1 to 6) in figure entry names: "w", "s", "a", "", "w-s", "s-s"; false for
// other actions.
bool FigureActionWord(int32_t action, std::string& word);
