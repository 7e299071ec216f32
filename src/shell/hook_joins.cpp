// The hooks the start-up joins to their owners' routines (see hook_joins.h).
#include "shell/hook_joins.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/paint_layers.h"
#include "battle/arts/learn_rules.h"
#include "battle/fight_state.h"
#include "common/language.h"
#include "features/lists/command_menu_lists.h"
#include "hud/control_form.h"
#include "hud/standard_dialogs.h"
#include "hud/sys_buttons.h"
#include "link/game_state_hooks.h"
#include "login/stage_hooks.h"
#include "platform/message_box.h"
#include "scene/scene_ctrl.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/table_game_services.h"
#include "shell/game_set.h"
#include "shell/main_window_hooks.h"
#include "shell/rank_union.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// The special-settings window keeps its "remains float" switch in this setting byte.
constexpr int32_t kRemainsOnTopSetting = 65;
// The channel whose caption the settings take from the channel table.
constexpr int32_t kTableChannel = 6;

void JoinMainWindowHooks() {
  // After each flip: the carried icon and the pointer picture, then the pointer's kind follows what
  // lies under it and a timed pointer action that ran out calls back.
  MainWindowHooks.drawPointer = [] {
    if (qo_Cursor == nullptr) return;
    qo_Cursor->DrawCarried();
    qo_Cursor->UpdateFrame();
  };
  // The display's first start-up turns both control-panel switches of the panel layout on; a
  // character's saved layout read at world entry replaces them.
  MainWindowHooks.turnOnControlPanelSwitches = [] {
    PanelLayout.panelSwitch1 = 1;
    PanelLayout.panelSwitch2 = 1;
  };
  MainWindowHooks.ownCharacterExists = [] { return qo_Role != nullptr; };
  MainWindowHooks.personManagerExists = [] { return qo_ManManager != nullptr; };
  MainWindowHooks.ownPersonId = []() -> uint32_t {
    const Tqo_Man* own = OwnPersonOrNull();
    return own != nullptr ? static_cast<uint32_t>(own->PersonId) : 0;
  };
}

// The saved panel layout on the panel as the world stage made it: a switch that is off folds its part
// away (the gauges to their compact row, the short-cut bar, the six main buttons out of view); the
// mode picks the second message panel's step, which the panel's cycle then takes one on (mode 2 shows
// the second panel, mode 0 hides it). Each part is set to what the layout says, so that applying the
// layout twice changes nothing.
void ApplyPanelLayout(uint8_t panelMode) {
  if (qo_ControlForm != nullptr) {
    if ((qo_ControlForm->compactFlag != 0) != (PanelLayout.panelSwitch1 == 0)) qo_ControlForm->ToggleGauges();
    if ((qo_ControlForm->barHidden != 0) != (PanelLayout.panelSwitch2 == 0))
      qo_ControlForm->ToggleShortcutBar();
    qo_ControlForm->notePanelState = panelMode;
    qo_ControlForm->CycleNotePanel();
  }
  // Without the system buttons (a redirected link makes none) there is nothing to slide.
  for (Tqo_SysButton* button : qo_SysButtons) {
    if (button != nullptr && (button->slideFlag != 0) != (PanelLayout.systemButtons == 0))
      button->ToggleSlide();
  }
}

// The inverse of ApplyPanelLayout: the layout that, applied, gives the panel and the buttons as they
// are (the second message panel shown is mode 2, hidden mode 0).
void TakePanelLayout(TPanelLayout& layout) {
  if (qo_ControlForm != nullptr) {
    layout.panelSwitch1 = qo_ControlForm->compactFlag != 0 ? 0 : 1;
    layout.panelSwitch2 = qo_ControlForm->barHidden != 0 ? 0 : 1;
    layout.panelMode = qo_ControlForm->notePanelState == 0 ? 2 : 0;
  }
  for (const Tqo_SysButton* button : qo_SysButtons) {
    if (button == nullptr) continue;
    layout.systemButtons = button->slideFlag != 0 ? 0 : 1;
    break;
  }
}

void JoinGameSetHooks() {
  GameSetHooks.applyPanelLayout = ApplyPanelLayout;
  GameSetHooks.takePanelLayout = TakePanelLayout;
  GameSetHooks.sixthChannelName = [] { return ChannelTableName(kTableChannel); };
  GameSetHooks.knownPlayerValue = [](const std::string& name) -> std::optional<int32_t> {
    if (qo_PlayerManager == nullptr) return std::nullopt;
    const Tqo_Player* player = qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfName(name));
    if (player == nullptr) return std::nullopt;
    return player->RecordValue;
  };
  GameSetHooks.sceneMusicChoice = [] {
    return qo_SceneCtrl != nullptr ? qo_SceneCtrl->ChooseSceneMusic() : 0;
  };
  GameSetHooks.beltBagHoldsItems = [] { return qo_Role != nullptr && qo_Role->WaistPackHasItems(); };
}

void JoinMapPaintHooks() {
  MapPaintHooks.remainsOnTop = [] { return qo_GameSet != nullptr && qo_GameSet->On(kRemainsOnTopSetting); };
  // The ranking directory's holder is the union record's leader.
  MapPaintHooks.rankingHolderId = [] { return qo_RankUnion != nullptr ? qo_RankUnion->LeaderId : 0; };
}

// The stage controller's messages go to the shared message box, which the toolkit's start-up makes
// before the stage controller exists; the system's box stands in only without it. A box still open
// with something to follow its OK (a refused login's quit) keeps that step: it runs after the new
// message's own, so a later message never leaves the game running on a closed link. The error log
// keeps each text, as it keeps those of the system's box.
void ShowStageMessage(const std::string& text, std::function<void()> afterClose) {
  if (qo_MessageForm == nullptr) {
    ShowDisplayMessage(text);
    if (afterClose) afterClose();
    return;
  }
  if (MessageBoxLogHook) MessageBoxLogHook(GbToDisplayPChar(text));
  TClosedMethod earlier = std::exchange(qo_MessageForm->closedMethod, nullptr);
  if (earlier) {
    afterClose = [later = std::move(afterClose), earlier = std::move(earlier)] {
      if (later) later();
      earlier();
    };
  }
  qo_MessageForm->ShowTextThen(text, std::move(afterClose));
}

}  // namespace

void InstallHookJoins() {
  JoinMainWindowHooks();
  JoinGameSetHooks();
  JoinMapPaintHooks();
  // A battle runs while the battle state exists.
  BattleInProgressHook = [] { return QM_Fight != nullptr; };
  StageHooks.showMessage = ShowStageMessage;
  // The command menu notes a study with the master when it asks the master to teach; the learning
  // window's close ends it.
  MasterStudyUnderWay = [] { return CommandListState.learningPending; };
  // A window made modal while the OK/Cancel box still asks the pending command's question closes the
  // practice window, unless it is the message box or a game table's window.
  ModalWindowSetHook = [](Tqo_GrBasic* window) {
    THudServices* hud = HudServices;
    if (hud == nullptr || hud->OKCancelForm() == nullptr || hud->OKCancelTag() == 0) return;
    if (hud->OKCancelTag() != hud->PendingCommand() || window == hud->MessageForm()) return;
    if (TableGameServices != nullptr && TableGameServices->IsGameTableWindow(window)) return;
    if (GrowthServices != nullptr && GrowthServices->PracticeWindow() != nullptr)
      GrowthServices->ClosePractice();
  };
}
