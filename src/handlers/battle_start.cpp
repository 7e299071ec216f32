// Message 209, the start of a battle, and the relay of the running battle's messages (198, 210..251,
// 253) to the battle state.
#include <string>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "battle/battle_director.h"
#include "battle/battle_receiver.h"
#include "battle/fight_state.h"
#include "battle/teambattle/team_battle_panel.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/ranges.h"
#include "features/decorations/moving_pic.h"
#include "features/sea/ctrl_boat.h"
#include "handlers/battle_time_messages.h"
#include "handlers/body_reader.h"
#include "handlers/life_skill_messages.h"
#include "handlers/message_handlers.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "scene/weather.h"
#include "services/actor_services.h"
#include "services/event_battle_services.h"
#include "services/growth_services.h"
#include "services/scene_services.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"

namespace {

// The battle start header, 24 bytes.
struct TBattleHeader {
  uint16_t number = 0;
  int32_t battleId = 0;
  uint8_t sideFlag = 0;
  uint8_t valueE = 0;
  uint8_t valueF = 0;
  uint8_t kind = 0;
  uint8_t valueG = 0;
  uint8_t valueH = 0;
  int32_t opponentGroup = 0;
  int32_t valueJ = 0;
  uint16_t effect = 0;
  uint16_t valueK = 0;
};

TBattleHeader ReadBattleHeader(const std::string& body) {
  TBodyReader reader(body);
  TBattleHeader h;
  h.number = reader.Word();
  h.battleId = reader.Long();
  h.sideFlag = reader.Byte();
  h.valueE = reader.Byte();
  h.valueF = reader.Byte();
  h.kind = reader.Byte();
  h.valueG = reader.Byte();
  h.valueH = reader.Byte();
  h.opponentGroup = reader.Long();
  h.valueJ = reader.Long();
  h.effect = reader.Word();
  h.valueK = reader.Word();
  return h;
}

// The scenes where the own person keeps walking into a battle.
bool KeepsWalkingInto(int32_t scene) {
  return scene == 64 || scene == 1744 || scene == 1755;
}

constexpr uint8_t kSeaBattleKind = 8;
constexpr uint8_t kFogBattleKind = 14;
constexpr uint8_t kTeamBattleKind = 19;
constexpr int32_t kFogGroup = 645600;
// The self-made arts window's own test fight: the one battle that leaves that window open.
constexpr uint8_t kSelfMadeTestKind = 9;
// The cursor kind of a sea battle.
constexpr int32_t kSeaBattleCursorKind = 11;
// The ship command that tells the server the ship goes into battle (156/40 with 2).
constexpr uint8_t kShipBattleSubCode = 40;
// The cursor kind of an item chosen for use in the command window.
constexpr int32_t kItemUseCursorKind = 47;
// The kind-14 event battles whose counters start from nothing.
constexpr int32_t kCounterLineGroup = 17133;
constexpr int32_t kKillCountGroup = 211200;

// The event counters that the kind-14 battles of these groups start again from nothing: group 17133 the
// counter line, group 211200 the first table and the values its counters draw.
void ClearEventCounters(Tqo_ControlForm& panel, int32_t opponentGroup) {
  if (opponentGroup == kCounterLineGroup) {
    panel.counterActive = 0;
    panel.counterFirst = 0;
  } else if (opponentGroup == kKillCountGroup) {
    panel.eventTables[0].fill(0);
    panel.killCount = 0;
    panel.scoreRank = 0;
    panel.sentenceDisplay = 0;
    panel.score = 0;
    panel.sentenceNumber = 0;
    panel.countdownStart = 0;
    panel.countdownOver = 0;
    panel.stageByte = 0;
  }
}

// Whether the own character fights a special battle: kind 3 against groups 5609..5708, or kinds 5, 15
// and 19.
bool SpecialBattleOf(uint8_t kind, int32_t opponentGroup) {
  return (kind == 3 && Within(opponentGroup, 5609, 5708)) || kind == 15 || kind == 5 || kind == 19;
}

// The weather intensity of a battle: 3 for kind 3 against the requested battles 5625..5640 (the
// director's 32-bit battle number, the request's opponent group), else none.
int32_t BattleWeatherOf(uint8_t kind, int32_t requestedBattle) {
  return kind == 3 && Within(requestedBattle, 5625, 5640) ? 3 : 0;
}

}  // namespace

void HandleBattleStart(THandlerContext& ctx, std::string& body) {
  // Work, the book boy and the small pop-ups stop before anything else of the battle begins.
  PauseActivitiesForBattle(ctx);
  if (qo_Role != nullptr) qo_Role->BattleValue = 0;
  // An item chosen for use in the command window goes back to its normal state.
  if (qo_Cursor != nullptr && qo_Cursor->cursorKind == kItemUseCursorKind && qo_Role != nullptr &&
      qo_CommandForm != nullptr) {
    qo_Role->ReleaseSlotState(qo_CommandForm->pendingItemId, qo_CommandForm->pendingItemValue,
                              qo_CommandForm->pendingItemGrade, kSlotUseRequested);
  }
  // The own person stops where it stands unless it follows another's lead.
  if (ActorServices != nullptr && !ActorServices->FollowsOtherLeader() &&
      !KeepsWalkingInto(ActorServices->OwnMapNumber())) {
    ActorServices->StopOwnPerson();
  }
  // A header cut short starts no battle (the guard around the message logs it).
  const TBattleHeader h = ReadBattleHeader(body);

  if (QM != nullptr) {
    QM->BattleNumber = h.number;
    QM->BattleKind = h.kind;
  }
  if (qo_Role != nullptr && qo_Role->SpecialBattleLock == 0)
    qo_Role->SpecialBattleFlag = SpecialBattleOf(h.kind, h.opponentGroup) ? 1 : 0;
  if (h.kind == kFogBattleKind && qo_ControlForm != nullptr)
    ClearEventCounters(*qo_ControlForm, h.opponentGroup);

  if (const int32_t intensity = BattleWeatherOf(h.kind, QM != nullptr ? QM->PendingRequest.Place : 0);
      intensity != 0) {
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->BattleReturnByte = qo_SceneCtrl->WeatherOn != 0 ? 1 : 2;
    CreateMapWeather()->SetWeather(1, intensity);
  }
  if (h.kind == kSeaBattleKind && qo_Cursor != nullptr) qo_Cursor->cursorKind = kSeaBattleCursorKind;
  // The windows a battle closes, in a guard of their own: a failure there does not stop the battle start.
  try {
    CloseWindowsForBattle(ctx);
  } catch (const Exception& e) {
    WriteErrorLog(Format("battle start, closing windows: %s", e.what()));
  }
  if (EventBattleServices != nullptr) EventBattleServices->CloseTeamBattlePopup();
  if (qo_Cursor != nullptr && qo_Cursor->cursorKind == kGunAimingCursorKind && qo_CommandForm != nullptr)
    qo_CommandForm->CancelGunAiming();
  // The team battle's own panel stands in for the control panel.
  if (h.kind == kTeamBattleKind) ShowTeamBattlePanel();

  if (h.kind == kSeaBattleKind) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(kShipBattleSubCode, std::string(1, '\x02'));
    ctx.stage.EndRide();
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->MarkAnchored();
  }

  // Any other battle closes the self-made arts window, and the light window when the scene edits lights.
  if (h.kind != kSelfMadeTestKind && GrowthServices != nullptr) {
    if (GrowthServices->SelfMadeWindowOpen()) GrowthServices->CloseSelfMadeWindow();
    if (qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneMode == smLightBuilding &&
        GrowthServices->LightWindowOpen())
      GrowthServices->CloseLightWindow();
  }

  if (QM != nullptr) QM->ResetForBattle();

  if (qo_SceneCtrl != nullptr) {
    if (h.effect == 0) {
      qo_SceneCtrl->PrepareRaceBattle(h.battleId, h.sideFlag != 0, h.valueE, h.valueF, h.kind, h.valueG,
                                      h.valueH, h.opponentGroup, h.valueJ, h.valueK);
    } else {
      qo_SceneCtrl->PrepareEventBattle(h.battleId, h.effect, h.valueJ, h.valueE, h.sideFlag, h.opponentGroup,
                                       h.kind, h.valueG, h.valueH, h.valueF);
    }
    qo_SceneCtrl->SceneMode = smBattle;
  }
  if (QM != nullptr) {
    QM->StartedFlag = 1;
    QM->FogFlag = 0;
    // The fog of that one event battle, made when none is left from before; the flag is set either way,
    // so that a fog kept from an earlier start still shows.
    if (h.kind == kFogBattleKind && h.opponentGroup == kFogGroup) {
      if (!QM->FogPicture) {
        const TQM_Fight* fight = QM->Fight();
        QM->FogPicture =
            MakeBattleFog(fight != nullptr ? fight->ViewX : 0, fight != nullptr ? fight->ViewY : 0);
      }
      QM->FogFlag = 1;
    }
  }
}

void RelayBattleMessage(THandlerContext& /*ctx*/, uint8_t type, std::string& body) {
  // Outside a battle there is no state to take them: they are dropped.
  if (QM_Fight != nullptr) ReceiveBattleMessage(*QM_Fight, type, body);
}
