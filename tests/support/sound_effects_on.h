// A sound player with its effects switched on, over empty sound archives and the null output: for the
// tests that read which effect was started last (LastEffectName, emptied with its tick at the start).
// The output goes back to automatic when it is gone.
#pragma once

#include <memory>

#include "media/sound_player.h"
#include "platform/dx_sound.h"

class ScratchDir;

class SoundEffectsOn {
 public:
  explicit SoundEffectsOn(const ScratchDir& root);
  ~SoundEffectsOn();
  SoundEffectsOn(const SoundEffectsOn&) = delete;
  SoundEffectsOn& operator=(const SoundEffectsOn&) = delete;

 private:
  TDXSound sound_{8000};
  std::unique_ptr<TsoundForm> player_;
};
