// Mixing of whole and streamed voices: fixed-point resampling, volume gain, looping and ring draining.
#include "platform/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// One source frame as a left and right sample in the 16-bit range.
void DecodeFrame(const uint8_t* p, const TWaveFormatEx& format, int32_t& left, int32_t& right) {
  if (format.wBitsPerSample == 8) {
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512. Mono fills both sides.
    left = (static_cast<int32_t>(p[0]) - 128) * 256;
    right = format.nChannels == 2 ? (static_cast<int32_t>(p[1]) - 128) * 256 : left;
  } else {
    // The bytes are little-endian, and the step through int16_t restores the sign: 00 80 gives
    // -32768.
    left = static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8));
    right = format.nChannels == 2 ? static_cast<int16_t>(static_cast<uint16_t>(p[2] | p[3] << 8)) : left;
  }
}

int32_t Scale(int32_t sample, int32_t gain) {
  // Divided, not shifted, so that both signs round toward zero alike.
  return static_cast<int32_t>(static_cast<int64_t>(sample) * gain / 65536);
}

}  // namespace

TSoundMixer::TSoundMixer(uint32_t outputRate) : outputRate_(std::max(outputRate, kMinSampleRate)) {}

int32_t TSoundMixer::GainOfVolume(int32_t hundredthsDb) {
  const int32_t v = std::clamp(hundredthsDb, kVolumeSilent, kVolumeFull);
  // The formula below would still round to 1 here, so silence needs its own case. Dividing by 2000
  // turns hundredths of a decibel into an amplitude exponent: -2000 gives 0.1, a gain of 6554.
  if (v == kVolumeSilent) return 0;
  return static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, v / 2000.0)));
}

TSoundMixer::VoiceId TSoundMixer::CreateVoice() {
  std::lock_guard guard(lock_);
  const VoiceId id = nextId_++;
  // A new voice has frameBytes 0, so Play ignores it until SetSound or SetStream gives it a
  // playable format.
  voices_[id] = Voice{};
  return id;
}

void TSoundMixer::DestroyVoice(VoiceId voice) {
  std::lock_guard guard(lock_);
  voices_.erase(voice);
}

// Takes no lock itself: callers must already hold lock_, and must not use the pointer after
// letting it go.
TSoundMixer::Voice* TSoundMixer::Find(VoiceId voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

const TSoundMixer::Voice* TSoundMixer::Find(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

// Drops the old sound even when the format is refused; frameBytes 0 then makes Play do nothing,
// which keeps MixVoice from dividing by it. Gain, frequency and looping carry over.
bool TSoundMixer::Reset(Voice& v, const TWaveFormatEx& format, bool stream) {
  const bool playable = IsPlayablePcm(format);
  v.format = format;
  v.frameBytes = playable ? FrameBytes(format) : 0;
  v.stream = stream;
  v.bytes.clear();
  v.playing = false;
  v.frame = 0;
  v.ringRead = 0;
  v.ringFilled = 0;
  v.ended = false;
  v.fraction = 0;
  return playable;
}

bool TSoundMixer::SetSound(VoiceId voice, const TWaveFormatEx& format, std::vector<uint8_t> samples) {
  std::lock_guard guard(lock_);
  Voice* v = Find(voice);
  if (!v || !Reset(*v, format, false)) return false;
  v->bytes = std::move(samples);
  return true;
}

bool TSoundMixer::SetStream(VoiceId voice, const TWaveFormatEx& format, size_t ringBytes) {
  std::lock_guard guard(lock_);
  Voice* v = Find(voice);
  if (!v || !Reset(*v, format, true)) return false;
  // Rounded down to whole frames, so that a frame starting on a frame boundary does not straddle
  // the ring's end: 1002 bytes with 4-byte frames give 1000. Reset must have succeeded first, or
  // frameBytes would be 0.
  v->bytes.assign(ringBytes - ringBytes % v->frameBytes, 0);
  return true;
}

size_t TSoundMixer::StreamSpace(VoiceId voice) const {
  std::lock_guard guard(lock_);
  const Voice* v = Find(voice);
  if (!v || !v->stream) return 0;
  return v->bytes.size() - v->ringFilled;
}

size_t TSoundMixer::WriteStream(VoiceId voice, const void* bytes, size_t count) {
  std::lock_guard guard(lock_);
  Voice* v = Find(voice);
  if (!v || !v->stream || v->bytes.empty()) return 0;
  count = std::min(count, v->bytes.size() - v->ringFilled);
  const auto* src = static_cast<const uint8_t*>(bytes);
  // Writing starts after the waiting bytes and wraps. In a ring of 1000 with ringRead 900 and
  // ringFilled 50, 200 bytes go in as 50 at offset 950 and 150 at offset 0.
  size_t write = (v->ringRead + v->ringFilled) % v->bytes.size();
  for (size_t done = 0; done < count;) {
    const size_t run = std::min(count - done, v->bytes.size() - write);
    std::memcpy(v->bytes.data() + write, src + done, run);
    done += run;
    write = (write + run) % v->bytes.size();
  }
  v->ringFilled += count;
  if (count > 0) v->ended = false;
  return count;
}

void TSoundMixer::EndStream(VoiceId voice) {
  std::lock_guard guard(lock_);
  if (Voice* v = Find(voice)) v->ended = true;
}

void TSoundMixer::SetVolume(VoiceId voice, int32_t hundredthsDb) {
  std::lock_guard guard(lock_);
  if (Voice* v = Find(voice)) v->gain = GainOfVolume(hundredthsDb);
}

void TSoundMixer::SetFrequency(VoiceId voice, int32_t hz) {
  std::lock_guard guard(lock_);
  if (Voice* v = Find(voice)) {
    v->frequency = hz == 0 ? 0 : std::clamp<int32_t>(hz, kMinSampleRate, kMaxSampleRate);
  }
}

void TSoundMixer::SetLooped(VoiceId voice, bool looped) {
  std::lock_guard guard(lock_);
  if (Voice* v = Find(voice)) v->looped = looped;
}

void TSoundMixer::Play(VoiceId voice) {
  std::lock_guard guard(lock_);
  Voice* v = Find(voice);
  if (!v || v->frameBytes == 0) return;
  if (!v->stream) {
    v->frame = 0;
    v->fraction = 0;
  }
  v->playing = true;
}

void TSoundMixer::Stop(VoiceId voice) {
  std::lock_guard guard(lock_);
  if (Voice* v = Find(voice)) v->playing = false;
}

bool TSoundMixer::Playing(VoiceId voice) const {
  std::lock_guard guard(lock_);
  const Voice* v = Find(voice);
  return v && v->playing;
}

// Sums in 32 bits and clips once at the end, so 30000 + 10000 - 20000 still gives 20000, while
// 30000 + 10000 is held at 32767. The lock is held throughout, so no voice changes within a block.
void TSoundMixer::Mix(int16_t* out, size_t frames) {
  std::lock_guard guard(lock_);
  accumulator_.assign(frames * 2, 0);
  for (auto& [id, v] : voices_) {
    if (v.playing) MixVoice(v, accumulator_.data(), frames);
  }
  for (size_t i = 0; i < frames * 2; ++i) {
    out[i] = static_cast<int16_t>(std::clamp<int32_t>(accumulator_[i], INT16_MIN, INT16_MAX));
  }
}

void TSoundMixer::MixVoice(Voice& v, int32_t* accumulator, size_t frames) {
  const uint64_t rate = v.frequency != 0 ? static_cast<uint64_t>(v.frequency) : v.format.nSamplesPerSec;
  // Source frames per output frame in 32.32 fixed point.
  const uint64_t step = (rate << 32) / outputRate_;
  const size_t total = v.stream ? 0 : v.bytes.size() / v.frameBytes;
  for (size_t i = 0; i < frames; ++i) {
    const uint8_t* p;
    if (v.stream) {
      if (v.ringFilled < v.frameBytes) {
        // Only an ended stream stops. Otherwise playing stays set, and the voice goes on by itself
        // after the next WriteStream.
        if (v.ended) v.playing = false;
        return;  // played out, or waiting for the next refill: silence
      }
      p = v.bytes.data() + v.ringRead;
    } else {
      if (v.frame >= total) {
        // An empty sound must stop even when looped, as the remainder below would divide by zero.
        if (!v.looped || total == 0) {
          v.playing = false;
          return;
        }
        // Keeps the overshoot of a fast voice, so the loop stays in time: frame 101 of 100 goes on
        // at 1.
        v.frame %= total;
      }
      p = v.bytes.data() + v.frame * v.frameBytes;
    }
    int32_t left, right;
    DecodeFrame(p, v.format, left, right);
    accumulator[2 * i] += Scale(left, v.gain);
    accumulator[2 * i + 1] += Scale(right, v.gain);

    // Source frames are repeated or skipped, not blended. At 22050 Hz into 44100 the step is half
    // a frame, so advance runs 0, 1, 0, 1 and each frame is used twice.
    v.fraction += step;
    const uint64_t advance = v.fraction >> 32;
    v.fraction &= 0xFFFFFFFFu;
    if (v.stream) {
      // At high rates the step may pass the waiting bytes; the cap keeps ringFilled from wrapping
      // below zero.
      const size_t used = static_cast<size_t>(std::min<uint64_t>(advance * v.frameBytes, v.ringFilled));
      v.ringRead = (v.ringRead + used) % v.bytes.size();
      v.ringFilled -= used;
    } else {
      v.frame += static_cast<size_t>(advance);
    }
  }
}
