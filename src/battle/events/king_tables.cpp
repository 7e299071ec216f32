// The champion-king tables.
#include "battle/events/king_tables.h"

#include <algorithm>
#include <cstring>

#include "common/errors.h"

// Keeps the shared team and prize tables, decodes one team's wire bytes into a record and answers
// questions about its members.
std::array<KingTeamRecord, kKingTeams> KingTeams{};
std::array<KingPrizeEntry, kKingPrizes> KingPrizes{};
int32_t KingPrizeCount = 0;

int32_t KingTeamRecord::MemberCount() const {
  return static_cast<int32_t>(
      std::count_if(Members.begin(), Members.end(), [](const ShortString<16>& m) { return !m.empty(); }));
}

// An empty name matches a free place, so true means membership only when the name is not empty.
bool KingTeamRecord::Lists(const std::string& name) const {
  return std::any_of(Members.begin(), Members.end(),
                     [&name](const ShortString<16>& m) { return m.str() == name; });
}

KingTeamRecord KingTeamFromBytes(std::string_view bytes) {
  if (bytes.size() < sizeof(KingTeamRecord)) throw EReadError();
  KingTeamRecord record{};
  std::memcpy(&record, bytes.data(), sizeof(KingTeamRecord));
  // The copy takes length bytes as they came: a password length of 200 comes down to 8, which
  // keeps later reads inside chars.
  record.Password.length = std::min<uint8_t>(record.Password.length, sizeof(record.Password.chars));
  for (ShortString<16>& member : record.Members)
    member.length = std::min<uint8_t>(member.length, sizeof(member.chars));
  return record;
}

void ClearKingTables() {
  KingTeams = {};
  KingPrizes = {};
  KingPrizeCount = 0;
}
