// What the martial-arts catalogue and the battle director keep of the self-made arts: the records of
// every self-made art (24 bytes each, read in pages), the combined-art partner list, the director's
// three self-made values, and the names of the 120 light pictures.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/short_string.h"

#pragma pack(push, 1)
// One self-made art as the server lists it: art number, bytes A and B, four bytes C, byte D, name.
struct TSelfMadeArtRecord {
  uint16_t artNumber;
  uint8_t a;
  uint8_t b;
  std::array<uint8_t, 4> c;
  uint8_t d;
  ShortString<14> name;
};
// A combined-art partner entry: partner id and two 16-bit values.
struct TComboPartnerEntry {
  int32_t partnerId;
  uint16_t first;
  uint16_t second;
};
#pragma pack(pop)
static_assert(sizeof(TSelfMadeArtRecord) == 24);
static_assert(offsetof(TSelfMadeArtRecord, d) == 8 && offsetof(TSelfMadeArtRecord, name) == 9);
static_assert(sizeof(TComboPartnerEntry) == 8);

// Records arrive in pages of this many.
constexpr size_t kSelfMadePageRecords = 2700;
// The partner list's count is a byte.
constexpr size_t kComboPartnerLimit = 255;

struct TSelfMadeArtStore {
  std::vector<TSelfMadeArtRecord> records;
  std::vector<TComboPartnerEntry> partners;
};
// The catalogue's self-made records and partner list.
extern TSelfMadeArtStore SelfMadeArts;

// The battle director's values of the self-made family: the last sub-code, value 0, the nine flags 0..8
// and value 2.
struct TSelfMadeDirectorValues {
  uint8_t subCode = 0;
  uint8_t value0 = 0;
  std::array<bool, 9> flags{};
  uint16_t value2 = 0;
};
extern TSelfMadeDirectorValues SelfMadeDirector;

// The light picture of number 1..120; empty for any other number.
std::string LightPictureName(int32_t number);
