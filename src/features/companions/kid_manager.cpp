// The child directory's table: storing the two record forms, reading entries back, removal, expiry and
// the walking time of route walkers.
#include "features/companions/kid_manager.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <climits>
#include <exception>

#include "actors/children/child_route.h"
#include "actors/directories/player_manager.h"
#include "actors/followers/actor_operations.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "features/companions/child_manager.h"
#include "features/companions/child_world.h"
#include "services/scene_services.h"

// Keeps a table of children by id and makes actors of the child manager from it when a child
// belongs in the current scene. Server records enter through the two Store methods, which share
// one slot search; GetKidRecord turns an entry back into the scene record that AddOrUpdateChild
// takes. A walker's position is not stored but worked out from RouteCode, SecondsWalked and
// ReportTick, so these have to stay consistent with each other. An index holds while its entry
// lives, but a removal can free it or lower the count.
TDox_KidManager* Dox_KidManager = nullptr;

namespace {

// Owns the directory; Dox_KidManager only borrows it, so the two are set and cleared together.
std::unique_ptr<TDox_KidManager> kidManagerOwner;

bool KidWalksRoute(const TKidEntry& entry) {
  return entry.State == kChildRouteA || entry.State == kChildRouteB;
}

}  // namespace

void CreateKidManager() {
  kidManagerOwner = std::make_unique<TDox_KidManager>();
  Dox_KidManager = kidManagerOwner.get();
  // A child manager made after this call gets its hooks only from an InstallKidHooks call of its
  // own.
  if (Dox_ChildManager != nullptr) InstallKidHooks(*Dox_ChildManager);
}

void InstallKidHooks(TDox_ChildManager& manager) {
  TChildManagerHooks& hooks = manager.Hooks;
  // The first three hooks look the directory up at each call instead of capturing it, so after
  // FreeKidManager they do nothing and after a new CreateKidManager they reach the new table.
  hooks.expireTravellers = [] {
    if (Dox_KidManager != nullptr) Dox_KidManager->ExpireTravellers();
  };
  hooks.storeSceneRecord = [](const TChildSceneRecord& record) {
    if (Dox_KidManager != nullptr) Dox_KidManager->StoreSceneRecord(record);
  };
  hooks.showKidOfOwner = [](int32_t ownerId, int32_t personSlot) {
    if (Dox_KidManager != nullptr) Dox_KidManager->ShowKidOfOwner(ownerId, personSlot);
  };
  TDox_ChildManager* owner = &manager;
  hooks.loadCarriedItems = [owner](const uint8_t* entries, int32_t count) {
    owner->LoadCarriedItems(entries, count);
  };
  hooks.nextWalkLeg = [owner] { owner->NextWalkOrderLeg(); };
}

void FreeKidManager() {
  // The borrowed pointer goes first, so no hook can reach a table that is being destroyed.
  Dox_KidManager = nullptr;
  kidManagerOwner.reset();
}

// The vector gets its full size here and is not resized later, so entry pointers do not dangle
// when a child is added. count_ marks the end of the used part, not the number of children, as
// free entries may lie below it.
TDox_KidManager::TDox_KidManager() : entries_(kCapacity) {}

const TKidEntry* TDox_KidManager::Entry(int32_t index) const {
  return index >= 0 && index < count_ ? &entries_[static_cast<size_t>(index)] : nullptr;
}

TKidEntry* TDox_KidManager::Entry(int32_t index) {
  return index >= 0 && index < count_ ? &entries_[static_cast<size_t>(index)] : nullptr;
}

int32_t TDox_KidManager::IndexOfKid(int32_t id) const {
  // Free entries carry id 0, so without this test a search for 0 would find a hole and take it for
  // a child.
  if (id == 0) return -1;
  for (int32_t i = 0; i < count_; ++i) {
    if (entries_[static_cast<size_t>(i)].Id == id) return i;
  }
  return -1;
}

// The known id is searched first so that a child never gets two entries. With ids 7, 0, 9 in the
// table, id 9 gives index 2 and id 5 gives the hole at 1. The caller must write a nonzero id at
// once, since until then the entry still counts as free.
int32_t TDox_KidManager::EntryForId(int32_t id) {
  const int32_t found = IndexOfKid(id);
  if (found >= 0) return found;
  for (int32_t i = 0; i < count_; ++i) {
    if (entries_[static_cast<size_t>(i)].Id == 0) return i;
  }
  if (count_ >= kCapacity) return -1;
  return count_++;
}

int32_t TDox_KidManager::StoreTravelRecord(const TKidTravelRecord& record) {
  if (record.Id == 0) return -1;
  const int32_t index = EntryForId(record.Id);
  if (index < 0) return -1;
  // The tool, work slot and position are not written here; a reused entry of the same child keeps
  // its earlier ones.
  TKidEntry& entry = entries_[static_cast<size_t>(index)];
  entry.Id = record.Id;
  entry.Model = record.Model;
  entry.Sex = record.Sex;
  entry.Look1 = record.Look1;
  entry.Look2 = record.Look2;
  entry.Look3 = record.Look3;
  entry.Name.assign(record.Name.str());
  entry.State = record.State;
  entry.RouteCode = record.RouteCode;
  entry.SecondsWalked = record.SecondsWalked;
  entry.FigureId = record.FigureId;
  // Both the walking time and the 155 s life are counted from this tick.
  entry.ReportTick = ChildNow();
  return index;
}

int32_t TDox_KidManager::StoreSceneRecord(const TChildSceneRecord& record) {
  if (record.id == 0) return -1;
  const int32_t index = EntryForId(record.id);
  if (index < 0) return -1;
  // Route code, walking time, report tick and figure stay as an earlier travel record left them.
  TKidEntry& entry = entries_[static_cast<size_t>(index)];
  entry.Id = record.id;
  entry.Model = record.model;
  entry.Sex = record.sex;
  entry.Look1 = record.looks[0];
  entry.Look2 = record.looks[1];
  entry.Look3 = record.looks[2];
  entry.Name.assign(record.name.str());
  entry.State = record.state;
  entry.ToolItem = record.toolItem;
  entry.WorkSlot = record.workSlot;
  entry.X = record.x;
  entry.Y = record.y;
  return index;
}

void TDox_KidManager::RemoveKid(int32_t id) {
  const int32_t index = IndexOfKid(id);
  if (index < 0) return;
  // With ids 7, 0, 9, removing 9 lowers the count from 3 to 1, because the hole before it goes
  // too; removing 7 leaves the count at 3. An actor of the child is not touched.
  entries_[static_cast<size_t>(index)] = TKidEntry{};
  while (count_ > 0 && entries_[static_cast<size_t>(count_ - 1)].Id == 0) --count_;
}

int32_t TDox_KidManager::GetKidRecord(int32_t id, TChildSceneRecord& record) const {
  const int32_t index = IndexOfKid(id);
  if (index < 0) return -1;
  const TKidEntry& entry = entries_[static_cast<size_t>(index)];
  // Starting from a default record keeps the caller's old values out of the fields that are not
  // filled below.
  record = TChildSceneRecord{};
  record.id = entry.Id;
  record.model = entry.Model;
  record.sex = entry.Sex;
  record.looks = {entry.Look1, entry.Look2, entry.Look3};
  record.name.assign(entry.Name.str());
  record.state = entry.State;
  record.toolItem = entry.ToolItem;
  record.x = entry.X;
  record.y = entry.Y;
  return index;
}

void TDox_KidManager::SetKidState(int32_t id, uint8_t state) {
  // An unknown id gives index -1 and so a null entry, and nothing happens.
  if (TKidEntry* entry = Entry(IndexOfKid(id))) entry->State = state;
}

// With 40 s reported and 12700 ms passed since, the result is 52; the started second is dropped.
uint8_t TDox_KidManager::SecondsWalkedAt(const TKidEntry& entry, uint32_t now) {
  // The tick difference wraps like the tick itself.
  const uint64_t seconds = (now - entry.ReportTick) / 1000 + uint64_t{entry.SecondsWalked};
  // Limited before the cast: 250 s reported plus 10 s since make 260, which a bare cast would turn
  // into 4, back near the start of the route.
  return static_cast<uint8_t>(std::min<uint64_t>(seconds, 255));
}

void TDox_KidManager::ExpireTravellers() {
  const uint32_t now = ChildNow();
  // Removal can lower count_ by several, so the walk runs down from the end: an index it meets
  // beyond the new count is a cleared entry with id 0 and is skipped.
  for (int32_t i = count_ - 1; i >= 0; --i) {
    const TKidEntry& entry = entries_[static_cast<size_t>(i)];
    if (entry.Id != 0 && KidWalksRoute(entry) && now - entry.ReportTick > kTravellerLifeMs)
      RemoveKid(entry.Id);
  }
}

int32_t TDox_KidManager::CityRowOfRegion(int32_t region) {
  switch (region) {
    case 13:
      return 1;
    case 28:
      return 2;
    case 33:
      return 3;
    case 81:
      return 4;
    case 107:
      return 0;
    default:
      return -1;
  }
}

bool TDox_KidManager::IsCityRouteCode(uint16_t code) {
  // Each code divided by 100 gives its region, as the region tests elsewhere expect: 10701 / 100
  // is 107.
  return code == 1300 || code == 2800 || code == 3300 || code == 8100 || code == 10701;
}

bool TDox_KidManager::IsSceneOnCityRow(int32_t row) const {
  // The range test lets callers pass the -1 of CityRowOfRegion directly; such a row holds no
  // scene.
  if (Child_Route == nullptr || row < 0 || row >= kChildCityCount) return false;
  const int32_t scene = SceneServices != nullptr ? SceneServices->SceneId() : 0;
  const auto& points = Child_Route->CityLists[static_cast<size_t>(row)];
  return std::any_of(points.begin(), points.end(),
                     [scene](const CityWalkPoint& p) { return p.scene == scene; });
}

// --- The actors of the directory's children: route walkers placed on their routes, the children of
// owners placed beside them, route changes.

namespace {

TDox_ChildMan* KidActor(int32_t id) {
  return Dox_ChildManager != nullptr ? Dox_ChildManager->FindChild(id) : nullptr;
}

int32_t KidRegion() {
  return CurrentSceneRegion();
}

}  // namespace

void TDox_KidManager::PlaceTraveller(int32_t index, int32_t region) {
  try {
    const TKidEntry* entry = Entry(index);
    if (entry == nullptr || entry->Id == 0 || Dox_ChildManager == nullptr || Child_Route == nullptr) return;
    const int32_t id = entry->Id;
    // A child that already has an actor is left where it is.
    if (Dox_ChildManager->IndexOfChild(id) >= 0) return;
    const int32_t row = CityRowOfRegion(region);
    const uint8_t seconds = SecondsWalkedAt(*entry, ChildNow());
    const uint16_t code = entry->RouteCode;
    uint8_t waypoint = 0;
    // A city code takes its points from the row of the region, other codes from their own route.
    // Both lookups come before the actor is made, so a failed one leaves nothing to undo.
    if (IsCityRouteCode(code)) {
      if (row < 0 || !Child_Route->CityWalkPosition(static_cast<uint8_t>(row), seconds, waypoint)) return;
    } else if (!Child_Route->RouteWalkPosition(code, seconds, waypoint)) {
      return;
    }
    // In a region with a city row the walker appears only in scenes the row passes through; other
    // regions have no such test.
    if (row >= 0 && !IsSceneOnCityRow(row)) return;
    TChildSceneRecord record;
    GetKidRecord(id, record);
    Dox_ChildManager->AddOrUpdateChild(record);
    TDox_ChildMan* child = KidActor(id);
    if (child == nullptr) return;
    if (IsCityRegion(region) && row >= 0) {
      const auto& points = Child_Route->CityLists[static_cast<size_t>(row)];
      // Setting off needs a next point: with 10 points, waypoints 0 to 8 start walking and 9 does
      // not. The size is made signed before the subtraction, so an empty list gives -1 rather than
      // a huge number.
      if (static_cast<int32_t>(points.size()) - 1 > waypoint) {
        child->CityRow = static_cast<uint8_t>(row);
        child->Waypoint = static_cast<int8_t>(waypoint);
        child->StartCityRowAt();
      } else if (!points.empty()) {
        // Walked past the row's end: on the last point, out of sight.
        const CityWalkPoint& last = points.back();
        child->SetScene(static_cast<uint16_t>(last.scene));
        child->PlaceAt(last.x, last.y, child->Facing);
        child->Visible = 0;
      }
      return;
    }
    child->Route = Child_Route->GetRoute(code);
    // From the last but one point on, the walk counts as finished and the child just stands on the
    // last point.
    if (waypoint < TDox_ChildMan::kRoutePoints - 2) {
      child->StartRouteAt(waypoint);
    } else {
      const ChildRoutePoint& last = child->Route.record.waypoints[TDox_ChildMan::kRoutePoints - 1];
      child->PlaceAt(last.x, last.y, child->Facing);
    }
  } catch (const std::exception&) {
    // A traveller that cannot be placed stays in the directory without an actor.
  }
}

void TDox_KidManager::LoadTravelRecords(std::string_view body) {
  const int32_t region = KidRegion();
  // Only whole records are read: a body of 80 bytes gives those at 0 and 35 and leaves 10 bytes
  // unread.
  for (size_t at = 0; at + sizeof(TKidTravelRecord) <= body.size(); at += sizeof(TKidTravelRecord)) {
    TKidTravelRecord record;
    // Copied out because a record may start at any byte of the body, so it cannot be read in place
    // through a pointer.
    std::memcpy(&record, body.data() + at, sizeof record);
    if (qo_PlayerManager != nullptr) {
      // The owner's id taken in 64 bits: any id from the server is safe.
      const int64_t ownerId = int64_t{record.Id} - kChildIdOffset;
      // Id 30000123 belongs to player 123. Only the lower bound needs a test, since subtracting
      // the positive offset cannot pass the upper one.
      Tqo_Player* owner =
          ownerId >= INT32_MIN ? qo_PlayerManager->FindPlayer(static_cast<int32_t>(ownerId)) : nullptr;
      // ShowKidOfOwner shows a child only when this flag is set. It is set before the record is
      // stored, so it does not depend on room in the table.
      if (owner != nullptr) owner->ChildOut = 1;
    }
    const int32_t index = StoreTravelRecord(record);
    // A full table keeps none of the remaining records.
    if (index < 0) return;
    const int32_t slot = Dox_ChildManager != nullptr ? Dox_ChildManager->IndexOfChild(record.Id) : -1;
    if (slot < 0) {
      if (record.RouteCode / 100 == region) PlaceTraveller(index, region);
      continue;
    }
    TDox_ChildMan* child = Dox_ChildManager->ChildAt(slot);
    if (Child_Route != nullptr) child->Route = Child_Route->GetRoute(record.RouteCode);
    child->State = record.State;
    // A figure id of 0 leaves the actor with whatever figure it had.
    if (record.FigureId != 0) {
      child->HasFigure = 1;
      child->FigureId = record.FigureId;
    }
    Dox_ChildManager->StartFade(slot, record.RouteCode / 100 == region ? kChildFadeSetOff : kChildFadeVanish);
  }
}

void TDox_KidManager::PlaceTravellersOfRegion() {
  const int32_t region = KidRegion();
  for (int32_t i = 0; i < count_; ++i) {
    const TKidEntry& entry = entries_[static_cast<size_t>(i)];
    // PlaceTraveller does not look at the state, so this filter keeps children who are not walking
    // off the routes.
    if (entry.Id != 0 && KidWalksRoute(entry) && entry.RouteCode / 100 == region) PlaceTraveller(i, region);
  }
}

// An index of -1 is accepted and ignored, which ChangeKidRoute relies on for unknown children. The
// new tick also renews the 155 s life. Without a restart, counting goes on from the reported
// seconds: 40 stays 40 as of now.
void TDox_KidManager::UpdateRoute(int32_t index, uint16_t code, bool restart) {
  TKidEntry* entry = Entry(index);
  if (entry == nullptr) return;
  entry->RouteCode = code;
  if (restart) entry->SecondsWalked = 0;
  entry->ReportTick = ChildNow();
}

void TDox_KidManager::StartActorRoute(int32_t slot, int32_t region, uint16_t code) {
  TDox_ChildMan* child = Dox_ChildManager != nullptr ? Dox_ChildManager->ChildAt(slot) : nullptr;
  if (child == nullptr) return;
  const int32_t row = CityRowOfRegion(region);
  // In a city with a row the code plays no part: the child walks the row from its first point.
  if (IsCityRegion(region) && row >= 0) {
    child->CityRow = static_cast<uint8_t>(row);
    child->Waypoint = 0;
    child->StartCityRowAt();
    return;
  }
  if (Child_Route != nullptr) child->Route = Child_Route->GetRoute(code);
  child->StartRoute();
}

void TDox_KidManager::ChangeKidRoute(int32_t id, uint16_t code) {
  const int32_t region = KidRegion();
  const int32_t slot = Dox_ChildManager != nullptr ? Dox_ChildManager->IndexOfChild(id) : -1;
  const int32_t index = IndexOfKid(id);
  // The last two digits only number the route within its region, so 2803 belongs to region 28. A
  // route elsewhere takes the actor away but keeps the entry.
  if (code / 100 != region) {
    if (slot >= 0) {
      Dox_ChildManager->ChildAt(slot)->State = kChildIdle;
      Dox_ChildManager->RemoveChild(id);
    }
    // The walking time already reported stays.
    UpdateRoute(index, code, false);
    return;
  }
  if (slot >= 0) {
    StartActorRoute(slot, region, code);
    UpdateRoute(index, code, true);
    return;
  }
  const int32_t row = CityRowOfRegion(region);
  // A city without a row has row -1 and ends here too, with the entry updated but no actor made.
  if (IsCityRegion(region) && !IsSceneOnCityRow(row)) {
    UpdateRoute(index, code, true);
    return;
  }
  TChildSceneRecord record;
  if (GetKidRecord(id, record) < 0 || Dox_ChildManager == nullptr) return;
  Dox_ChildManager->AddOrUpdateChild(record);
  UpdateRoute(index, code, true);
  // The slot is looked up afresh, as there was none before the actor was added and adding may not
  // have produced one.
  const int32_t created = Dox_ChildManager->IndexOfChild(id);
  if (created >= 0) StartActorRoute(created, region, code);
}

void TDox_KidManager::ShowKidOfOwner(int32_t ownerId, int32_t slot) {
  if (qo_PlayerManager == nullptr || qo_ManManager == nullptr || Dox_ChildManager == nullptr) return;
  const Tqo_Player* player = qo_PlayerManager->FindPlayer(ownerId);
  // Added in 64 bits because an owner id above 2117483647 would overflow; such an owner is given
  // no child.
  const int64_t childId = int64_t{ownerId} + kChildIdOffset;
  if (player == nullptr || player->ChildOut == 0 || childId > INT32_MAX) return;
  const int32_t id = static_cast<int32_t>(childId);
  TKidEntry* entry = Entry(IndexOfKid(id));
  // Only an idle child stands with its owner; one walking a route or working is not pulled over.
  if (entry == nullptr || entry->State != kChildIdle) return;
  if (slot < 0) slot = qo_ManManager->IndexOfId(ownerId);
  const Tqo_Man* owner = qo_ManManager->GetMan(slot);
  if (owner == nullptr) return;
  // The position goes into the entry first because the record read from it next carries it to the
  // actor.
  entry->X = static_cast<uint16_t>(owner->GetX());
  entry->Y = static_cast<uint16_t>(owner->GetY());
  TChildSceneRecord record;
  GetKidRecord(id, record);
  Dox_ChildManager->AddOrUpdateChild(record);
  // The vehicle is tested before the ship. On foot, the position in the record is all the child
  // needs.
  if (owner->VehicleId != 0) {
    Dox_ChildManager->SeatChildWithOwner(slot, -1);
  } else if (owner->ShipId != 0) {
    Dox_ChildManager->SetChildSailing(ownerId, 1);
    Dox_ChildManager->PlaceChildOnShip(ownerId, owner->GetX(), owner->GetY());
  }
}
