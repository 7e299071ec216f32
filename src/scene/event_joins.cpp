// Plain forms of the event pack's and the map objects' operations until their own files hold them.
#include "media/mrg_file.h"
#include "scene/event_pack.h"
#include "scene/map_objects.h"

// --- archives and map objects
TLir_EventPack::TLir_EventPack()
    : CurrentCondition(std::make_unique<TLir_Condition>()),
      SpareEffect(std::make_unique<TLir_Effect>()),
      CollectorEffect(std::make_unique<TLir_Effect>()),
      EventTable(std::make_unique<TLir_EventTable>()),
      ConditionTable(std::make_unique<TLir_ConditionTable>()),
      EffectTable(std::make_unique<TLir_EffectTable>()) {
  // EventTable borrows this pointer while the pack owns both tables, so replacing EffectTable
  // means setting it again. EffectTable is declared later and is destroyed first; EventTable must
  // not follow the pointer while it is being destroyed.
  EventTable->Effects = EffectTable.get();
}
void TLir_EventPack::LoadMapEvents(const std::string& /*mapName*/) {}
void TLir_EventPack::ClearAll() {}
void TLir_EventPack::LookupText(int32_t /*textNo*/, std::string& /*out*/) const {}
int32_t TLir_EventPack::ObjectsAt(int32_t /*ownX*/, int32_t /*ownY*/, std::vector<int32_t>& objects,
                                  int32_t /*mouseX*/, int32_t /*mouseY*/) {
  // Emptied first, so a caller that reuses its list does not see earlier hits.
  objects.clear();
  return -1;
}
void TLir_EventPack::BuildActorTables() {}
bool TLir_EventPack::AddActorEntry(int32_t /*objectNo*/, int32_t& /*npcPos*/, int32_t& /*hunterPos*/) {
  return true;
}
void TLir_EventPack::AddMessageObject(uint8_t /*subKind*/, const std::string& /*data*/) {}
void TLir_EventPack::PlaceMessageObject() {}
bool TLir_EventPack::HunterMayAct(int32_t /*objectNo*/) const {
  return false;
}
bool TLir_Object::HitTest(int32_t /*x*/, int32_t /*y*/) const {
  return false;
}
void TLir_Object::Assign(const TLir_Object& source) {
  *this = source;
}
bool TLir_Object::HunterRequirementsMet() const {
  return false;
}
// Assigns a freshly built object, so the defaults of the type decide what an empty slot looks
// like.
void TLir_Object::Clear() {
  *this = TLir_Object();
}
TLir_objArray::TLir_objArray() {
  Objects.reserve(kObjectCount);
  // Every slot gets an object at once, so At gives null only for a number out of range. Each
  // object is allocated on its own and keeps its address, which SetSubject relies on when it
  // compares pointers.
  for (int32_t i = 0; i < kObjectCount; ++i) Objects.push_back(std::make_unique<TLir_Object>());
}
TLir_objArray::~TLir_objArray() = default;
void TLir_objArray::LoadMapObjects(int32_t map) {
  LoadedSet = map;
}
void TLir_objArray::ClearAll() {}
int32_t TLir_objArray::FreeSlot() const {
  return -1;
}
TLir_Object* TLir_objArray::At(int32_t number) {
  // The negative test must come before the cast to size_t, which would turn -1 into a huge index.
  if (number < 0 || number >= static_cast<int32_t>(Objects.size())) return nullptr;
  return Objects[static_cast<size_t>(number)].get();
}
// Must keep the same bounds as the form above.
const TLir_Object* TLir_objArray::At(int32_t number) const {
  if (number < 0 || number >= static_cast<int32_t>(Objects.size())) return nullptr;
  return Objects[static_cast<size_t>(number)].get();
}
// --- end archives and map objects
