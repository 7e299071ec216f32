// The sound component and its wave list: the sound output (an SDL audio device, or nothing under the
// null backend) with its mixer, and named wave items loaded from RIFF/WAVE bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/exceptions.h"
#include "platform/sound_mixer.h"

class TStream;

// Raised when the sound output cannot be opened.
class EDirectSoundError : public Exception {
 public:
  using Exception::Exception;
};

// Where TDXSound sends its sound. Automatic: nowhere under the null backend (Machine().headless),
// else the SDL audio device. Null: the mixer mixes into nothing. Unavailable: Initialize fails as it
// does when no audio device opens.
enum class SoundOutput { Automatic, Null, Unavailable };
// Chooses the output of every later TDXSound::Initialize (tests).
void SetSoundOutput(SoundOutput output);

// The sound component. Initialize opens the output and starts pulling frames from the mixer; the
// mixer lives as long as the component, so wave items and streams made on it stay valid across
// Finalize.
class TDXSound {
 public:
  // The mixer runs at `outputRate` frames per second (tests pick small rates).
  explicit TDXSound(uint32_t outputRate = TSoundMixer::kDefaultOutputRate);
  ~TDXSound();
  TDXSound(const TDXSound&) = delete;
  TDXSound& operator=(const TDXSound&) = delete;

  // Opens the output; raises EDirectSoundError (with SDL's reason) when no device opens. The audio
  // back ends' own error lines are kept off standard error while the device is opened.
  void Initialize();
  void Finalize();
  bool Initialized() const { return initialized_; }
  // True while a real device plays the mix (false under the null output).
  bool HasDevice() const { return device_ != 0; }
  TSoundMixer& Mixer() { return *mixer_; }

 private:
  static void Pull(void* self, uint8_t* stream, int length);

  std::unique_ptr<TSoundMixer> mixer_;
  uint32_t device_ = 0;
  bool initialized_ = false;
};

// One named wave of a wave list: loaded from RIFF/WAVE bytes, played once or looped with its volume
// (hundredths of a decibel, 0 = recorded level) and frequency (0 = the recording's own rate).
class TWaveCollectionItem {
 public:
  explicit TWaveCollectionItem(TSoundMixer& mixer);
  ~TWaveCollectionItem();
  TWaveCollectionItem(const TWaveCollectionItem&) = delete;
  TWaveCollectionItem& operator=(const TWaveCollectionItem&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Reads the wave from the stream's position to its end. Raises EWaveStreamError "Wave is invalid"
  // for bytes that are not RIFF/WAVE; a wave without playable PCM samples loads and stays silent.
  void LoadFromStream(TStream& stream);
  void SetVolume(int32_t hundredthsDb);
  void SetFrequency(int32_t hz);
  void SetLooped(bool looped);
  // Builds the sound buffer from the loaded wave; playing needs it.
  void Restore();
  // Starts from the beginning without waiting for the end.
  void Play();
  void Stop();
  bool Playing() const;

 private:
  TSoundMixer& mixer_;
  TSoundMixer::VoiceId voice_;
  std::string name_;
  TWaveFormatEx format_{};
  std::vector<uint8_t> samples_;
};

// The wave list bound to a sound component: its items in collection order. Deleting an item moves the
// items behind it one place down; a new item is appended.
class TDXWaveList {
 public:
  explicit TDXWaveList(TDXSound& sound) : sound_(sound) {}
  TWaveCollectionItem* Add();
  // Frees the item and removes it from the collection.
  void Delete(TWaveCollectionItem* item);
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  // The item at a collection index (0 .. Count()-1); nullptr outside.
  TWaveCollectionItem* Item(int32_t index) const;

 private:
  TDXSound& sound_;
  std::vector<std::unique_ptr<TWaveCollectionItem>> items_;
};
