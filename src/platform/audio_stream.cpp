// Refilling the audio stream's ring from its wave stream, with looping at the end of the samples.
#include "platform/audio_stream.h"

#include <algorithm>
#include <vector>

#include "platform/dx_sound.h"
#include "platform/wave_data.h"

TAudioStream::TAudioStream(TDXSound& sound) : mixer_(sound.Mixer()), voice_(mixer_.CreateVoice()) {}

TAudioStream::~TAudioStream() {
  mixer_.DestroyVoice(voice_);
}

void TAudioStream::SetWaveStream(TCustomWaveStream2* stream) {
  mixer_.Stop(voice_);
  mixer_.SetStream(voice_, TWaveFormatEx{}, 0);
  wave_ = stream;
  ready_ = false;
}

void TAudioStream::SetVolume(int32_t hundredthsDb) {
  mixer_.SetVolume(voice_, hundredthsDb);
}
void TAudioStream::SetFrequency(int32_t hz) {
  mixer_.SetFrequency(voice_, hz);
}

void TAudioStream::RecreateBuffer() {
  ready_ = false;
  mixer_.SetStream(voice_, TWaveFormatEx{}, 0);
  if (!wave_) return;
  const TWaveFormatEx& format = wave_->Format();
  if (!IsPlayablePcm(format)) return;  // silent
  // The ring's size comes from the checked rate and frame size, never from the header's byte rate.
  const uint64_t ms = static_cast<uint64_t>(std::max(bufferLength_, 1));
  const uint64_t bytes = uint64_t{format.nSamplesPerSec} * FrameBytes(format) * ms / 1000;
  mixer_.SetStream(voice_, format, static_cast<size_t>(std::max<uint64_t>(bytes, FrameBytes(format))));
  wave_->SetPosition(0);
  ready_ = true;
  Update();
  if (playing_) mixer_.Play(voice_);
}

void TAudioStream::Play() {
  if (!wave_) return;
  playing_ = true;
  if (!ready_) return;
  Update();
  mixer_.Play(voice_);
}

void TAudioStream::Stop() {
  playing_ = false;
  mixer_.Stop(voice_);
}

void TAudioStream::Update() {
  if (!wave_ || !ready_) return;
  const uint32_t frame = FrameBytes(wave_->Format());
  // The samples are played in whole frames: a partial frame at the end is left out, so that a loop
  // starts again on a frame boundary.
  const int32_t usable =
      std::max(wave_->GetSize(), 0) / static_cast<int32_t>(frame) * static_cast<int32_t>(frame);
  std::vector<uint8_t> chunk(mixer_.StreamSpace(voice_));
  size_t filled = 0;
  bool wrapped = false;  // back at the start with nothing read since: an empty wave must not spin
  while (filled < chunk.size()) {
    const int32_t position = wave_->Position();
    const int32_t left = position >= 0 && position < usable ? usable - position : 0;
    const int32_t want =
        static_cast<int32_t>(std::min<size_t>(chunk.size() - filled, static_cast<size_t>(left)));
    const int32_t got = want > 0 ? wave_->Read(chunk.data() + filled, want) : 0;
    if (got > 0) {
      filled += static_cast<size_t>(got);
      wrapped = false;
      if (got == want) continue;
    }
    if (!looped_ || wrapped) break;
    wave_->SetPosition(0);
    wrapped = true;
  }
  filled -= filled % frame;
  mixer_.WriteStream(voice_, chunk.data(), filled);
  if (filled < chunk.size() && !looped_) mixer_.EndStream(voice_);
}

bool TAudioStream::Playing() const {
  return playing_ && mixer_.Playing(voice_);
}
