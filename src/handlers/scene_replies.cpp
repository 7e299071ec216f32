// The world's arrival replies: the own scene change (8), the scene-ready step (49, or the scene
// controller's time-out) with the resumed action, the game clock (51), the answer to a waiting map
// event (129) and the on-line time counter.
#include <string>

#include "actors/view/cash_gift.h"
#include "actors/view/flying_loot.h"
#include "battle/teambattle/team_battle_panel_rules.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/character/info_form.h"
#include "features/growth/teaching/important_messages.h"
#include "handlers/body_reader.h"
#include "handlers/life_skill_messages.h"
#include "handlers/message_handlers.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "hud/note_form2.h"
#include "hud/sys_buttons.h"
#include "items/item_form.h"
#include "items/work_tools.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "login/stage_hooks.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/amusement_services.h"
#include "services/commerce_services.h"
#include "services/companion_services.h"
#include "services/event_battle_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/sea_services.h"
#include "services/table_game_services.h"
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// The pointer shown while a scene loads.
constexpr int32_t kWaitingCursorKind = 11;
constexpr int32_t kWorkCursorKind = 22;
constexpr int32_t kWorkCursorSlot = 22;

bool IsSeaScene(uint16_t n) {
  return n >= 9800 && n <= 9899;
}

// The windows the reduced interface of team-battle scenes 17011..17090 hides: the character window and
// the merchant's, the command window, the system window and the inventory window.
void HideReducedTeamBattleWindows() {
  if (qo_MenuHandler == nullptr) return;
  Tqo_GrBasic* const windows[] = {qo_InfoForm, qo_InfoForm2, qo_CommandForm, qo_SysForm, qo_ItemForm};
  for (Tqo_GrBasic* window : windows) {
    if (window != nullptr) qo_MenuHandler->SetWindowVisible(window, false);
  }
}

// The chat channel pop-up's left edge outside the team-battle scenes.
constexpr int32_t kChannelPopupLeft = 160;

// The HUD of a team-battle scene besides the panel of battle kind 19: the important messages are queued
// for hiding and the second message panel is hidden.
void ShowTeamBattleHud() {
  if (qo_MenuHandler != nullptr && Mav_ImportantMes != nullptr) qo_MenuHandler->QueueHide(Mav_ImportantMes);
  if (qo_NoteForm2 != nullptr) qo_NoteForm2->SetVisible(false);
}

// The HUD of any other scene: the control panel's event counter is cleared and the panel shown with the
// chat channel pop-up at its usual place, the important messages are queued for showing, and the second
// message panel is shown unless the control panel's chat layout (1 or 2) keeps it hidden.
void ShowSceneHud() {
  if (Tqo_ControlForm* panel = qo_ControlForm) {
    panel->counterActive = 0;
    panel->counterFirst = 0;
    panel->counterDisplay = 0;
    panel->counterKind = 0;
    panel->counterRemaining = 0;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->SetWindowVisible(panel, true);
    if (panel->channelPop != nullptr) panel->channelPop->SetLeft(kChannelPopupLeft);
  }
  if (qo_MenuHandler != nullptr && Mav_ImportantMes != nullptr) qo_MenuHandler->QueueShow(Mav_ImportantMes);
  const int32_t layout = qo_ControlForm != nullptr ? qo_ControlForm->notePanelState : 0;
  if (qo_NoteForm2 != nullptr && layout != 1 && layout != 2) qo_NoteForm2->SetVisible(true);
}

void ArmCursor(int32_t kind, int32_t slot, const char* file) {
  if (qo_Cursor == nullptr) return;
  qo_Cursor->LoadAndSetKind(kind, slot, file);
  qo_Cursor->targeting = true;
}

}  // namespace

void HirePageBoy(THandlerContext& /*ctx*/) {
  if (ActorServices != nullptr && ActorServices->Money() >= 1000) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd55(1);
    ActorServices->SetPageBoyHired();
  } else {
    PostTicker(GB("金钱不足 无法雇用书僮"));
  }
}

void EndOwnActivities(THandlerContext& ctx) {
  // What a battle start pauses (the timed advanced-skill action, a hired page boy, the beast's window,
  // the choice pop-up) ends here too; automatic work stops and an armed target action is dropped (the
  // scene change then shows the waiting pointer).
  PauseActivitiesForBattle(ctx);
  if (ActorServices != nullptr) {
    ActorServices->ClearAutoWorkFlag();
    ActorServices->SetWorkState(0);
  }
  if (qo_Cursor != nullptr) qo_Cursor->targeting = false;
}

void HandleOwnSceneChange(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint16_t scene = reader.Word();
  const uint16_t x = reader.Word();
  const uint16_t y = reader.Word();
  const uint8_t facing = reader.Byte();
  Tqo_SceneCtrl* sceneCtrl = qo_SceneCtrl;
  const uint16_t oldScene = sceneCtrl != nullptr ? sceneCtrl->SceneId : 0;
  THighSkillState* skill = GrowthServices != nullptr ? GrowthServices->HighSkill() : nullptr;
  if (skill != nullptr && skill->actionStart != 0) {
    skill->actionByte = 0;
    skill->actionStart = 0;
  }
  if ((oldScene == 8119 || scene == 8119) && ActorServices != nullptr) ActorServices->RememberRide();
  if (HudServices != nullptr) HudServices->SetSceneEntryTime(scene == 2496 ? FrameTick : 0);
  if (scene == 17347 && ActorServices != nullptr) ActorServices->ClearTeamBattleFlag();
  if (IsTeamBattleMap(scene)) {
    const bool reduced = IsReducedTeamMap(scene);
    if (EventBattleServices != nullptr) EventBattleServices->SetTeamBattleLayout(reduced ? 2 : 1);
    ShowTeamBattleHud();
    if (ActorServices != nullptr) ActorServices->ClearTeamBattleFlag();
    if (reduced) {
      HideReducedTeamBattleWindows();
      EndOwnActivities(ctx);
    }
  } else {
    if (EventBattleServices != nullptr) EventBattleServices->SetTeamBattleLayout(0);
    ShowSceneHud();
  }
  if (oldScene == 8208 && scene == 8206 && TableGameServices != nullptr) TableGameServices->CloseSharkRace();
  if (sceneCtrl != nullptr && sceneCtrl->SceneMode == smBattle) sceneCtrl->LeaveBattleDirector();
  // The old scene goes.
  if (SeaServices != nullptr) SeaServices->FreeCannonBalls();
  // The flying items of the old scene go with it.
  if (Mox_GushItemMrg != nullptr) TMox_GushItemMrg::FreeGlobal();
  if (EventBattleServices != nullptr) EventBattleServices->CloseTeamBattlePopup();
  if (GrowthServices != nullptr) GrowthServices->CloseHolyBeastWindow();  // scenery: the beast's window
  ctx.stage.GroupsDirty = true;
  if (ActorServices != nullptr) ActorServices->ClearSceneActors();
  if (WorldObjectServices != nullptr) WorldObjectServices->ClearVehicles();
  ClearCashGift();
  if (AmusementServices != nullptr && AmusementServices->LanternRiddleExists())
    AmusementServices->FreeLanternRiddle();
  if (WorldObjectServices != nullptr) WorldObjectServices->ClearSceneObjects();
  if (sceneCtrl != nullptr) sceneCtrl->ResetSceneInput();
  // The own person arrives.
  if (ActorServices != nullptr) ActorServices->CreateOwnPerson(x, y, facing, scene);
  if (CompanionServices != nullptr) CompanionServices->PlaceFollowingChild(x, y, facing, scene);
  if (sceneCtrl != nullptr) sceneCtrl->EnterScene(scene);
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetHover(nullptr);
    qo_MenuHandler->hoverStart = FrameTick;
  }
  if (SeaServices != nullptr) SeaServices->ClearShips(IsSeaScene(scene));
  if (CompanionServices != nullptr) CompanionServices->RefreshKidsForScene();
  if (scene == 3345 && ActorServices != nullptr) ActorServices->TransformOwnPerson(10102);
  if (EventBattleServices != nullptr) EventBattleServices->CloseTreasureBox();
  if (scene == 66) {
    if (ActorServices != nullptr) ActorServices->ClearAutoWorkFlag();
    if (GrowthServices != nullptr && GrowthServices->CloseGoldStove() && qo_Cursor != nullptr) {
      qo_Cursor->SetKind(0);
      qo_Cursor->targeting = false;
    }
    if (qo_MsgSender != nullptr) qo_MsgSender->SendStallCmd(25, "");
    if (CommerceServices != nullptr) CommerceServices->CloseStallWindows();
  }
}

void HandleSceneReady(THandlerContext& ctx) {
  // Arrived on the server the client was sent to: input is taken again.
  if (ctx.stage.Link() && ctx.stage.Link()->SecondLinkFlag) {
    ctx.stage.Link()->ArrivedOnSecondLink = true;
    ctx.stage.InputBlockedFlag = false;
  }
  // The rest runs once per scene change, while the scene is still marked as loading.
  if (!StageHooks.takeSceneLoading || !StageHooks.takeSceneLoading()) return;
  // The waiting pointer of the scene change gives way to the arrow.
  if (qo_Cursor != nullptr && qo_Cursor->cursorKind == kWaitingCursorKind) qo_Cursor->SetKind(0);
  if (qo_MsgSender == nullptr) return;
  qo_MsgSender->SendBusyState(1);
  if (ctx.stage.GroupsDirty && ActorServices != nullptr) ActorServices->RebuildGroupsFromTeams();
  ctx.stage.GroupsDirty = false;
  if (ActorServices != nullptr) ActorServices->ApplySceneRules();
  qo_MsgSender->ClearLastTarget();
  qo_MsgSender->SendSceneReady();
  if (ActorServices != nullptr && ActorServices->OwnPersonFollows()) {
    qo_MsgSender->SendMoveState(3);
    qo_MsgSender->SendPlacePosition(static_cast<uint16_t>(ActorServices->OwnX()),
                                    static_cast<uint16_t>(ActorServices->OwnY()), ActorServices->OwnFacing());
  }
  if (ctx.stage.PendingAction.kind != 0 && !ResumePendingAction(ctx)) return;
  ApplyPendingOptions(ctx);
}

bool ResumePendingAction(THandlerContext& ctx) {
  TPendingAction& record = ctx.stage.PendingAction;
  THighSkillState* skill = GrowthServices != nullptr ? GrowthServices->HighSkill() : nullptr;
  ctx.stage.ReapplyShortcutPages();
  switch (record.kind) {
    case 2:
    case 3:
    case 4:
    case 5: {
      ctx.stage.RestorePendingRoleState();
      if (ActorServices != nullptr) ActorServices->SetWorkState(2);
      const char* file = WorkCursorFile(record.kind, record.itemValue);
      const bool cursorAllowed = record.kind != 4 || record.cursorSuppress == 0;
      if (!cursorAllowed) break;
      if (record.slotValue != 0) {
        if (qo_Cursor == nullptr) break;
        qo_Cursor->LoadAndSetKind(kWorkCursorKind, kWorkCursorSlot, file);
        qo_Cursor->workKind = static_cast<uint8_t>(record.cursorIndex);
        qo_Cursor->workValue = record.actionByte;
        if (qo_SceneCtrl != nullptr) {
          qo_SceneCtrl->Working = 1;
          qo_SceneCtrl->WorkStartedAt = FrameTick;
        }
        qo_Cursor->workCycle = 1;
        qo_Cursor->StartWorkCycle(1);
      } else {
        if (record.kind == 2 && HousingServices != nullptr) HousingServices->SetDrawerWorkFlag();
        if (ActorServices != nullptr) ActorServices->StartAutoWork(record.kind == 5 ? 1 : 2);
        if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(kWorkCursorKind, kWorkCursorSlot, file);
      }
      break;
    }
    case 6:
      if (ActorServices != nullptr) ActorServices->SetWorkState(2);
      if (skill != nullptr) {
        skill->actionStart = FrameTick;
        skill->actionByte = record.actionByte;
      }
      if (HudServices != nullptr)
        HudServices->SetSelectedCommandItem(static_cast<uint16_t>(record.itemValue));
      if ((record.optionBits & 0x16) != 0) HirePageBoy(ctx);
      break;
    case 7:
      if ((record.optionBits & 4) != 0) qo_MsgSender->SendServiceCmd52();
      if (GrowthServices != nullptr) {
        GrowthServices->OpenGoldStove(record.slotValue, record.itemValue);
        // A product without a recipe is not asked for.
        if (const uint16_t recipe = GrowthServices->StoveValueOf(record.itemValue); recipe != 0)
          qo_MsgSender->SendGoldStoveCmd(recipe);
      }
      ArmCursor(89, 89, "cursor\\Cur64_02.ani");
      break;
    case 8: {
      if (ActorServices != nullptr) ActorServices->SetWorkState(2);
      const bool restoreItem = record.itemValue >= 63182 && record.itemValue <= 63511;
      if (skill != nullptr) {
        skill->actionStart = FrameTick;
        if (record.itemValue >= 256) {
          if (restoreItem) skill->restoreItem = static_cast<uint16_t>(record.itemValue);
        } else {
          skill->restoreKind = static_cast<uint8_t>(record.itemValue);
          skill->restoreItem = 0;
        }
        skill->restoreGrade = static_cast<uint8_t>(record.slotValue);
        skill->actionByte = record.actionByte;
      }
      ArmCursor(88, 88, "cursor\\Cur29_02.ani");
      if (restoreItem) {
        qo_MsgSender->SendServiceCmd89(static_cast<uint16_t>(record.itemValue));
      } else {
        qo_MsgSender->SendServiceCmd49(static_cast<uint8_t>(record.itemValue & 0xFF),
                                       static_cast<uint8_t>(record.slotValue & 0xFF));
      }
      if ((record.optionBits & 0x16) != 0) HirePageBoy(ctx);
      return !restoreItem;
    }
    default:
      break;
  }
  return true;
}

void ApplyPendingOptions(THandlerContext& ctx) {
  TPendingAction& record = ctx.stage.PendingAction;
  THighSkillState* skill = GrowthServices != nullptr ? GrowthServices->HighSkill() : nullptr;
  for (uint8_t mode : {uint8_t{1}, uint8_t{2}}) {
    if ((record.optionBits & mode) == 0 || skill == nullptr) continue;
    skill->autoWorkMode = mode;
    for (size_t i = 0; i < record.tools.size(); ++i) {
      if (record.tools[i].item != 0) skill->tools[i] = record.tools[i];
    }
    skill->workTime = FrameTick;
    qo_MsgSender->SendServiceCmd37();
  }
  if ((record.optionBits & 8) != 0 && record.owlByte != 0 && record.owlByte != 4) {
    if (skill != nullptr) skill->owlState = record.owlByte;
    qo_MsgSender->SendOwlCmd51(record.owlByte);
    PostTicker(GB("枭出去罗"));
  }
}

void HandleGameClock(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const int32_t clock = reader.Long();
  if (StageHooks.setGameClock) StageHooks.setGameClock(clock);
  ctx.stage.OnlineTimeValue = reader.Long();
  if (StageHooks.restartHunters) StageHooks.restartHunters();
}

void HandleEventRun(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t answer = reader.Byte();
  if (answer < 1 || answer > 3 || qo_SceneCtrl == nullptr) return;
  qo_SceneCtrl->AnswerEventRun(answer == 1);
}

void HandleOnlineTime(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  switch (reader.Byte()) {
    case 1:
      // The server's count; counting goes on from here.
      ctx.stage.OnlineUnits = static_cast<uint32_t>(reader.Long());
      ctx.stage.OnlineMark = FrameTick;
      ctx.stage.CountingOnline = true;
      break;
    case 2:
      // The server asks for the count.
      if (qo_MsgSender != nullptr) qo_MsgSender->SendTokenEcho(ctx.stage.OnlineUnits);
      break;
    default:
      break;
  }
}
