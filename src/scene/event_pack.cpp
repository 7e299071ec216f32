// The event pack's tick-time operations: the objects under a point and firing an object's events.
#include "scene/event_pack.h"

TLir_EventPack* Lir_EventPack = nullptr;

int32_t TLir_EventPack::ObjectsAt(int32_t /*ownX*/, int32_t /*ownY*/, std::vector<int32_t>& objects,
                                  int32_t /*mouseX*/, int32_t /*mouseY*/) {
  objects.clear();
  return -1;
}

bool TLir_EventPack::Happen(int32_t /*object*/, void* /*subject*/) {
  return false;
}

const TLir_Effect* TLir_EventPack::EffectAt(int32_t number) const {
  if (number < 0 || static_cast<size_t>(number) >= EffectTable.size()) return nullptr;
  return &EffectTable[static_cast<size_t>(number)];
}

const TLir_EventObjInfo* TLir_EventPack::EventObjectAt(int32_t number) const {
  if (number < 0 || static_cast<size_t>(number) >= EventObjects.size()) return nullptr;
  return &EventObjects[static_cast<size_t>(number)];
}
