// The running client's NPC services: installed only where no services are, and the windows an NPC click
// opens reach the subsystems that own them (the choice pop-up only while it does not exist).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/presentation/screen_menu.h"
#include "common/format.h"
#include "hud/control_form.h"
#include "scene/scene_ctrl.h"
#include "services/commerce_services.h"
#include "services/hud_services.h"
#include "services/npc_services.h"
#include "services/special_services.h"
#include "shell/npc_live_services.h"
#include "support/null_commerce_services.h"
#include "support/null_hud_services.h"
#include "support/null_npc_services.h"
#include "support/null_special_services.h"
#include "support/scoped_global.h"

namespace {

// Stands in for the special functions and turns an opened window into one text line, its enum
// number followed by a space and each argument. One comparison of the list therefore checks which
// windows opened, in what order and with what arguments. Opening a window never sets popupOpen;
// the test sets it by hand.
class LiveNpcFeatures : public TNullSpecialFunctionServices {
 public:
  // Answers 1 only when asked whether Pop5 is open while popupOpen is set; any other fact or
  // window gives 0.
  int64_t OwnFact(TOwnFact fact, int32_t arg) override {
    return fact == TOwnFact::WindowOpen && arg == static_cast<int32_t>(TFeatureWindow::Pop5) && popupOpen ? 1
                                                                                                          : 0;
  }
  void OpenFeatureWindow(TFeatureWindow window, const std::vector<int32_t>& args) override {
    std::string line = std::to_string(static_cast<int32_t>(window));
    for (int32_t a : args) line += Format(" %d", a);
    opened.push_back(line);
  }
  bool popupOpen = false;
  std::vector<std::string> opened;
};

class LiveNpcCommerce : public TNullCommerceServices {
 public:
  void OpenCompositionWindow(int32_t set) override { sets.push_back(set); }
  std::vector<int32_t> sets;
};

class LiveNpcHud : public TNullHudServices {
 public:
  bool IsCounterModeScene() override { return true; }
};

std::string LiveNpcLine(TFeatureWindow window, const std::string& args) {
  return std::to_string(static_cast<int32_t>(window)) + args;
}

TEST(NpcLiveServicesTest, InstalledOnlyWhereNoneAreAndTheClicksReachTheirSubsystems) {
  TNullNpcServices standIn;
  {
    ScopedGlobal<TNpcServices> slot{NpcServices, &standIn};
    InstallLiveNpcServices();
    EXPECT_EQ(NpcServices, &standIn);
    // Removal must leave the slot alone here, because the object in it was not put there by the
    // install call.
    RemoveLiveNpcServices();
    EXPECT_EQ(NpcServices, &standIn);
  }
  ScopedGlobal<TNpcServices> slot{NpcServices, nullptr};
  InstallLiveNpcServices();
  ASSERT_NE(NpcServices, nullptr);
  EXPECT_FALSE(NpcServices->IsCounterModeScene());
  EXPECT_EQ(NpcServices->StageByte(), 0);
  NpcServices->ShowPrizeWindow();  // nothing to open it: no effect

  LiveNpcFeatures features;
  LiveNpcCommerce commerce;
  LiveNpcHud hud;
  // These three slots are filled after the install, so the calls below pass only if the installed
  // services look up the globals at call time instead of keeping the pointers they found when
  // installed.
  ScopedGlobal<TSpecialFunctionServices> featureSlot{SpecialFunctionServices, &features};
  ScopedGlobal<TCommerceServices> commerceSlot{CommerceServices, &commerce};
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  EXPECT_TRUE(NpcServices->IsCounterModeScene());
  NpcServices->ShowPrizeWindow();
  NpcServices->OpenChoicePopup(2, 251);
  // From here the fake reports the pop-up as open, so the repeated call with the same 2 and 251
  // must add no second Pop5 line.
  features.popupOpen = true;
  NpcServices->OpenChoicePopup(2, 251);
  // Only the second argument reaches the window: 0 and 22 go in, and the recorded line ends in "
  // 22".
  NpcServices->ShowFeatureChoiceList(0, 22);
  NpcServices->OpenCompositionWindow(41262);
  EXPECT_EQ(features.opened,
            (std::vector<std::string>{LiveNpcLine(TFeatureWindow::LabaSelect, ""),
                                      LiveNpcLine(TFeatureWindow::Pop5, " 2 251"),
                                      LiveNpcLine(TFeatureWindow::FeatureChoiceList, " 22")}));
  EXPECT_EQ(commerce.sets, std::vector<int32_t>{41262});

  // The selected NPC reaches the screen menu's talk box, which opens for its own NPC in its own scene.
  NpcServices->OpenTalkForNpc(TTalk::kTalkNpc);  // no menu: no effect
  Tqo_SceneCtrl scene;
  scene.SceneId = TTalk::kTalkScene;
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot{qo_SceneCtrl, &scene};
  CreateScreenMenu();
  // The scene already matches, so the NPC number alone must keep the talk box shut.
  NpcServices->OpenTalkForNpc(TTalk::kTalkNpc + 1);
  EXPECT_FALSE(QM_Menu->open);
  NpcServices->OpenTalkForNpc(TTalk::kTalkNpc);
  EXPECT_TRUE(QM_Menu->open);
  FreeScreenMenu();
  // This time the install filled an empty slot, so removal has to set it back to null.
  RemoveLiveNpcServices();
  EXPECT_EQ(NpcServices, nullptr);
}

TEST(NpcLiveServicesTest, TheAppearanceTimerLivesOnTheControlPanel) {
  ScopedGlobal<TNpcServices> slot{NpcServices, nullptr};
  InstallLiveNpcServices();
  ASSERT_NE(NpcServices, nullptr);
  {
    ScopedGlobal<Tqo_ControlForm> noPanel{qo_ControlForm, nullptr};
    NpcServices->SetAppearanceTimer(5);  // no panel: kept nowhere
    EXPECT_EQ(NpcServices->AppearanceTimer(), 0u);
  }
  Tqo_ControlForm panel;
  ScopedGlobal<Tqo_ControlForm> panelSlot{qo_ControlForm, &panel};
  NpcServices->SetAppearanceTimer(123456);
  EXPECT_EQ(panel.sceneEntryTime, 123456u);
  // Writing the field directly shows that the panel holds the only value: the getter must return
  // 77, not a remembered 123456.
  panel.sceneEntryTime = 77;
  EXPECT_EQ(NpcServices->AppearanceTimer(), 77u);
  RemoveLiveNpcServices();
}

}  // namespace
