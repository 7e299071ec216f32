// Fuzz target: one WAV entry, walked chunk by chunk, then loaded as a wave item and mixed.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/dx_sound.h"
#include "platform/streams.h"
#include "platform/wave_data.h"

// The input is used twice as one entry: first walked through a read callback that aborts on a read
// outside it, then loaded into a wave item, restored, played looped and mixed for 256 frames.
// Input that the walk rejects ends the run before the sound part.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > UINT32_MAX) return 0;
  const auto entrySize = static_cast<uint32_t>(size);
  try {
    const TWaveLayout layout =
        WalkWaveChunks(entrySize, [data, entrySize](uint32_t offset, void* buffer, uint32_t count) {
          // Subtracting instead of adding keeps the test exact, since offset + count could wrap in
          // 32 bits.
          if (offset > entrySize || count > entrySize - offset) abort();  // the walk left the entry
          std::memcpy(buffer, data + offset, count);
        });
    if (layout.formatSize > sizeof(TWaveFormatEx) || layout.dataStart > entrySize ||
        layout.dataSize > entrySize - layout.dataStart) {
      abort();
    }
  } catch (const EWaveStreamError&) {
    return 0;
  }

  // The function-local statics run once per process and in this order, so the output is chosen
  // before the sound object exists.
  static bool once = (SetSoundOutput(SoundOutput::Null), true);
  (void)once;
  static TDXSound sound(8000);
  static bool opened = (sound.Initialize(), true);
  (void)opened;
  TDXWaveList list(sound);
  TWaveCollectionItem* item = list.Add();
  TMemoryStream stream(std::vector<uint8_t>(data, data + size));
  item->LoadFromStream(stream);
  item->SetLooped(true);
  item->Restore();
  item->Play();
  int16_t out[2 * 256];
  sound.Mixer().Mix(out, 256);
  return 0;
}
