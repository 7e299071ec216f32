// The service slots and hooks of the running client, and the written lists of those that may stay empty.
#include "shell/service_slots.h"

#include "actors/actor_hooks.h"
#include "actors/hunters/hunter_manager.h"
#include "actors/own/own_role_hooks.h"
#include "actors/own/own_role_use_hooks.h"
#include "actors/persons/person_flash.h"
#include "actors/persons/walk_requests.h"
#include "actors/view/paint_layers.h"
#include "battle/arts/learn_rules.h"
#include "battle/arts/skill_overlays.h"
#include "battle/presentation/art_effects.h"
#include "battle/presentation/battle_pictures.h"
#include "battle/presentation/team_effect_layers.h"
#include "common/client_message_queue.h"
#include "common/random_numbers.h"
#include "common/state_file.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/player_trade_form.h"
#include "features/companions/child_manager.h"
#include "features/kit/normal_form.h"
#include "features/organisations/item_transfer_form.h"
#include "features/sea/build_ship.h"
#include "features/social/child_menu.h"
#include "features/social/gm_windows.h"
#include "features/transport/cart_manager.h"
#include "hud/command_tags.h"
#include "hud/lookup_input.h"
#include "items/item_table_services.h"
#include "link/carriage_message_hooks.h"
#include "link/game_state_hooks.h"
#include "link/martial_art_windows.h"
#include "link/pet_request_hooks.h"
#include "link/sea_hall_hooks.h"
#include "link/sender_hooks.h"
#include "login/login_stage_services.h"
#include "login/recharge_forms.h"
#include "login/stage_hooks.h"
#include "login/text_checks.h"
#include "media/picture_store.h"
#include "platform/data_files.h"
#include "platform/message_box.h"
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
#include "shell/game_set.h"
#include "shell/main_window_hooks.h"
#include "shell/stage_handler_hooks.h"
#include "ui/window_manager.h"

// Takes a census of the pointers and callable hooks that tie the client's layers together, giving
// each a name and a filled or empty answer. ServiceSlots reads the live globals at the moment of
// the call, and NoteServiceSlotsInWorld turns that table into state lines once a scene stands
// ready. The other functions hand out fixed lists that account for empty entries under the same
// names. None of these functions compares the lists with the census, so a name has to be spelled
// alike in both for a reader to match them.
std::vector<TServiceSlot> ServiceSlots() {
  // The table is built afresh on each call, so it shows one moment and does not follow later
  // changes. The casts only ask whether a hook holds something; no listed hook is run, except
  // StageHandlerHooks.hookFilled, which is asked by name about the message handlers' two hooks.
  // Where a hook sits behind a pointer, the null test must stay to the left of the &&: with
  // Dox_ChildManager null, its five entries become false without the pointer being followed. The
  // names are string literals, so they outlive the returned vector.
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
      // actors/actor_hooks.h
      {"ActorHooks.canWalkBetweenCells", static_cast<bool>(ActorHooks.canWalkBetweenCells)},
      {"ActorHooks.snapToFreeSpot", static_cast<bool>(ActorHooks.snapToFreeSpot)},
      {"ActorHooks.centerViewOn", static_cast<bool>(ActorHooks.centerViewOn)},
      {"ActorHooks.unionHolderId", static_cast<bool>(ActorHooks.unionHolderId)},
      {"ActorHooks.sendTeamGather", static_cast<bool>(ActorHooks.sendTeamGather)},
      {"ActorHooks.factionName", static_cast<bool>(ActorHooks.factionName)},
      {"ActorHooks.orgName", static_cast<bool>(ActorHooks.orgName)},
      {"ActorHooks.continuePendingWalk", static_cast<bool>(ActorHooks.continuePendingWalk)},
      {"ActorHooks.wornItemChanged", static_cast<bool>(ActorHooks.wornItemChanged)},
      {"ActorHooks.schoolTableEntry", static_cast<bool>(ActorHooks.schoolTableEntry)},
      {"ActorHooks.schoolRankTitle", static_cast<bool>(ActorHooks.schoolRankTitle)},
      {"ActorHooks.serverSchoolName", static_cast<bool>(ActorHooks.serverSchoolName)},
      {"ActorHooks.rankingPlaceGuild", static_cast<bool>(ActorHooks.rankingPlaceGuild)},
      {"ActorHooks.rankingBadgePicture", static_cast<bool>(ActorHooks.rankingBadgePicture)},
      {"ActorHooks.topGuildId", static_cast<bool>(ActorHooks.topGuildId)},
      {"ActorHooks.npcSecondSwitch", static_cast<bool>(ActorHooks.npcSecondSwitch)},
      {"ActorHooks.watchedPersonId", static_cast<bool>(ActorHooks.watchedPersonId)},
      {"ActorHooks.setWatchedPersonId", static_cast<bool>(ActorHooks.setWatchedPersonId)},
      {"ActorHooks.battlefieldNumber", static_cast<bool>(ActorHooks.battlefieldNumber)},
      {"ActorHooks.truncateRoleName", static_cast<bool>(ActorHooks.truncateRoleName)},
      {"ActorHooks.artClass", static_cast<bool>(ActorHooks.artClass)},
      {"ActorHooks.launchTextFirework", static_cast<bool>(ActorHooks.launchTextFirework)},
      {"ActorHooks.clearOwnSectFlag", static_cast<bool>(ActorHooks.clearOwnSectFlag)},
      {"ActorHooks.titleSuppressed", static_cast<bool>(ActorHooks.titleSuppressed)},
      {"ActorHooks.forbiddenText", static_cast<bool>(ActorHooks.forbiddenText)},
      {"ActorHooks.keepLookedUpName", static_cast<bool>(ActorHooks.keepLookedUpName)},
      {"ActorHooks.npcFigureAndName", static_cast<bool>(ActorHooks.npcFigureAndName)},
      // actors/hunters/hunter_manager.h
      {"HunterHooks.definitionOf", static_cast<bool>(HunterHooks.definitionOf)},
      {"HunterHooks.canObjectHappen", static_cast<bool>(HunterHooks.canObjectHappen)},
      {"HunterHooks.happen", static_cast<bool>(HunterHooks.happen)},
      // actors/own/own_role_hooks.h
      {"SavedShortcutPagesHook", static_cast<bool>(SavedShortcutPagesHook)},
      {"OwnValuesChangedHook", static_cast<bool>(OwnValuesChangedHook)},
      {"AutoLearningItemsOptionHook", static_cast<bool>(AutoLearningItemsOptionHook)},
      // actors/own/own_role_use_hooks.h
      {"OwnRoleUseHooks.waistPackHasItems", static_cast<bool>(OwnRoleUseHooks.waistPackHasItems)},
      {"OwnRoleUseHooks.workTargetClick", static_cast<bool>(OwnRoleUseHooks.workTargetClick)},
      {"OwnRoleUseHooks.isWorkMaterial", static_cast<bool>(OwnRoleUseHooks.isWorkMaterial)},
      {"OwnRoleUseHooks.inComposeReach", static_cast<bool>(OwnRoleUseHooks.inComposeReach)},
      {"OwnRoleUseHooks.hoveredObjectNumber", static_cast<bool>(OwnRoleUseHooks.hoveredObjectNumber)},
      {"OwnRoleUseHooks.addOwnDropPlaceholder", static_cast<bool>(OwnRoleUseHooks.addOwnDropPlaceholder)},
      {"OwnRoleUseHooks.endPendingDrop", static_cast<bool>(OwnRoleUseHooks.endPendingDrop)},
      // actors/persons/person_flash.h
      {"MakePersonFlashPlayer", static_cast<bool>(MakePersonFlashPlayer)},
      // actors/persons/walk_requests.h
      {"FormationWalkHook", static_cast<bool>(FormationWalkHook)},
      // actors/view/paint_layers.h
      {"MapPaintHooks.namePlatesShown", static_cast<bool>(MapPaintHooks.namePlatesShown)},
      {"MapPaintHooks.remainsOnTop", static_cast<bool>(MapPaintHooks.remainsOnTop)},
      {"MapPaintHooks.addGroundItems", static_cast<bool>(MapPaintHooks.addGroundItems)},
      {"MapPaintHooks.addRemains", static_cast<bool>(MapPaintHooks.addRemains)},
      {"MapPaintHooks.addNpcs", static_cast<bool>(MapPaintHooks.addNpcs)},
      {"MapPaintHooks.addHunters", static_cast<bool>(MapPaintHooks.addHunters)},
      {"MapPaintHooks.addShips", static_cast<bool>(MapPaintHooks.addShips)},
      {"MapPaintHooks.drawListObject", static_cast<bool>(MapPaintHooks.drawListObject)},
      {"MapPaintHooks.drawCarriedItem", static_cast<bool>(MapPaintHooks.drawCarriedItem)},
      {"MapPaintHooks.updateSpiralEffect", static_cast<bool>(MapPaintHooks.updateSpiralEffect)},
      {"MapPaintHooks.drawLeapTargets", static_cast<bool>(MapPaintHooks.drawLeapTargets)},
      {"MapPaintHooks.runOwnTimedChecks", static_cast<bool>(MapPaintHooks.runOwnTimedChecks)},
      {"MapPaintHooks.rankingHolderId", static_cast<bool>(MapPaintHooks.rankingHolderId)},
      {"MapPaintHooks.seaZoneEditRequested", static_cast<bool>(MapPaintHooks.seaZoneEditRequested)},
      {"MapPaintHooks.drawSeaZoneEditWindows", static_cast<bool>(MapPaintHooks.drawSeaZoneEditWindows)},
      {"MapPaintHooks.drawSeaZoneFacilities", static_cast<bool>(MapPaintHooks.drawSeaZoneFacilities)},
      {"MapPaintHooks.drawHoverLabel", static_cast<bool>(MapPaintHooks.drawHoverLabel)},
      {"MapPaintHooks.drawStatusIcon", static_cast<bool>(MapPaintHooks.drawStatusIcon)},
      {"MapPaintHooks.drawBubble", static_cast<bool>(MapPaintHooks.drawBubble)},
      {"MapPaintHooks.drawEmoteAndEffects", static_cast<bool>(MapPaintHooks.drawEmoteAndEffects)},
      {"MapPaintHooks.drawNamePlate", static_cast<bool>(MapPaintHooks.drawNamePlate)},
      {"MapPaintHooks.drawRiderPlate", static_cast<bool>(MapPaintHooks.drawRiderPlate)},
      {"MapPaintHooks.drawFightMark", static_cast<bool>(MapPaintHooks.drawFightMark)},
      {"MapPaintHooks.drawObjectOverlay", static_cast<bool>(MapPaintHooks.drawObjectOverlay)},
      {"MapPaintHooks.runFireShows", static_cast<bool>(MapPaintHooks.runFireShows)},
      {"MapPaintHooks.runWeddingPictures", static_cast<bool>(MapPaintHooks.runWeddingPictures)},
      // battle/arts/learn_rules.h
      {"MasterStudyUnderWay", static_cast<bool>(MasterStudyUnderWay)},
      // battle/arts/skill_overlays.h
      {"ArtPictureArchiveHook", static_cast<bool>(ArtPictureArchiveHook)},
      // battle/presentation/art_effects.h
      {"FastEffectArtRule", static_cast<bool>(FastEffectArtRule)},
      // battle/presentation/battle_pictures.h
      {"MakeBattlePicture", static_cast<bool>(MakeBattlePicture)},
      // battle/presentation/team_effect_layers.h
      {"TeamCombatantFactsOf", static_cast<bool>(TeamCombatantFactsOf)},
      // common/client_message_queue.h
      {"QueueClientMessageHook", static_cast<bool>(QueueClientMessageHook)},
      // common/random_numbers.h
      {"AiRandom", static_cast<bool>(AiRandom)},
      // features/commerce/commerce_handles.h
      {"BankNonStorableItemHook", static_cast<bool>(BankNonStorableItemHook)},
      // features/commerce/player_trade_form.h
      {"TradeGhostPetRaisedHook", static_cast<bool>(TradeGhostPetRaisedHook)},
      // features/companions/child_manager.h
      {"Dox_ChildManager->Hooks.expireTravellers",
       Dox_ChildManager != nullptr && static_cast<bool>(Dox_ChildManager->Hooks.expireTravellers)},
      {"Dox_ChildManager->Hooks.storeSceneRecord",
       Dox_ChildManager != nullptr && static_cast<bool>(Dox_ChildManager->Hooks.storeSceneRecord)},
      {"Dox_ChildManager->Hooks.showKidOfOwner",
       Dox_ChildManager != nullptr && static_cast<bool>(Dox_ChildManager->Hooks.showKidOfOwner)},
      {"Dox_ChildManager->Hooks.loadCarriedItems",
       Dox_ChildManager != nullptr && static_cast<bool>(Dox_ChildManager->Hooks.loadCarriedItems)},
      {"Dox_ChildManager->Hooks.nextWalkLeg",
       Dox_ChildManager != nullptr && static_cast<bool>(Dox_ChildManager->Hooks.nextWalkLeg)},
      // features/kit/normal_form.h
      {"ElixirStateHook", static_cast<bool>(ElixirStateHook)},
      // features/organisations/item_transfer_form.h
      {"ItemTransferRefusesStorage", static_cast<bool>(ItemTransferRefusesStorage)},
      // features/sea/build_ship.h
      {"ShipPartWindowHooks.exists", static_cast<bool>(ShipPartWindowHooks.exists)},
      {"ShipPartWindowHooks.open", static_cast<bool>(ShipPartWindowHooks.open)},
      // features/social/child_menu.h
      {"ChildFunctionMenuOpener", static_cast<bool>(ChildFunctionMenuOpener)},
      // features/social/gm_windows.h
      {"GmMonitorSwitchHook", static_cast<bool>(GmMonitorSwitchHook)},
      // features/transport/cart_manager.h
      {"CartRideHooks.shipLineTalkExists", static_cast<bool>(CartRideHooks.shipLineTalkExists)},
      {"CartRideHooks.openShipLineTalk", static_cast<bool>(CartRideHooks.openShipLineTalk)},
      {"CartRideHooks.closeShipLineTalk", static_cast<bool>(CartRideHooks.closeShipLineTalk)},
      {"CartRideHooks.destinationWindowExists", static_cast<bool>(CartRideHooks.destinationWindowExists)},
      {"CartRideHooks.openDestinationWindow", static_cast<bool>(CartRideHooks.openDestinationWindow)},
      // hud/command_tags.h
      {"TagSettingsHook", static_cast<bool>(TagSettingsHook)},
      // hud/lookup_input.h
      {"AddLookupEntriesHook", static_cast<bool>(AddLookupEntriesHook)},
      // items/item_table_services.h
      {"HorseNameWindowHook", static_cast<bool>(HorseNameWindowHook)},
      // link/carriage_message_hooks.h
      {"PendingForceByteHook", static_cast<bool>(PendingForceByteHook)},
      {"CommandFormByteHook", static_cast<bool>(CommandFormByteHook)},
      // link/game_state_hooks.h
      {"BattleInProgressHook", static_cast<bool>(BattleInProgressHook)},
      {"OwnPersonOnShipHook", static_cast<bool>(OwnPersonOnShipHook)},
      {"OwnRoleIdHook", static_cast<bool>(OwnRoleIdHook)},
      // link/martial_art_windows.h
      {"PracticeWindowOfflineHook", static_cast<bool>(PracticeWindowOfflineHook)},
      {"ModalWindowSetHook", static_cast<bool>(ModalWindowSetHook)},
      {"PracticeWindowCountHook", static_cast<bool>(PracticeWindowCountHook)},
      {"ClosePracticeWindowHook", static_cast<bool>(ClosePracticeWindowHook)},
      {"StudyWindowTeacherValueHook", static_cast<bool>(StudyWindowTeacherValueHook)},
      {"BeginOfflinePracticeHook", static_cast<bool>(BeginOfflinePracticeHook)},
      // link/pet_request_hooks.h
      {"RememberPetRequestHook", static_cast<bool>(RememberPetRequestHook)},
      // link/sea_hall_hooks.h
      {"FinishCurrentEffectHook", static_cast<bool>(FinishCurrentEffectHook)},
      {"CommandHallFlagHook", static_cast<bool>(CommandHallFlagHook)},
      // link/sender_hooks.h
      {"OwnPersonPositionHook", static_cast<bool>(OwnPersonPositionHook)},
      {"OwnRaceProgressHook", static_cast<bool>(OwnRaceProgressHook)},
      {"OwnMoneyLockedHook", static_cast<bool>(OwnMoneyLockedHook)},
      {"SetActionFromItemHook", static_cast<bool>(SetActionFromItemHook)},
      {"CancelPendingWalkHook", static_cast<bool>(CancelPendingWalkHook)},
      {"ClearPersonInfoAnswerHook", static_cast<bool>(ClearPersonInfoAnswerHook)},
      {"AddChatLineHook", static_cast<bool>(AddChatLineHook)},
      {"StoreLotteryDrawAskedHook", static_cast<bool>(StoreLotteryDrawAskedHook)},
      // login/stage_hooks.h
      {"StageHooks.showMessage", static_cast<bool>(StageHooks.showMessage)},
      {"StageHooks.askText", static_cast<bool>(StageHooks.askText)},
      {"StageHooks.askOkCancel", static_cast<bool>(StageHooks.askOkCancel)},
      {"StageHooks.createWorldWindows", static_cast<bool>(StageHooks.createWorldWindows)},
      {"StageHooks.freeWorldWindows", static_cast<bool>(StageHooks.freeWorldWindows)},
      {"StageHooks.chatPrefix", static_cast<bool>(StageHooks.chatPrefix)},
      {"StageHooks.sceneTick", static_cast<bool>(StageHooks.sceneTick)},
      {"StageHooks.drawScene", static_cast<bool>(StageHooks.drawScene)},
      {"StageHooks.afterDrawScene", static_cast<bool>(StageHooks.afterDrawScene)},
      {"StageHooks.sceneColourOffset", static_cast<bool>(StageHooks.sceneColourOffset)},
      {"StageHooks.sceneGroundCoversCanvas", static_cast<bool>(StageHooks.sceneGroundCoversCanvas)},
      {"StageHooks.drawMiniGame", static_cast<bool>(StageHooks.drawMiniGame)},
      {"StageHooks.enterScene", static_cast<bool>(StageHooks.enterScene)},
      {"StageHooks.syncGameClock", static_cast<bool>(StageHooks.syncGameClock)},
      {"StageHooks.setGameClock", static_cast<bool>(StageHooks.setGameClock)},
      {"StageHooks.restartHunters", static_cast<bool>(StageHooks.restartHunters)},
      {"StageHooks.takeSceneLoading", static_cast<bool>(StageHooks.takeSceneLoading)},
      {"StageHooks.loadOwnRecord", static_cast<bool>(StageHooks.loadOwnRecord)},
      {"StageHooks.ownSceneId", static_cast<bool>(StageHooks.ownSceneId)},
      {"StageHooks.ownFacing", static_cast<bool>(StageHooks.ownFacing)},
      {"StageHooks.removePerson", static_cast<bool>(StageHooks.removePerson)},
      {"StageHooks.openMonthCardWindow", static_cast<bool>(StageHooks.openMonthCardWindow)},
      {"StageHooks.openIdentityWindow", static_cast<bool>(StageHooks.openIdentityWindow)},
      {"StageHooks.closeIdentityWindow", static_cast<bool>(StageHooks.closeIdentityWindow)},
      {"StageHooks.endCarriageRide", static_cast<bool>(StageHooks.endCarriageRide)},
      {"StageHooks.endBoatTrip", static_cast<bool>(StageHooks.endBoatTrip)},
      {"StageHooks.hideRideButtons", static_cast<bool>(StageHooks.hideRideButtons)},
      {"StageHooks.reapplyWeather", static_cast<bool>(StageHooks.reapplyWeather)},
      {"StageHooks.leaveCarriage", static_cast<bool>(StageHooks.leaveCarriage)},
      {"StageHooks.closePokerTable", static_cast<bool>(StageHooks.closePokerTable)},
      {"StageHooks.automationTick", static_cast<bool>(StageHooks.automationTick)},
      // login/text_checks.h
      {"IsBlankGlyphHook", static_cast<bool>(IsBlankGlyphHook)},
      // media/picture_store.h
      {"PassFormGlyphAgeing", static_cast<bool>(PassFormGlyphAgeing)},
      {"PictureNameAsked", static_cast<bool>(PictureNameAsked)},
      // platform/message_box.h
      {"MessageBoxPresenter", static_cast<bool>(MessageBoxPresenter)},
      {"MessageBoxLogHook", static_cast<bool>(MessageBoxLogHook)},
      {"UnreadableFileLogHook", UnreadableFileLogHook != nullptr},
      {"MessageBoxCapture", static_cast<bool>(MessageBoxCapture)},
      {"MessageBoxAnswer", static_cast<bool>(MessageBoxAnswer)},
      // shell/game_set.h
      {"GameSetHooks.setShortcutSlots", static_cast<bool>(GameSetHooks.setShortcutSlots)},
      {"GameSetHooks.setChatChannel", static_cast<bool>(GameSetHooks.setChatChannel)},
      {"GameSetHooks.sixthChannelName", static_cast<bool>(GameSetHooks.sixthChannelName)},
      {"GameSetHooks.applyPanelLayout", static_cast<bool>(GameSetHooks.applyPanelLayout)},
      {"GameSetHooks.knownPlayerValue", static_cast<bool>(GameSetHooks.knownPlayerValue)},
      {"GameSetHooks.sceneMusicChoice", static_cast<bool>(GameSetHooks.sceneMusicChoice)},
      {"GameSetHooks.beltBagHoldsItems", static_cast<bool>(GameSetHooks.beltBagHoldsItems)},
      // shell/main_window_hooks.h
      {"MainWindowHooks.createBattleDirector", static_cast<bool>(MainWindowHooks.createBattleDirector)},
      {"MainWindowHooks.createEffectManager", static_cast<bool>(MainWindowHooks.createEffectManager)},
      {"MainWindowHooks.createRankUnion", static_cast<bool>(MainWindowHooks.createRankUnion)},
      {"MainWindowHooks.createPaymentCodeManager",
       static_cast<bool>(MainWindowHooks.createPaymentCodeManager)},
      {"MainWindowHooks.createMartialArtsCatalogue",
       static_cast<bool>(MainWindowHooks.createMartialArtsCatalogue)},
      {"MainWindowHooks.createPictureCache", static_cast<bool>(MainWindowHooks.createPictureCache)},
      {"MainWindowHooks.turnOnControlPanelSwitches",
       static_cast<bool>(MainWindowHooks.turnOnControlPanelSwitches)},
      {"MainWindowHooks.makeBattleSurfaces", static_cast<bool>(MainWindowHooks.makeBattleSurfaces)},
      {"MainWindowHooks.freeBattleSurfaces", static_cast<bool>(MainWindowHooks.freeBattleSurfaces)},
      {"MainWindowHooks.gameMasterMode", static_cast<bool>(MainWindowHooks.gameMasterMode)},
      {"MainWindowHooks.gmRepeatMinutes", static_cast<bool>(MainWindowHooks.gmRepeatMinutes)},
      {"MainWindowHooks.resendGmCommand", static_cast<bool>(MainWindowHooks.resendGmCommand)},
      {"MainWindowHooks.drawBattle", static_cast<bool>(MainWindowHooks.drawBattle)},
      {"MainWindowHooks.drawBattleMenu", static_cast<bool>(MainWindowHooks.drawBattleMenu)},
      {"MainWindowHooks.battleStepWithoutDrawing",
       static_cast<bool>(MainWindowHooks.battleStepWithoutDrawing)},
      {"MainWindowHooks.specialBattleMode", static_cast<bool>(MainWindowHooks.specialBattleMode)},
      {"MainWindowHooks.gmOverlayFacts", static_cast<bool>(MainWindowHooks.gmOverlayFacts)},
      {"MainWindowHooks.drawPointer", static_cast<bool>(MainWindowHooks.drawPointer)},
      {"MainWindowHooks.setBattleReactivation", static_cast<bool>(MainWindowHooks.setBattleReactivation)},
      {"MainWindowHooks.setBattleDeactivation", static_cast<bool>(MainWindowHooks.setBattleDeactivation)},
      {"MainWindowHooks.ownCharacterExists", static_cast<bool>(MainWindowHooks.ownCharacterExists)},
      {"MainWindowHooks.personManagerExists", static_cast<bool>(MainWindowHooks.personManagerExists)},
      {"MainWindowHooks.ownPersonId", static_cast<bool>(MainWindowHooks.ownPersonId)},
      {"MainWindowHooks.freePaymentCodeManager", static_cast<bool>(MainWindowHooks.freePaymentCodeManager)},
      {"MainWindowHooks.stepSideWindows", static_cast<bool>(MainWindowHooks.stepSideWindows)},
      {"MainWindowHooks.freeSideWindows", static_cast<bool>(MainWindowHooks.freeSideWindows)},
      {"MainWindowHooks.freeBattleDirector", static_cast<bool>(MainWindowHooks.freeBattleDirector)},
      // shell/stage_handler_hooks.h
      {"StageHandlerHooks.dispatch", static_cast<bool>(StageHandlerHooks.dispatch)},
      {"StageHandlerHooks.sceneReady", static_cast<bool>(StageHandlerHooks.sceneReady)},
      {"StageHandlerHooks.hookFilled", static_cast<bool>(StageHandlerHooks.hookFilled)},
      // The message handlers' own hooks (the handlers sit above the shell and answer for them).
      {"RewardBagMessageHook",
       StageHandlerHooks.hookFilled != nullptr && StageHandlerHooks.hookFilled("RewardBagMessageHook")},
      {"TeamBattleMessageHook",
       StageHandlerHooks.hookFilled != nullptr && StageHandlerHooks.hookFilled("TeamBattleMessageHook")},
  };
}

// Hands out the list of slots whose feature is still to come. It holds no entries at present, so
// an empty slot in the census finds no excuse here; a reason for it can only stand in one of the
// two hook lists below. Callers get a reference to one shared constant list and cannot alter it. A
// slot entered here should leave the list again once its feature fills it, or the list would go on
// excusing a slot that is no longer expected to be empty.
const std::vector<TWaitingSlot>& WaitingServiceSlots() {
  // Being static, the list is made on the first call and lives until the program ends, which is
  // what makes returning a reference sound; a plain local would be gone by the time the caller
  // read it. An entry takes the slot's name first and the feature second. Both are plain character
  // pointers, so the compiler would accept them the wrong way round without a word.
  static const std::vector<TWaitingSlot> waiting = {};
  // Each call returns the same object, so a caller may keep the reference or an iterator into the
  // list without copying it.
  return waiting;
}

// Gives the hooks that stay empty for good, each with its reason. It differs from the waiting list
// in that no later work is expected to fill them. Code that uses a hook named here has to test it
// first and manage without it, since calling an empty std::function throws and calling a null
// function pointer is undefined. When something does come to fill one of them, its entry has to
// go, because the reason given would no longer be true.
const std::vector<TOpenHook>& HooksLeftOpen() {
  // Each name repeats the census spelling exactly, with the struct's name in front where the hook
  // is a member: the state line for StageHooks.sceneColourOffset can be looked up here only by
  // that full text, not by sceneColourOffset alone. The last reason is written as two adjacent
  // literals, which the compiler joins into one string; a comma between them would make a third
  // initialiser, and TOpenHook has only two members, so the code would not compile.
  static const std::vector<TOpenHook> open = {
      {"CommandFormByteHook",
       "no window of the game keeps the command byte the carriage messages would carry"},
      {"CommandHallFlagHook", "no window of the game keeps the hall flag the sea hall's messages would read"},
      {"StageHooks.sceneColourOffset",
       "no scene of the game tints its frame: the light map is passed unchanged"},
      {"FastEffectArtRule",
       "the game rules name no art whose battle effect plays at the quick speed, so every effect keeps the "
       "caster's speed"},
  };
  // The reference stays good for the rest of the run, and so do the character pointers inside the
  // entries, as they point at string literals. A caller that keeps a name or a reason need not
  // copy its text.
  return open;
}

// Gives the hooks whose state depends on when one looks. For these, both filled and empty are
// right in a ready world, so a check built on the census should pass over them and not demand that
// they be empty. That is the difference from HooksLeftOpen, where a filled hook would contradict
// the stated reason. No name stands in both lists; a hook that changes its habits should be moved
// from one to the other, not entered twice.
const std::vector<TOpenHook>& HooksFilledAtOtherMoments() {
  // The entries fall into three kinds: hooks set only by tests or the demo data writer, hooks set
  // when a window is first made, and hooks set while a window or editor lives. For example,
  // PassFormGlyphAgeing may read filled on one tick and empty on a later one, after the
  // verification prompt has gone, and neither reading points to a lost hook. The reason should
  // therefore name the moment of filling, as that tells a reader which state to expect in the
  // situation being looked at.
  static const std::vector<TOpenHook> moments = {
      {"PictureNameAsked", "filled only by the demo data writer's census of the pictures asked for"},
      {"MessageBoxCapture", "filled only by tests that read the system boxes' texts"},
      {"MessageBoxAnswer", "filled only by tests that answer the system boxes"},
      {"PracticeWindowOfflineHook", "filled when the practice window is first made"},
      {"PracticeWindowCountHook", "filled when the practice window is first made"},
      {"ClosePracticeWindowHook", "filled when the practice window is first made"},
      {"StudyWindowTeacherValueHook", "filled while the study window lives"},
      {"PassFormGlyphAgeing", "filled while the verification prompt lives"},
      {"MapPaintHooks.drawSeaZoneFacilities", "filled while the sea-zone editor lives"},
  };
  // As with the other two lists, this is a fixed text and not a reading of the hooks: whether
  // PracticeWindowCountHook is set at this moment can be learnt only from ServiceSlots.
  return moments;
}

// Samples the slots for the state file and changes none of them. It keeps no memory of earlier
// samples: each call that passes the two tests below reads the globals again, so a hook filled
// between two ticks shows as filled from the next sample on. The lists of excused hooks are not
// consulted, and a hook with a written reason is still noted as empty. Whoever reads the lines has
// to set them against the lists.
void NoteServiceSlotsInWorld() {
  // Without a state file there is nobody to write for, and leaving here spares an ordinary run the
  // building of the whole table on every tick. The pointer is tested here because the next line
  // reads two members through it; before the scene controller is made, or after it has been set
  // back to null, the call simply does nothing. Keep this line ahead of the next one.
  if (SaveStateFile.empty() || qo_SceneCtrl == nullptr) return;
  // Both values must be 0 before a sample is taken. With SceneLoading at 0 but SceneChangePending
  // at 1, for instance, the scene is about to be replaced and the call returns without noting
  // anything. Lines noted on an earlier tick are not touched by this function in the meantime.
  // Sampling during a load could record hooks as empty merely because the world was still being
  // put together.
  if (qo_SceneCtrl->SceneLoading != 0 || qo_SceneCtrl->SceneChangePending != 0) return;
  // ServiceSlots is called once, and the vector it returns is kept alive by the loop until the
  // last pass. The whole table is therefore complete before the first line is noted, so all lines
  // of a sample describe the state from before any noting began. The lines come out in the order
  // of the table, and the reference avoids copying each entry.
  for (const TServiceSlot& slot : ServiceSlots()) {
    // The name becomes part of the key and the state is the value: a set ActorHooks.artClass gives
    // the key slot:ActorHooks.artClass with the value filled. The prefix sets these lines apart
    // from others in the state file. The std::string around it is needed, since two character
    // pointers cannot be added. Names in the table must be unique, as two entries with one name
    // would yield two lines that cannot be told apart, and renaming an entry changes the key that
    // readers of the file look for.
    NoteStateLine(std::string("slot:") + slot.name, slot.filled ? "filled" : "empty");
  }
}
