// The live world of the command menu: the spouse's name and the pet-trade switch come from the own
// character and its settings, the scene's refusal from the scene, and the own text firework bursts and
// writes its text in the first free slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "common/format.h"
#include "hud/command_menu.h"
#include "scene/firework_services.h"
#include "services/actor_services.h"
#include "services/scene_services.h"
#include "shell/game_set.h"
#include "shell/live_command_world.h"
#include "shell/stage_ctrl.h"
#include "support/null_actor_services.h"
#include "support/null_firework_services.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"

namespace {

TEST(LiveCommandWorldTest,
     TheSpouseNameThePetTradeSwitchAndTheBagItemsComeFromTheOwnCharacterAndItsSettings) {
  InstallLiveCommandWorld();
  TCommandWorld& world = LiveCommandWorld();
  auto role = std::make_unique<Tqo_Role>();
  auto settings = std::make_unique<Tqo_GameSet>();
  // The slots are declared after the objects they point to, so they are destroyed before them.
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, role.get()};
  ScopedGlobal<Tqo_GameSet> settingsSlot{qo_GameSet, settings.get()};
  role->SpouseName = "wife";
  EXPECT_EQ(world.SpouseName(), "wife");
  EXPECT_TRUE(world.PetTradeSwitch()) << "on unless the player turns it off";
  settings->PetTradeSwitch = 0;
  EXPECT_FALSE(world.PetTradeSwitch());

  // Only the filled slots of the bag asked count; a bag outside 1..5 holds nothing.
  role->BagAt(3)[1].item = 37840;
  // Bags are numbered from 1 but their lengths are indexed from 0, so bag 3 has its length in
  // BagLength[2]. The item lies in slot 1: a length of 1 covers slot 0 only and hides it, a length
  // of 2 brings it in.
  role->BagLength[2] = 1;
  EXPECT_FALSE(world.HoldsItemInBag(3, 37840));
  role->BagLength[2] = 2;
  EXPECT_TRUE(world.HoldsItemInBag(3, 37840));
  EXPECT_FALSE(world.HoldsItemInBag(2, 37840));
  EXPECT_FALSE(world.HoldsItemInBag(6, 37840));
  EXPECT_FALSE(world.HoldsItemInBag(0, 37840));
  SetLiveCommandWorld(nullptr);
}

// The mask is not zero, so the answer can be told from the 0 given while no actor services are
// installed.
class PayingActors : public TNullActorServices {
 public:
  uint16_t PaymentKindsMask() override { return 0x18; }
};

// The play-card and organisation commands read the server group, the payment switches and the online
// time.
TEST(LiveCommandWorldTest, TheServerGroupPaymentSwitchesAndOnlineTimeComeFromTheWorldEntryAndTheGameClock) {
  InstallLiveCommandWorld();
  TCommandWorld& world = LiveCommandWorld();
  auto stage = std::make_unique<Tqo_StageCtrl>();
  ScopedGlobal<Tqo_StageCtrl> stageSlot{qo_StageCtrl, stage.get()};
  stage->OnlineTimeValue = 9600;
  EXPECT_EQ(world.OnlineTime(), 9600);
  // This record is global and has no scoped slot here, so the number is put back by hand after the
  // loop.
  const uint32_t saved = EnterWorldValues.gameServerNumber;
  // The pairs fit groups of one hundred servers counted from 1: (301 - 1) / 100 + 1 and (400 - 1)
  // / 100 + 1 both give 4. Numbers 0 and 401 lie just outside the range and give group 0.
  for (const auto& [server, group] : {std::pair{0u, 0}, {1u, 1}, {301u, 4}, {400u, 4}, {401u, 0}}) {
    EnterWorldValues.gameServerNumber = server;
    EXPECT_EQ(world.ServerGroup(), group) << server;
  }
  EnterWorldValues.gameServerNumber = saved;
  // This must be asked before the actor services are installed below.
  EXPECT_EQ(world.PaymentSwitches(), 0) << "no own character yet";
  PayingActors actors;
  ScopedGlobal<TActorServices> actorSlot{ActorServices, &actors};
  EXPECT_EQ(world.PaymentSwitches(), 0x18);
  SetLiveCommandWorld(nullptr);
}

// Refuses action 7 alone, so the test sees that the action number reaches the scene and that its
// answer comes back.
class RefusingScene : public TNullSceneServices {
 public:
  bool ShowSceneNotice(int32_t action) override { return action == 7; }
};

// Both kinds of call go into one list, which lets the test check their order as well as their
// values.
class RecordingFireworks : public TNullFireworkServices {
 public:
  std::vector<std::string> calls;
  int32_t FreeTextFireworkSlot() override { return 4; }
  void LaunchBurstGroup(int32_t x, int32_t y, int32_t sizeIndex, int32_t count) override {
    calls.push_back(Format("burst %d %d %d %d", x, y, sizeIndex, count));
  }
  void StartTextFirework(int32_t slot, int32_t kind, int32_t x, int32_t y, const std::string& text,
                         int32_t colour, int32_t layout) override {
    calls.push_back(Format("text %d %d %d %d %s %d %d", slot, kind, x, y, text.c_str(), colour, layout));
  }
};

TEST(LiveCommandWorldTest, TheSceneRefusesThroughItsNoticeAndTheTextFireworkTakesTheFreeSlot) {
  InstallLiveCommandWorld();
  TCommandWorld& world = LiveCommandWorld();
  EXPECT_FALSE(world.ShowSceneNotice(7)) << "no scene, no refusal";
  RefusingScene scene;
  RecordingFireworks fireworks;
  ScopedGlobal<TSceneServices> sceneSlot{SceneServices, &scene};
  ScopedGlobal<TFireworkServices> fireworkSlot{FireworkServices, &fireworks};
  EXPECT_TRUE(world.ShowSceneNotice(7));
  EXPECT_FALSE(world.ShowSceneNotice(1));

  // The 4 is the slot the firework services report as free, not the 5 passed in.
  EXPECT_EQ(world.TakeTextFireworkSlot(5), 4);
  world.StartTextFirework(4, 300, 200, "hello", 3);
  // One call makes two: first a burst of 8 with size index 0 at the same point, then the text in
  // slot 4, with the 3 arriving as its colour.
  EXPECT_EQ(fireworks.calls, (std::vector<std::string>{"burst 300 200 0 8", "text 4 1 300 200 hello 3 1"}));
  SetLiveCommandWorld(nullptr);
}

}  // namespace
