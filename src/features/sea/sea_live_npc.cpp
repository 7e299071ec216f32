// The sea service's NPC-ship and sea-zone members: the server's NPC ships in the ship manager (added,
// engaged, moved, sunk, stepped and drawn), and the facilities' gate lanes, jumping numbers, mark, the
// ships' zone sides and fort flags.
#include <exception>
#include <functional>

#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/message_fields.h"
#include "features/sea/boat_manager.h"
#include "features/sea/npc_boat.h"
#include "features/sea/sea_live.h"
#include "features/sea/sea_zone_facilities.h"
#include "media/mem_pictures.h"
#include "platform/clock.h"

namespace {

// MoveNpcShip reads up to byte index 18, so a shorter record is refused whole. This must grow with
// any field added behind the direction.
constexpr int32_t kMoveRecordBytes = 19;
// Speeds arrive as unsigned words raised by this amount so that they can be negative: 29990 gives
// -10, 30000 gives 0 and 30005 gives 5.
constexpr int32_t kSpeedOffset = 30000;

// The ship is looked up anew for each call and null is a normal answer, so the members below test
// it before use.
TDox_NpcBoat* NpcOfId(int32_t id) {
  TDox_BoatManager* manager = Dox_BoatManager;
  return manager != nullptr ? GetNpcBoat(*manager, FindNpcIndex(*manager, id)) : nullptr;
}

TDox_Boat* ShipOfId(int32_t id) {
  TDox_BoatManager* manager = Dox_BoatManager;
  return manager != nullptr ? manager->GetBoat(manager->FindBoatIndex(id)) : nullptr;
}

// Null while there is no manager, and also while the manager has no own ship.
TDox_Boat* OwnShip() {
  return Dox_BoatManager != nullptr ? Dox_BoatManager->ownShip : nullptr;
}

// The map drawing hands the NPC ships and the facilities of its list to them; other kinds go on to the
// drawers installed before. Installed once, when the first sea objects enter a draw list.
std::function<void(TSceneObject&, int32_t, int32_t)> drawnBeforeShips;
// Holds the hook as it stood once the NPC link was in place, so it leads to that link and through
// it to the older drawers.
std::function<void(TSceneObject&, int32_t, int32_t)> drawnBeforeFacilities;
std::function<void(TSceneObject&, int32_t, int32_t, int32_t)> overlaidBeforeSea;
constexpr int32_t kNamePass = 4;

// The chain must be built once only. A second run would save the links as their own predecessors,
// and an object of another kind would be passed round between them without end.
void InstallSeaObjectDrawing() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // One link of the drawer chain for each kind: the NPC ships, then the facilities.
  drawnBeforeShips = MapPaintHooks.drawListObject;
  MapPaintHooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    // The cast below relies on the kind alone, so only TDox_NpcBoat objects may answer NpcBoat;
    // the same holds for SeaFacility and Tmav_SeaZoneEqu.
    if (object.SceneKind() == TSceneObjectKind::NpcBoat) {
      static_cast<TDox_NpcBoat&>(object).Draw(viewX, viewY);
    } else if (drawnBeforeShips) {
      drawnBeforeShips(object, viewX, viewY);
    }
  };
  // This must be read after the NPC link is installed. An object that is neither kind then passes
  // the facility link, the NPC link and at last the earlier drawer.
  drawnBeforeFacilities = MapPaintHooks.drawListObject;
  MapPaintHooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() == TSceneObjectKind::SeaFacility) {
      static_cast<Tmav_SeaZoneEqu&>(object).Draw(viewX, viewY);
    } else if (drawnBeforeFacilities) {
      drawnBeforeFacilities(object, viewX, viewY);
    }
  };
  overlaidBeforeSea = MapPaintHooks.drawObjectOverlay;
  MapPaintHooks.drawObjectOverlay = [](TSceneObject& object, int32_t pass, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() == TSceneObjectKind::NpcBoat) {
      // In the other passes an NPC ship draws nothing and is not handed on to the earlier overlay
      // drawer either.
      if (pass == kNamePass) static_cast<TDox_NpcBoat&>(object).DrawNameLabel(viewX, viewY);
    } else if (overlaidBeforeSea) {
      overlaidBeforeSea(object, pass, viewX, viewY);
    }
  };
}

}  // namespace

// --- The own ship as the facilities see it.

bool SeaZoneOwnShip(TSeaZoneOwnShip& ship) {
  // Without an own ship the answer is false and the caller's structure stays as it was. An x of 0
  // counts as not yet placed.
  const TDox_Boat* own = OwnShip();
  if (own == nullptr) return false;
  ship.placed = own->x != 0;
  ship.state = own->state;
  ship.side = own->zoneSide;
  ship.zoneFlag = own->zoneFlag;
  return true;
}

// The request is kept on the own ship itself, so it is dropped when there is none.
// ClearRequestedFort passes 0 to withdraw it.
void SeaZoneRequestFort(uint16_t fort) {
  if (TDox_Boat* own = OwnShip()) own->requestedFort = fort;
}

// --- Server ships.

void TSeaLive::LoadServerShip(const std::string& record) {
  if (Dox_BoatManager != nullptr) AddNpcBoat(*Dox_BoatManager, record);
}

// 186/101 brings the ship of each id back at its home point.
bool TSeaLive::NpcShipPoint(int32_t id, int32_t& x, int32_t& y, uint8_t& direction, int32_t& engagedPlayer) {
  // The four outputs are written only when the ship is found.
  const TDox_NpcBoat* npc = NpcOfId(id);
  if (npc == nullptr) return false;
  x = npc->x;
  y = npc->y;
  direction = npc->direction;
  engagedPlayer = npc->engagedPlayer;
  return true;
}

// Nothing is taken away here, as the record goes to the manager's add-by-id call; RemoveNpcShip is
// the member that removes a ship.
void TSeaLive::RemoveServerShip(const std::string& record) {
  if (Dox_BoatManager != nullptr) AddNpcBoatById(*Dox_BoatManager, record);
}

void TSeaLive::SetServerShipTarget(int32_t shipId, int32_t value) {
  if (Dox_BoatManager != nullptr) EngageNpc(*Dox_BoatManager, shipId, value);
}

// --- The manager's NPC branch.

int32_t TSeaLive::FindNpcShip(int32_t id) {
  return Dox_BoatManager != nullptr ? FindNpcIndex(*Dox_BoatManager, id) : -1;
}

// True means that the record named a known NPC ship, not that it moved. A short record or an
// unknown id answers false and changes nothing.
bool TSeaLive::MoveNpcShip(const std::string& record) {
  if (static_cast<int32_t>(record.size()) < kMoveRecordBytes) return false;
  const std::string_view bytes(record);
  TDox_NpcBoat* npc = NpcOfId(ByteStringToLongInt(bytes));
  if (npc == nullptr) return false;
  // A move that arrives after the sinking must not set the ship sailing again, yet the record
  // still counts as handled.
  if (npc->state == TDox_NpcBoat::kSunk) return true;
  npc->speedX = ByteStringToWordAt(bytes, 5) - kSpeedOffset;
  npc->speedY = ByteStringToWordAt(bytes, 7) - kSpeedOffset;
  npc->x = ByteStringToWordAt(bytes, 11);
  npc->y = ByteStringToWordAt(bytes, 13);
  npc->targetX = ByteStringToWordAt(bytes, 15);
  npc->targetY = ByteStringToWordAt(bytes, 17);
  npc->state = TDox_NpcBoat::kSailing;
  npc->stepTime = GetTickCount();
  // The index counts from 0, so this is the nineteenth byte, the last one the length check
  // guarantees.
  npc->direction = static_cast<uint8_t>(bytes[18]);
  return true;
}

bool TSeaLive::SinkNpcShip(int32_t id, int32_t x, int32_t y) {
  TDox_NpcBoat* npc = NpcOfId(id);
  if (npc == nullptr) return false;
  npc->x = x;
  // The wreck lies 70 below the point given: a y of 300 is stored as 370, and the box and view
  // tests then use the lowered point.
  npc->y = y + 70;
  npc->frame = 0;
  npc->frameCount = 1;
  npc->state = TDox_NpcBoat::kSunk;
  npc->stepTime = GetTickCount();
  // Both times come from one clock reading, so the sinking and its first step start together.
  npc->sinkingTime = npc->stepTime;
  // Only the figure is given 65535; the durability field keeps its last value.
  UpdateNpcFigure(*npc, 65535, npc->maxDurability);
  return true;
}

bool TSeaLive::SetNpcShipDurability(int32_t id, uint16_t durability) {
  TDox_NpcBoat* npc = NpcOfId(id);
  if (npc == nullptr) return false;
  npc->durability = durability;
  UpdateNpcFigure(*npc, durability, npc->maxDurability);
  return true;
}

bool TSeaLive::SetNpcShipSailing(int32_t id, uint8_t flag) {
  TDox_NpcBoat* npc = NpcOfId(id);
  if (npc == nullptr) return false;
  // Only a flag of 1 sets the ship sailing; 0 and all other values stop it.
  npc->state = flag == 1 ? TDox_NpcBoat::kSailing : TDox_NpcBoat::kStopped;
  return true;
}

bool TSeaLive::RemoveNpcShip(int32_t id) {
  return Dox_BoatManager != nullptr && RemoveNpcBoat(*Dox_BoatManager, id);
}

void TSeaLive::ReleaseNpcShip(int32_t playerId) {
  if (Dox_BoatManager != nullptr) ReleaseNpc(*Dox_BoatManager, playerId);
}

void TSeaLive::FreeNpcShips() {
  if (Dox_BoatManager != nullptr) FreeNpcBoats(*Dox_BoatManager);
}

// The ids follow each other in slot order without separators, four bytes each, so three ships give
// 12 bytes. No ship in the box, or no manager, gives an empty string.
std::string TSeaLive::NpcShipIdsInBox(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  std::string ids;
  TDox_BoatManager* manager = Dox_BoatManager;
  const TRect box{left, top, right, bottom};
  // npcMark bounds the slots in use but does not count ships: slots below it may be empty, hence
  // the null test in each of these loops.
  for (int32_t slot = 0; manager != nullptr && slot < manager->npcMark; ++slot) {
    const TDox_NpcBoat* npc = GetNpcBoat(*manager, slot);
    if (npc != nullptr && box.Contains(npc->x, npc->y)) ids += Int32ToLeBytes(npc->id);
  }
  return ids;
}

// Answers the first match in slot order, not the nearest ship. x and y are left alone when it
// answers false.
bool TSeaLive::NpcShipInBox(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t& x,
                            int32_t& y) {
  TDox_BoatManager* manager = Dox_BoatManager;
  const TRect box{left, top, right, bottom};
  for (int32_t slot = 0; manager != nullptr && slot < manager->npcMark; ++slot) {
    const TDox_NpcBoat* npc = GetNpcBoat(*manager, slot);
    if (npc == nullptr || !box.Contains(npc->x, npc->y)) continue;
    x = npc->x;
    y = npc->y;
    return true;
  }
  return false;
}

// --- The frame and the drawing.

void TSeaLive::StepNpcShips() {
  TDox_BoatManager* manager = Dox_BoatManager;
  if (manager == nullptr) return;
  // The bound is read again on each round, as RemoveBoat works on the same manager during the
  // loop.
  for (int32_t slot = 0; slot < manager->npcMark; ++slot) {
    TDox_NpcBoat* npc = GetNpcBoat(*manager, slot);
    if (npc == nullptr) continue;
    // Copied up front because the error line may be written after the removal has begun, when npc
    // may no longer be read.
    const int32_t id = npc->id;
    // One ship's fault must not stop the others.
    try {
      // A ship marked for removal is taken out here in place of its step.
      if (npc->toBeRemoved != 0) {
        manager->RemoveBoat(id);
      } else {
        npc->Step();
      }
    } catch (const std::exception& e) {
      WriteErrorLog(Format("NPC ship %d: %s", id, e.what()));
    }
  }
}

// The leading :: picks the free function; without it the member would call itself without end.
void TSeaLive::StepSeaZoneFacilities() {
  ::StepSeaZoneFacilities();
}

void TSeaLive::CheckNpcEncounters() {
  if (Dox_BoatManager == nullptr) return;
  ::CheckNpcEncounters(*Dox_BoatManager);
  MarkNpcsInRange(*Dox_BoatManager);
}

void TSeaLive::AddNpcShipsToDrawList(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  TDox_BoatManager* manager = Dox_BoatManager;
  if (manager == nullptr || qo_MapCtrl == nullptr) return;
  // The drawers must be in place before the first sea object enters the list, or the map would
  // have none for it.
  InstallSeaObjectDrawing();
  const TRect view{left, top, right, bottom};
  for (int32_t slot = 0; slot < manager->npcMark; ++slot) {
    TDox_NpcBoat* npc = GetNpcBoat(*manager, slot);
    if (npc != nullptr && view.Contains(npc->x, npc->y)) qo_MapCtrl->AddToDrawList(npc, 0, npc->x, npc->y);
  }
  // Facility numbers start at 1 and must run to Count without gaps, because the answer of Find is
  // used directly.
  for (int32_t number = 1; number <= SeaZoneFacilities.Count(); ++number) {
    Tmav_SeaZoneEqu* facility = SeaZoneFacilities.Find(number);
    if (view.Contains(facility->x, facility->y))
      qo_MapCtrl->AddToDrawList(facility, 0, facility->x, facility->y);
  }
}

void TSeaLive::DrawSeaZoneOverlay(int32_t viewX, int32_t viewY) {
  if (FrameCanvas != nullptr) DrawFacilityEffects(*FrameCanvas, viewX, viewY);
  // The mark's number needs no frame canvas here, so it is drawn even when the effects are
  // skipped.
  if (SeaZoneMark != nullptr && !SeaZoneMark->jumper.finished) SeaZoneMark->jumper.Draw(viewX, viewY);
}

// The mark is tried first, then the water gates. A gate with durability 0 no longer counts, even
// when the point lies within its region.
bool TSeaLive::SeaZoneContactAt(int32_t x, int32_t y) {
  if (SeaZoneMark != nullptr && SeaZoneMark->Contains(x, y)) return true;
  for (int32_t number = 1; number <= SeaZoneFacilities.Count(); ++number) {
    const Tmav_SeaZoneEqu* facility = SeaZoneFacilities.Find(number);
    if (facility->kind == szkWaterGate && facility->durability > 0 && facility->GateRegionContains(x, y))
      return true;
  }
  return false;
}

// --- Sea-zone facilities and the ships' sides.

void TSeaLive::SetWaterGatePassage(int32_t mode, int32_t x, int32_t y) {
  SetWaterGateLane(mode, x, y);
}

void TSeaLive::ShowJumpingNumber(int32_t facility, int32_t value, int32_t x, int32_t y) {
  // Number 0 stands for the sea-zone mark, which is not in the facility list; facilities count
  // from 1.
  if (facility == 0) {
    if (SeaZoneMark != nullptr) SeaZoneMark->jumper.Restart(value, x, y);
    return;
  }
  Tmav_SeaZoneEqu* shown = SeaZoneFacilities.Find(facility);
  // The number comes from the caller, so it may match no facility, and a facility may have no
  // jumper; either way nothing is shown.
  if (shown != nullptr && shown->jumper != nullptr) shown->jumper->Restart(value, x, y);
}

void TSeaLive::MakeSeaZoneMarker() {
  MakeSeaZoneMark();
}

// False tells the caller that the manager holds no such player ship and the side was not stored.
bool TSeaLive::SetShipSide(int32_t shipId, uint8_t side) {
  TDox_Boat* ship = ShipOfId(shipId);
  if (ship == nullptr) return false;
  ship->zoneSide = side;
  return true;
}

bool TSeaLive::SetShipInFort(int32_t shipId, bool inside) {
  TDox_Boat* ship = ShipOfId(shipId);
  if (ship == nullptr) return false;
  // SeaZoneOwnShip hands this flag on to the facilities when the ship is the own one.
  ship->zoneFlag = inside ? 1 : 0;
  return true;
}

uint8_t TSeaLive::OwnShipSide() {
  const TDox_Boat* own = OwnShip();
  // 0 is also the answer without an own ship, so it does not prove that one exists.
  return own != nullptr ? own->zoneSide : 0;
}

void TSeaLive::ClearRequestedFort() {
  SeaZoneRequestFort(0);
}
