// The RIFF/WAVE chunk walk and the format checks of the mixer.
#include "platform/wave_data.h"

#include <algorithm>
#include <cstring>

namespace {

// Putting the value together from single bytes makes the result independent of the host's byte
// order and of the alignment of p: bytes 2C 01 00 00 give 300.
uint32_t ReadLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

constexpr uint32_t kRiffHeaderSize = 12;
constexpr uint32_t kChunkHeaderSize = 8;

}  // namespace

bool IsPlayablePcm(const TWaveFormatEx& format) {
  return format.wFormatTag == 1 && (format.nChannels == 1 || format.nChannels == 2) &&
         (format.wBitsPerSample == 8 || format.wBitsPerSample == 16) &&
         format.nSamplesPerSec >= kMinSampleRate && format.nSamplesPerSec <= kMaxSampleRate;
}

uint32_t FrameBytes(const TWaveFormatEx& format) {
  // 16-bit stereo gives 2 * 2 = 4 bytes, 8-bit mono gives 1.
  return static_cast<uint32_t>(format.nChannels) * (format.wBitsPerSample / 8u);
}

TWaveLayout WalkWaveChunks(uint32_t entrySize, const WaveEntryReader& read) {
  uint8_t riff[kRiffHeaderSize] = {};
  // A shorter entry is not read at all: riff stays zero, the comparison fails and the entry is
  // refused.
  if (entrySize >= kRiffHeaderSize) read(0, riff, kRiffHeaderSize);
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
    throw EWaveStreamError("Wave is invalid");
  }

  TWaveLayout layout;
  uint32_t cursor = kRiffHeaderSize;
  // Every step keeps cursor <= entrySize, so the differences below never wrap.
  while (entrySize - cursor >= kChunkHeaderSize) {
    uint8_t header[kChunkHeaderSize];
    read(cursor, header, kChunkHeaderSize);
    cursor += kChunkHeaderSize;
    if (ReadLe32(header) == 0) break;
    // With the cursor at 44 in an entry of 50 bytes, a claimed size of 100 becomes 6; the cursor
    // then lands on 50 and the loop ends.
    const uint32_t body = std::min(ReadLe32(header + 4), entrySize - cursor);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      const uint32_t kept = std::min<uint32_t>(body, sizeof(TWaveFormatEx));
      // Clearing first keeps fields of an earlier "fmt " chunk from showing through a shorter
      // later one; a 16-byte body leaves cbSize 0.
      layout.format = {};
      read(cursor, &layout.format, kept);
      layout.formatSize = kept;
    } else if (std::memcmp(header, "data", 4) == 0) {
      layout.dataStart = cursor;
      layout.dataSize = body;
    }
    cursor += body;
  }
  return layout;
}

int32_t TCustomWaveStream2::Read(void* buffer, int32_t count) {
  const int32_t n = ReadWave(buffer, count);
  position_ += n;
  return n;
}
