// The live world of the command menu: the spouse's name and the pet-trade switch come from the own
// character and its settings.
#include <gtest/gtest.h>

#include <memory>

#include "actors/own/own_role.h"
#include "hud/command_menu.h"
#include "shell/game_set.h"
#include "shell/live_command_world.h"
#include "support/scoped_global.h"

namespace {

TEST(LiveCommandWorldTest, TheSpouseNameAndThePetTradeSwitchComeFromTheOwnCharacterAndItsSettings) {
  InstallLiveCommandWorld();
  TCommandWorld& world = LiveCommandWorld();
  auto role = std::make_unique<Tqo_Role>();
  auto settings = std::make_unique<Tqo_GameSet>();
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, role.get()};
  ScopedGlobal<Tqo_GameSet> settingsSlot{qo_GameSet, settings.get()};
  role->SpouseName = "wife";
  EXPECT_EQ(world.SpouseName(), "wife");
  EXPECT_TRUE(world.PetTradeSwitch()) << "on unless the player turns it off";
  settings->PetTradeSwitch = 0;
  EXPECT_FALSE(world.PetTradeSwitch());
  SetLiveCommandWorld(nullptr);
}

}  // namespace
