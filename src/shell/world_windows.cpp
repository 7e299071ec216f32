// The world stage's windows as the composition root assembles them.
#include "shell/world_windows.h"

#include "features/character/character_windows.h"
#include "features/commerce/bank_windows.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/commerce_live.h"
#include "features/commerce/house_cabinets.h"
#include "features/commerce/number_lottery_form.h"
#include "features/commerce/reward_bag.h"
#include "features/games/dice_tables.h"
#include "features/growth/disguise_forms.h"
#include "features/growth/growth_live.h"
#include "features/housing/housing_live.h"
#include "features/kit/companion_live.h"
#include "features/kit/event_battle_live.h"
#include "features/lists/list_window_live.h"
#include "features/lists/other_choice_answers.h"
#include "features/minigames/poke_board.h"
#include "features/organisations/item_transfer_form.h"
#include "features/organisations/organisation_live.h"
#include "features/organisations/talk_form.h"
#include "features/organisations/world_map_view.h"
#include "features/social/scene_effect_lists.h"
#include "features/transport/horse_forms.h"
#include "hud/hud_windows.h"
#include "hud/note_form.h"
#include "items/item_table_services.h"
#include "login/stage_hooks.h"
#include "shell/effect_services_live.h"
#include "shell/event_rule_live.h"
#include "shell/feature_special_functions.h"
#include "shell/game_set.h"
#include "shell/item_use_live.h"
#include "shell/live_command_world.h"
#include "tools/card_recharge_forms.h"

void CreateWorldWindows() {
  if (qo_NoteForm != nullptr) return;
  InstallItemUseWorld();
  CreateHudWindows();
  CreateTalkForm();
  CreateWorldMapWindows();
  CreateRewardBag();
}

void FreeWorldWindows() {
  FreeTalkForm();
  FreeWorldMapWindows();
  FreeRewardBag();
  FreeBankHandle();
  FreeBankWindows();
  // A cabinet or bookcase still open ends with the session, without a message.
  FreeHouseCabinets();
  // So does a dice table, whose scene goes with the world.
  FreeDiceTables();
  FreeHudWindows();
  FreeHorseForms();
  FreeCompanionWindows();
  FreeNumberLotteryForm();
  delete mav_CutBBInfoForm;
  delete mav_CastrateInfo;
  RemoveItemUseWorld();
}

void InstallWorldWindows() {
  InstallHudWindows();
  ListWindowServices = &ListWindowLive();
  InstallCommerceServices();
  BankNonStorableItemHook = [](uint16_t item) {
    return qo_GameSet != nullptr && qo_GameSet->IsNonStorableItem(false, item);
  };
  InstallOrganisationServices();
  InstallHousingServices();
  InstallEventBattleServices();
  InstallGrowthServices();
  InstallCompanionServices();
  ItemTransferRefusesStorage = [](uint16_t item) {
    return qo_GameSet != nullptr && qo_GameSet->IsNonStorableItem(true, item);
  };
  InstallFeatureSpecialFunctions();
  InstallEffectServices();
  // The map events' conditions and encounter rules read the companions, schools, ships and ticker.
  InstallEventRuleServices();
  HudFeatureWindows = {&CreateCharacterWindows, &FreeCharacterWindows};
  StageHooks.createWorldWindows = [](bool /*redirected*/) { CreateWorldWindows(); };
  StageHooks.freeWorldWindows = [] { FreeWorldWindows(); };
  // The poke board ends (and tells the server) when the link breaks or the own character leaves.
  StageHooks.closePokerTable = [] { QuitPokeBoard(); };
  InstallLiveCommandWorld();
  InstallLiveCommandListWorld();
  HorseNameWindowHook = &OpenHorseNameForm;
  InstallAccountWindowHooks();
  InstallOtherChoiceAnswers();
  InstallSceneEffectAnswers();
}
