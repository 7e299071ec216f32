// Tqo_Faction and Tqo_FactionManager: the directory of martial-arts schools (built-in and player-founded)
// with their leaders and officers, the holders of the built-in schools' titles, the twelve schools' open
// flags and the school lock flag.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "actors/directories/directory_slots.h"
#include "common/short_string.h"

class Tqo_Faction {
 public:
  static constexpr int32_t kPosts = 8;
  static constexpr int32_t kMemberRanks = 5;

  // The rank 1..4 of the first member-rank pair listing the person, -1 when none.
  int32_t MemberRankOf(int32_t personId) const;
  std::string GetName() const { return Name.str(); }
  void SetName(std::string_view name) { Name.assign(name); }

  uint16_t Id = 0;
  ShortString<20> Name{};
  int32_t LeaderId = 0;
  // Post n (1..8) = (rank - 1) * 2 + post: rank 1 post 1, rank 1 post 2, ... rank 4 post 2.
  std::array<int32_t, kPosts> Officers{};
  struct TMemberRank {
    int32_t memberId = 0;
    int32_t rank = 0;
  };
  std::array<TMemberRank, kMemberRanks> MemberRanks{};
};

class Tqo_FactionManager {
 public:
  static constexpr int32_t kCapacity = 700;
  static constexpr int32_t kBuiltInRecords = 42;
  static constexpr int32_t kTitleRows = 17;
  static constexpr int32_t kTitleColumns = 7;
  static constexpr int32_t kSchoolEntries = 12;
  static constexpr size_t kSchoolRecordBytes = 47;

  // The 42 built-in records (ids 1..42, those of 10..37 named) and the twelve schools' ids.
  Tqo_FactionManager();
  Tqo_FactionManager(const Tqo_FactionManager&) = delete;
  Tqo_FactionManager& operator=(const Tqo_FactionManager&) = delete;

  int32_t IndexOfId(uint16_t schoolId) const { return slots_.IndexOfId(schoolId); }
  Tqo_Faction* GetFaction(int32_t slot) const { return slots_.At(slot); }
  Tqo_Faction* FindFaction(uint16_t schoolId) const { return slots_.At(IndexOfId(schoolId)); }
  int32_t Top() const { return slots_.Top(); }
  int32_t Count() const { return slots_.Count(); }

  // A new record with the id (no search for an existing one); a full directory raises ERangeError.
  int32_t AddRecord(uint16_t schoolId);
  // A school founded by a player.
  void AddSchool(int32_t leaderId, uint16_t schoolId, std::string_view name);
  // Leader id; -1 for an unknown school.
  int32_t GetLeader(uint16_t schoolId) const;
  void ClearLeader(uint16_t schoolId);
  // Frees the school's record, and every player of the school leaves it.
  void RemoveSchool(uint16_t schoolId);
  bool IsLeader(uint16_t schoolId, int32_t personId) const;
  // Whether the person holds either post of the rank (1..4; another rank raises ERangeError).
  bool IsOfficer(uint16_t schoolId, int32_t personId, int32_t rank) const;
  // Post 1..8 of the person's own school (from the player directory) gets the person.
  void SetOfficerOfOwnSchool(int32_t post, int32_t personId);

  // The school list: `count` records of 47 bytes from the front of `message`; each record's school is
  // found (or made) by its id and takes the leader, the name and the eight officers. Only whole records
  // are read: a message that ends inside a record stops there. Then the persons' school names are
  // refreshed.
  void ReadSchools(int32_t count, std::string_view message);
  // The title holders: entry count, then per entry the school id, the holder count and the holders'
  // 4-byte ids. A school id above 100 carries the player directory's marked holder and ends the message;
  // a school without a title row ends it too. A holder count above 7 or an id of 2^31 or more raises
  // ERangeError.
  void ReadTitleHolders(const std::string& message);
  // The person's school title, empty when none (the school comes from the row the person is found in).
  std::string GetTitleText(int32_t personId, uint16_t schoolId, uint8_t bodyModel) const;
  bool IsFirstTitleHolder(uint16_t schoolId, int32_t personId) const;

  // The holder of title column 1..7 of row 1..17 (ERangeError outside).
  int32_t TitleHolder(int32_t row, int32_t column) const;
  void SetTitleHolder(int32_t row, int32_t column, int32_t personId);
  // Entry 1..12 of the twelve schools (ERangeError outside).
  uint16_t SchoolEntryId(int32_t entry) const;
  bool SchoolEntryOpen(int32_t entry) const;
  // The open flag of the entry holding the school id; nothing for another id.
  void SetSchoolOpen(uint16_t schoolId, bool open);

  uint8_t SchoolLock = 0;
  // The own character's player-school state bytes.
  std::array<uint8_t, 3> OwnSchoolState{};

  // --- looks: 1 while the own character is a trial member (trainee) of its school.
  uint8_t OwnTrialMember = 0;
  // --- end looks
 private:
  TDirectorySlots<Tqo_Faction, kCapacity> slots_;
  std::array<std::array<int32_t, kTitleColumns>, kTitleRows> titleHolders_{};
  struct TSchoolEntry {
    uint16_t id = 0;
    uint8_t open = 0;
  };
  std::array<TSchoolEntry, kSchoolEntries> schools_{};
};

// The title text of school `schoolId` at index 1..14 (8..14 the second set); empty for a school without
// titles, an empty title and an index outside 1..14.
std::string SchoolTitleText(uint16_t schoolId, int32_t index);

// The school directory while the world stage runs; null otherwise.
extern Tqo_FactionManager* qo_FactionManager;
