// The sound component on an SDL audio device (or no output at all), and the wave list's items.
#include "platform/dx_sound.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/machine_facts.h"
#include "platform/streams.h"

namespace {

SoundOutput chosenOutput = SoundOutput::Automatic;
constexpr uint16_t kDeviceFrames = 1024;

// Points the process's standard error at /dev/null while it lives. The audio back ends that SDL tries
// (ALSA's library above all) print their own lines there, a dozen for every try on a machine without
// a sound device; what went wrong still reaches the caller through SDL_GetError.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

void SetSoundOutput(SoundOutput output) {
  chosenOutput = output;
}

TDXSound::TDXSound(uint32_t outputRate) : mixer_(std::make_unique<TSoundMixer>(outputRate)) {}

TDXSound::~TDXSound() {
  Finalize();
}

void TDXSound::Initialize() {
  if (initialized_) return;
  switch (chosenOutput) {
    case SoundOutput::Automatic:
      // Without a display there is no device to open: the sound stays silent.
      if (!Machine().headless) break;
      initialized_ = true;
      return;
    case SoundOutput::Null:
      initialized_ = true;
      return;
    case SoundOutput::Unavailable:
      throw EDirectSoundError("No sound device");
  }
  std::string why;
  {
    // The device is opened quietly; the caller reports a failure once.
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
    } else {
      SDL_AudioSpec want{};
      want.freq = static_cast<int>(mixer_->OutputRate());
      want.format = AUDIO_S16SYS;
      want.channels = 2;
      want.samples = kDeviceFrames;
      want.callback = &TDXSound::Pull;
      want.userdata = this;
      SDL_AudioSpec have{};
      device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (device_ == 0) {
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
  }
  if (device_ == 0) throw EDirectSoundError(why.empty() ? std::string("No sound device") : why);
  initialized_ = true;
  SDL_PauseAudioDevice(device_, 0);
}

void TDXSound::Finalize() {
  if (!initialized_) return;
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
  }
  initialized_ = false;
}

void TDXSound::Pull(void* self, uint8_t* stream, int length) {
  // The device asked for 16-bit stereo without changes, so a frame is 4 bytes.
  auto* sound = static_cast<TDXSound*>(self);
  sound->mixer_->Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length) / 4);
}

TWaveCollectionItem::TWaveCollectionItem(TSoundMixer& mixer) : mixer_(mixer), voice_(mixer.CreateVoice()) {}

TWaveCollectionItem::~TWaveCollectionItem() {
  mixer_.DestroyVoice(voice_);
}

void TWaveCollectionItem::LoadFromStream(TStream& stream) {
  const int64_t remaining = std::max<int64_t>(stream.Remaining(), 0);
  // An entry that claims more than 4 GiB cannot be a wave of ours.
  if (remaining > UINT32_MAX) throw EWaveStreamError("Wave is invalid");
  std::vector<uint8_t> bytes(static_cast<size_t>(remaining));
  stream.ReadBuffer(bytes.data(), bytes.size());
  const TWaveLayout layout = WalkWaveChunks(
      static_cast<uint32_t>(bytes.size()), [&bytes](uint32_t offset, void* buffer, uint32_t count) {
        std::copy_n(bytes.data() + offset, count, static_cast<uint8_t*>(buffer));
      });
  format_ = layout.format;
  samples_.assign(bytes.begin() + layout.dataStart, bytes.begin() + layout.dataStart + layout.dataSize);
}

void TWaveCollectionItem::SetVolume(int32_t hundredthsDb) {
  mixer_.SetVolume(voice_, hundredthsDb);
}
void TWaveCollectionItem::SetFrequency(int32_t hz) {
  mixer_.SetFrequency(voice_, hz);
}
void TWaveCollectionItem::SetLooped(bool looped) {
  mixer_.SetLooped(voice_, looped);
}
void TWaveCollectionItem::Restore() {
  mixer_.SetSound(voice_, format_, samples_);
}
void TWaveCollectionItem::Play() {
  mixer_.Play(voice_);
}
void TWaveCollectionItem::Stop() {
  mixer_.Stop(voice_);
}
bool TWaveCollectionItem::Playing() const {
  return mixer_.Playing(voice_);
}

TWaveCollectionItem* TDXWaveList::Add() {
  items_.push_back(std::make_unique<TWaveCollectionItem>(sound_.Mixer()));
  return items_.back().get();
}

void TDXWaveList::Delete(TWaveCollectionItem* item) {
  std::erase_if(items_, [item](const std::unique_ptr<TWaveCollectionItem>& p) { return p.get() == item; });
}

TWaveCollectionItem* TDXWaveList::Item(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<size_t>(index)].get();
}
