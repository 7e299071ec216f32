// Tqo_Player and Tqo_PlayerManager: the directory of every player the client has heard of, with the
// title and aura holders that the name plates read.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/directories/directory_slots.h"
#include "common/short_string.h"

// The characters of a record field, read in place (a length byte above N read as N, as str() does).
template <int N>
std::string_view ViewOf(const ShortString<N>& field) {
  return {field.chars, static_cast<size_t>(std::min<int>(field.length, N))};
}

// One player: names, school, guild and party, two rank bytes and a few marks. Persons of the scene
// find their record by id; the directory owns it.
class Tqo_Player {
 public:
  static constexpr int32_t kInitialRecordValue = 100;

  Tqo_Player() = default;

  // Reads the person-info record from the front of `message` and moves its start past the bytes read:
  // name, second name, school rank, body model, school id, guild id, party id; then the school and guild
  // names. A message shorter than the record raises ERangeError; the fields read so far keep their
  // values.
  void ReadFromMessage(std::string_view& message);

  std::string GetName() const { return Name.str(); }
  void SetName(std::string_view name) { Name.assign(name); }
  std::string GetSecondName() const { return SecondName.str(); }
  // The two names as views of the record's bytes, for the drawing that reads them every frame.
  std::string_view NameView() const { return ViewOf(Name); }
  std::string_view SecondNameView() const { return ViewOf(SecondName); }
  void SetSecondName(std::string_view name) { SecondName.assign(name); }
  std::string GetFactionName() const { return FactionName.str(); }
  void SetFactionName(std::string_view name) { FactionName.assign(name); }
  std::string GetNickname() const { return Nickname.str(); }
  void SetNickname(std::string_view title) { Nickname.assign(title); }
  std::string GetOrgName() const { return OrgName.str(); }
  void SetOrgName(std::string_view name) { OrgName.assign(name); }
  // The name with every two-byte character A1 40 shown as the middle dot A1 B7; a name that ends in a
  // lone lead byte A1 gives an empty text.
  std::string GetDisplayName() const;

  int32_t Id = 0;
  ShortString<16> Name{};
  ShortString<16> SecondName{};
  uint16_t FactionId = 0;        // school id, 0 none
  ShortString<8> FactionName{};  // copied from the school directory
  ShortString<8> Nickname{};     // the school's title for the player
  uint16_t OrgId = 0;            // guild id, 0 none
  ShortString<20> OrgName{};     // copied from the guild directory
  int16_t PartyId = 0;
  uint8_t FactionRank = 0;  // first rank byte
  uint8_t Profession = 0;   // second rank byte: the body model
  int32_t RecordValue = kInitialRecordValue;
  uint8_t Expecting = 0;
  uint8_t ChildOut = 0;
  uint8_t EventMark = 0;
  std::string CampName;
  std::array<uint8_t, 39> Reserved{};
  uint8_t ReservedFlag1 = 0;
  uint8_t ReservedFlag2 = 0;
  // The title message 169 gives the player (room 15).
  ShortString<15> ContestTitle{};
  // --- event codes: the appearance byte the server's event sets (values 4 to 7 draw the person
  // specially).
  uint8_t LookByte = 0;
  // --- end event codes
  // --- life skills: the two marks the server grants the player (188/63 and 188/96).
  uint8_t FirstMark = 0;
  uint8_t SecondMark = 0;
  // --- end life skills
  // --- companions: the numbers shown for the player's mercenary follower (the own role's current-
  // mercenary setters keep the own player's in step).
  uint16_t MercenaryLevel = 0;
  int32_t MercenaryExp = 0;
  int32_t MercenaryQi = 0;
  int32_t MercenaryMaxQi = 0;
  uint8_t MercenaryMode = 0;
  // --- end companions
};

// One event figure entry of the directory's event tables.
struct TEventFigure {
  uint16_t figureId = 0;
  int32_t check = 0;
  int32_t x = 0;
  int32_t y = 0;
};

class Tqo_PlayerManager {
 public:
  static constexpr int32_t kCapacity = 2800;

  Tqo_PlayerManager();
  ~Tqo_PlayerManager();
  Tqo_PlayerManager(const Tqo_PlayerManager&) = delete;
  Tqo_PlayerManager& operator=(const Tqo_PlayerManager&) = delete;

  // Slot of the first record with the id, -1 when absent.
  int32_t IndexOfId(int32_t id) const { return slots_.IndexOfId(id); }
  // Slot of the first record whose name equals `name` ignoring the case of ASCII letters, -1 when absent.
  int32_t IndexOfName(std::string_view name) const;
  // The record of a slot; null outside 0..top-1 and for an empty slot.
  Tqo_Player* GetPlayer(int32_t slot) const { return slots_.At(slot); }
  // The record of an id; null when absent.
  Tqo_Player* FindPlayer(int32_t id) const;
  // A new record with the id in the first empty slot (or at top); -1 when all slots are taken.
  int32_t AddPlayer(int32_t id);
  // Removes the player's record (and its child from the companions); nothing for an unknown id.
  void RemovePlayer(int32_t id);
  // The record of the slot reads itself from the front of `message` (which then starts after it);
  // nothing for an empty slot.
  void ReadPlayer(int32_t slot, std::string_view& message);
  void ClearOrgId(uint16_t orgId);
  void ChangeOrgId(uint16_t oldId, uint16_t newId);
  // A player leaves his school (player id nonzero) and/or every member leaves a school (school id
  // nonzero): school id 0, empty school name and title.
  void LeaveFaction(int32_t playerId, uint16_t factionId);
  // Message of school titles: 2 bytes skipped, then entries of a 4-byte id and a 9-byte title.
  void ReadTitles(std::string_view message);
  void SetExpectingFlags(const std::vector<int32_t>& ids);
  void ClearExpectingFlags(const std::vector<int32_t>& ids);
  void RefreshExpectingMark(int32_t id);

  int32_t Count() const { return slots_.Count(); }
  int32_t Top() const { return slots_.Top(); }

  std::string LastCampName;
  // The last title message 169 gave a player.
  std::string LastContestTitle;
  std::vector<int32_t> RankListA;
  std::vector<int32_t> RankListB;
  std::vector<int32_t> RankListBoth;
  uint8_t SavedProfession = 0;
  int32_t MarkedHolderId = 0;
  int32_t TransformedId = 0;
  int32_t WarGodId = 0;
  std::array<int32_t, 4> NumberedTitleHolders{};
  std::array<int32_t, 3> TitleHolders{};
  std::array<int32_t, 3> AuraHolders{};
  std::array<uint8_t, 7> EventPlaceFlags{};
  std::array<TEventFigure, 19> EventFigures{};
  std::array<TEventFigure, 2> ExtraEventFigures{};

 private:
  TDirectorySlots<Tqo_Player, kCapacity> slots_;
};

// The player directory while the world stage runs; null otherwise.
extern Tqo_PlayerManager* qo_PlayerManager;

// The name of the player with the id as the player directory knows it; empty when the directory does not
// know the player (or does not exist). `known`, when given, says whether it did.
std::string PlayerNameOf(int32_t id, bool* known = nullptr);
