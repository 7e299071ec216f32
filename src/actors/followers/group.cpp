// Tqo_Group and Tqo_GroupManager: team links on the persons, members joining and leaving, the team slots
// and the rebuild from the party directory.
#include "actors/followers/group.h"

#include <utility>
#include <vector>

#include "actors/directories/party_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"

// Keeps walking teams consistent in two places at once: the id lists inside a team, and the Team,
// TeamLeaderId and IsLeader links on the persons. The manager owns the teams in a slot table,
// while persons and OwnTeam hold plain pointers into it, so those pointers are cleared before a
// team is freed. Joining, leaving and freeing go through the manager wherever a leader is
// concerned, since a team is looked up by its leader's id. Rebuild feeds the same joining path
// from the party directory.
Tqo_GroupManager* qo_GroupManager = nullptr;

namespace {

// Id 0 stands for "nobody" in leader and member places, so it is answered here without a search.
Tqo_Man* PersonOf(int32_t id) {
  return id != 0 && qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
}

}  // namespace

// Without a persons manager, or with leader id 0, the team still gets its id and name but no
// person is linked to it.
Tqo_Group::Tqo_Group(int32_t leaderId, std::string name) : LeaderId(leaderId), Name(std::move(name)) {
  if (qo_ManManager == nullptr || leaderId == 0) return;
  Tqo_Man* leader = qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(leaderId));
  if (leader == nullptr) return;
  // The leader was a member of another team: it leaves that one.
  if (leader->Team != nullptr && leader->Team != this) leader->Team->Unlink(leaderId);
  leader->Team = this;
  leader->TeamLeaderId = leaderId;
  leader->IsLeader = 1;
}

// Touches the lists alone and frees nothing, so a team may stay behind with leader id 0, which
// IndexOfLeader can't find. The list is compacted in place: with members 11, 12, 13, unlinking 12
// leaves 11, 13, zeros behind them and a count of 2.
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

// Goes by the persons' links and not by MemberIds, so a person who points here without being
// listed is cleared as well. That matters because the team is destroyed right after, and a link
// left standing would dangle.
void Tqo_Group::Dissolve() {
  if (qo_ManManager == nullptr) return;
  for (int32_t slot = 0; slot < qo_ManManager->Top(); ++slot) {
    Tqo_Man* person = qo_ManManager->GetMan(slot);
    if (person == nullptr || person->Team != this) continue;
    person->Team = nullptr;
    // Members keep their leader id; the leader loses its leader marks.
    if (person->IsLeader != 0 && person->TeamLeaderId == person->PersonId) {
      person->TeamLeaderId = 0;
      person->IsLeader = 0;
    }
  }
}

// The leader is not in MemberIds, so this is false for it; AddMember tests the leader separately.
bool Tqo_Group::HasMember(int32_t personId) const {
  for (int32_t i = 0; i < MemberCount && i < kMaxMembers; ++i) {
    if (MemberIds[static_cast<size_t>(i)] == personId) return true;
  }
  return false;
}

Tqo_Man* Tqo_Group::Leader() const {
  return PersonOf(LeaderId);
}

Tqo_Man* Tqo_Group::Member(int32_t index) const {
  return index >= 0 && index < MemberCount && index < kMaxMembers
             ? PersonOf(MemberIds[static_cast<size_t>(index)])
             : nullptr;
}

void Tqo_Group::AddMember(Tqo_Man& person) {
  const int32_t id = person.PersonId;
  // The limit is tested before the list is written, so the MemberCount++ below stays within the
  // six places. Refusals are silent, and the person's links stay unchanged.
  if (MemberCount >= kMaxMembers || id == 0 || id == LeaderId || HasMember(id)) return;
  // A person is in one team at a time: it leaves the team it is in (dissolving the one it leads).
  if (person.Team != nullptr && person.Team != this) {
    // The flag alone is not enough: the manager must also know the person's current team under
    // this id. RemoveGroup then frees that whole team and clears its persons' links; an ordinary
    // member is just taken off the old list.
    if (person.IsLeader != 0 && qo_GroupManager != nullptr &&
        qo_GroupManager->FindGroupByLeader(id) == person.Team) {
      qo_GroupManager->RemoveGroup(id);
    } else {
      person.Team->Unlink(id);
    }
  }
  person.IsLeader = 0;
  MemberIds[static_cast<size_t>(MemberCount++)] = id;
  person.Team = this;
  person.TeamLeaderId = LeaderId;
  if (person.IsOwnPerson() && qo_GroupManager != nullptr) qo_GroupManager->OwnTeam = this;
}

// The list is handled first and the leader case last, because a leader is not in the list and its
// removal frees the team. The person passed in is used when its id matches; otherwise the person
// is searched by id.
void Tqo_Group::RemoveMember(Tqo_Man* removed, int32_t personId) {
  for (int32_t i = 0; i < MemberCount && i < kMaxMembers; ++i) {
    if (MemberIds[static_cast<size_t>(i)] != personId) continue;
    for (int32_t k = i; k + 1 < MemberCount; ++k)
      MemberIds[static_cast<size_t>(k)] = MemberIds[static_cast<size_t>(k) + 1];
    MemberIds[static_cast<size_t>(--MemberCount)] = 0;
    Tqo_Man* taken = removed != nullptr && removed->PersonId == personId ? removed : PersonOf(personId);
    // A person who has already been linked to another team keeps those newer links.
    if (taken != nullptr && taken->Team == this) {
      taken->Team = nullptr;
      taken->TeamLeaderId = 0;
    }
    break;
  }
  if (personId == LeaderId && personId != 0) {
    // Frees this team: nothing of it is touched afterwards.
    if (qo_GroupManager != nullptr) qo_GroupManager->RemoveGroup(personId);
    return;
  }
  const Tqo_Man* own = OwnPersonOrNull();
  // OwnTeam is cleared only while it still points here, so an own team set elsewhere survives.
  if (own != nullptr && own->PersonId == personId && qo_GroupManager != nullptr &&
      qo_GroupManager->OwnTeam == this) {
    qo_GroupManager->OwnTeam = nullptr;
  }
}

Tqo_GroupManager::Tqo_GroupManager() = default;

Tqo_GroupManager::~Tqo_GroupManager() {
  Clear();
}

// count_ is the number of occupied slots and highWater_ the end of the used range. When they are
// equal there are no holes and the next slot is highWater_. With a mark of 5 and a count of 4, one
// slot below 5 is empty and the scan finds it.
int32_t Tqo_GroupManager::FindFreeSlot() const {
  if (highWater_ == count_) return highWater_ < kCapacity ? highWater_ : -1;
  for (int32_t i = 0; i < highWater_; ++i) {
    if (!slots_[static_cast<size_t>(i)]) return i;
  }
  return -1;
}

int32_t Tqo_GroupManager::AddGroup(int32_t leaderId, const std::string& name) {
  const int32_t existing = IndexOfLeader(leaderId);
  if (existing >= 0) {
    slots_[static_cast<size_t>(existing)]->Name = name;
    return existing;
  }
  const int32_t slot = FindFreeSlot();
  if (slot < 0) return -1;
  if (slot >= highWater_) highWater_ = slot + 1;
  ++count_;
  slots_[static_cast<size_t>(slot)] = std::make_unique<Tqo_Group>(leaderId, name);
  const Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && own->PersonId == leaderId) OwnTeam = slots_[static_cast<size_t>(slot)].get();
  return slot;
}

// The returned slot means that the team exists and had room, not that the list grew: AddMember
// also ignores the leader and persons already listed.
int32_t Tqo_GroupManager::AddMemberToLeader(int32_t leaderId, Tqo_Man& person) {
  const int32_t slot = IndexOfLeader(leaderId);
  if (slot < 0) return -1;
  Tqo_Group& team = *slots_[static_cast<size_t>(slot)];
  if (team.MemberCount >= Tqo_Group::kMaxMembers) return -1;
  team.AddMember(person);
  return slot;
}

void Tqo_GroupManager::RemoveGroup(int32_t leaderId) {
  const int32_t slot = IndexOfLeader(leaderId);
  if (slot < 0) return;
  // The slot is emptied first, but the local pointer keeps the team alive until the function
  // returns, so Dissolve can still compare links against it. highWater_ stays, leaving a hole for
  // FindFreeSlot to reuse.
  std::unique_ptr<Tqo_Group> team = std::move(slots_[static_cast<size_t>(slot)]);
  --count_;
  if (OwnTeam == team.get()) OwnTeam = nullptr;
  team->Dissolve();
}

int32_t Tqo_GroupManager::IndexOfLeader(int32_t leaderId) const {
  if (leaderId == 0) return -1;
  // Removed teams leave empty slots below the mark, hence the null test before LeaderId is read.
  for (int32_t i = 0; i < highWater_; ++i) {
    if (slots_[static_cast<size_t>(i)] && slots_[static_cast<size_t>(i)]->LeaderId == leaderId) return i;
  }
  return -1;
}

Tqo_Group* Tqo_GroupManager::FindGroupByLeader(int32_t leaderId) const {
  return GetGroup(IndexOfLeader(leaderId));
}

Tqo_Group* Tqo_GroupManager::GetGroup(int32_t slot) const {
  return slot >= 0 && slot < highWater_ ? slots_[static_cast<size_t>(slot)].get() : nullptr;
}

void Tqo_GroupManager::Rebuild() {
  if (qo_ManManager == nullptr || qo_PartyManager == nullptr) return;
  // Marks the parties whose team was already made in this run, indexed by party slot. For a party
  // led by 7 with persons met in the order 9, 7, 12: 9 makes the team and joins it, 7 is passed
  // over as leader, and 12 joins through AddMemberToLeader.
  std::vector<bool> seen(Tqo_PartyManager::kCapacity, false);
  // Making a team may add a person for its leader: the top is read anew on every round.
  for (int32_t slot = 0; slot < qo_ManManager->Top(); ++slot) {
    Tqo_Man* person = qo_ManManager->GetMan(slot);
    const Tqo_Player* record = person != nullptr ? person->Player() : nullptr;
    if (record == nullptr || record->PartyId == 0) continue;
    const int32_t partySlot = qo_PartyManager->IndexOfId(record->PartyId);
    const Tqo_Party* party = qo_PartyManager->GetParty(partySlot);
    if (party == nullptr || party->LeaderId == 0) continue;
    if (!seen[static_cast<size_t>(partySlot)]) {
      seen[static_cast<size_t>(partySlot)] = true;
      // With every slot taken AddGroup gives -1, which GetGroup turns into null, so the party
      // simply gets no team.
      Tqo_Group* team = GetGroup(AddGroup(party->LeaderId, party->Name));
      if (team != nullptr && person->PersonId != party->LeaderId) team->AddMember(*person);
    } else if (person->PersonId != party->LeaderId) {
      AddMemberToLeader(party->LeaderId, *person);
    }
  }
  const Tqo_Man* own = OwnPersonOrNull();
  // Taken from the person's link at the end, which also covers an own person whose membership did
  // not change during the loop.
  OwnTeam = own != nullptr ? own->Team : nullptr;
}

// Persons are unlinked team by team before the slots are counted as empty. The destructor relies
// on this too, so the persons manager must still be alive then, or its global null.
void Tqo_GroupManager::Clear() {
  for (int32_t i = 0; i < highWater_; ++i) {
    std::unique_ptr<Tqo_Group> team = std::move(slots_[static_cast<size_t>(i)]);
    if (team) team->Dissolve();
  }
  count_ = 0;
  highWater_ = 0;
  OwnTeam = nullptr;
}

void Tqo_GroupManager::ForgetPerson(int32_t personId) {
  // A leader is handled first: removing its team already clears the links of everyone in it, and
  // the team must not be used afterwards.
  if (IndexOfLeader(personId) >= 0) {
    RemoveGroup(personId);
    return;
  }
  Tqo_Man* person = PersonOf(personId);
  if (person != nullptr && person->Team != nullptr) person->Team->RemoveMember(person, personId);
  // A team that lists the id without the person's link to it lets it go too.
  for (int32_t i = 0; i < highWater_; ++i) {
    if (slots_[static_cast<size_t>(i)]) slots_[static_cast<size_t>(i)]->Unlink(personId);
  }
}
