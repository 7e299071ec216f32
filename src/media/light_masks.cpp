// Loading and freeing the light masks.
#include "media/light_masks.h"

#include <memory>
#include <utility>  // std::in_range, used by common/errors.h

#include "common/errors.h"
#include "media/mrg_file.h"

TLightMasks* LightMasks = nullptr;

namespace {
std::unique_ptr<TLightMasks> masksOwner;
}  // namespace

const Tqo_PlainPic& TLightMasks::Mask(int32_t level, bool second) const {
  CheckRange(level, 1, 4);
  return pictures[2 * (level - 1) + (second ? 1 : 0)];
}

void LoadLightMasks() {
  auto masks = std::make_unique<TLightMasks>();
  {
    Tqo_MrgFile archive("pic\\mask.mrg");
    for (int32_t i = 0; i < 8; ++i) masks->pictures[i].LoadFromArchive(archive, i);
  }
  masksOwner = std::move(masks);
  LightMasks = masksOwner.get();
}

void FreeLightMasks() {
  LightMasks = nullptr;
  masksOwner.reset();
}
