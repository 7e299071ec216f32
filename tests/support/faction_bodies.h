// Body writers of the faction messages the faction windows read: the status reply 191/7 (status block,
// the delegated commands' holders, the member entries), every field zero or empty unless set.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/family_body.h"

struct FactionMemberFixture {
  std::string name;
  std::string title;
  uint8_t formal = 1;
};

struct FactionStatusFixture {
  std::string leader;
  int leaderLength = -1;  // the leader name's length byte, the name's size unless set
  std::string founder;
  std::string name;
  uint32_t money = 0;
  uint32_t expenses = 0;
  uint32_t paymentDay = 0;
  uint32_t foundingDay = 0;
  uint16_t memberCount = 0;
  uint8_t points = 0;
  uint8_t skillValue = 0;
  uint32_t skillCount = 0;
  std::array<int16_t, 10> features{};
  uint16_t deposeVotes = 0;
  uint16_t mergeVotes = 0;
  uint8_t mergeState = 0;
  std::array<std::string, 8> holders;
  std::vector<FactionMemberFixture> members;
  int entryCount = -1;  // the member count of the list, members.size() unless set
};

// 191/7 with its sub-code: 104 + 136 + 2 + 27 bytes a member.
TFamilyBody FactionStatusBody(const FactionStatusFixture& fixture = {});
