// The toolkit's tests leave no service interface behind: every global pointer back to null.
#pragma once

#include "services/actor_services.h"
#include "services/automation_services.h"
#include "services/battle_services.h"
#include "services/commerce_services.h"
#include "services/companion_services.h"
#include "services/event_battle_services.h"
#include "services/gm_tool_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/table_game_services.h"
#include "services/world_object_services.h"

// Overwrites one global pointer for each services header included above, and keeps no state, so
// calling it twice changes nothing more. It has no delete of its own: whoever created a service
// object still has to destroy it. A new service interface needs both its include and its
// assignment here, or its pointer stays set for the tests that run later in the same process.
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
