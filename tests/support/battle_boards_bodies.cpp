// The champion-king, top-ten and bounty licence bodies.
#include "support/battle_boards_bodies.h"

namespace {

// These bodies start from a code given to TFamilyBody and append their fields in message order.
// AppendKingTeam writes the team record shared by the all-teams body and the single-team body, so
// a change to it alters both.
constexpr size_t kPasswordRoom = 8;
constexpr size_t kMemberRoom = 16;
constexpr size_t kMembers = 10;
constexpr size_t kTeams = 20;

}  // namespace

TFamilyBody& AppendKingTeam(TFamilyBody& body, const TKingTeamFields& team) {
  body.Short(team.password, kPasswordRoom);
  // Ten members are written whatever the list holds, with empty names for the missing ones and
  // extras ignored. With a length byte per string the record is 9 + 10 x 17 = 179 bytes.
  for (size_t m = 0; m < kMembers; ++m)
    body.Short(m < team.members.size() ? team.members[m] : "", kMemberRoom);
  return body;
}

TFamilyBody KingTeamsBody(const std::vector<TKingTeamFields>& teams) {
  TFamilyBody body(170);
  for (size_t t = 0; t < kTeams; ++t) AppendKingTeam(body, t < teams.size() ? teams[t] : TKingTeamFields{});
  return body;
}

TFamilyBody KingTeamBody(uint8_t team, const TKingTeamFields& fields) {
  TFamilyBody body(171);
  body.Byte(team);
  return AppendKingTeam(body, fields);
}

TFamilyBody KingTeamEmptiedBody(uint8_t team) {
  return std::move(TFamilyBody(172).Byte(team));
}

TFamilyBody KingPrizesBody(const std::vector<std::pair<uint16_t, uint16_t>>& prizes) {
  TFamilyBody body(175);
  for (const auto& [item, count] : prizes) body.Word(item).Word(count);
  return body;
}

TFamilyBody KingBoxClosedBody() {
  return TFamilyBody(176);
}

TFamilyBody TenBoardBody(uint8_t code, const std::vector<std::pair<std::string, int64_t>>& entries) {
  TFamilyBody body(code);
  for (const auto& [name, value] : entries) {
    const auto bits = static_cast<uint64_t>(value);
    // The 64-bit value goes out as two 32-bit halves, low half first: 4294967298 becomes 2, then
    // 1. The unsigned copy keeps the shift of a negative value from spreading its sign.
    body.Counted(name).Long(static_cast<int64_t>(bits & 0xFFFFFFFFu)).Long(static_cast<int64_t>(bits >> 32));
  }
  return body;
}

TFamilyBody BountyLicenceBody(uint8_t result) {
  return TFamilyBody(result);
}
