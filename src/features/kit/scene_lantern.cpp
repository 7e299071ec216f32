// The lanterns of scene 2808: animation, glow and hover.
#include "features/kit/scene_lantern.h"

#include "actors/view/ground_items.h"
#include "common/timers.h"
#include "media/light_masks.h"
#include "media/mem_pictures.h"
#include "services/scene_services.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kGlowKind = 1;
constexpr int32_t kGlowX = 45;
constexpr int32_t kGlowY = 90;
constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;

}  // namespace

void TSceneLantern::DrawFrame(int32_t viewX, int32_t viewY) {
  // LastStepTick takes the current tick instead of growing by 250, so after a long pause the
  // animation moves one frame and does not race to catch up.
  if (FrameTick - LastStepTick > kStepMs) {
    LastStepTick = FrameTick;
    Frame = Frame >= kFrames - 1 ? 0 : Frame + 1;
    GlowPhase ^= 1;
  }
  // The step above has already run, so the frame and glow phase keep advancing even while there is
  // no canvas.
  if (FrameCanvas == nullptr) return;
  // Frame 2, for example, takes rows 408 to 612 of the picture.
  const TRect part{0, kFrameHeight * Frame, kFrameWidth, kFrameHeight * Frame + kFrameHeight};
  DrawInterfacePicturePartToCanvas(PictureId, *FrameCanvas, X - viewX, Y - viewY, part, true);
}

void TSceneLantern::AddGlow(int32_t kind, int32_t screenX, int32_t screenY) const {
  if (kind < 1 || kind > 4 || SceneServices == nullptr) return;
  if (SceneServices->SceneId() != CurrentGroundPaintView(0, 0).ownSceneId) return;
  AddLightGlow(kind, GlowPhase != 0, screenX, screenY, kScreenWidth, kScreenHeight);
}

void TSceneLantern::DrawGlowAndHover(int32_t viewX, int32_t viewY, bool glowing, THoverFrame hoverFrame,
                                     Tqo_MenuHandler* manager) {
  // Drawing comes first because it may step Frame and GlowPhase, which the glow and the hover test
  // below then read.
  DrawFrame(viewX, viewY);
  const int32_t left = X - viewX;
  const int32_t top = Y - viewY;
  if (glowing) AddGlow(kGlowKind, left + kGlowX, top + kGlowY);
  if (manager == nullptr) return;
  const int32_t mx = manager->MouseX() - left;
  const int32_t my = manager->MouseY() - top;
  const int32_t frameTop = hoverFrame == THoverFrame::Drawn ? kFrameHeight * Frame : 0;
  // The bounds are tested before the picture lookup, since a row of 204 or more would land in the
  // next frame's pixels. With Drawn and Frame 3, pointer row 10 looks up picture row 622.
  if (mx >= 0 && mx < kFrameWidth && my >= 0 && my < kFrameHeight &&
      InterfacePictureOpaqueAt(PictureId, mx, my + frameTop)) {
    manager->SetHover(this);
  }
}
