// Bodies of the champion-king sub-codes of message 169 (170 all teams, 171 one team, 172 a team emptied,
// 175 the prizes, 176 the prize box closed), of the top-ten list (57) and of the bounty licence answer
// (116), for tests, seeds and fuzz inputs. Every field defaults to zero or empty; TFamilyBody's Cut gives
// the broken forms.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/family_body.h"

// A team: its password and up to ten members (member 1 leads).
struct TKingTeamFields {
  std::string password;
  std::vector<std::string> members;
};

// Appends a 179-byte team record.
TFamilyBody& AppendKingTeam(TFamilyBody& body, const TKingTeamFields& team = {});
// 170: teams 1..20 (missing ones empty).
TFamilyBody KingTeamsBody(const std::vector<TKingTeamFields>& teams = {});
// 171: team t and its record.
TFamilyBody KingTeamBody(uint8_t team = 0, const TKingTeamFields& fields = {});
// 172: team t emptied.
TFamilyBody KingTeamEmptiedBody(uint8_t team = 0);
// 175: the prizes as (item id, count).
TFamilyBody KingPrizesBody(const std::vector<std::pair<uint16_t, uint16_t>>& prizes = {});
// 176.
TFamilyBody KingBoxClosedBody();
// 57: the board code, then each entry's name behind a length byte and its 8-byte value.
TFamilyBody TenBoardBody(uint8_t code = 0, const std::vector<std::pair<std::string, int64_t>>& entries = {});
// 116: the licence answer (1 granted, 2 held already, 3 refused).
TFamilyBody BountyLicenceBody(uint8_t result = 0);
