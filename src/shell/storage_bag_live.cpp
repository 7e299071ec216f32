// The storage bag window over the own character.
#include "shell/storage_bag_live.h"

#include "actors/own/own_role.h"
#include "ui/window_manager.h"

int32_t TStorageBagLiveWorld::CurrentLoad() {
  return qo_Role != nullptr ? qo_Role->CurrentLoad() : 0;
}
int32_t TStorageBagLiveWorld::MaxLoad() {
  return qo_Role != nullptr ? qo_Role->MaxLoad() : 0;
}
int32_t TStorageBagLiveWorld::CountCarriedSlots(bool skipBagFive) {
  return qo_Role != nullptr ? qo_Role->CountCarriedSlots(skipBagFive) : 0;
}
void TStorageBagLiveWorld::SetStorageBagNotEmpty(bool flag) {
  if (qo_Role != nullptr) qo_Role->StorageBagUsed = flag;
}

namespace {
TStorageBagLiveWorld liveStorageWorld;
}  // namespace

void OpenStorageBagWindow(int32_t mode, std::string_view contents) {
  // The window is freed through the manager's queue when it closes: without a manager it is not made.
  if (qo_MenuHandler == nullptr) return;
  if (dox_SuperPiLi != nullptr) dox_SuperPiLi->Close();
  dox_SuperPiLi = new TDox_SuperPiLi(mode, &liveStorageWorld);
  qo_MenuHandler->AddWindow(dox_SuperPiLi);
  dox_SuperPiLi->Open(contents);
}
