// Writer of the organisation member list body (173/16): the sub-code, then per member the rank, a
// length byte and the name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct OrgMemberRecord {
  uint8_t rank = 0;
  std::string name;
};

// The body from the sub-code on; `cutBytes` bytes are left off its end (a copy cut short).
std::string OrgMemberListBody(const std::vector<OrgMemberRecord>& members, size_t cutBytes = 0);
