// The faction status reply (191/7 after its sub-code): the 104-byte status block the command window's
// merge check and the status and duty window read, the holders of the four delegated commands and the
// member entries. Short replies read as zero-filled blocks and whole member entries only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/short_string.h"

#pragma pack(push, 1)
struct TFactionStatusBlock {
  uint8_t unread0[4];
  ShortString<16> leaderName;
  ShortString<16> founderName;
  uint8_t unread38[2];
  ShortString<8> factionName;
  uint32_t money;
  uint32_t expenses;
  uint32_t paymentDay;   // game time in quarters
  uint32_t foundingDay;  // game time in quarters
  uint16_t memberCount;
  uint8_t unallocatedPoints;
  uint8_t skillValue;
  uint32_t skillCount;
  // 毒, 医, 刀, 剑, 拳掌, 鞭, 棍, 刺术, 暗器, 枪.
  int16_t features[10];
  uint8_t unread93;
  uint16_t deposeVotes;
  uint16_t mergeVotes;
  uint8_t unread98[2];
  uint8_t mergeState;  // 0: no merge running
  uint8_t unread101[3];
};
#pragma pack(pop)
static_assert(sizeof(TFactionStatusBlock) == 104);
static_assert(offsetof(TFactionStatusBlock, factionName) == 40);
static_assert(offsetof(TFactionStatusBlock, paymentDay) == 57);
static_assert(offsetof(TFactionStatusBlock, memberCount) == 65);
static_assert(offsetof(TFactionStatusBlock, features) == 73);
static_assert(offsetof(TFactionStatusBlock, deposeVotes) == 94);
static_assert(offsetof(TFactionStatusBlock, mergeVotes) == 96);
static_assert(offsetof(TFactionStatusBlock, mergeState) == 100);

constexpr size_t kFactionStatusBytes = sizeof(TFactionStatusBlock);
constexpr int32_t kFactionDutySlots = 8;
constexpr int32_t kFactionFeatures = 10;

// The block from the first 104 bytes of `bytes`; bytes that are missing read as 0.
TFactionStatusBlock ReadFactionStatusBlock(std::string_view bytes);
// The text of a name field of the block: its length byte cut to the field, never half a GB pair.
template <int N>
std::string FactionFieldText(const ShortString<N>& field);

// One member entry: name (16 bytes of room), title (8) and the formal byte (1 formal, else probationer).
struct TFactionMemberEntry {
  std::string name;
  std::string title;
  uint8_t formal = 0;
};

// The whole reply: the status block, the eight holder names (two per delegated command) and the members.
struct TFactionStatusReply {
  TFactionStatusBlock status{};
  std::array<std::string, kFactionDutySlots> holders;
  std::vector<TFactionMemberEntry> members;
};
// Reads the reply; the member count reads as 0 when its two bytes are missing, and entries are read
// only while whole ones remain.
TFactionStatusReply ReadFactionStatusReply(std::string_view body);
