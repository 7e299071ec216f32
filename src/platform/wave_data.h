// RIFF/WAVE data: the format record, the walk over an entry's chunks, and the base of wave streams.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/exceptions.h"

// Raised for wave data that cannot be read ("Wave is invalid") and for misused wave streams.
class EWaveStreamError : public Exception {
 public:
  using Exception::Exception;
};

#pragma pack(push, 1)
// The format record of a wave (the body of its "fmt " chunk).
struct TWaveFormatEx {
  uint16_t wFormatTag;  // 1 = PCM
  uint16_t nChannels;
  uint32_t nSamplesPerSec;
  uint32_t nAvgBytesPerSec;
  uint16_t nBlockAlign;
  uint16_t wBitsPerSample;
  uint16_t cbSize;
};
#pragma pack(pop)
static_assert(sizeof(TWaveFormatEx) == 18);

// Sample rates the sound output accepts, in Hz.
inline constexpr uint32_t kMinSampleRate = 100;
inline constexpr uint32_t kMaxSampleRate = 200000;

// True for the formats the mixer plays: PCM, 8 or 16 bits, one or two channels, a rate it accepts.
bool IsPlayablePcm(const TWaveFormatEx& format);
// Bytes of one frame (one sample of every channel) of a playable format.
uint32_t FrameBytes(const TWaveFormatEx& format);

// Where the parts of one RIFF/WAVE entry lie.
struct TWaveLayout {
  TWaveFormatEx format{};   // zero where no "fmt " chunk filled it
  uint32_t formatSize = 0;  // bytes of the record that the last "fmt " chunk filled
  uint32_t dataStart = 0;   // offset of the samples within the entry
  uint32_t dataSize = 0;    // byte count of the samples (0 without a "data" chunk)
};

// Reads exactly `count` bytes at `offset` within the entry.
using WaveEntryReader = std::function<void(uint32_t offset, void* buffer, uint32_t count)>;

// Walks the chunks of a RIFF/WAVE entry of `entrySize` bytes. The walk never asks the reader for a byte
// at or past `entrySize`: chunk sizes are unsigned, a body that claims more than the entry holds is cut
// at its end, and fewer than 8 bytes left for a chunk header end the walk. Chunks are not padded: each
// header lies directly behind the previous body. A zero identifier ends the walk. A "fmt " body larger
// than the format record is cut to the record. Raises EWaveStreamError "Wave is invalid" unless the
// entry starts with "RIFF", 4 bytes, "WAVE".
TWaveLayout WalkWaveChunks(uint32_t entrySize, const WaveEntryReader& read);

// A source of wave samples that the audio stream reads from: a format record and a byte position in
// the samples. Subclasses say how many bytes of samples there are and read them.
class TCustomWaveStream2 {
 public:
  virtual ~TCustomWaveStream2() = default;
  // Bytes of samples.
  virtual int32_t GetSize() const = 0;
  // Reads up to `count` bytes of samples at Position() (the position does not move); returns the
  // bytes read.
  virtual int32_t ReadWave(void* buffer, int32_t count) = 0;

  // Reads at the position and moves it behind the bytes read.
  int32_t Read(void* buffer, int32_t count);
  int32_t Position() const { return position_; }
  void SetPosition(int32_t position) { position_ = position; }
  const TWaveFormatEx& Format() const { return format_; }
  uint32_t FormatSize() const { return formatSize_; }

 protected:
  void SetFormat(const TWaveFormatEx& format, uint32_t size) {
    format_ = format;
    formatSize_ = size;
  }

 private:
  TWaveFormatEx format_{};
  uint32_t formatSize_ = 0;
  int32_t position_ = 0;
};
