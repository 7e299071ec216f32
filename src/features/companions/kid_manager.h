// TDox_KidManager, the child directory: every child the client has heard of, shown or not: its look,
// name and state, where it stands or which route it walks and when it was last reported. Route walkers
// are re-created at the point their walking time has reached when the player enters a region they pass
// through, and forgotten 155 seconds after their last report; a child with its owner is placed beside
// the owner when the owner appears.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/short_string.h"
#include "features/companions/child_actor.h"

class TDox_ChildManager;

#pragma pack(push, 1)
// One directory entry, 46 bytes; id 0 marks a free entry.
struct TKidEntry {
  int32_t Id = 0;
  uint8_t Model = 0;
  uint8_t Sex = 0;
  uint16_t Look1 = 0;  // item worn in equipment slot 1
  uint16_t Look2 = 0;  // slot 3
  uint16_t Look3 = 0;  // slot 6
  ShortString<16> Name{};
  uint8_t State = 0;
  uint16_t ToolItem = 0;  // the tool of a child working in a work area (state 4)
  uint16_t X = 0;
  uint16_t Y = 0;
  uint16_t RouteCode = 0;     // the route walked in states 5 and 6
  uint8_t SecondsWalked = 0;  // walked already when ReportTick was taken
  uint8_t WorkSlot = 0;
  uint32_t ReportTick = 0;
  uint16_t FigureId = 0;  // shown instead of the child's body, 0 none
};

// A route walker as the server reports it, 35 bytes.
struct TKidTravelRecord {
  int32_t Id = 0;
  uint8_t Model = 0;
  uint8_t Sex = 0;
  uint16_t Look1 = 0;
  uint16_t Look2 = 0;
  uint16_t Look3 = 0;
  ShortString<16> Name{};
  uint8_t State = 0;
  uint16_t RouteCode = 0;
  uint8_t SecondsWalked = 0;
  uint16_t FigureId = 0;
};

#pragma pack(pop)
static_assert(sizeof(TKidEntry) == 46 && offsetof(TKidEntry, State) == 29 &&
              offsetof(TKidEntry, FigureId) == 44);
static_assert(sizeof(TKidTravelRecord) == 35 && offsetof(TKidTravelRecord, FigureId) == 33);

class TDox_KidManager {
 public:
  static constexpr int32_t kCapacity = 2800;
  // A route walker is forgotten once its last report is more than this old.
  static constexpr uint32_t kTravellerLifeMs = 155000;
  // A child's id is its owner's player id plus this.
  static constexpr int32_t kChildIdOffset = 30000000;

  TDox_KidManager();

  int32_t Count() const { return count_; }
  // The entry at an index below Count, or null.
  const TKidEntry* Entry(int32_t index) const;
  TKidEntry* Entry(int32_t index);

  int32_t IndexOfKid(int32_t id) const;
  // The entry of the record's id, else the first free one below Count, else a new one at Count; -1 (the
  // record not kept) when the table is full.
  int32_t StoreTravelRecord(const TKidTravelRecord& record);
  int32_t StoreSceneRecord(const TChildSceneRecord& record);
  // Clears the entry and lowers Count past the free entries at its end.
  void RemoveKid(int32_t id);
  // The entry read back as a scene record (work slot and NPC id 0); -1, record untouched, when absent.
  int32_t GetKidRecord(int32_t id, TChildSceneRecord& record) const;
  void SetKidState(int32_t id, uint8_t state);
  // The whole seconds a route walker has walked at `now`, at most 255.
  static uint8_t SecondsWalkedAt(const TKidEntry& entry, uint32_t now);

  // Whether some point of city row 0..4 lies in the current scene.
  bool IsSceneOnCityRow(int32_t row) const;
  // Message 191/101 after its count: a run of 35-byte travel records; a cut record at the end and the
  // records after a full table are dropped.
  void LoadTravelRecords(std::string_view body);
  // Creates the actor of the route walker of entry `index` at its present point of the region.
  void PlaceTraveller(int32_t index, int32_t region);
  // Every route walker of the current region placed (after a new scene is set up).
  void PlaceTravellersOfRegion();
  // The child of an owner who appeared in the scene placed beside the owner (`slot`: the owner's person
  // slot, -1 to look the owner up).
  void ShowKidOfOwner(int32_t ownerId, int32_t slot);
  // Message 191/83: the child walks another route.
  void ChangeKidRoute(int32_t id, uint16_t code);
  // An existing actor put on the route of `code` in the region.
  void StartActorRoute(int32_t slot, int32_t region, uint16_t code);
  // Route walkers whose last report is more than 155 s old are removed.
  void ExpireTravellers();

  // The city row of a city region (13 -> 1, 28 -> 2, 33 -> 3, 81 -> 4, 107 -> 0), -1 for others.
  static int32_t CityRowOfRegion(int32_t region);
  static bool IsCityRouteCode(uint16_t code);
  // A region above 12 other than 98 is a city.
  static bool IsCityRegion(int32_t region) { return region > 12 && region != 98; }

 private:
  // The entry of an id, else a free one below Count, else a new one; -1 when full.
  int32_t EntryForId(int32_t id);
  void UpdateRoute(int32_t index, uint16_t code, bool restart);

  std::vector<TKidEntry> entries_;
  int32_t count_ = 0;
};

// The one directory, made with the scene's actor managers and freed with them.
extern TDox_KidManager* Dox_KidManager;
// CreateKidManager also fills the child manager's hooks (when it exists) with the directory's, the own
// child's items' and its walk orders' answers.
void CreateKidManager();
void FreeKidManager();
void InstallKidHooks(TDox_ChildManager& manager);
