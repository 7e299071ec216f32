// The music's wave stream: reads the RIFF/WAVE samples of one archive entry in place.
#pragma once

#include <cstdint>

#include "platform/wave_data.h"

class Tqo_MrgFile;

// Reads the samples of one archive entry without loading the whole entry. Open walks the entry's chunk
// list once; reads then never go past the "data" chunk (and so never past the entry).
class Tqo_WaveStream : public TCustomWaveStream2 {
 public:
  // The archive is not owned and must outlive the stream.
  Tqo_WaveStream(Tqo_MrgFile& archive, int32_t entry);

  // Reads the RIFF header and the chunk list. Raises EWaveStreamError "Stream has already been opened"
  // on a second call and "Wave is invalid" when the entry is not RIFF/WAVE.
  void Open();

  // DataSize once opened, else 0.
  int32_t GetSize() const override;
  // Reads up to `count` bytes of samples at Position(); raises EWaveStreamError "Stream not opend"
  // before Open.
  int32_t ReadWave(void* buffer, int32_t count) override;

  int32_t DataStart() const { return dataStart_; }
  int32_t DataSize() const { return dataSize_; }
  int32_t EntrySize() const { return entrySize_; }
  bool Opened() const { return opened_; }

 private:
  int32_t dataStart_ = 0;
  bool opened_ = false;
  int32_t entrySize_ = 0;
  int32_t dataSize_ = 0;
  Tqo_MrgFile& archive_;
  int32_t entry_;
};
