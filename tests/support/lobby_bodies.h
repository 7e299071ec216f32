// Bodies of the game-table lobby's server messages (family 184, sub-codes 32..42) for tests and seeds:
// page-list entries by game kind with their stake parts, the table update, the seat, start, close and
// lobby-player messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/family_body.h"

// One table of a page list or table update. The stake part follows the kind: currency and chip amount
// (kinds 1, 2, 4), currency and stake choice (5, 6), nothing (3 and other kinds); one id per seat of the
// kind (2 for 1, 2, 4; 4 for 3, 5, 6; none for other kinds), missing ids written as 0.
struct LobbyEntryFixture {
  uint8_t table = 1;
  uint8_t state = 2;
  uint8_t timeLimit = 0;
  uint8_t currency = 1;
  int32_t chips = 0;
  uint8_t stakeChoice = 1;
  std::string text;
  std::vector<int32_t> seats;
  // The text length byte as sent (default the text's size).
  int textLength = -1;
};

// The entry's bytes from its state on (without the table number) and with it.
std::string LobbyEntryFields(uint8_t kind, const LobbyEntryFixture& entry);
std::string LobbyEntryBytes(uint8_t kind, const LobbyEntryFixture& entry);
// 184/32 with the entries in order.
TFamilyBody LobbyPageListBody(uint8_t kind, const std::vector<LobbyEntryFixture>& entries);
// 184/33: two unread bytes, the owner's id, the result.
TFamilyBody LobbySetupAnswerBody(int32_t ownerId, uint8_t result);
// 184/35: result 1 with kind, table, the entry's fields and the host id; other results alone.
TFamilyBody LobbyTableOpenedBody(uint8_t kind, const LobbyEntryFixture& entry, int32_t hostId);
TFamilyBody LobbyOpenRefusedBody();
// 184/36: the join's result byte.
TFamilyBody LobbyJoinAnswerBody(uint8_t result);
// 184/37 and 38: kind, table, player id.
TFamilyBody LobbySeatBody(uint8_t subCode, uint8_t kind, uint8_t table, int32_t playerId);
// 184/39 and 40: kind, table.
TFamilyBody LobbyTableBody(uint8_t subCode, uint8_t kind, uint8_t table);
// 184/41: kind, player ids.
TFamilyBody LobbyPlayersBody(uint8_t kind, const std::vector<int32_t>& ids);
// 184/42: kind, player id, flag, then further ids.
TFamilyBody LobbyPlayerChangeBody(uint8_t kind, int32_t playerId, uint8_t flag,
                                  const std::vector<int32_t>& more = {});
