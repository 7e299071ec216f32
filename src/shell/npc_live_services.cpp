// The NPC services of the running client: the control panel's stage byte and counter-mode scenes, the
// hidden-name maps, the ranking leader's record and statue, and the talk box, prize, choice,
// composition and feature-list windows an NPC click opens, through the subsystems that own them.
#include "shell/npc_live_services.h"

#include <cstdint>
#include <vector>

#include "battle/presentation/screen_menu.h"
#include "features/kit/normal_form.h"
#include "features/organisations/war_npcs.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "services/commerce_services.h"
#include "services/hud_services.h"
#include "services/npc_services.h"
#include "services/special_services.h"
#include "shell/rank_union.h"
#include "shell/stage_ctrl.h"
#include "shell/stage_unit_services.h"

namespace {

class TLiveNpcServices : public TNpcServices {
 public:
  uint8_t StageByte() override { return qo_ControlForm != nullptr ? qo_ControlForm->stageByte : 0; }
  // --- contest battles: the counter event, the stage flags and the map switches the contest family sets.
  uint8_t EventSwitch() override { return Panel(&Tqo_ControlForm::counterActive); }
  uint8_t CampByte() override { return Panel(&Tqo_ControlForm::counterFirst); }
  uint8_t EventMode() override { return Panel(&Tqo_ControlForm::counterKind); }
  uint8_t CampDisplay() override { return Panel(&Tqo_ControlForm::counterDisplay); }
  uint8_t EventFlag(int32_t number) override {
    if (qo_ControlForm == nullptr || number < 1 || number > TContestEventState::kStageFlags) return 0;
    return qo_ControlForm->contestEvent.stageFlags[static_cast<size_t>(number - 1)];
  }
  // The wanderer's map and the guard counts that the server's event message sets.
  int32_t EventScene() override {
    return qo_ControlForm != nullptr ? qo_ControlForm->contestEvent.wandererMap : 0;
  }
  uint16_t BoardCount(int32_t slot) override {
    if (qo_ControlForm == nullptr || slot < 1 || slot > TContestEventState::kGuardPosts) return 0;
    return qo_ControlForm->contestEvent.guardCounts[static_cast<size_t>(slot - 1)];
  }
  uint8_t CommandNpcSwitch(int32_t number) override {
    if (qo_CommandForm == nullptr || number < 1 || number > 6) return 0;
    return qo_CommandForm->eventValues.mapSwitches[static_cast<size_t>(number - 1)];
  }
  bool IsCounterModeScene() override { return HudServices != nullptr && HudServices->IsCounterModeScene(); }
  // The screen menu kit's talk box decides for itself which NPC it opens for.
  void OpenTalkForNpc(int32_t npcId) override {
    if (QM_Menu != nullptr) QM_Menu->Talk().Open(npcId);
  }
  void ShowPrizeWindow() override { Open(TFeatureWindow::LabaSelect, {}); }
  // Tzeb_Pop_5 is made and opened only while it does not exist.
  void OpenChoicePopup(uint8_t first, uint8_t second) override {
    TSpecialFunctionServices* features = SpecialFunctionServices;
    if (features == nullptr ||
        features->OwnFact(TOwnFact::WindowOpen, static_cast<int32_t>(TFeatureWindow::Pop5)) != 0) {
      return;
    }
    features->OpenFeatureWindow(TFeatureWindow::Pop5, {first, second});
  }
  void OpenCompositionWindow(int32_t toolSet) override {
    if (CommerceServices != nullptr) CommerceServices->OpenCompositionWindow(toolSet);
  }
  // A set skip flag shows nothing; the list itself opens through the special functions' key.
  void ShowFeatureChoiceList(int32_t skip, int32_t kind) override {
    if (skip == 0) Open(TFeatureWindow::FeatureChoiceList, {kind});
  }
  // The own scene hides names (IsNameHiddenMap (0)).
  bool NameHiddenMap() override { return IsNameHiddenMap(0); }
  // The ranking leader's record and the statue it marks.
  int32_t RankUnionId() override { return qo_RankUnion != nullptr ? qo_RankUnion->UnionId : 0; }
  uint8_t RankUnionKind() override { return qo_RankUnion != nullptr ? qo_RankUnion->StatueKind : 0; }
  std::string RankUnionShortName() override {
    return qo_RankUnion != nullptr ? qo_RankUnion->Name : std::string();
  }
  std::string RankUnionOrgName() override {
    return qo_RankUnion != nullptr ? qo_RankUnion->UnionName : std::string();
  }
  void SetRankStatue(int32_t x, int32_t y, int32_t figure) override {
    if (qo_RankUnion != nullptr) qo_RankUnion->SetStatue(x, y, figure);
  }
  // --- misc: the zone war's NPCs (features/organisations/war_npcs.h) on the control panel's war state.
  bool IsOnOwnGround() override { return qo_ControlForm != nullptr && OwnMapInWarZone(*qo_ControlForm); }
  void StartCampBattle(int32_t npcId, int32_t x, int32_t y, int32_t flag) override {
    if (qo_ControlForm != nullptr)
      RequestWarNpcFight(*qo_ControlForm, npcId, x, static_cast<uint8_t>(flag), y);
  }
  void BuildNpcMarkers(int32_t kind) override { ShuffleNpcPlaces(kind); }
  // --- end misc
  // --- inlay: the multi-layout window's suit view, and its elixir pages rebuilt by 189/69.
  void ShowStatueItemGroup(int32_t group) override { OpenSuitView(group); }
  int32_t ShowingFormLayout() override { return ShowingNormalFormLayout(); }
  void RebuildFormPage(int32_t layout) override { RefreshElixirPage(layout); }
  // --- end inlay

 private:
  static uint8_t Panel(uint8_t Tqo_ControlForm::*field) {
    return qo_ControlForm != nullptr ? qo_ControlForm->*field : 0;
  }
  static void Open(TFeatureWindow window, const std::vector<int32_t>& args) {
    if (SpecialFunctionServices != nullptr) SpecialFunctionServices->OpenFeatureWindow(window, args);
  }

 public:
  // NPC 60457 of scene 2496 follows the control panel's appearance timer, its entry time into the scene.
  uint32_t AppearanceTimer() override {
    return qo_ControlForm != nullptr ? qo_ControlForm->SceneEntryTime() : 0;
  }
  void SetAppearanceTimer(uint32_t tick) override {
    if (qo_ControlForm != nullptr) qo_ControlForm->sceneEntryTime = tick;
  }
  // The control panel keeps the counter NPC's message for the NPC's event (special function 223).
  void SetPendingCounterMessage(const std::string& message) override {
    if (qo_ControlForm != nullptr) qo_ControlForm->pendingCounterMessage = message;
  }
  // The board kinds' source is not settled: no board.
  uint8_t BoardKind() override { return 0; }
  // Where the winners' names and kinds come from is not settled: none.
  std::string WinnerName(int32_t /*place*/) override { return {}; }
  uint8_t WinnerKind(int32_t /*place*/) override { return 0; }
  // How the client knows it is the fourth edition is not settled: never.
  bool FourthEdition() override { return false; }
  // What turns the number display on is not settled: off.
  bool NumberDisplayOn() override { return false; }
};

TLiveNpcServices liveNpcServices;

// The stage controller's elixir record (189/69/2): gathered flag at byte 12 (the first of the middle bytes).
TElixirView LiveElixirState() {
  if (qo_StageCtrl == nullptr) return {};
  const Tqo_StageCtrl::TInnerPill& pill = qo_StageCtrl->InnerPill;
  return {pill.attribute, pill.level, pill.attackBonus, pill.value, pill.middle[0], pill.strengthening};
}

}  // namespace

void InstallLiveNpcServices() {
  if (NpcServices == nullptr) NpcServices = &liveNpcServices;
  // --- inlay: the elixir state the multi-layout window shows.
  ElixirStateHook = LiveElixirState;
  // --- end inlay
}

void RemoveLiveNpcServices() {
  if (NpcServices == &liveNpcServices) NpcServices = nullptr;
}
