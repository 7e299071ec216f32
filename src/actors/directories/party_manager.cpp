// The party directory: parties by id, their leader and members by player id.
#include "actors/directories/party_manager.h"

#include <utility>  // std::in_range, used by common/errors.h

#include "actors/directories/player_manager.h"
#include "common/errors.h"

Tqo_PartyManager* qo_PartyManager = nullptr;

namespace {

// Looked up afresh at each call, since a player may leave the directory at any time; the pointer
// should not be kept. Id 0 means nobody and is not searched for.
Tqo_Player* RecordOf(int32_t playerId) {
  return playerId != 0 && qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(playerId) : nullptr;
}

}  // namespace

void Tqo_Party::SetLeaderAndName(int32_t leaderId, std::string_view name) {
  LeaderId = leaderId;
  Name.assign(name.substr(0, kMaxNameLength));
}

bool Tqo_Party::HasMember(int32_t playerId) const {
  // Only the first MemberCount places are in use; the rest hold 0 and must not be compared.
  for (int32_t i = 0; i < MemberCount; ++i) {
    if (MemberIds[static_cast<size_t>(i)] == playerId) return true;
  }
  return false;
}

void Tqo_Party::AddMember(int32_t playerId) {
  // A full party and a player already listed are passed over without an error. The player's own
  // record is not touched, so its party id has to be set by the caller.
  if (MemberCount >= kMaxMembers || HasMember(playerId)) return;
  MemberIds[MemberCount++] = playerId;
}

void Tqo_Party::RemoveMember(int32_t playerId) {
  for (int32_t i = 0; i < MemberCount; ++i) {
    if (MemberIds[static_cast<size_t>(i)] != playerId) continue;
    if (Tqo_Player* record = RecordOf(playerId)) record->PartyId = 0;
    for (int32_t k = i; k + 1 < MemberCount; ++k)
      MemberIds[static_cast<size_t>(k)] = MemberIds[static_cast<size_t>(k) + 1];
    // The place freed at the end is set to 0, so no old id stays behind the count: 7, 8, 9 without
    // 7 becomes 8, 9, 0.
    MemberIds[--MemberCount] = 0;
    return;
  }
}

void Tqo_Party::ClearPartyIds() const {
  // A record that meanwhile carries another party's id belongs to that party and keeps it.
  const auto clear = [this](int32_t playerId) {
    Tqo_Player* record = RecordOf(playerId);
    if (record != nullptr && record->PartyId == Id) record->PartyId = 0;
  };
  // The leader may be listed among the members too; the second call then finds party id 0 and
  // changes nothing.
  clear(LeaderId);
  for (int32_t i = 0; i < MemberCount; ++i) clear(MemberIds[static_cast<size_t>(i)]);
}

Tqo_Player* Tqo_Party::LeaderRecord() const {
  return RecordOf(LeaderId);
}

Tqo_PartyManager::Tqo_PartyManager() = default;
Tqo_PartyManager::~Tqo_PartyManager() = default;

int32_t Tqo_PartyManager::IndexOfId(int16_t partyId) const {
  for (int32_t i = 0; i < top_; ++i) {
    if (slots_[static_cast<size_t>(i)] && slots_[static_cast<size_t>(i)]->Id == partyId) return i;
  }
  return -1;
}

Tqo_Party* Tqo_PartyManager::GetParty(int32_t slot) const {
  return slot >= 0 && slot < top_ ? slots_[static_cast<size_t>(slot)].get() : nullptr;
}

int32_t Tqo_PartyManager::AddParty(int16_t partyId) {
  // This also clears the party id of the old party's players, so their ids have to be set after
  // AddParty, not before. The removal frees a slot, so replacing a party cannot fail for lack of
  // room.
  RemoveParty(partyId);
  int32_t slot = -1;
  // Equal numbers mean there is no gap below the top, so the party goes to the end. Otherwise at
  // least one slot is free and the first is taken: with a top of 5 and a count of 4 the loop is
  // sure to find it.
  if (top_ == count_) {
    slot = top_;
  } else {
    for (int32_t i = 0; i < top_; ++i) {
      if (!slots_[static_cast<size_t>(i)]) {
        slot = i;
        break;
      }
    }
  }
  // When all slots are taken, top and count are both 2000 and the slot chosen is 2000, one past
  // the last.
  if (slot < 0 || slot >= kCapacity) throw ERangeError();
  slots_[static_cast<size_t>(slot)] = std::make_unique<Tqo_Party>(partyId);
  ++count_;
  if (slot >= top_) top_ = slot + 1;
  return slot;
}

void Tqo_PartyManager::RemoveParty(int16_t partyId) {
  const int32_t slot = IndexOfId(partyId);
  if (slot < 0) return;
  // Must come before the reset, because it reads the leader and members from the party that is
  // about to be freed.
  slots_[static_cast<size_t>(slot)]->ClearPartyIds();
  slots_[static_cast<size_t>(slot)].reset();
  // The top then drops past all empty slots at the end. If slot 3 is already free, removing the
  // party in slot 4 takes it from 5 to 3; gaps further down stay until AddParty fills them.
  --count_;
  while (top_ > 0 && !slots_[static_cast<size_t>(top_) - 1]) --top_;
}
