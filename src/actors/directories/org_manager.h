// Tqo_Organization and Tqo_OrgManager: the directory of guilds with their fifteen ranked posts, the
// guilds holding the eight headquarters with their badge pictures, the top guild, and the callbacks of
// the guild commands that check the player's answers and send the guild messages.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/directories/directory_slots.h"
#include "common/short_string.h"

class Tqo_Organization {
 public:
  static constexpr int32_t kPosts = 15;

  // Reads the 15 member ids (posts 1..15, ranks by position) and the name (a length byte and the text,
  // kept to 20 bytes) from the front of `message` and moves its start past them. A message that ends
  // inside the record raises ERangeError; the posts read before keep their values.
  void ReadFromMessage(std::string_view& message);
  // The rank of the first post held by the person, -1 when none.
  int32_t RankOfMember(int32_t personId) const;
  // Always the empty text.
  void GetMemberTitle(int32_t personId, std::string& title) const;
  std::string GetName() const { return Name.str(); }
  void SetName(std::string_view name) { Name.assign(name); }

  uint16_t Id = 0;
  ShortString<20> Name{};
  struct TPost {
    int32_t memberId = 0;
    int32_t rank = 0;
  };
  // Post 1 rank 1 (the leader), posts 2..3 rank 2, 4..7 rank 3, 8..15 rank 4.
  std::array<TPost, kPosts> Posts{};
};

// The rank that post 1..15 carries.
int32_t OrgPostRank(int32_t post);

class Tqo_OrgManager {
 public:
  static constexpr int32_t kCapacity = 700;
  static constexpr int32_t kHeadquarters = 8;
  static constexpr int32_t kBadgePlaces = 9;
  // The sea headquarters' place in the headquarters table, after the eight land headquarters.
  static constexpr int32_t kSeaHeadquarters = 9;

  // Looks up the nine badge pictures.
  Tqo_OrgManager();
  Tqo_OrgManager(const Tqo_OrgManager&) = delete;
  Tqo_OrgManager& operator=(const Tqo_OrgManager&) = delete;

  int32_t IndexOfId(uint16_t guildId) const { return slots_.IndexOfId(guildId); }
  Tqo_Organization* GetOrganization(int32_t slot) const { return slots_.At(slot); }
  Tqo_Organization* FindOrganization(uint16_t guildId) const { return slots_.At(IndexOfId(guildId)); }
  int32_t Top() const { return slots_.Top(); }
  int32_t Count() const { return slots_.Count(); }

  // A new record with the id (no search); a full directory raises ERangeError.
  int32_t AddRecord(uint16_t guildId);
  // The record of the guild, emptied when it exists (so that a guild the server sends again replaces
  // its old record rather than standing twice), else a new one.
  int32_t AddOrganization(uint16_t guildId);
  void RemoveRecord(uint16_t guildId);
  // The own character's rank 1..4 in its own guild, -1 when it holds no post or the guild is unknown.
  int32_t GetOwnRank() const;
  // Byte 2 is the count n; the n words from byte 3 on hold headquarters 1..n, the ninth being the sea
  // headquarters. A tenth raises ERangeError after the first nine are stored.
  void ReadHeadquartersHolders(std::string_view message);
  // Whether the own guild (the own record's guild id, never 0) holds place 1..9 of the table.
  bool OwnGuildHolds(int32_t place) const;

  // Entry 0..9 of the headquarters table (ERangeError outside): 0 the headquarters being bid for (low
  // byte), 1..9 the guilds holding them (9 the sea headquarters).
  uint16_t HeadquartersEntry(int32_t index) const;
  void SetBidHeadquarters(uint8_t number);
  // The badge picture of place 1..9; -1 outside.
  int32_t BadgePicture(int32_t place) const;

  // --- Guild commands: each is called by the dialog that asked, with the OK flag and the answer.
  void OnRecommendName(bool ok, const std::string& name);
  void OnFoundOrgName(bool ok, const std::string& name);
  void OnAbdicateName(bool ok, const std::string& name);
  void OnWithdrawAmount(bool ok, int32_t amount);
  void OnDonateAmount(bool ok, int32_t amount);
  void OnRecruitName(bool ok, const std::string& name);
  void OnInviteAnswer(bool accept, const std::string& name);
  void OnSetRank(bool ok, const std::string& answer);
  void OnGiveTitle(bool ok, const std::string& answer);
  void OnRuleWindowButton(const std::string& button);
  void OnRankWindowButton(const std::string& button);
  void OnBidAmount(bool ok, int64_t amount);

  uint16_t TopGuildId = 0;

 private:
  TDirectorySlots<Tqo_Organization, kCapacity> slots_;
  std::array<uint16_t, 10> headquarters_{};
  std::array<int32_t, kBadgePlaces> badges_{};
};

// The rank window's answer: the name's length in decimal, "@#@", the name, then the second field to the
// end. False when the answer does not have that form.
bool SplitRankAnswer(const std::string& answer, std::string& name, std::string& second);

// Every `from` character of a GB text replaced by `to`, read character by character (two-byte
// characters whole).
std::string ReplaceGbCharacter(const std::string& text, const std::string& from, const std::string& to);

// The guild directory while the world stage runs; null otherwise.
extern Tqo_OrgManager* qo_OrgManager;
