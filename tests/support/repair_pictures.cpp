// Fixture writer of the crystal refining window's archive.
#include "support/repair_pictures.h"

#include <vector>

#include "support/mrg_writer.h"
#include "support/picture_entries.h"

namespace {

constexpr int32_t kStoneStripWidth = 2;

std::string StoneStrip(int32_t frames, int32_t frameHeight) {
  Picture8Entry entry;
  entry.width = kStoneStripWidth;
  // Frames are stacked downwards, so 10 frames of 92 rows make a strip 920 rows high.
  entry.height = frames * frameHeight;
  // Index 0 holds the key colour and no pixel uses it. Frame f is filled with index f + 1, which
  // is why its colour is pushed after this entry and in frame order.
  entry.palette.push_back(0);
  for (int32_t f = 0; f < frames; ++f) entry.palette.push_back(StoneFrameColour(f));
  std::vector<uint8_t> indices;
  for (int32_t f = 0; f < frames; ++f)
    indices.insert(indices.end(), static_cast<size_t>(kStoneStripWidth * frameHeight),
                   static_cast<uint8_t>(f + 1));
  entry.packed = PackPicture8Rows(indices, entry.width, entry.height);
  return entry.Bytes();
}

}  // namespace

uint16_t StoneFrameColour(int32_t frame) {
  // Frame 0 gives 0x0841 and frame 13 gives 0x738E, so the 14 colours differ, fit 16 bits and are
  // never 0.
  return static_cast<uint16_t>(0x0841 * (frame + 1));
}

std::string StoneMakerArchive() {
  return MakeMrgArchive({{"DanFire", StoneStrip(10, 92)}, {"DanSmoke", StoneStrip(14, 240)}});
}
