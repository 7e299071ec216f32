// The persons' call points in the map paint pass.
#include "actors/persons/person_paint_hooks.h"

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/overlay_drawing.h"
#include "actors/view/paint_layers.h"
#include "media/mem_pictures.h"
#include "ui/display_target.h"

namespace {

// A layer drawn on the screen surface, when there is one.
template <typename Draw>
TPersonLayer OnScreen(Draw draw) {
  // The member pointer is captured by value, so the returned hook stays valid after OnScreen has
  // returned.
  return [draw](Tqo_Man& person, int32_t viewX, int32_t viewY) {
    // The surface is looked up on each call, so the hook follows a change of surface without being
    // filled again, and a call with no surface draws nothing.
    if (TDirectDrawSurface* screen = BackSurface()) (person.*draw)(viewX, viewY, *screen);
  };
}

}  // namespace

void FillPersonPaintHooks() {
  MapPaintHooks.namePlatesShown = &NamePlatesShown;
  MapPaintHooks.drawStatusIcon = OnScreen(&Tqo_Man::DrawStatusIcon);
  MapPaintHooks.drawBubble = OnScreen(&Tqo_Man::DrawBubble);
  MapPaintHooks.drawEmoteAndEffects = OnScreen(&Tqo_Man::DrawEmoteAndEffects);
  MapPaintHooks.drawNamePlate = OnScreen(&Tqo_Man::DrawNamePlate);
  MapPaintHooks.drawRiderPlate = OnScreen(&Tqo_Man::DrawRiderPlate);
  MapPaintHooks.drawFightMark = OnScreen(&Tqo_Man::DrawFightMark);
  // Unlike the OnScreen hooks, this one and the leap targets draw on FrameCanvas, so they have
  // their own null test.
  MapPaintHooks.updateSpiralEffect = [](Tqo_Man& person, int32_t viewX, int32_t viewY) {
    if (FrameCanvas != nullptr) person.UpdateSpiralEffect(viewX, viewY, *FrameCanvas);
  };
  // The person passed in is ignored: the range comes from the manager, and only while LeapMode is
  // set.
  MapPaintHooks.drawLeapTargets = [](Tqo_Man& /*own*/, int32_t viewX, int32_t viewY) {
    if (qo_ManManager != nullptr && qo_ManManager->LeapMode != 0 && FrameCanvas != nullptr)
      qo_ManManager->DrawLeapRange(viewX, viewY, *FrameCanvas);
  };
}

// Resets the same nine hooks that FillPersonPaintHooks sets; a hook added there needs its line
// here, or it would stay callable after the clearing.
void ClearPersonPaintHooks() {
  MapPaintHooks.namePlatesShown = nullptr;
  MapPaintHooks.drawStatusIcon = nullptr;
  MapPaintHooks.drawBubble = nullptr;
  MapPaintHooks.drawEmoteAndEffects = nullptr;
  MapPaintHooks.drawNamePlate = nullptr;
  MapPaintHooks.drawRiderPlate = nullptr;
  MapPaintHooks.drawFightMark = nullptr;
  MapPaintHooks.updateSpiralEffect = nullptr;
  MapPaintHooks.drawLeapTargets = nullptr;
}
