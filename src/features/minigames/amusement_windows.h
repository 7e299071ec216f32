// What the amusement windows of the event areas share: the running light of the slot machines
// (TLabaReels), the making of a window in its global on first use, and freeing them all. The windows
// have files of their own: the prize-ring slot machine (prize_ring_laba.h), the poke board
// (poke_board.h), the online slot machine (online_laba.h), the key boxes with their ranking
// (key_box_laba.h) and the treasure-box picture (treasure_box_picture.h).
#pragma once

#include <cstdint>

#include "ui/form.h"
#include "ui/window_manager.h"

// The running reels of the three slot windows: state 1 while the light runs to a prize, the cell it
// stops on, the lit cell and the animation's ticks (ms of FrameTick).
class TLabaReels : public Tqo_Form {
 public:
  static constexpr uint8_t kReelsRunning = 1;
  static constexpr uint8_t kReelsStopped = 2;
  // The last step delay of a spin and the time after which it may stop.
  static constexpr uint32_t kSpinSlowestStepMs = 400;
  static constexpr uint32_t kSpinLeastMs = 3400;
  // Starts the animation to `position`: state 1, both ticks now, the reel sound (not repeated at once).
  void StartReels(uint8_t position);
  // The delay between two steps of the light `elapsed` ms after the spin started: 10 ms for the first
  // 1.6 s, then 50, 100, 150 and 200 ms, and 400 ms after 3.4 s.
  static uint32_t SpinStepDelay(uint32_t elapsed);
  // One frame of a spin over `cells` cells at `now`: the light moves on by one cell (after the last
  // comes cell 1) once its step delay has passed. True when more than 3.4 s have passed and the light
  // stands on the stop cell: the spin is over (the caller changes the state).
  bool AdvanceSpin(uint8_t cells, uint32_t now);
  // One frame of a running spin at the global tick; on the frame the light stops on the prize: state 2,
  // the reel sound stops, and true.
  bool AdvanceReels(uint8_t cells);
  // The window's picture; each slot machine draws its reels and prizes over it.
  void Paint() override;

  uint8_t State = 0;
  // The stop cell: 0 none, else 1..cells.
  uint8_t ResultIndex = 0;
  // The cell that carries the light, 1..cells.
  uint8_t LitCell = 1;
  uint32_t StartTick = 0;
  uint32_t LastTick = 0;

 protected:
  TLabaReels();
};

// The window in its global, made and registered with the window manager when missing.
template <typename Window>
Window& AmusementWindow(Window*& global) {
  if (global == nullptr) {
    global = new Window;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(global);
  }
  return *global;
}

// Frees every amusement window (the end of the program and tests).
void FreeAmusementWindows();
