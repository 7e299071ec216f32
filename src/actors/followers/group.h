// Tqo_Group and Tqo_GroupManager: the teams of the scene (a leader and up to six member persons who
// travel together) and the manager that keeps them with the own team. A team names its leader and
// members by person id and finds the persons in the persons manager when it needs them, so a person
// who leaves the scene is never reached through a team.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Tqo_Man;

// One member offset of the formation table (map pixels from the leader's walk target).
struct TFormationOffset {
  int16_t dx = 0;
  int16_t dy = 0;
};

struct Tqo_Group {
  static constexpr int32_t kMaxMembers = 6;

  Tqo_Group() = default;
  // A team of the leader: the leader is found among the persons of the scene (a person is made for the
  // id when absent) and takes the team links (team, team leader id, is-leader flag).
  Tqo_Group(int32_t leaderId, std::string name);
  Tqo_Group(const Tqo_Group&) = delete;
  Tqo_Group& operator=(const Tqo_Group&) = delete;

  // Takes the person out of the team: out of the member list (the later members move up) and, when it
  // leads the team, out of the leader place. Its own links are left alone.
  void Unlink(int32_t personId);
  // Every person of the scene linked to this team loses the link (the leader its leader id and flag
  // too); the team is about to be freed.
  void Dissolve();

  // Appends the person (links set, the own person makes this the own team); nothing with six members,
  // for a person already listed and for the leader.
  void AddMember(Tqo_Man& person);
  // The removed person (with its id) leaves its team: out of the member list with its links cleared; a
  // removed leader dissolves the team; the own character leaving makes the own team none.
  void RemoveMember(Tqo_Man* removed, int32_t personId);
  bool HasMember(int32_t personId) const;
  // The leader and member i as persons of the scene; null when absent.
  Tqo_Man* Leader() const;
  Tqo_Man* Member(int32_t index) const;

  // The own leader's walk step: the leader walks to the point and the members' formation places are
  // sent (message 46). Tile and scene maps take a free cell for each place; houses and headquarters fit
  // each place to the room grid.
  void WalkFormation(int32_t x, int32_t y);
  void WalkFormationInHouse(int32_t x, int32_t y);
  // The members' places close around the leader's point: the gather (message 7/2) and the scene change
  // (message 47; `rechange` within the same region). Nothing for a team without members.
  void SendGather(int32_t x, int32_t y, uint8_t facing);
  void SendSceneChange(uint16_t sceneId, int32_t arrivalX, int32_t arrivalY, uint8_t facing,
                       bool rechange = false);

  // The formation offset of member `index` (0-based) of `count` members in the scene mode, by facing.
  static TFormationOffset FormationOffset(int32_t sceneMode, int32_t count, uint8_t facing, int32_t index);
  // The arrival offset of member `index` (0-based) for gathers and scene changes.
  static TFormationOffset ArrivalOffset(int32_t index);

  int32_t LeaderId = 0;
  std::string Name;
  int32_t MemberCount = 0;
  std::array<int32_t, kMaxMembers> MemberIds{};
};

class Tqo_GroupManager {
 public:
  static constexpr int32_t kCapacity = 2800;

  Tqo_GroupManager();
  ~Tqo_GroupManager();
  Tqo_GroupManager(const Tqo_GroupManager&) = delete;
  Tqo_GroupManager& operator=(const Tqo_GroupManager&) = delete;

  // Slot of the leader's team. A person leads at most one team: when the leader has one already it is
  // kept (with the new name). -1 when every slot is taken.
  int32_t AddGroup(int32_t leaderId, const std::string& name);
  // Slot of the leader's team after the person joined it; -1 when the leader has no team or the team is
  // full.
  int32_t AddMemberToLeader(int32_t leaderId, Tqo_Man& person);
  // Frees the leader's team (its persons lose their links); nothing for a leader without a team.
  void RemoveGroup(int32_t leaderId);
  Tqo_Group* FindGroupByLeader(int32_t leaderId) const;
  int32_t IndexOfLeader(int32_t leaderId) const;
  // The team of a slot; null outside 0..high-water mark-1 and for an empty slot.
  Tqo_Group* GetGroup(int32_t slot) const;
  int32_t FindFreeSlot() const;
  // Builds the teams of the persons of the scene from the party directory, adding to the teams that
  // exist; then the own team is the own person's team.
  void Rebuild();
  // Frees every team.
  void Clear();
  // The person leaves the scene: out of its team, or the team it leads is dissolved.
  void ForgetPerson(int32_t personId);

  int32_t Count() const { return count_; }
  int32_t HighWaterMark() const { return highWater_; }
  Tqo_Group* OwnTeam = nullptr;

 private:
  int32_t count_ = 0;
  int32_t highWater_ = 0;
  std::array<std::unique_ptr<Tqo_Group>, kCapacity> slots_;
};

// The teams of the scene while the world stage runs; null otherwise.
extern Tqo_GroupManager* qo_GroupManager;

// Makes the party directory and the team manager, and routes the own leader's walk legs and stops
// through its team; FreeTeamManagers undoes it (before the persons go).
void CreateTeamManagers();
void FreeTeamManagers();
