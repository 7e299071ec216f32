// Plain forms of the event pack's and the map objects' operations until their own files hold them.
#include "media/mrg_file.h"
#include "scene/event_pack.h"
#include "scene/map_objects.h"

// --- firing
bool TLir_EventPack::Happen(int32_t /*object*/, void* /*subject*/) {
  return false;
}
bool TLir_EventPack::Happen1(int32_t /*eventNo*/, void* /*subject*/) {
  return false;
}
bool TLir_EventPack::HappenChained(int32_t /*eventNo*/, void* /*subject*/) {
  return false;
}
bool TLir_EventPack::CheckConditions(const TLir_Event& /*event*/) {
  return true;
}
void TLir_EventPack::SetSubject(void* subject) {
  if (subject != nullptr) Subject = subject;
}
void TLir_EventPack::FireBattleFollowUp(int32_t /*outcome*/, int32_t /*effectNo*/) {}
void TLir_EventPack::FillReturnedEffects(int32_t /*count*/, const std::string& /*data*/) {}
void TLir_EventPack::LeaveWaitResult() {}
void TLir_EventPack::RunEventByNumber(const std::string& /*text*/) {}
bool TLir_Check::Check() {
  return true;
}
bool TLir_Object::FireEvents(void* /*subject*/) {
  return false;
}
// --- end firing
