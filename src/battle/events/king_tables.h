// The champion-king tables that message 169 fills and the champion-king windows read: the 20 teams
// (KingTeams, each the team's password and its ten members as the server sends them) and the prize list
// (KingPrizes, 600 entries). The passwords are kept for the join check only: they are never drawn or logged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/short_string.h"

inline constexpr int32_t kKingTeams = 20;
inline constexpr int32_t kKingTeamMembers = 10;
inline constexpr int32_t kKingPrizes = 600;
inline constexpr size_t kKingPrizeNameBytes = 20;

#pragma pack(push, 1)
// A team: the password (up to 8 characters, empty for none) and members 1..10 (up to 16 characters
// each; member 1 leads the team, an empty name is a free place). The same layout on the wire.
struct KingTeamRecord {
  ShortString<8> Password;
  std::array<ShortString<16>, kKingTeamMembers> Members;

  // The team exists when its leader's name is not empty.
  bool Exists() const { return !Members[0].empty(); }
  bool HasPassword() const { return !Password.empty(); }
  // The members whose name is not empty.
  int32_t MemberCount() const;
  // Whether one of the ten members bears the name.
  bool Lists(const std::string& name) const;
};
#pragma pack(pop)
static_assert(sizeof(KingTeamRecord) == 179);
static_assert(offsetof(KingTeamRecord, Members) == 9);

// A prize: item id, count and the item's name (up to 20 bytes, from the item definitions).
struct KingPrizeEntry {
  uint16_t ItemId = 0;
  uint16_t Count = 0;
  std::string Name;
};

// Teams 1..20 (index 0 = team 1).
extern std::array<KingTeamRecord, kKingTeams> KingTeams;
// Prizes 0..599 (the last list keeps 0..598) and the number of records the last list carried.
extern std::array<KingPrizeEntry, kKingPrizes> KingPrizes;
extern int32_t KingPrizeCount;

// A team record from its 179 wire bytes; length bytes beyond 8 and 16 are brought down to them.
KingTeamRecord KingTeamFromBytes(std::string_view bytes);
// Every team and prize emptied.
void ClearKingTables();
