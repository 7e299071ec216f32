// The toolkit's tests leave no service interface behind: every global pointer back to null.
#pragma once

#include "ui/actor_services.h"
#include "ui/battle_services.h"
#include "ui/feature_services.h"
#include "ui/hud_services.h"
#include "ui/item_services.h"
#include "ui/scene_services.h"
#include "ui/shell_services.h"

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
