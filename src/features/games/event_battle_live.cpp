// The running client's event-battle service: the one instance and its installation.
#include "features/kit/event_battle_live.h"

TEventBattleLive& EventBattleLive() {
  static TEventBattleLive live;
  return live;
}

void InstallEventBattleServices() {
  EventBattleServices = &EventBattleLive();
}
