// Tqo_Group: a team of persons in the scene: its leader and up to six members, held by person id so that
// a person who leaves the scene is never reached through the team.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Tqo_Group {
  static constexpr int32_t kMaxMembers = 6;

  // Takes the person out of the team: out of the member list (the later members move up) and, when it
  // leads the team, out of the leader place.
  void Unlink(int32_t personId);

  int32_t LeaderId = 0;
  std::string Name;
  int32_t MemberCount = 0;
  std::array<int32_t, kMaxMembers> MemberIds{};
};
