// The service slots of the running client and the slots still waiting for their feature.
#include "shell/service_slots.h"

#include "actors/actor_hooks.h"
#include "common/state_file.h"
#include "login/login_stage_services.h"
#include "login/recharge_forms.h"
#include "scene/firework_services.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/amusement_services.h"
#include "services/automation_services.h"
#include "services/battle_services.h"
#include "services/commerce_services.h"
#include "services/companion_services.h"
#include "services/effect_services.h"
#include "services/event_battle_services.h"
#include "services/event_rule_services.h"
#include "services/gm_tool_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/input_router.h"
#include "services/item_services.h"
#include "services/list_window_services.h"
#include "services/mini_game_services.h"
#include "services/npc_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/special_services.h"
#include "services/table_game_services.h"
#include "services/talk_services.h"
#include "services/world_object_services.h"

std::vector<TServiceSlot> ServiceSlots() {
  return {
      {"ShellServices", ShellServices != nullptr},
      {"SceneServices", SceneServices != nullptr},
      {"ActorServices", ActorServices != nullptr},
      {"HudServices", HudServices != nullptr},
      {"ItemServices", ItemServices != nullptr},
      {"BattleServices", BattleServices != nullptr},
      {"InputRouter", InputRouter != nullptr},
      {"NpcServices", NpcServices != nullptr},
      {"FireworkServices", FireworkServices != nullptr},
      {"LoginStageServices", LoginStageServices != nullptr},
      {"GmToolServices", GmToolServices != nullptr},
      {"RechargeServices", RechargeServices != nullptr},
      {"ListWindowServices", ListWindowServices != nullptr},
      {"GrowthServices", GrowthServices != nullptr},
      {"CommerceServices", CommerceServices != nullptr},
      {"OrganisationServices", OrganisationServices != nullptr},
      {"HousingServices", HousingServices != nullptr},
      {"SeaServices", SeaServices != nullptr},
      {"WorldObjectServices", WorldObjectServices != nullptr},
      {"CompanionServices", CompanionServices != nullptr},
      {"EventBattleServices", EventBattleServices != nullptr},
      {"TableGameServices", TableGameServices != nullptr},
      {"AmusementServices", AmusementServices != nullptr},
      {"AutomationServices", AutomationServices != nullptr},
      {"EffectServices", EffectServices != nullptr},
      {"TalkFormServices", TalkFormServices != nullptr},
      {"MiniGameServices", MiniGameServices != nullptr},
      {"EventRuleServices", EventRuleServices != nullptr},
      {"SpecialFunctionServices", SpecialFunctionServices != nullptr},
      // The actor hooks that the scene, the directories and the stage fill.
      {"ActorHooks.launchTextFirework", static_cast<bool>(ActorHooks.launchTextFirework)},
      {"ActorHooks.forbiddenText", static_cast<bool>(ActorHooks.forbiddenText)},
      {"ActorHooks.keepLookedUpName", static_cast<bool>(ActorHooks.keepLookedUpName)},
      {"ActorHooks.titleSuppressed", static_cast<bool>(ActorHooks.titleSuppressed)},
      {"ActorHooks.wornItemChanged", static_cast<bool>(ActorHooks.wornItemChanged)},
      {"ActorHooks.serverSchoolName", static_cast<bool>(ActorHooks.serverSchoolName)},
      {"ActorHooks.truncateRoleName", static_cast<bool>(ActorHooks.truncateRoleName)},
      {"ActorHooks.artClass", static_cast<bool>(ActorHooks.artClass)},
  };
}

const std::vector<TWaitingSlot>& WaitingServiceSlots() {
  static const std::vector<TWaitingSlot> waiting = {};
  return waiting;
}

void NoteServiceSlotsInWorld() {
  if (SaveStateFile.empty() || qo_SceneCtrl == nullptr) return;
  if (qo_SceneCtrl->SceneLoading != 0 || qo_SceneCtrl->SceneChangePending != 0) return;
  for (const TServiceSlot& slot : ServiceSlots()) {
    NoteStateLine(std::string("slot:") + slot.name, slot.filled ? "filled" : "empty");
  }
}
