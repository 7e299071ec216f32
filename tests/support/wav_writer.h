// Wave writer for tests: small RIFF/WAVE files of PCM samples, chunk by chunk.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/byte_builder.h"  // Le32, which the sound tests use beside these files

struct WavChunk {
  std::string id;  // four characters
  std::string body;
};

// "RIFF", the size, "WAVE", then the chunks in order, each body directly behind its header (no pad
// byte after an odd body).
std::string MakeRiffWave(const std::vector<WavChunk>& chunks);
// The 16-byte "fmt " body of a PCM format.
std::string PcmFormatBody(uint16_t channels, uint32_t rate, uint16_t bits);
// A PCM wave: one "fmt " chunk and one "data" chunk holding the sample bytes.
std::string MakePcmWav(uint16_t channels, uint32_t rate, uint16_t bits, const std::string& samples);
// 16-bit samples as little-endian bytes.
std::string Samples16(std::initializer_list<int16_t> samples);
std::string Samples16(const std::vector<int16_t>& samples);

struct MrgFixtureEntry;
class ScratchDir;

// Writes the seven sound archives below the folder under their game names, in the player's search
// order (0 "Sound/Sounds.mrg" .. 6 "pic/Laba.mrg"); archives[i] holds the entries of archive i, and an
// archive without entries is written empty.
void WriteSoundArchives(const ScratchDir& dir, const std::vector<std::vector<MrgFixtureEntry>>& archives);
