// Walking a wave entry's chunks in its archive and reading its samples in place.
#include "media/wave_stream.h"

#include <algorithm>

#include "media/mrg_file.h"

Tqo_WaveStream::Tqo_WaveStream(Tqo_MrgFile& archive, int32_t entry)
    : entrySize_(archive.EntrySize(entry)), archive_(archive), entry_(entry) {}

void Tqo_WaveStream::Open() {
  if (opened_) throw EWaveStreamError("Stream has already been opened");
  opened_ = true;
  // An entry number out of range has size -1: nothing of it can be read.
  const uint32_t size = static_cast<uint32_t>(std::max(entrySize_, 0));
  const TWaveLayout layout = WalkWaveChunks(size, [this](uint32_t offset, void* buffer, uint32_t count) {
    archive_.ReadAt(entry_, buffer, static_cast<int32_t>(count), static_cast<int32_t>(offset));
  });
  SetFormat(layout.format, layout.formatSize);
  dataStart_ = static_cast<int32_t>(layout.dataStart);
  dataSize_ = static_cast<int32_t>(layout.dataSize);
}

int32_t Tqo_WaveStream::GetSize() const {
  return opened_ ? dataSize_ : 0;
}

int32_t Tqo_WaveStream::ReadWave(void* buffer, int32_t count) {
  if (!opened_) throw EWaveStreamError("Stream not opend");
  // Only the samples are read: a request that reaches past them is cut at their end.
  const int32_t position = Position();
  if (count <= 0 || position < 0 || position >= dataSize_) return 0;
  const int32_t n = std::min(count, dataSize_ - position);
  archive_.SeekEntry(entry_, dataStart_ + position);
  return archive_.ReadNext(entry_, buffer, n);
}
