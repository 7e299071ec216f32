// Loading and freeing the light masks.
#include "media/light_masks.h"

#include <algorithm>
#include <memory>
#include <utility>  // std::in_range, used by common/errors.h

#include "common/errors.h"
#include "media/blitters.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"

// Holds the light masks and merges them into the light map around a point. LoadLightMasks has to
// run before a glow or spot shows; until then, and after FreeLightMasks, the null pointer makes
// both do nothing. Both share one merge routine and differ in the clipping size and the doubling.
TLightMasks* LightMasks = nullptr;

namespace {
std::unique_ptr<TLightMasks> masksOwner;
}  // namespace

const Tqo_PlainPic& TLightMasks::Mask(int32_t level, bool second) const {
  CheckRange(level, 1, 4);
  // Level 3 with `second` picks picture 2 x 2 + 1 = 5.
  return pictures[2 * (level - 1) + (second ? 1 : 0)];
}

namespace {

// The mask centred on the point, clipped to the first width x height pixels of the light map, merged by
// the signed maximum of the levels (doubled when asked).
void MergeLightMask(int32_t level, bool second, int32_t centreX, int32_t centreY, int32_t width,
                    int32_t height, bool doubled) {
  if (level < 1 || level > 4 || LightMasks == nullptr || LightMap == nullptr || LightMap->pixels == nullptr)
    return;
  const Tqo_PlainPic& mask = LightMasks->Mask(level, second);
  if (mask.pixels == nullptr) return;
  const int32_t left = centreX - mask.width / 2;
  const int32_t top = centreY - mask.height / 2;
  const TRect onMap =
      IntersectRect(TRect{left, top, left + mask.width, top + mask.height},
                    TRect{0, 0, std::min(LightMap->width, width), std::min(LightMap->height, height)});
  if (onMap.IsEmpty()) return;
  // What was clipped off the mask is skipped in the source too: a mask 100 wide centred at x = 20
  // has left = -30, so copying starts at its column 30.
  const TRect source{onMap.Left - left, onMap.Top - top, onMap.Right - left, onMap.Bottom - top};
  LightMapRows.Forget(onMap.Top, onMap.Bottom, onMap.Left, onMap.Right);
  if (doubled) {
    MmxMaxDoubledBlit(mask.pixels, LightMap->pixels, source, onMap.Left, onMap.Top, mask.pitch,
                      LightMap->pitch);
  } else {
    MmxMaxBlit(mask.pixels, LightMap->pixels, source, onMap.Left, onMap.Top, mask.pitch, LightMap->pitch);
  }
}

}  // namespace

void AddLightGlow(int32_t level, bool second, int32_t centreX, int32_t centreY, int32_t width,
                  int32_t height) {
  MergeLightMask(level, second, centreX, centreY, width, height, true);
}

void AddLightSpot(int32_t level, bool second, int32_t centreX, int32_t centreY) {
  // The arguments are worked out before the merge routine can test LightMap, so a null map has to
  // be handled here as well.
  MergeLightMask(level, second, centreX, centreY, LightMap != nullptr ? LightMap->width : 0,
                 LightMap != nullptr ? LightMap->height : 0, false);
}

void LoadLightMasks() {
  auto masks = std::make_unique<TLightMasks>();
  {
    // The inner block ends the archive object's life once the eight pictures are read, before the
    // masks are published.
    Tqo_MrgFile archive("pic\\mask.mrg");
    for (int32_t i = 0; i < 8; ++i) masks->pictures[i].LoadFromArchive(archive, i);
  }
  masksOwner = std::move(masks);
  LightMasks = masksOwner.get();
}

void FreeLightMasks() {
  // The pointer is cleared before the masks are destroyed, so it is not left pointing at freed
  // memory. A repeated call does nothing.
  LightMasks = nullptr;
  masksOwner.reset();
}
