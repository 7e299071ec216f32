// The toolkit's tests leave no service interface behind: every global pointer back to null.
#pragma once

#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/feature_services.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"

inline void ClearNeighbourServices() {
  ShellServices = nullptr;
  SceneServices = nullptr;
  ActorServices = nullptr;
  HudServices = nullptr;
  BattleServices = nullptr;
  ItemServices = nullptr;
  ListWindowServices = nullptr;
  GrowthServices = nullptr;
  CommerceServices = nullptr;
  OrganisationServices = nullptr;
  HousingServices = nullptr;
  SeaServices = nullptr;
  WorldObjectServices = nullptr;
  CompanionServices = nullptr;
  EventBattleServices = nullptr;
  TableGameServices = nullptr;
  GmToolServices = nullptr;
  AutomationServices = nullptr;
}
