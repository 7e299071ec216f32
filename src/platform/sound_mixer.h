// The mixer behind the sound output: voices of whole sounds or streamed rings, mixed to 16-bit stereo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "platform/wave_data.h"

// Volume of a voice in hundredths of a decibel: 0 is the recorded level, -10,000 is silence; values
// outside that range are held at its ends.
inline constexpr int32_t kVolumeSilent = -10000;
inline constexpr int32_t kVolumeFull = 0;

// Mixes every playing voice into interleaved 16-bit stereo frames at the output rate. Each voice is
// either a whole sound held in memory (played once or looped) or a stream: a ring of bytes that its
// owner fills and the mixer drains. Voices are resampled to the output rate by their frequency (0: the
// recording's own rate). The output pulls frames with Mix from its own thread; every operation holds
// the mixer's lock.
class TSoundMixer {
 public:
  using VoiceId = uint32_t;
  static constexpr uint32_t kDefaultOutputRate = 44100;

  explicit TSoundMixer(uint32_t outputRate = kDefaultOutputRate);

  VoiceId CreateVoice();
  void DestroyVoice(VoiceId voice);

  // Gives the voice a whole sound, stopped at its start. A format the mixer cannot play leaves the
  // voice silent; returns whether it can play.
  bool SetSound(VoiceId voice, const TWaveFormatEx& format, std::vector<uint8_t> samples);
  // Makes the voice a stream of the format with an empty ring of `ringBytes` (whole frames), stopped.
  // Returns false, leaving the voice silent, for a format the mixer cannot play.
  bool SetStream(VoiceId voice, const TWaveFormatEx& format, size_t ringBytes);
  // Free bytes in a stream voice's ring (whole frames).
  size_t StreamSpace(VoiceId voice) const;
  // Appends up to StreamSpace bytes to the ring; returns how many were taken.
  size_t WriteStream(VoiceId voice, const void* bytes, size_t count);
  // Says that no more bytes follow: a playing stream stops once its ring has run empty. Writing again
  // lifts it.
  void EndStream(VoiceId voice);

  void SetVolume(VoiceId voice, int32_t hundredthsDb);
  // Playback rate in Hz, 0 for the recording's own; other values are held to the accepted rates.
  void SetFrequency(VoiceId voice, int32_t hz);
  void SetLooped(VoiceId voice, bool looped);
  // Starts the voice; a whole sound starts from its beginning, a stream goes on where it stopped.
  void Play(VoiceId voice);
  // Stops the voice where it is.
  void Stop(VoiceId voice);
  bool Playing(VoiceId voice) const;

  // Writes `frames` stereo frames (2 × frames samples) of all playing voices into `out`.
  void Mix(int16_t* out, size_t frames);

  uint32_t OutputRate() const { return outputRate_; }

  // The gain of a volume in hundredths of a decibel, as a 16.16 fixed-point factor.
  static int32_t GainOfVolume(int32_t hundredthsDb);

 private:
  struct Voice {
    TWaveFormatEx format{};
    uint32_t frameBytes = 0;  // 0: silent
    bool stream = false;
    std::vector<uint8_t> bytes;  // the whole sound, or the ring of a stream
    size_t frame = 0;            // whole sound: the frame now playing
    size_t ringRead = 0;         // stream: offset of the next byte to play
    size_t ringFilled = 0;       // stream: bytes waiting to be played
    bool ended = false;          // stream: no more bytes will come
    uint64_t fraction = 0;       // 32-bit fraction of the source frame
    int32_t gain = 1 << 16;
    int32_t frequency = 0;
    bool looped = false;
    bool playing = false;
  };

  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  void MixVoice(Voice& v, int32_t* accumulator, size_t frames);
  // Gives the voice a format and empties it, stopped; returns whether the format can play.
  static bool Reset(Voice& v, const TWaveFormatEx& format, bool stream);

  const uint32_t outputRate_;
  mutable std::mutex lock_;
  std::map<VoiceId, Voice> voices_;
  VoiceId nextId_ = 1;
  std::vector<int32_t> accumulator_;
};
