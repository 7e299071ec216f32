// The director's work around a battle at its start and when it is left, and the two named operations
// of the start: the closing of the feature windows and the head-effect pictures.
#include "battle/presentation/start_leave_steps.h"

#include <exception>
#include <memory>
#include <string>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/battle_director.h"
#include "battle/presentation/director_slots.h"
#include "battle/presentation/effect_pictures.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "hud/control_form.h"
#include "hud/note_form.h"
#include "hud/standard_dialogs.h"
#include "hud/sys_buttons.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/commerce_services.h"
#include "services/organisation_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/strip_animation.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t kChallengeBattleKind = 12;
// The chat panel's display mode that shows the log on its background, which battles do not offer.
constexpr int32_t kBackgroundChatMode = 2;
// The battle-map scenes with their own shop.
constexpr int32_t kFirstDotaScene = 17011;
constexpr int32_t kLastDotaScene = 17090;

// One step of the closing of the feature windows: a failure is logged and swallowed, so that the
// later windows are still closed.
template <typename Step>
void ClosingStep(const char* what, Step&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    WriteErrorLog(Format("battle start, closing %s: %s", what, e.what()));
  }
}

bool AtSea() {
  return SeaServices != nullptr && SeaServices->ShipManagerPresent() && SeaServices->BoatManagerFlag();
}

// The quick-bar entry that the pointer carries is linked to its bag slot again.
void RelinkCarriedEntry() {
  if (qo_Role != nullptr && qo_Cursor != nullptr) qo_Role->RelinkQuickBarEntry(qo_Cursor->quickBarIndex);
}

}  // namespace

void AnswerPendingChallenge(uint8_t battleKind) {
  if (battleKind != kChallengeBattleKind || ShellServices == nullptr || !ShellServices->WaitingForFight())
    return;
  if (Dox_OKCancelForm != nullptr) Dox_OKCancelForm->okButton->MouseDown(0, 0, 0);
  ShellServices->ClearWaitingForFight();
}

void EndOwnStateEffect() {
  Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && own->LightKind != 0) own->ClearLight();
}

void SwapSeaWindowsForBattle(bool intoBattle) {
  if (!AtSea()) return;
  SeaServices->ShowShipControl(!intoBattle);
  if (qo_ControlForm != nullptr) qo_ControlForm->SetVisible(intoBattle);
}

void LoadHeadEffectPictures(TDirectorSlots& slots) {
  try {
    std::unique_ptr<Tqo_MrgFile> archive = OpenEffectArchive("pic\\Thirteen.mrg");
    if (!archive) return;
    for (int32_t n = 1; n <= TDirectorSlots::kHeadPictures; ++n) {
      slots.SetHeadPicture(n - 1, std::make_unique<Tqo_Mem8bit>());
      LoadKeyedArchiveEntry(*archive, Format("Thirteen%ds", n), *slots.HeadPicture(n - 1));
    }
  } catch (const std::exception& e) {
    WriteErrorLog(Format("pic\\Thirteen.mrg: %s", e.what()));
  }
}

void QueueMainButtonsShown() {
  if (qo_MenuHandler == nullptr) return;
  for (Tqo_SysButton* button : qo_SysButtons)
    if (button != nullptr) qo_MenuHandler->QueueShow(button);
}

void EndBattleRequestWait() {
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->BattleWait = 0;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->battleEndTick = FrameTick;
}

void ClearOwnBattleValues() {
  if (qo_Role == nullptr) return;
  qo_Role->BattleByte = 0;
  qo_Role->BattleValue = 0;
}

void TQM::LoadThirteenPictures() {
  LoadHeadEffectPictures(Slots);
}

void TQM::CloseFeatureWindows() {
  if (qo_NoteForm != nullptr && qo_NoteForm->displayMode == kBackgroundChatMode)
    qo_NoteForm->backgroundFlag = false;
  if (OrganisationServices != nullptr && qo_MenuHandler != nullptr) {
    for (Tqo_GrBasic* window : OrganisationServices->CompetitionWindows())
      if (window != nullptr) qo_MenuHandler->QueueHide(window);
  }
  if (CommerceServices != nullptr) {
    TCommerceServices& commerce = *CommerceServices;
    ClosingStep("the bank", [&] { commerce.CloseBankWindow(); });
    ClosingStep("the reward bag", [&] { commerce.CloseRewardBag(); });
    ClosingStep("the shop", [&] {
      if (!commerce.ShopGoodsListExists()) return;
      commerce.FreeShop();
      if (qo_SceneCtrl != nullptr) qo_SceneCtrl->FinishCurrentEffect();
    });
    ClosingStep("the composition", [&] {
      if (commerce.FreeCompositionState()) RelinkCarriedEntry();
    });
    ClosingStep("the composition window", [&] {
      if (commerce.FreeCompositionWindow()) RelinkCarriedEntry();
    });
    const int32_t scene = ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
    if (Within(scene, kFirstDotaScene, kLastDotaScene))
      ClosingStep("the battle-map shop", [&] { commerce.CloseDotaStore(); });
  }
}
