// Tqo_Group: taking a person out of a team.
#include "actors/followers/group.h"

void Tqo_Group::Unlink(int32_t personId) {
  if (personId == 0) return;
  if (LeaderId == personId) LeaderId = 0;
  int32_t kept = 0;
  const int32_t count = MemberCount < 0 ? 0 : (MemberCount > kMaxMembers ? kMaxMembers : MemberCount);
  for (int32_t i = 0; i < count; ++i) {
    if (MemberIds[i] != personId) MemberIds[kept++] = MemberIds[i];
  }
  for (int32_t i = kept; i < kMaxMembers; ++i) MemberIds[i] = 0;
  MemberCount = kept;
}
