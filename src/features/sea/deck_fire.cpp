// Deck fires and rain tiles of the sea scene.
#include "features/sea/deck_fire.h"

#include <string>

#include "features/sea/boat_manager.h"
#include "media/blitters.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "platform/clock.h"

namespace {

constexpr uint32_t kFireFrameMs = 100;
constexpr uint32_t kGlowMs = 250;
constexpr uint32_t kRainMs = 60;
constexpr int32_t kGlowDrop = 50;

// A missing archive or entry yields an empty picture object instead of a null pointer, so the draw
// methods also test its pixels.
std::unique_ptr<Tqo_Mem8bit> LoadStrip(Tqo_MrgFile* archive, const std::string& name) {
  auto picture = std::make_unique<Tqo_Mem8bit>();
  if (archive == nullptr) return picture;
  const int32_t entry = archive->IndexOfName(name);
  if (entry < 0) return picture;
  archive->SeekEntry(entry, 0);
  picture->LoadFromArchive(*archive, entry);
  return picture;
}

}  // namespace

void MergeLight(const Tqo_MemSur& light, int32_t screenX, int32_t screenY) {
  if (LightMap == nullptr || LightMap->pixels == nullptr || light.pixels == nullptr) return;
  // Drawing is limited to 800 × 600 or to the light map where that is smaller.
  const TRect screen{0, 0, std::min<int32_t>(800, LightMap->width), std::min<int32_t>(600, LightMap->height)};
  const TRect onMap =
      IntersectRect(TRect{screenX, screenY, screenX + light.width, screenY + light.height}, screen);
  if (onMap.IsEmpty()) return;
  // The clipped area is moved back into the picture's own coordinates. A light 100 wide at x = -30
  // covers 0..70 on the map and is read from 30..100.
  const TRect source{onMap.Left - screenX, onMap.Top - screenY, onMap.Right - screenX,
                     onMap.Bottom - screenY};
  LightMapRows.Forget(onMap.Top, onMap.Bottom, onMap.Left, onMap.Right);
  MmxMaxBlit(light.pixels, LightMap->pixels, source, onMap.Left, onMap.Top, light.pitch, LightMap->pitch);
}

// Kinds other than 2 are treated as 1. The kind is set before the body because the sizes, the loop
// and the picture name depend on it.
TDox_BoatFire::TDox_BoatFire(uint8_t fireKind, Tqo_MrgFile* archive) : kind(fireKind == 2 ? 2 : 1) {
  frameWidth = kind == 1 ? 230 : 250;
  frameHeight = 210;
  // The last frame is included, so kind 1 loops over 4..12 and kind 2 over 8..16, nine frames
  // each.
  loopEnd = kind == 1 ? 12 : 16;
  frame = FirstLoopedFrame();
  picture = LoadStrip(archive, kind == 1 ? "Ammu02" : "Ammu03");
}

TDox_BoatFire::~TDox_BoatFire() = default;

uint8_t TDox_BoatFire::FirstLoopedFrame() const {
  return kind == 1 ? 4 : 8;
}

void TDox_BoatFire::Animate() {
  if (stopped != 0) return;
  const uint32_t now = GetTickCount();
  // A late call moves on by one frame and restarts the clock, so missed frames are not caught up.
  // The glow has a clock of its own.
  if (now - frameTime > kFireFrameMs) {
    frame = static_cast<uint8_t>(frame + 1);
    if (frame > loopEnd) frame = FirstLoopedFrame();
    frameTime = now;
  }
  if (now - glowTime > kGlowMs) {
    glowFrame = glowFrame == 0 ? 1 : 0;
    glowTime = now;
  }
}

void TDox_BoatFire::Draw(int32_t viewX, int32_t viewY) {
  if (stopped != 0) return;
  Animate();
  if (FrameCanvas != nullptr && FrameCanvas->pixels != nullptr && picture && picture->pixels != nullptr) {
    // Frames are stacked downwards from 0: frame 5 begins at y = 1050.
    const TRect cell{0, frameHeight * frame, frameWidth, frameHeight * (frame + 1)};
    FrameCanvas->PasteAdditivePart(x - viewX, y - viewY, *picture, cell, true);
  }
  // The glow does not depend on the fire picture and is drawn even when that is missing.
  DrawGlow(viewX, viewY);
}

void TDox_BoatFire::DrawGlow(int32_t viewX, int32_t viewY) {
  if (Dox_BoatManager == nullptr) return;
  // Light pictures are numbered from 1; the glow frame 0 or 1 picks the first or the second.
  const auto& light = Dox_BoatManager->lights[static_cast<size_t>(glowFrame) + 1];
  // The glow sits 50 pixels below the fire's own y, and an empty light slot is skipped.
  if (light) MergeLight(*light, x - viewX, y + kGlowDrop - viewY);
}

TDox_SeaRain::TDox_SeaRain(Tqo_MrgFile* archive) {
  // File numbers start at 1. The fixed "0" in the name suits single digits, so up to nine
  // pictures.
  for (size_t i = 0; i < pictures.size(); ++i)
    pictures[i] = LoadStrip(archive, "rain0" + std::to_string(i + 1));
}

TDox_SeaRain::~TDox_SeaRain() = default;

void TDox_SeaRain::Animate() {
  const uint32_t now = GetTickCount();
  if (now - frameTime <= kRainMs) return;
  // kLastIndex must stay below the number of pictures, because Draw uses the index unchecked.
  index = index >= kLastIndex ? 0 : static_cast<uint8_t>(index + 1);
  frameTime = now;
}

void TDox_SeaRain::Draw() {
  Animate();
  const auto& picture = pictures[index];
  if (FrameCanvas != nullptr && FrameCanvas->pixels != nullptr && picture && picture->pixels != nullptr)
    FrameCanvas->PasteAdditive(x, y, *picture, true);
}
