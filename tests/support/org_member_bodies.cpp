// The organisation member list body, written without the client's reader.
#include "support/org_member_bodies.h"

#include <algorithm>

std::string OrgMemberListBody(const std::vector<OrgMemberRecord>& members, size_t cutBytes) {
  std::string body(1, '\x10');
  for (const OrgMemberRecord& member : members) {
    body.push_back(static_cast<char>(member.rank));
    body.push_back(static_cast<char>(member.name.size()));
    body += member.name;
  }
  body.resize(body.size() - std::min(cutBytes, body.size()));
  return body;
}
