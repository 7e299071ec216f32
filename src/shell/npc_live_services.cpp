// The NPC services of the running client: the control panel's stage byte and counter-mode scenes, and
// the talk box, prize, choice, composition and feature-list windows an NPC click opens, through the
// subsystems that own them.
#include "shell/npc_live_services.h"

#include <cstdint>
#include <vector>

#include "battle/presentation/screen_menu.h"
#include "hud/control_form.h"
#include "services/commerce_services.h"
#include "services/hud_services.h"
#include "services/npc_services.h"
#include "services/special_services.h"

namespace {

class TLiveNpcServices : public TNpcServices {
 public:
  uint8_t StageByte() override { return qo_ControlForm != nullptr ? qo_ControlForm->stageByte : 0; }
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
  void ShowFeatureChoiceList(int32_t /*skip*/, int32_t kind) override {
    Open(TFeatureWindow::FeatureChoiceList, {kind});
  }

 private:
  static void Open(TFeatureWindow window, const std::vector<int32_t>& args) {
    if (SpecialFunctionServices != nullptr) SpecialFunctionServices->OpenFeatureWindow(window, args);
  }
};

TLiveNpcServices liveNpcServices;

}  // namespace

void InstallLiveNpcServices() {
  if (NpcServices == nullptr) NpcServices = &liveNpcServices;
}

void RemoveLiveNpcServices() {
  if (NpcServices == &liveNpcServices) NpcServices = nullptr;
}
