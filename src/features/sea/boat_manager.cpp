// TDox_BoatManager: the ship tables, the player ship slots and the ship operations of message 186.
#include "features/sea/boat_manager.h"

#include <algorithm>
#include <cstring>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/game_texts.h"
#include "common/hero_tables.h"
#include "common/message_fields.h"
#include "common/state_file.h"
#include "features/sea/deck_fire.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/ship_control_link.h"
#include "link/msg_sender.h"
#include "login/stage_hooks.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "scene/scene_ctrl.h"
#include "services/sea_services.h"
#include "ui/cursor.h"

// Plain pointer for access from elsewhere; boatManagerOwner below holds the object. Ship
// destructors read it, so it must be null or point to a live manager whenever a ship is freed.
TDox_BoatManager* Dox_BoatManager = nullptr;

namespace {

std::unique_ptr<TDox_BoatManager> boatManagerOwner;

// A marker passed as a durability to ask for the wreck figure, not an amount of durability.
constexpr uint16_t kSinkDurability = 65535;
constexpr int32_t kWreckSmall = 41095;
constexpr int32_t kWreckLarge = 41094;
constexpr int32_t kSinkDrop = 70;
// Speeds travel as unsigned words with this offset added, so that negative ones fit: 29900 means
// -100 and 30000 means standing still.
constexpr int32_t kSpeedOffset = 30000;
constexpr size_t kMoveRecordBytes = 19;

int32_t ShipAboardId() {
  return qo_Role != nullptr ? qo_Role->ShipCartValue : 0;
}

uint16_t ShipSceneId() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneId : 0;
}

// The person of an id takes the ship id as its aboard-ship id.
void MarkPersonAboard(int32_t id) {
  if (qo_ManManager == nullptr) return;
  // The ship's id is also its owner's person id, so one number finds the person and is stored as
  // the ship.
  if (Tqo_Man* person = qo_ManManager->GetMan(qo_ManManager->IndexOfId(id))) person->ShipId = id;
}

// Copies the bytes because a field may lie at an unaligned offset. There is no length check here;
// the caller must have made sure the record is long enough.
int32_t RecordLong(const std::string& text, size_t offset) {
  int32_t value = 0;
  std::memcpy(&value, text.data() + offset, sizeof value);
  return value;
}

uint16_t RecordWord(const std::string& text, size_t offset) {
  uint16_t value = 0;
  std::memcpy(&value, text.data() + offset, sizeof value);
  return value;
}

// The picture frame of the control window's ship by direction 0..7.
constexpr std::array<uint8_t, 8> kShipPictureFrames{1, 8, 7, 6, 5, 4, 3, 2};

// The light picture names of "pic\BWFire.mrg" in index order 1..11.
constexpr std::array<const char*, 11> kLightNames{"AFire1", "AFire2", "BFire1", "BFire2", "CFire1", "CFire2",
                                                  "DFire1", "DFire2", "DFire3", "DFire4", "DFire5"};

// Returns null when the file is absent, so the game can run without these pictures; users of the
// archive must allow for null.
std::unique_ptr<Tqo_MrgFile> OpenArchiveIfPresent(const char* name) {
  if (!DataFileExists(ResourceRoot + "\\" + name)) return nullptr;
  return std::make_unique<Tqo_MrgFile>(name);
}

void AppendShipId(std::string& ids, int32_t id) {
  ids += Int32ToLeBytes(id);
}

}  // namespace

TDox_BoatManager::TDox_BoatManager() {
  shipItems = LoadShipItems();
  serverShips = LoadServerShips();
  // The light archive is open just for this block, so all its pictures are loaded here, while the
  // ship archives below stay open as members.
  if (std::unique_ptr<Tqo_MrgFile> lightArchive = OpenArchiveIfPresent("pic\\BWFire.mrg")) {
    for (size_t i = 0; i < kLightNames.size(); ++i) {
      auto picture = std::make_unique<Tqo_PlainPic>();
      const int32_t entry = lightArchive->IndexOfName(kLightNames[i]);
      // A name missing from the archive still gets its picture object, only without loaded data,
      // so the indexes of the later lights do not shift.
      if (entry >= 0) picture->LoadFromArchive(*lightArchive, entry);
      lights[i + 1] = std::move(picture);
    }
  }
  shipArchive = OpenArchiveIfPresent("pic\\DoxShip.mrg");
  secondShipArchive = OpenArchiveIfPresent("pic\\DoxShip01.mrg");
  if (SeaServices != nullptr) SeaServices->MakeSeaZoneMarker();
}

// The global is cleared in the body, before the members are destroyed. Ships still in their slots
// are freed after that, and their destructors then find no manager to touch.
TDox_BoatManager::~TDox_BoatManager() {
  FreeDeckFires();
  for (auto& tile : rain) tile.reset();
  for (auto& boat : boats) {
    if (boat) boat->shown = 0;
  }
  ownShip = nullptr;
  if (Dox_BoatManager == this) Dox_BoatManager = nullptr;
}

TDox_BoatManager& EnsureBoatManager() {
  if (Dox_BoatManager == nullptr) {
    boatManagerOwner = std::make_unique<TDox_BoatManager>();
    Dox_BoatManager = boatManagerOwner.get();
  }
  return *Dox_BoatManager;
}

void FreeBoatManager() {
  if (Dox_BoatManager == nullptr) return;
  // ClearBoats spares the ship the player is aboard, so the slots are emptied once more below.
  // Both happen while the global is still set, since the ships' destructors and the loop use it.
  Dox_BoatManager->ClearBoats();
  // The own ship kept by ClearBoats goes with the manager.
  for (auto& boat : Dox_BoatManager->boats) boat.reset();
  Dox_BoatManager = nullptr;
  boatManagerOwner.reset();
  NoteStateLine("ships", "none");
}

TDox_Boat* TDox_BoatManager::GetBoat(int32_t slot) const {
  if (slot < 0 || slot >= kBoatSlots) return nullptr;
  return boats[static_cast<size_t>(slot)].get();
}

// Searches all slots rather than stopping at boatMark, so the result does not depend on the mark
// being up to date.
int32_t TDox_BoatManager::FindBoatIndex(int32_t id) const {
  for (int32_t i = 0; i < kBoatSlots; ++i) {
    const TDox_Boat* boat = boats[static_cast<size_t>(i)].get();
    if (boat != nullptr && boat->id == id) return i;
  }
  return -1;
}

int32_t TDox_BoatManager::FindNpcIndex(int32_t id) const {
  return SeaServices != nullptr ? SeaServices->FindNpcShip(id) : -1;
}

// Returns the slot of the ship, or -1 when no slot is free. A known id does not make a second
// ship: its name, position and figure stay as they are, and for the ship the player is aboard the
// pointer and durabilities are refreshed.
int32_t TDox_BoatManager::AddBoat(int32_t id, uint8_t kind, const std::string& shipName, int32_t shipX,
                                  int32_t shipY, uint16_t shipDurability, uint16_t shipMaximum) {
  const int32_t existing = FindBoatIndex(id);
  if (existing >= 0) {
    TDox_Boat& boat = *boats[static_cast<size_t>(existing)];
    if (id == ownShipId) {
      ownShip = &boat;
      boat.durability = shipDurability;
      boat.maxDurability = shipMaximum;
    } else {
      MarkPersonAboard(id);
    }
    return existing;
  }
  const int32_t slot = LowestFreeSlot(boats);
  if (slot < 0) return -1;
  // A kind outside 1..8 is refused by the ship itself with a range error.
  auto boat = std::make_unique<TDox_Boat>(kind);
  boat->id = id;
  boat->name = shipName;
  boat->x = shipX;
  boat->y = shipY;
  // The exact position must start equal to the shown one, because Step moves the exact one and
  // copies it back.
  boat->exactX = shipX;
  boat->exactY = shipY;
  boat->shown = 1;
  boat->durability = shipDurability;
  boat->maxDurability = shipMaximum;
  TDox_Boat& added = *boat;
  boats[static_cast<size_t>(slot)] = std::move(boat);
  // boatMark is one past the highest used slot and bounds the loops over ships. Filling a gap
  // below it leaves it unchanged; using the slot at the mark raises it.
  if (slot == boatMark) ++boatMark;
  UpdateBoatFigure(added, shipDurability, shipMaximum);
  MarkPersonAboard(id);
  if (id == ownShipId) ownShip = &added;
  ++boatCount;
  return slot;
}

void TDox_BoatManager::RemoveBoat(int32_t id) {
  const int32_t slot = FindBoatIndex(id);
  if (slot >= 0) {
    // Freeing the ship also clears ownShip when it was that one. The mark is then worked out
    // again, since the freed slot may have been the highest.
    boats[static_cast<size_t>(slot)].reset();
    --boatCount;
    boatMark = HighWaterMark(boats);
    return;
  }
  if (SeaServices != nullptr) SeaServices->RemoveNpcShip(id);
}

// Takes a 19-byte record: id at 0, speeds at 4 and 6, position at 10 and 12, target at 14 and 16,
// direction at 18. Shorter records are dropped before any field is read.
void TDox_BoatManager::MoveBoat(const std::string& record) {
  if (record.size() < kMoveRecordBytes) return;
  const int32_t id = RecordLong(record, 0);
  const int32_t slot = FindBoatIndex(id);
  // Ids above the player range go to the NPC ships even if a slot here holds the same id.
  if (slot < 0 || id > kLastPlayerShipId) {
    if (SeaServices != nullptr) SeaServices->MoveNpcShip(record);
    return;
  }
  TDox_Boat& boat = *boats[static_cast<size_t>(slot)];
  if (boat.state == TDox_Boat::kSunk) return;
  boat.speedX = RecordWord(record, 4) - kSpeedOffset;
  boat.speedY = RecordWord(record, 6) - kSpeedOffset;
  boat.x = RecordWord(record, 10);
  boat.y = RecordWord(record, 12);
  boat.exactX = boat.x;
  boat.exactY = boat.y;
  boat.targetX = RecordWord(record, 14);
  boat.targetY = RecordWord(record, 16);
  // The state is set directly instead of through SetAction, so a stream of movement records does
  // not restart the sailing animation.
  boat.state = TDox_Boat::kSailing;
  boat.stepTime = GetTickCount();
  boat.direction = static_cast<uint8_t>(static_cast<uint8_t>(record[18]) & 7u);
  // The picture frames run against the direction: 0 shows frame 1, 1 shows frame 8 and 7 shows
  // frame 2.
  if (&boat == ownShip) ShipControl().SetShipPictureFrame(kShipPictureFrames[boat.direction]);
  // A zero target coordinate gives no course to work out, so the old heading is kept.
  if (boat.targetX != 0 && boat.targetY != 0)
    boat.heading = AngleOfStep(boat.direction, boat.x, boat.y, boat.targetX, boat.targetY);
}

void TDox_BoatManager::SinkBoat(int32_t id, int32_t sinkX, int32_t sinkY) {
  const int32_t slot = FindBoatIndex(id);
  if (slot < 0) {
    if (SeaServices != nullptr) SeaServices->SinkNpcShip(id, sinkX, sinkY);
    return;
  }
  TDox_Boat& boat = *boats[static_cast<size_t>(slot)];
  boat.x = sinkX;
  // The wreck lies 70 pixels below the reported point: a sinking at y 1000 is placed at 1070.
  boat.y = sinkY + kSinkDrop;
  boat.exactX = boat.x;
  boat.exactY = boat.y;
  boat.frame = 0;
  boat.frameCount = 1;
  boat.state = TDox_Boat::kSunk;
  boat.stepTime = GetTickCount();
  // The marker goes in as the argument alone; the ship's stored durability is not overwritten.
  UpdateBoatFigure(boat, kSinkDurability, boat.maxDurability);
  if (SeaServices != nullptr) SeaServices->ReleaseNpcShip(id);
}

// Chooses the figure from class and condition, and for the ship the player is aboard also keeps
// the damage flags that go with the deck fires.
void TDox_BoatManager::UpdateBoatFigure(TDox_Boat& boat, uint16_t durability, uint16_t maximum) {
  // A wreck is final: once it has the wreck figure, later durability changes cannot turn it back.
  // A maximum of 0 gives no ratio to judge by, so the figure stays.
  if (boat.figureId == kWreckSmall || boat.figureId == kWreckLarge || maximum == 0) return;
  const uint8_t c = boat.shipClass;
  if (durability == kSinkDurability) {
    boat.direction = 0;
    boat.frame = 0;
    boat.frameCount = 0;
    if (c <= 4 || c == 8) boat.figureId = kWreckSmall;
    if (c == 5 || c == 6) boat.figureId = kWreckLarge;
    return;
  }
  // Intact means at least 30 percent, in whole numbers: with a maximum of 1000, 300 gives 3000
  // against 3000 and is intact, while 299 gives 2990 and is damaged.
  const bool intact = 10 * static_cast<int32_t>(durability) >= 3 * static_cast<int32_t>(maximum);
  // Class 7 keeps its figure whether intact or damaged, but the damage flags below still apply to
  // it.
  if (c != 7) {
    if (intact) {
      boat.figureId = ShipClassFigure(c == 8 ? 1 : c);
    } else {
      boat.figureId = c <= 2 || c == 8 ? 20609 : (c <= 4 ? 20608 : 20607);
    }
  }
  if (&boat != ownShip) return;
  if (!intact) {
    damaged = 1;
    return;
  }
  // Deck fires are put out on the change from damaged to intact. Resetting deckFiresMade lets it
  // start from zero for the next damage.
  if (damaged != 0) FreeDeckFires();
  damaged = 0;
  deckFiresMade = 0;
}

void TDox_BoatManager::SetDurability(int32_t id, uint16_t durability) {
  const int32_t slot = FindBoatIndex(id);
  if (slot < 0) {
    if (SeaServices != nullptr) SeaServices->SetNpcShipDurability(id, durability);
    return;
  }
  TDox_Boat& boat = *boats[static_cast<size_t>(slot)];
  boat.durability = durability;
  UpdateBoatFigure(boat, boat.durability, boat.maxDurability);
  if (&boat == ownShip) ShipControl().SetCurrentDurability(durability);
}

void TDox_BoatManager::SetSailing(int32_t id, uint8_t flag) {
  const int32_t slot = FindBoatIndex(id);
  if (slot < 0) {
    if (SeaServices != nullptr) SeaServices->SetNpcShipSailing(id, flag);
    return;
  }
  // Any flag other than 1 anchors the ship.
  boats[static_cast<size_t>(slot)]->state = flag == 1 ? TDox_Boat::kSailing : TDox_Boat::kAnchored;
}

bool TDox_BoatManager::IsNearView(int32_t px, int32_t py) const {
  const int32_t viewX = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
  const int32_t viewY = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
  // The area is relative to the view's origin and excludes its right and lower limits. With the
  // view at (1000, 1000) it covers x 200 to 2199 and y 400 to 1599.
  return px >= viewX - 800 && px < viewX + 1200 && py >= viewY - 600 && py < viewY + 600;
}

int32_t TDox_BoatManager::FindShipItem(uint8_t code) const {
  // The leading :: is needed; without it the name would find this one-argument member and not the
  // table search.
  return ::FindShipItem(shipItems, code);
}

int32_t TDox_BoatManager::FindServerShip(int32_t id) const {
  return ::FindServerShip(serverShips, id);
}

void TDox_BoatManager::SendMoveTarget(int32_t mapX, int32_t mapY) {
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendShipCmd(
        46, Int16ToLeBytes(static_cast<uint16_t>(mapX)) + Int16ToLeBytes(static_cast<uint16_t>(mapY)));
}

bool TDox_BoatManager::IsOwnShipMoving() const {
  // Goes by speed, not state: a ship stopped at the shore is still in the sailing state but does
  // not count as moving.
  return ownShip != nullptr && (ownShip->speedX != 0 || ownShip->speedY != 0);
}

void TDox_BoatManager::ClearBoats() {
  const int32_t aboard = ShipAboardId();
  for (int32_t i = 0; i < boatMark; ++i) {
    std::unique_ptr<TDox_Boat>& boat = boats[static_cast<size_t>(i)];
    // The ship the player is aboard survives, so it can be carried into the next scene; with
    // nobody aboard, all player ships go.
    if (boat && (aboard == 0 || boat->id != aboard)) {
      boat.reset();
      --boatCount;
    }
  }
  boatMark = HighWaterMark(boats);
  if (aboard != 0) {
    const int32_t slot = FindBoatIndex(aboard);
    // Looked up again by id, and null if the ship is not among the slots.
    ownShip = slot >= 0 ? boats[static_cast<size_t>(slot)].get() : nullptr;
    encounterDistance = 0;
    if (onDeck != 0) RunRideEndHooks();
  }
  if (SeaServices != nullptr) SeaServices->FreeNpcShips();
  for (auto& npc : npcBoats) npc.reset();
  npcCount = 0;
  npcMark = 0;
}

// The ride-end hooks and the crew window come first, while the ship still exists. RemoveBoat needs
// ownShipId, so the id is cleared after it, followed by the copies in the role and the own person.
void TDox_BoatManager::LeaveShip() {
  if (onDeck != 0) RunRideEndHooks();
  atSea = 0;
  if (ShipControl().Exists()) {
    ClearCrewMarks();
    ShipControl().CloseWindow();
  }
  RemoveBoat(ownShipId);
  ownShipId = 0;
  if (qo_Role != nullptr) qo_Role->ShipCartValue = 0;
  if (Tqo_Man* own = OwnPersonOrNull()) own->ShipId = 0;
}

void TDox_BoatManager::EnterSeaScene() {
  const int32_t aboard = ShipAboardId();
  const int32_t slot = aboard != 0 ? FindBoatIndex(aboard) : -1;
  if (slot >= 0) {
    TDox_Boat& boat = *boats[static_cast<size_t>(slot)];
    boat.state = TDox_Boat::kSailing;
    if (Tqo_Man* own = OwnPersonOrNull()) {
      // In the new scene the own person's position is the valid one, so the ship is moved to the
      // person and the exact position with it.
      boat.x = own->GetX();
      boat.y = own->GetY();
      boat.exactX = boat.x;
      boat.exactY = boat.y;
      own->ShipId = ownShipId;
    }
  }
  SeaAreaName(seaAreaName);
  ShipControl().ClearLoadingFlag();
}

void TDox_BoatManager::SailAnswer(bool yes) {
  if (qo_MsgSender == nullptr) return;
  if (!yes) {
    qo_MsgSender->SendShipCmd(18, std::string(1, '\x02'));
    return;
  }
  const std::string stations = ShipControl().BuildStationList();
  // The stations must go out before the sail command that relies on them; an empty list is not
  // sent.
  if (!stations.empty()) qo_MsgSender->SendShipCmd(15, stations);
  qo_MsgSender->SendShipCmd(18, std::string(1, '\x01'));
}

void TDox_BoatManager::ClearCrewMarks() {
  ShipControl().ClearCrewMarks();
}

// Fills ids with 4 bytes per ship, for a box of 1000 by 800 around the point. The ship the player
// is aboard is left out and NPC ships are appended; PlayerShipsNearPoint does the opposite in both
// respects.
void TDox_BoatManager::ShipsNearPoint(int32_t px, int32_t py, std::string& ids) const {
  ids.clear();
  const TRect box{px - 500, py - 400, px + 500, py + 400};
  for (int32_t i = 0; i < boatMark; ++i) {
    const TDox_Boat* boat = boats[static_cast<size_t>(i)].get();
    if (boat != nullptr && boat != ownShip && box.Contains(boat->x, boat->y)) AppendShipId(ids, boat->id);
  }
  if (SeaServices != nullptr) ids += SeaServices->NpcShipIdsInBox(box.Left, box.Top, box.Right, box.Bottom);
}

void TDox_BoatManager::PlayerShipsNearPoint(int32_t px, int32_t py, std::string& ids) const {
  ids.clear();
  const TRect box{px - 500, py - 400, px + 500, py + 400};
  for (int32_t i = 0; i < boatMark; ++i) {
    const TDox_Boat* boat = boats[static_cast<size_t>(i)].get();
    if (boat != nullptr && box.Contains(boat->x, boat->y)) AppendShipId(ids, boat->id);
  }
}

bool IsInSafeArea(int32_t px, int32_t py) {
  return Tqo_Cursor::IsInSafeArea(ShipSceneId(), px, py);
}

// Two harbours have fixed names and the numbered sea areas are built from numerals. Any other
// scene leaves the text empty, including the 0 returned without a scene controller.
void SeaAreaName(std::string& text) {
  text.clear();
  const uint16_t scene = ShipSceneId();
  if (scene == 9853) {
    text = GB("艋舯港");
    return;
  }
  if (scene == 9854) {
    text = GB("赤嵌港");
    return;
  }
  // The remainder is the area number: scene 9812 gives 12, while 9857 gives 57 and so no name.
  const int32_t n = scene % 9800;
  if (n < 1 || n > 30) return;
  if (n <= 10) {
    text = GB("第") + NumeralTexts[n] + GB("海域");
    return;
  }
  // A multiple of ten uses entry 10 as its second numeral: area 20 joins entries 2 and 10, while
  // area 23 joins entries 2 and 3.
  const int32_t units = n % 10 == 0 ? 10 : n % 10;
  text = GB("第") + NumeralTexts[n / 10] + NumeralTexts[units] + GB("海域");
}
