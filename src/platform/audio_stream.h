// The audio stream: plays a wave stream through a ring buffer of a given length that Update refills.
#pragma once

#include <cstdint>

#include "platform/sound_mixer.h"

class TDXSound;
class TCustomWaveStream2;

// Streams the samples of a wave stream (not owned) through the mixer. The stream never refills by
// itself: its owner calls Update often enough (the buffer holds BufferLength milliseconds). When the
// ring runs empty before the next Update the stream is silent until it is refilled. A looped stream
// starts again at the beginning of the samples; an unlooped one stops once they have been played.
class TAudioStream {
 public:
  explicit TAudioStream(TDXSound& sound);
  ~TAudioStream();
  TAudioStream(const TAudioStream&) = delete;
  TAudioStream& operator=(const TAudioStream&) = delete;

  void SetBufferLength(int32_t ms) { bufferLength_ = ms; }
  int32_t BufferLength() const { return bufferLength_; }
  // The wave stream to play (nullptr: none). Stops the sound; RecreateBuffer makes it playable.
  void SetWaveStream(TCustomWaveStream2* stream);
  TCustomWaveStream2* WaveStream() const { return wave_; }
  void SetLooped(bool looped) { looped_ = looped; }
  void SetVolume(int32_t hundredthsDb);
  void SetFrequency(int32_t hz);
  // Builds the buffer anew for the wave stream's format, from the beginning of its samples, and fills
  // it; a stream that was playing goes on playing.
  void RecreateBuffer();
  void Play();
  void Stop();
  // Refills the part of the buffer that has been played.
  void Update();
  bool Playing() const;

 private:
  TSoundMixer& mixer_;
  TSoundMixer::VoiceId voice_;
  TCustomWaveStream2* wave_ = nullptr;
  int32_t bufferLength_ = 1000;
  bool looped_ = false;
  bool playing_ = false;
  bool ready_ = false;  // the buffer was built for the current wave stream
};
