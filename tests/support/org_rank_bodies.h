// Writers of the organisation bodies of the rank window (88), the invitation (84) and the members on
// line (92), with zero defaults; each can be cut short by a number of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One entry of 88 or one record of 92: a length byte and the name, the rank byte, a length byte and the
// hint or title.
struct OrgListEntryFixture {
  std::string name;
  uint8_t rank = 0;
  std::string text;
};

// 88: u16, s64 and u16 figures, then the entries.
std::string OrgRankListBody(uint16_t first, int64_t second, uint16_t third,
                            const std::vector<OrgListEntryFixture>& entries, size_t cutBytes = 0);
// 92: the records back to back.
std::string OrgOnlineBody(const std::vector<OrgListEntryFixture>& members, size_t cutBytes = 0);

// The organisation record of an invitation, written field by field at its offsets (1807 bytes).
struct OrgInviteFixture {
  std::string orgName;
  std::vector<std::string> names;  // names 1.. (at most 15)
  uint32_t firstRow = 0;           // @276
  uint32_t thirdRow = 0;           // @280
  int64_t secondRow = 0;           // @284
  std::vector<std::string> rules;  // rules 1.. (at most 15)
  // A length byte written in place of the real one for name 1 (0: the real length).
  uint8_t firstNameLengthByte = 0;
};
// 84: the inviter's id and the record.
std::string OrgInviteBody(int32_t inviterId, const OrgInviteFixture& record, size_t cutBytes = 0);
