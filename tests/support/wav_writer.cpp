// Wave writer for tests.
#include "support/wav_writer.h"

#include <iterator>

#include "support/mrg_writer.h"
#include "support/test_dirs.h"

// Builds wave files from the inside out: samples become bytes, MakePcmWav puts them behind a
// format chunk, and the chunks are wrapped here. The RIFF size counts "WAVE" and every chunk
// header, so a PCM wave of n sample bytes states 36 + n. WriteSoundArchives separately packs given
// entries into the sound archives.
std::string MakeRiffWave(const std::vector<WavChunk>& chunks) {
  std::string body = "WAVE";
  for (const WavChunk& c : chunks) body += c.id + Le32(static_cast<uint32_t>(c.body.size())) + c.body;
  return "RIFF" + Le32(static_cast<uint32_t>(body.size())) + body;
}

std::string PcmFormatBody(uint16_t channels, uint32_t rate, uint16_t bits) {
  // Bytes per sample frame: 2 channels of 16 bits give 4.
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  return Le16(1) + Le16(channels) + Le32(rate) + Le32(rate * block) + Le16(block) + Le16(bits);
}

std::string MakePcmWav(uint16_t channels, uint32_t rate, uint16_t bits, const std::string& samples) {
  return MakeRiffWave({{"fmt ", PcmFormatBody(channels, rate, bits)}, {"data", samples}});
}

std::string Samples16(const std::vector<int16_t>& samples) {
  std::string s;
  for (int16_t v : samples) s += Le16(static_cast<uint16_t>(v));
  return s;
}

std::string Samples16(std::initializer_list<int16_t> samples) {
  // The explicit vector selects the other overload; passing the list on would call this one again.
  return Samples16(std::vector<int16_t>(samples));
}

void WriteSoundArchives(const ScratchDir& dir, const std::vector<std::vector<MrgFixtureEntry>>& archives) {
  static const char* const kNames[] = {"Sound/Sounds.mrg", "Sound/Sound2.mrg", "Sound/Sound3.mrg",
                                       "Sound/Sound4.mrg", "Sound/Radar.mrg",  "Sound/Lighten.mrg",
                                       "pic/Laba.mrg"};
  for (size_t i = 0; i < std::size(kNames); ++i) {
    // Archives beyond the seventh name are ignored.
    dir.Write(kNames[i], MakeMrgArchive(i < archives.size() ? archives[i] : std::vector<MrgFixtureEntry>{}));
  }
}
