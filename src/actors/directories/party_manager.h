// Tqo_PartyManager and Tqo_Party: the parties (travelling teams of players) the server told the client
// about, kept across scene changes. A party names its leader and members by player id and finds their
// records in the player directory when it needs them, so a player who leaves the directory is never
// reached through a party.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Tqo_Player;

class Tqo_Party {
 public:
  static constexpr int32_t kMaxMembers = 6;
  static constexpr size_t kMaxNameLength = 20;

  explicit Tqo_Party(int16_t id) : Id(id) {}

  // The leader (0: none, when its record was not in the player directory as the party was stored) and
  // the name cut to 20 bytes.
  void SetLeaderAndName(int32_t leaderId, std::string_view name);
  // Appends the player while fewer than six members are listed; a player already listed stays once.
  void AddMember(int32_t playerId);
  // Takes out the first member with the id (the later members move up) and gives its record party id
  // 0; the leader is not searched.
  void RemoveMember(int32_t playerId);
  // The leader's and every listed member's record still carrying this party's id get party id 0.
  void ClearPartyIds() const;
  // The leader's record in the player directory; null when none is named or the record is gone.
  Tqo_Player* LeaderRecord() const;
  bool HasMember(int32_t playerId) const;

  int16_t Id = 0;
  std::string Name;
  int32_t LeaderId = 0;
  std::array<int32_t, kMaxMembers> MemberIds{};
  uint8_t MemberCount = 0;
};

class Tqo_PartyManager {
 public:
  static constexpr int32_t kCapacity = 2000;

  Tqo_PartyManager();
  ~Tqo_PartyManager();
  Tqo_PartyManager(const Tqo_PartyManager&) = delete;
  Tqo_PartyManager& operator=(const Tqo_PartyManager&) = delete;

  // Slot of the first party with the id (0..top-1), -1 when none.
  int32_t IndexOfId(int16_t partyId) const;
  // The party of a slot; null outside 0..top-1 and for an empty slot.
  Tqo_Party* GetParty(int32_t slot) const;
  Tqo_Party* FindParty(int16_t partyId) const { return GetParty(IndexOfId(partyId)); }
  // Slot of a new empty party with the id; a party of the same id is removed first. ERangeError when
  // every slot is taken.
  int32_t AddParty(int16_t partyId);
  // Frees the first party with the id after clearing its players' party ids; nothing for an unknown id.
  void RemoveParty(int16_t partyId);

  int32_t Count() const { return count_; }
  int32_t Top() const { return top_; }

 private:
  int32_t top_ = 0;
  int32_t count_ = 0;
  std::array<std::unique_ptr<Tqo_Party>, kCapacity> slots_;
};

// The party directory while the world stage runs; null otherwise.
extern Tqo_PartyManager* qo_PartyManager;
