// What the event, text and map-object archives and the tools that write them agree on: archive and
// entry names, the LZSS magic of the packed entries, the text key, the check value of a confirmed
// event, record sizes and the limits the loaders hold the data to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Script and object entries are LZSS streams whose 8-byte header starts with kLzssMagic.
#include "media/lzss.h"

// The archives, relative to the resource root; the newer archive of each pair is searched first.
inline constexpr const char* kEventArchive2Name = "pic\\EvtMrg2.mrg";
inline constexpr const char* kEventArchive3Name = "pic\\EvtMrg3.mrg";
inline constexpr const char* kTextArchive1Name = "pic\\TextMrg.mrg";
inline constexpr const char* kTextArchive2Name = "pic\\TextMrg2.mrg";
inline constexpr const char* kObjectArchive2Name = "pic\\NpcMrg2.mrg";
inline constexpr const char* kObjectArchive3Name = "pic\\NpcMrg3.mrg";
// The one entry of each text archive.
inline constexpr const char* kTextEntry1Name = "Text";
inline constexpr const char* kTextEntry2Name = "Text2";

// The one-byte key every stored text is XORed with.
inline constexpr uint8_t kEventTextKey = 0x5A;

// A text archive entry: unpacked size, packed size and index count (int32 each), the index records,
// then the gzip body.
inline constexpr int32_t kTextEntryHeadBytes = 12;
inline constexpr int32_t kTextIndexRecordBytes = 10;
// Larger bodies are taken for damage.
inline constexpr int32_t kMaxTextBodyBytes = 64 * 1024 * 1024;

// An event name in a script: 20 bytes.
inline constexpr int32_t kEventNameBytes = 20;
// Larger script or object entries (packed or unpacked) are taken for damage.
inline constexpr int32_t kMaxScriptBytes = 32 * 1024 * 1024;

// The map-object file: a 30-byte map tag (length byte and 29 characters), the object count, the records.
inline constexpr int32_t kMapTagBytes = 30;
// An object's name: length byte and 19 characters.
inline constexpr int32_t kObjectNameBytes = 20;
// The fixed part of an object record before its event count.
inline constexpr int32_t kObjectRecordFixedBytes = 69;
// The hunter requirements behind the events of a record of objType 3.
inline constexpr int32_t kHunterRequirementBytes = 12;

// Stored text <-> display text. Odd length n: every odd position i (from 1) takes the byte at n + 1 - i;
// even length: odd positions up to n / 2 trade places with their mirror. Moved bytes are XORed with the
// key; the others stay. Applying it twice gives back the text, so the archive writer scrambles with it.
std::string UnscrambleText(const std::string& stored);

// The check value that a confirmed map event carries to the server (message 107): a 32-bit FNV-1a hash
// over the event number and the condition and effect numbers, each as 4 bytes least significant first,
// with a zero separator between the two lists. The server and the test fixtures compute the same value.
inline uint32_t EventCheckValue(int32_t eventNo, const std::vector<int32_t>& conditions,
                                const std::vector<int32_t>& effects) {
  uint32_t hash = 2166136261u;
  const auto mix = [&hash](int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (v >> shift) & 0xFFu;
      hash *= 16777619u;
    }
  };
  mix(eventNo);
  for (int32_t c : conditions) mix(c);
  mix(0);
  for (int32_t e : effects) mix(e);
  return hash;
}
