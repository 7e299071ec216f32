// The global pointers through which the window toolkit reaches the subsystems above it.
#include "services/actor_services.h"
#include "services/amusement_services.h"
#include "services/automation_services.h"
#include "services/battle_services.h"
#include "services/commerce_services.h"
#include "services/companion_services.h"
#include "services/event_battle_services.h"
#include "services/gm_tool_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/item_effect_services.h"
#include "services/item_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/table_game_services.h"
#include "services/world_object_services.h"

// Holds the single definition of each service global, so code that includes only a service header
// can call a subsystem without linking to its class. Each pointer starts null as a constant,
// before any constructor of a global object runs, so an early installer is not overwritten.
// Nothing here creates or frees the objects.
TShellServices* ShellServices = nullptr;
// CurrentSceneMode tests this pointer on each call: while it is null the answer is smTileMap (0),
// otherwise SceneMode() decides.
TSceneServices* SceneServices = nullptr;
TActorServices* ActorServices = nullptr;
THudServices* HudServices = nullptr;
TItemServices* ItemServices = nullptr;
TBattleServices* BattleServices = nullptr;
TListWindowServices* ListWindowServices = nullptr;
TGrowthServices* GrowthServices = nullptr;
TCommerceServices* CommerceServices = nullptr;
TOrganisationServices* OrganisationServices = nullptr;
THousingServices* HousingServices = nullptr;
TSeaServices* SeaServices = nullptr;
TWorldObjectServices* WorldObjectServices = nullptr;
TCompanionServices* CompanionServices = nullptr;
TEventBattleServices* EventBattleServices = nullptr;
TTableGameServices* TableGameServices = nullptr;
TAmusementServices* AmusementServices = nullptr;
TGmToolServices* GmToolServices = nullptr;
TAutomationServices* AutomationServices = nullptr;
TItemEffectServices* ItemEffectServices = nullptr;
// A plain number, so unlike the pointers it can be read without a null test; it is 0 until
// something writes it.
int32_t PanelEnabled = 0;
