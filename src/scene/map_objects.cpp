// The map's event objects: loading them from the object archives, the hit tests that find them under a
// point, the NPC and hunter tables built from them, and the NPCs the server places at run time.
#include "scene/map_objects.h"
#include "scene/npc_scene_link.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/logs.h"
#include "media/mrg_file.h"
#include "platform/message_box.h"
#include "scene/event_archive_format.h"
#include "scene/event_archive_reader.h"
#include "scene/event_archives.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_map.h"
#include "scene/tile_map.h"
#include "services/actor_services.h"
#include "services/housing_services.h"

namespace {

// The summoning rings; the slot is counted from 0 as the event pack counts equipment slots.
constexpr int32_t kRingSlot = 7;
constexpr int32_t kRingA = 23045;
constexpr int32_t kRingB = 23046;
// The sub-kind of message 185 that places an NPC.
constexpr uint8_t kPlaceNpcSubKind = 41;
// A placed NPC keeps this much of its name.
constexpr size_t kPlacedNameChars = 20;

bool OnTileMap() {
  return Lir_Event != nullptr && Lir_Event->TileMap != 0;
}

// The own person is out of reach of objects of types 1-3 and hunters: it wears a summoning ring or plays
// a teleport.
bool OwnPersonUnreachable() {
  if (ActorServices == nullptr) return false;
  const int32_t ring = ActorServices->EquipmentItem(kRingSlot + 1);
  return ring == kRingA || ring == kRingB || ActorServices->OwnPersonTravelling();
}

bool RoleTest(uint8_t code, uint8_t compare, int32_t amount) {
  return qo_Role != nullptr && qo_Role->TestAttribute(code, compare, amount);
}

// On land scenes the door under the point is recorded with the house handler; a door into a house
// interior that is not built is not entered.
bool DoorPasses(const TLir_Object& object) {
  const int32_t land = ActorServices != nullptr ? ActorServices->OwnMapNumber() / 1000 : 0;
  if (land != 21 && land != 22) return true;
  const int32_t target = object.EventNos.empty() || Lir_Event == nullptr
                             ? 0
                             : Lir_Event->EventTable->SceneChangeTarget(object.EventNos.front());
  if (HousingServices != nullptr) HousingServices->SetPointedDoor(target);
  if (target % 100 == 0 || target < 23000 || target > 24999) return true;
  return HousingServices != nullptr && HousingServices->IsHouseBuilt(target);
}

// Whether the mouse point may show a plain object: its cell must be walkable (on sea scenes aboard a
// ship: not a sea tile).
bool MousePointFree(bool tileMap, int32_t x, int32_t y) {
  if (!tileMap)
    return VO_SceneHandle != nullptr &&
           !VO_SceneHandle->IsCellBlocked(y / kSceneCellPixels, x / kSceneCellPixels);
  if (Lir_Draw == nullptr) return false;
  const int32_t scene = qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneId : 0;
  const bool aboard = ActorServices != nullptr && ActorServices->ShipNumber() != 0;
  if (scene / 100 == 98 && aboard) return Lir_Draw->IsTileFlagged(x, y) == 0;
  return !Lir_Draw->IsCellBlocked(x / kCellPixels, y / kCellPixels);
}

void FillNpcEntry(NpcTableEntry& entry, const TLir_Object& object, int32_t objectNo) {
  entry = NpcTableEntry{};
  entry.ObjectNo = static_cast<int16_t>(objectNo);
  entry.Id = static_cast<int16_t>(object.Id);
  entry.Name = object.Name.substr(0, kPlacedNameChars);
  entry.CellX = object.CellX;
  entry.CellY = object.CellY;
  entry.Dir = object.Dir;
  entry.Shown = object.CellX == -1 ? 0 : object.Shown;
  entry.MoveKind = object.CellX == -1 ? 0 : object.MoveKind;
  entry.RangeX = object.RangeX;
  entry.RangeY = object.RangeY;
  entry.BytesA = object.BytesA;
  entry.BytesB = object.BytesB;
}

// An NPC whose first event is off, has no conditions and only one effect, a talk of kind 1, chatters
// with the first nine texts of that talk (negative ones left out).
void FillChatter(NpcTableEntry& entry, const TLir_Object& object, const TLir_EventPack& pack) {
  if (object.EventNos.empty()) return;
  const TLir_Event* event = pack.EventTable->At(object.EventNos.front());
  if (event == nullptr || event->Status == 1 || !event->Conditions.empty() || event->Effects.size() != 1)
    return;
  const TLir_Effect* effect = pack.EffectAt(event->Effects.front());
  if (effect == nullptr || effect->Kind != 1) return;
  for (size_t i = 0; i < entry.ChatterTexts.size() && i < effect->TextIds.size(); ++i) {
    if (effect->TextIds[i] >= 0) entry.ChatterTexts[i] = effect->TextIds[i];
  }
}

void FillHunterEntry(HunterTableEntry& entry, const TLir_Object& object, int32_t objectNo) {
  entry = HunterTableEntry{};
  entry.ObjectNo = static_cast<int16_t>(objectNo);
  entry.Id = static_cast<int16_t>(object.Id);
  entry.Name = object.Name;
  entry.CellX = object.CellX;
  entry.CellY = object.CellY;
  entry.Dir = object.Dir;
  entry.Shown = object.Shown;
  entry.BytesA = object.BytesA;
  entry.BytesB = object.BytesB;
}

void ReadObjectRecord(TArchiveReader& in, TLir_Object& o) {
  o.CellX = in.Long();
  o.CellY = in.Long();
  o.Dir = in.Byte();
  o.Id = in.Word();
  o.Name = in.ShortString(kObjectNameBytes);
  o.Tag = in.Word();
  o.objType = in.Byte();
  o.Width = in.Long();
  o.Height = in.Long();
  o.MoveKind = in.Byte();
  o.RangeX = in.Long();
  o.RangeY = in.Long();
  o.EncounterRate = in.Byte();
  o.ExtraValue = in.Long();
  in.Bytes(o.BytesA.data(), o.BytesA.size());
  in.Bytes(o.BytesB.data(), o.BytesB.size());
  o.Shown = in.Byte() == 1 ? 1 : 0;
  o.EventNos.resize(in.Count(4));
  for (int32_t& n : o.EventNos) n = in.Long();
  if (o.objType != 3) return;
  o.ReqCode1 = in.Byte();
  o.ReqCompare1 = in.Byte();
  o.ReqAmount1 = in.Long();
  o.ReqCode2 = in.Byte();
  o.ReqCompare2 = in.Byte();
  o.ReqAmount2 = in.Long();
}

// The object of a number for reading only (so that it does not count as given out for writing).
const TLir_Object* ObjectToRead(int32_t number) {
  return Lir_objArray != nullptr ? std::as_const(*Lir_objArray).At(number) : nullptr;
}

// The block of objects the last array gave back, every object as a new one.
std::mutex keptObjectsLock;
std::vector<TLir_Object> keptObjects;

std::vector<TLir_Object> TakeObjectBlock() {
  {
    const std::lock_guard<std::mutex> hold(keptObjectsLock);
    if (keptObjects.size() == TLir_objArray::kObjectCount) return std::exchange(keptObjects, {});
  }
  return std::vector<TLir_Object>(TLir_objArray::kObjectCount);
}

// A new object and a cleared one differ only in their direction and number; the objects that no one has
// written since the array was made or cleared are turned from one into the other by those two fields.
void MarkNew(TLir_Object& object) {
  object.Dir = 1;
  object.Index = -1;
}
void MarkCleared(TLir_Object& object) {
  object.Dir = 0;
  object.Index = 0;
}

}  // namespace

bool ReadObjectFile(TLir_objArray& objects, TLir_EventPack* pack, const uint8_t* data, size_t size) {
  TArchiveReader in(data, size);
  try {
    const std::string tag = in.ShortString(kMapTagBytes);
    const std::string ending = tag.size() >= 3 ? tag.substr(tag.size() - 3) : std::string();
    if (pack != nullptr) pack->TileMap = ending == "Map" || ending == "map" ? 1 : 0;
    const int32_t count = in.Long();
    if (count < 0 || count > TLir_objArray::kObjectCount) throw EReadError(Format("object count %d", count));
    objects.count = count;
    for (int32_t i = 0; i < count; ++i) {
      const int32_t number = in.Word();
      TLir_Object* object = objects.At(number);
      if (object == nullptr) throw EReadError(Format("object number %d", number));
      object->Index = number;
      ReadObjectRecord(in, *object);
    }
    return true;
  } catch (const Exception& e) {
    WriteErrorLog(Format("map objects refused: %s", e.what()));
    objects.ClearAll();
    return false;
  }
}

bool TLir_Object::HitTest(int32_t x, int32_t y) const {
  if (CellX == -1) return false;
  const int64_t c = OnTileMap() ? kTilePixels : kSceneCellPixels;
  const int64_t dx = int64_t{x} - CellX * c;
  const int64_t dy = int64_t{y} - CellY * c;
  if (objType == 0) {
    if (dx < 0 || dx >= Width || dy < 0 || dy >= Height) return false;
    return OnTileMap() || DoorPasses(*this);
  }
  if (OwnPersonUnreachable()) return false;
  return std::llabs(dx) < Width / 2 && std::llabs(dy) < Height / 2;
}

void TLir_Object::Assign(const TLir_Object& source) {
  CellX = source.CellX;
  CellY = source.CellY;
  Dir = source.Dir;
  Id = source.Id;
  objType = source.objType;
  Index = source.Index;
  Tag = source.Tag;
  Width = source.Width;
  Height = source.Height;
  MoveKind = source.MoveKind;
  Shown = source.Shown;
  Name = source.Name;
  EventNos = source.EventNos;
  ReqCode1 = source.ReqCode1;
  ReqCompare1 = source.ReqCompare1;
  ReqAmount1 = source.ReqAmount1;
  ReqCode2 = source.ReqCode2;
  ReqCompare2 = source.ReqCompare2;
  ReqAmount2 = source.ReqAmount2;
}

bool TLir_Object::HunterRequirementsMet() const {
  const int32_t own = ActorServices != nullptr ? ActorServices->OwnPersonId() : 0;
  if (own >= 90 && own <= 400) return false;
  if (OwnPersonUnreachable()) return false;
  if (ReqCode1 != 0 && !RoleTest(ReqCode1, ReqCompare1, ReqAmount1)) return false;
  return ReqCode2 == 0 || RoleTest(ReqCode2, ReqCompare2, ReqAmount2);
}

void TLir_Object::Clear() {
  *this = TLir_Object();
  CellX = CellY = 0;
  Dir = 0;
  Index = 0;
}

TLir_objArray::TLir_objArray()
    : ObjectArchive2(OpenEventArchive(kObjectArchive2Name)),
      ObjectArchive3(OpenEventArchive(kObjectArchive3Name)),
      store_(TakeObjectBlock()) {
  Objects.reserve(kObjectCount);
  for (TLir_Object& object : store_) Objects.push_back(&object);
}

// The block goes back with every object as a new one.
TLir_objArray::~TLir_objArray() {
  ResetObjects([](TLir_Object& object) { object = TLir_Object(); }, freeCleared_ ? MarkNew : nullptr);
  const std::lock_guard<std::mutex> hold(keptObjectsLock);
  if (keptObjects.empty()) keptObjects = std::move(store_);
}

void TLir_objArray::ResetObjects(void (*written)(TLir_Object&), void (*free)(TLir_Object&)) {
  const auto last = static_cast<size_t>(highestWritable_ + 1);
  for (size_t i = 0; i < last; ++i) written(store_[i]);
  if (free != nullptr) {
    for (size_t i = last; i < store_.size(); ++i) free(store_[i]);
  }
  highestWritable_ = -1;
}

void TLir_objArray::LoadMapObjects(int32_t map) {
  LoadedSet = map;
  const std::string name = MapEntryName(map);
  ClearAll();
  if (Lir_Event != nullptr) Lir_Event->ClearAll();
  std::vector<uint8_t> packed;
  try {
    // A map without an object entry has no objects and loads no events.
    if (!ReadNewestEntry(ObjectArchive3.get(), ObjectArchive2.get(), name, packed)) return;
  } catch (const Exception& e) {
    WriteErrorLog(Format("map objects %s: %s", name.c_str(), e.what()));
    return;
  }
  bool sizeDiffers = false;
  const std::vector<uint8_t> file = UnpackScriptEntry(packed, sizeDiffers);
  if (sizeDiffers) ShowMessageBox("NpC express error");
  ReadObjectFile(*this, Lir_Event, file.data(), file.size());
  if (Lir_Event != nullptr) Lir_Event->LoadMapEvents(name);
}

void TLir_objArray::ClearAll() {
  ResetObjects([](TLir_Object& object) { object.Clear(); }, freeCleared_ ? nullptr : MarkCleared);
  freeCleared_ = true;
  count = 0;
}

int32_t TLir_objArray::FreeSlot() const {
  for (int32_t i = 0; i < kObjectCount; ++i) {
    if (Objects[static_cast<size_t>(i)]->Id == -1) return i;
  }
  return -1;
}

TLir_Object* TLir_objArray::At(int32_t number) {
  if (number < 0 || number >= static_cast<int32_t>(store_.size())) return nullptr;
  highestWritable_ = std::max(highestWritable_, number);
  return &store_[static_cast<size_t>(number)];
}

const TLir_Object* TLir_objArray::At(int32_t number) const {
  if (number < 0 || number >= static_cast<int32_t>(store_.size())) return nullptr;
  return &store_[static_cast<size_t>(number)];
}

int32_t TLir_EventPack::ObjectsAt(int32_t ownX, int32_t ownY, std::vector<int32_t>& objects, int32_t mouseX,
                                  int32_t mouseY) {
  objects.clear();
  if (Lir_objArray == nullptr) return -1;
  int32_t pointed = -1;
  // The objects above the highest writable one are free.
  const TLir_objArray& array = *Lir_objArray;
  const int32_t last = array.HighestWritable();
  if (MousePointFree(TileMap != 0, mouseX, mouseY)) {
    for (int32_t i = 0; i <= last; ++i) {
      const TLir_Object& object = *array.At(i);
      if (object.Id != -1 && object.objType == 0 && object.HitTest(mouseX, mouseY)) {
        pointed = 1;
        break;
      }
    }
  }
  for (int32_t i = 0; i <= last; ++i) {
    const TLir_Object& object = *array.At(i);
    if (object.Id != -1 && object.HitTest(ownX, ownY)) objects.push_back(i);
  }
  return pointed;
}

void TLir_EventPack::BuildActorTables() {
  NpcTable.fill(NpcTableEntry{});
  NpcCount = 0;
  HunterCount = 0;
  int32_t npcPos = 0;
  int32_t hunterPos = 0;
  // The objects above the highest writable one are free and add no entry.
  const int32_t last = Lir_objArray != nullptr ? Lir_objArray->HighestWritable() : -1;
  for (int32_t i = 0; i <= last; ++i) {
    if (!AddActorEntry(i, npcPos, hunterPos)) break;
  }
  NpcCount = npcPos;
  HunterCount = hunterPos;
}

bool TLir_EventPack::AddActorEntry(int32_t objectNo, int32_t& npcPos, int32_t& hunterPos) {
  const TLir_Object* object = ObjectToRead(objectNo);
  if (object == nullptr || object->Id == -1) return true;
  if (object->objType == 2) {
    // The NPC past the 800 counted ones takes the uncounted last entry; then the building stops.
    if (npcPos < 0 || npcPos > kNpcTableSize) return false;
    NpcTableEntry& entry = NpcTable[static_cast<size_t>(npcPos)];
    FillNpcEntry(entry, *object, objectNo);
    FillChatter(entry, *object, *this);
    if (npcPos + 1 > kNpcTableSize) return false;
    ++npcPos;
  } else if (object->objType == 3) {
    // The hunter table has no spare entry: the 501st hunter stops the building unwritten.
    if (hunterPos < 0 || hunterPos >= kHunterTableSize) return false;
    FillHunterEntry(HunterTable[static_cast<size_t>(hunterPos)], *object, objectNo);
    ++hunterPos;
  }
  return true;
}

void TLir_EventPack::AddMessageObject(uint8_t subKind, const std::string& data) {
  if (subKind != kPlaceNpcSubKind || Lir_objArray == nullptr) return;
  TArchiveReader in(reinterpret_cast<const uint8_t*>(data.data()), data.size());
  TLir_Object placed;
  in.Skip(2);
  placed.Id = in.Word();
  placed.CellX = in.Word();
  placed.CellY = in.Word();
  placed.Dir = in.Byte();
  placed.Index = in.Word();
  const size_t length = in.Byte();
  std::string name(length, '\0');
  in.Bytes(name.data(), length);
  placed.Name = name.substr(0, kPlacedNameChars);
  const uint8_t events = in.Byte();
  for (uint8_t i = 0; i < events; ++i) {
    const int32_t eventNo = in.Word();
    // Numbers beyond the event table name no event.
    if (eventNo < TLir_EventTable::kSize) placed.EventNos.push_back(eventNo);
  }
  placed.objType = 2;
  Lir_objArray->SpareObject = placed;
  PlaceMessageObject();
}

void TLir_EventPack::PlaceMessageObject() {
  if (Lir_objArray == nullptr || Lir_objArray->count + 1 > TLir_objArray::kObjectCount) return;
  const int32_t slot = Lir_objArray->FreeSlot();
  if (slot < 0) return;
  // Placed objects share their numbers with the NPC table, which ends at entry 800.
  if (slot > kNpcTableSize) {
    WriteErrorLog(
        Format("placed NPC %d refused: slot %d beyond the NPC table", Lir_objArray->SpareObject.Id, slot));
    return;
  }
  TLir_Object& spare = Lir_objArray->SpareObject;
  spare.Index = slot;
  TLir_Object& object = *Lir_objArray->At(slot);
  object.Assign(spare);
  ++Lir_objArray->count;
  NpcTableEntry& entry = NpcTable[static_cast<size_t>(slot)];
  FillNpcEntry(entry, object, slot);
  AddSceneNpcFromEntry(slot);
}

bool TLir_EventPack::HunterMayAct(int32_t objectNo) const {
  const TLir_Object* object = ObjectToRead(objectNo);
  return object != nullptr && object->HunterRequirementsMet();
}
