// The ship manager's NPC ships: adding them from the server's records, their home boxes and areas,
// figures by durability, engagement and release, and the captain's encounter check.
#include <algorithm>
#include <memory>
#include <string>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/message_fields.h"
#include "features/sea/boat_manager.h"
#include "features/sea/npc_boat.h"
#include "link/msg_sender.h"

namespace {

// Keeps the manager's table of NPC ships and decides which player each one is engaged with. Both
// ways of adding a ship end in PlaceNpcBoat, which fills a free slot and sets up its area, home
// box, zones and figure. The slot table, npcCount and npcMark have to change together, since the
// engagement loops stop at npcMark. Engagement lives in the ship's engagedPlayer, where 0 means
// free; the encounter check and the release change it locally and tell the server, while EngageNpc
// only applies it.
constexpr int32_t kHomeHalfWidth = 250;
constexpr int32_t kHomeHalfHeight = 200;
constexpr int32_t kAreaHalfWidth = 850;
constexpr int32_t kAreaHalfHeight = 600;
constexpr int32_t kNpcRecordBytes = 14;
constexpr uint16_t kDurabilityPerClass = 500;
constexpr uint16_t kSinkingCall = 65535;
constexpr uint8_t kNpcEncounter = 63;
constexpr uint8_t kEngage = 1;
constexpr uint8_t kRelease = 2;

// A box around a point, kept on the map: left and top at least 0, a right or bottom edge that reaches
// the map's edge pulled back to 12750 or 9550.
TRect BoxAround(int32_t cx, int32_t cy, int32_t halfWidth, int32_t halfHeight) {
  // A box over the left or top edge is cut, not shifted: a home box around x = 100 runs from 0 to
  // 350, and its zone columns shrink to 87 pixels.
  TRect box{std::max(0, cx - halfWidth), std::max(0, cy - halfHeight), cx + halfWidth, cy + halfHeight};
  if (box.Right >= TDox_BoatManager::kMapWidth) box.Right = 12750;
  if (box.Bottom >= TDox_BoatManager::kMapHeight) box.Bottom = 9550;
  return box;
}

int32_t FleetOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

void SendEncounter(int32_t npcId, uint8_t what) {
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendShipCmd(kNpcEncounter, Int32ToLeBytes(npcId) + std::string(1, static_cast<char>(what)));
}

// Places a new NPC ship; its slot or -1.
int32_t PlaceNpcBoat(TDox_BoatManager& manager, int32_t id, uint16_t durability, int32_t px, int32_t py,
                     int32_t engaged) {
  // The last decimal digit of the id is the ship's class, so an id ending in 3 is a class 3 ship.
  const int32_t npcClass = id % 10;
  const int32_t slot = TDox_BoatManager::LowestFreeSlot(manager.npcBoats);
  // A full table is answered with -1 before the class is looked at. A bad class digit leaves as
  // ERangeError instead, so callers must expect both; in either case the table is still unchanged.
  if (slot < 0) return -1;
  // A class digit outside 1..6 is refused by the ship itself with a range error.
  if (npcClass < 1 || npcClass > 6) throw ERangeError("NPC ship class out of range");
  auto npc = std::make_shared<TDox_NpcBoat>(static_cast<uint8_t>(npcClass));
  const int32_t row = FindServerShip(manager.serverShips, id);
  npc->id = id;
  if (row >= 0) npc->name = manager.serverShips.rows[static_cast<size_t>(row)].name.str();
  npc->x = px;
  npc->y = py;
  npc->durability = durability;
  // At most 500 * 6 = 3000, so the value fits 16 bits.
  npc->maxDurability = static_cast<uint16_t>(kDurabilityPerClass * npcClass);
  // The area lies around the home point of the server row when there is one, but the home box lies
  // around the position given. A ship added while under way can therefore have the two around
  // different points.
  npc->area = NpcArea(manager, row, px, py);
  npc->homeBox = HomeBox(px, py);
  // Needs the home box set on the line before, as the zones are cut from it.
  npc->BuildZones(npc->homeBox);
  npc->state = engaged != 0 ? TDox_NpcBoat::kSailing : TDox_NpcBoat::kStopped;
  npc->engagedPlayer = engaged;
  UpdateNpcFigure(*npc, npc->durability, npc->maxDurability);
  // The pointer is moved into the table, so npc must not be used below this line.
  manager.npcBoats[static_cast<size_t>(slot)] = std::move(npc);
  ++manager.npcCount;
  // The mark is one past the highest used slot; a ship at or above it would be missed by release,
  // encounter check and range marking.
  manager.npcMark = std::max(manager.npcMark, slot + 1);
  return slot;
}

}  // namespace

TRect HomeBox(int32_t px, int32_t py) {
  return BoxAround(px, py, kHomeHalfWidth, kHomeHalfHeight);
}

TRect NpcArea(const TDox_BoatManager& manager, int32_t row, int32_t px, int32_t py) {
  // A row of -1, the result of a failed search, falls through to the box around the given
  // position.
  if (row >= 0 && row < ServerShipTable::kRows) {
    const ServerShipRecord& home = manager.serverShips.rows[static_cast<size_t>(row)];
    return BoxAround(home.homeX, home.homeY, kAreaHalfWidth, kAreaHalfHeight);
  }
  return BoxAround(px, py, kAreaHalfWidth, kAreaHalfHeight);
}

int32_t FindNpcIndex(const TDox_BoatManager& manager, int32_t id) {
  for (size_t i = 0; i < manager.npcBoats.size(); ++i) {
    if (manager.npcBoats[i] != nullptr && manager.npcBoats[i]->id == id) return static_cast<int32_t>(i);
  }
  return -1;
}

TDox_NpcBoat* GetNpcBoat(const TDox_BoatManager& manager, int32_t slot) {
  // Accepts the -1 of FindNpcIndex, so the two calls can be nested without a test between them.
  // The pointer is borrowed and holds only while the ship stays in its slot.
  if (slot < 0 || slot >= TDox_BoatManager::kNpcSlots) return nullptr;
  return manager.npcBoats[static_cast<size_t>(slot)].get();
}

int32_t AddNpcBoat(TDox_BoatManager& manager, const std::string& record) {
  if (static_cast<int32_t>(record.size()) < kNpcRecordBytes) return -1;
  const std::string_view bytes(record);
  // The word positions count from 1 and substr counts from 0: the id is bytes 0..3, durability
  // 4..5, x 6..7, y 8..9 and the engaged player 10..13. Bytes beyond 14 are ignored.
  return PlaceNpcBoat(manager, ByteStringToLongInt(bytes), ByteStringToWordAt(bytes, 5),
                      ByteStringToWordAt(bytes, 7), ByteStringToWordAt(bytes, 9),
                      ByteStringToLongInt(bytes.substr(10)));
}

int32_t AddNpcBoatById(TDox_BoatManager& manager, const std::string& idBytes) {
  if (idBytes.size() < 4) return -1;
  const int32_t id = ByteStringToLongInt(idBytes);
  const int32_t npcClass = id % 10;
  const int32_t row = FindServerShip(manager.serverShips, id);
  const ServerShipRecord* home = row >= 0 ? &manager.serverShips.rows[static_cast<size_t>(row)] : nullptr;
  // An id ending in 4 gives a durability of 2000. A ship without a server row is placed at (0, 0),
  // and the final 0 makes it free and stopped.
  return PlaceNpcBoat(manager, id, static_cast<uint16_t>(kDurabilityPerClass * npcClass),
                      home != nullptr ? home->homeX : 0, home != nullptr ? home->homeY : 0, 0);
}

bool RemoveNpcBoat(TDox_BoatManager& manager, int32_t id) {
  const int32_t slot = FindNpcIndex(manager, id);
  if (slot < 0) return false;
  manager.npcBoats[static_cast<size_t>(slot)].reset();
  --manager.npcCount;
  // Recomputed and not just lowered by one, since the removed ship may have been the highest with
  // empty slots below it.
  manager.npcMark = TDox_BoatManager::HighWaterMark(manager.npcBoats);
  return true;
}

void FreeNpcBoats(TDox_BoatManager& manager) {
  for (auto& npc : manager.npcBoats) npc.reset();
  manager.npcCount = 0;
  manager.npcMark = 0;
}

void UpdateNpcFigure(TDox_NpcBoat& npc, uint16_t durability, uint16_t maximum) {
  // A wreck's figure is final, so a late durability message cannot raise the ship again. A maximum
  // of 0 also holds back the sinking call.
  if (npc.figureId == 41094 || npc.figureId == 41095 || maximum == 0) return;
  const uint8_t c = npc.shipClass;
  if (durability == kSinkingCall) {
    // Changes only the look; the state and the ship's durability field are left to the caller.
    npc.direction = 0;
    npc.frame = 0;
    npc.frameCount = 0;
    npc.figureId = c >= 5 ? 41094 : 41095;
    return;
  }
  // Whole numbers in 32 bits keep the 30 % limit exact: with a maximum of 1500, 450 still shows
  // the sound ship and 449 the damaged one.
  if (10 * static_cast<int32_t>(durability) >= 3 * static_cast<int32_t>(maximum)) {
    npc.figureId = 20600 + c;
  } else {
    npc.figureId = c >= 5 ? 20607 : c >= 3 ? 20608 : 20609;
  }
}

void EngageNpc(TDox_BoatManager& manager, int32_t npcId, int32_t playerId) {
  TDox_NpcBoat* npc = GetNpcBoat(manager, FindNpcIndex(manager, npcId));
  if (npc == nullptr || npc->state == TDox_NpcBoat::kSunk) return;
  // Sends nothing. Once set, the client whose own id matches playerId starts steering and firing
  // in the ship's Step.
  npc->engagedPlayer = playerId;
  npc->state = TDox_NpcBoat::kSailing;
}

void ReleaseNpc(TDox_BoatManager& manager, int32_t playerId) {
  for (int32_t slot = 0; slot < manager.npcMark; ++slot) {
    TDox_NpcBoat* npc = GetNpcBoat(manager, slot);
    // The player id must not be 0, because free ships hold 0 and would match.
    if (npc == nullptr || npc->engagedPlayer != playerId) continue;
    SendEncounter(npc->id, kRelease);
    // The state is left alone, but with no engaged player Decide chooses no further course.
    npc->engagedPlayer = 0;
    return;
  }
}

void CheckNpcEncounters(TDox_BoatManager& manager) {
  const TDox_Boat* own = manager.ownShip;
  if (own == nullptr) return;
  const int32_t ownId = FleetOwnId();
  for (int32_t slot = 0; slot < manager.npcMark; ++slot) {
    TDox_NpcBoat* npc = GetNpcBoat(manager, slot);
    if (npc == nullptr) continue;
    const bool inArea = npc->area.Contains(own->x, own->y);
    if (npc->engagedPlayer == 0 && inArea) {
      SendEncounter(npc->id, kEngage);
      // Set at once so that the next check does not send the same message again. The ship is not
      // set sailing here; EngageNpc does that.
      npc->engagedPlayer = own->id;
    } else if (npc->engagedPlayer != 0 && npc->engagedPlayer == ownId && !inArea) {
      SendEncounter(npc->id, kRelease);
      npc->engagedPlayer = 0;
    }
  }
}

void MarkNpcsInRange(TDox_BoatManager& manager) {
  for (int32_t slot = 0; slot < manager.npcMark; ++slot) {
    TDox_NpcBoat* npc = GetNpcBoat(manager, slot);
    if (npc == nullptr || npc->engagedPlayer == 0) continue;
    const TDox_Boat* ship = manager.GetBoat(manager.FindBoatIndex(npc->engagedPlayer));
    // Switches ChooseTarget from wandering between zones to following the player's ship.
    if (ship != nullptr && npc->area.Contains(ship->x, ship->y)) npc->inRange = 1;
  }
}
