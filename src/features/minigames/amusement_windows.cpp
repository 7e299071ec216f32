// The slot machines' running light and the amusement windows' common making and freeing.
#include "features/minigames/amusement_windows.h"

#include "common/timers.h"
#include "features/minigames/key_box_laba.h"
#include "features/minigames/online_laba.h"
#include "features/minigames/poke_board.h"
#include "features/minigames/prize_ring_laba.h"
#include "features/minigames/treasure_box_picture.h"
#include "media/sound_player.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kAmusementLeft = 200;
constexpr int32_t kAmusementTop = 100;
constexpr int32_t kAmusementWidth = 400;
constexpr int32_t kAmusementHeight = 400;

void PlaceAmusementWindow(Tqo_Form& window) {
  window.SetBounds(kAmusementLeft, kAmusementTop, kAmusementWidth, kAmusementHeight);
  window.pictureId = FindInterfacePictureId("cwugon2");
  window.visible = false;
}

// The global is set to null after the delete, so AmusementWindow makes a new window on the next
// use and a second call here does no harm.
template <typename Window>
void FreeAmusementWindow(Window*& global) {
  // A window being destroyed leaves the window manager by itself.
  delete global;
  global = nullptr;
}

}  // namespace

TLabaReels::TLabaReels() {
  PlaceAmusementWindow(*this);
}

void TLabaReels::StartReels(uint8_t position) {
  State = kReelsRunning;
  StartTick = FrameTick;
  // LitCell is not reset: the light runs on from the cell where it last stood.
  LastTick = StartTick;
  ResultIndex = position;
  PlaySoundEffect("labarun", true);
}

uint32_t TLabaReels::SpinStepDelay(uint32_t elapsed) {
  // The limits are exclusive and tested from the longest time down: 1600 ms still gives 10, 1601
  // gives 50.
  if (elapsed > kSpinLeastMs) return kSpinSlowestStepMs;
  if (elapsed > 3200) return 200;
  if (elapsed > 2800) return 150;
  if (elapsed > 2400) return 100;
  if (elapsed > 1600) return 50;
  return 10;
}

bool TLabaReels::AdvanceSpin(uint8_t cells, uint32_t now) {
  // The unsigned differences stay right when the tick counter wraps. A late frame still moves the
  // light by only one cell.
  if (now - LastTick > SpinStepDelay(now - StartTick)) {
    LitCell = LitCell >= cells ? 1 : static_cast<uint8_t>(LitCell + 1);
    LastTick = now;
  }
  // Once the time has passed, the light walks on until it meets the stop cell, so ResultIndex must
  // lie in 1..cells or the spin never ends.
  return now - StartTick > kSpinLeastMs && LitCell == ResultIndex;
}

bool TLabaReels::AdvanceReels(uint8_t cells) {
  if (State != kReelsRunning || cells == 0) return false;
  if (!AdvanceSpin(cells, FrameTick)) return false;
  State = kReelsStopped;
  StopSoundEffect("labarun");
  return true;
}

void TLabaReels::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void FreeAmusementWindows() {
  FreeAmusementWindow(Zeb_Laba);
  FreeAmusementWindow(Zeb_HappyPoke);
  FreeAmusementWindow(KV_Online_Laba);
  FreeAmusementWindow(WOP_Laba);
  FreeAmusementWindow(WOP_KeyKing);
  FreeAmusementWindow(Zeb_ShowBmp);
}
