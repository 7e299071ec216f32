// A sound player with its effects on, for the tests.
#include "support/sound_effects_on.h"

#include "support/mrg_writer.h"
#include "support/test_dirs.h"
#include "support/wav_writer.h"

SoundEffectsOn::SoundEffectsOn(const ScratchDir& root) {
  SetSoundOutput(SoundOutput::Null);
  WriteSoundArchives(root, {});
  player_ = CreateSoundPlayer(sound_);
  player_->ToggleSound();  // sound on
  LastEffectName.assign("");
  LastEffectTick = 0;
}

SoundEffectsOn::~SoundEffectsOn() {
  player_.reset();
  SetSoundOutput(SoundOutput::Automatic);
}
