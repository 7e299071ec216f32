// A person's over-head pictures: seven slots over the shared flash animations of the persons manager,
// stepped by each animation's interval and drawn centred on a point.
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/timers.h"

void Tqo_Man::ShowOverheadPicture(int32_t slot, bool on) {
  if (slot < 0 || slot >= static_cast<int32_t>(kOverheadSlots)) return;
  TOverheadSlot& shown = OverheadSlots[static_cast<size_t>(slot)];
  shown.on = on;
  shown.frame = 0;
  shown.stepTick = FrameTick;
}

void Tqo_Man::AdvanceOverheadPictures() {
  if (qo_ManManager == nullptr) return;
  for (size_t i = 0; i < kOverheadSlots; ++i) {
    TOverheadSlot& slot = OverheadSlots[i];
    const TFlashAnimation& flash = qo_ManManager->Flashes[i];
    if (!slot.on || flash.count == 0 || FrameTick - slot.stepTick < flash.time) continue;
    slot.frame = static_cast<uint8_t>((slot.frame + 1) % flash.count);
    slot.stepTick = FrameTick;
  }
}

void Tqo_Man::DrawOverheadPictures(int32_t x, int32_t y) const {
  if (qo_ManManager == nullptr) return;
  for (size_t i = 0; i < kOverheadSlots; ++i) {
    const TOverheadSlot& slot = OverheadSlots[i];
    if (!slot.on) continue;
    const TFlashAnimation& flash = qo_ManManager->Flashes[i];
    PasteSheetFrame(flash.picture.get(), x - flash.width / 2, y - flash.height / 2, flash.width, flash.height,
                    slot.frame);
  }
}
