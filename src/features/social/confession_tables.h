// The confession board's two tables as the server sends them: the ranking with the full texts (100
// records of 563 bytes) and the plain list of who confessed to whom (1000 entries of 28 bytes). The
// board's list windows and the mail editor's reply check read them; the first entry with id 0 ends the
// used entries.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/short_string.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "confession records are kept as they are sent");

#pragma pack(push, 1)
struct ConfessionRankRecord {
  int32_t popularity;  // the column "人气"
  int32_t entryId;     // 0 ends the used entries
  ShortString<8> author;
  ShortString<254> text;
  ShortString<8> target;
  ShortString<250> reply;  // empty: no reply
  ShortString<30> title;
};
struct ConfessionListEntry {
  int32_t authorId;  // 0: a free entry
  ShortString<12> author;
  ShortString<8> target;
  uint16_t popularity;
};
#pragma pack(pop)
static_assert(sizeof(ConfessionRankRecord) == 563);
static_assert(offsetof(ConfessionRankRecord, text) == 17);
static_assert(offsetof(ConfessionRankRecord, target) == 272);
static_assert(offsetof(ConfessionRankRecord, reply) == 281);
static_assert(offsetof(ConfessionRankRecord, title) == 532);
static_assert(sizeof(ConfessionListEntry) == 28);
static_assert(offsetof(ConfessionListEntry, target) == 17);
static_assert(offsetof(ConfessionListEntry, popularity) == 26);

struct TConfessionRanking {
  static constexpr size_t kCapacity = 100;
  std::array<ConfessionRankRecord, kCapacity> records{};
  int32_t count = 0;
};
struct TConfessionList {
  static constexpr size_t kCapacity = 1000;
  std::array<ConfessionListEntry, kCapacity> entries{};
  int32_t count = 0;
};

extern TConfessionRanking ConfessionRanking;
extern TConfessionList ConfessionList;

// The ranking emptied, then the whole 563-byte records of `bytes` copied in arrival order (at most 100;
// further and partial records are dropped); the count is the number copied.
void LoadConfessionRanking(std::string_view bytes);
// The list emptied, then the whole 28-byte entries of `bytes` (the first 1000 received; further and
// partial ones dropped) stored last-received first; the count is the number stored.
void LoadConfessionList(std::string_view bytes);
