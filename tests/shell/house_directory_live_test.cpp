// The house directory as the running client's other services reach it: the house-attribute command's
// access rule and window, the tax request, and the effect facts' built house answered by the housing
// service.
#include <gtest/gtest.h>

#include "actors/persons/man.h"
#include "features/housing/home_att_form.h"
#include "features/housing/home_handle.h"
#include "features/housing/housing_live.h"
#include "hud/command_menu.h"
#include "shell/effect_services_live.h"
#include "shell/live_command_world.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

using TAccess = TCommandWorld::THouseAccess;

// Runs the live command world and the live housing service over one shared house record,
// HomeHandle(), which the tests fill in directly in place of server messages.
class HouseDirectoryLiveTest : public WorldHandlerTest {
 protected:
  // The house record outlives a single test, so it is reset here as well as in TearDown; otherwise
  // an owner, tenant or house list could leak into the next case.
  void SetUp() override {
    HomeHandle() = Tmav_homeHandle{};
    StartWorld(hud, kWorldOwnId, 23105);
    InstallLiveCommandWorld();
  }
  void TearDown() override {
    CloseHouseAttributes();
    HomeHandle() = Tmav_homeHandle{};
    WorldHandlerTest::TearDown();
  }

  NoticeRecordingHud hud;
  // As a fixture member this is set before SetUp and lasts until after TearDown, so closing the
  // window there still finds the housing service.
  ScopedGlobal<THousingServices> housing{HousingServices, &HousingLive()};
};

TEST_F(HouseDirectoryLiveTest, OnlyTheOccupantStandingInAHouseMayOpenItsAttributes) {
  Tmav_homeHandle& home = HomeHandle();
  const struct {
    int32_t scene;
    uint32_t owner, tenant;
    TAccess access;
  } cases[] = {
      {23105, kWorldOwnId, 0, TAccess::Allowed},
      {23001, kWorldOwnId, 0, TAccess::Allowed},
      {23946, kWorldOwnId, 0, TAccess::Allowed},
      {24001, kWorldOwnId, 0, TAccess::Allowed},
      {24644, kWorldOwnId, 0, TAccess::Allowed},
      {23000, kWorldOwnId, 0, TAccess::NotHome},
      {23947, kWorldOwnId, 0, TAccess::NotHome},
      {24000, kWorldOwnId, 0, TAccess::NotHome},
      {24645, kWorldOwnId, 0, TAccess::NotHome},
      {21001, kWorldOwnId, 0, TAccess::NotHome},
      {23105, 5, 0, TAccess::NotOwner},
      {23105, 5, kWorldOwnId, TAccess::Allowed},
      {23105, kWorldOwnId, 6, TAccess::NotTenant},
  };
  // The scene is judged at both edges of two ranges, 23001 to 23946 and 24001 to 24644. Inside
  // them a nonzero tenant displaces the owner: with tenant 6 even the owner gets NotTenant.
  for (const auto& c : cases) {
    own->SetSceneId(static_cast<uint16_t>(c.scene));
    home.currentOwner = c.owner;
    home.currentTenant = c.tenant;
    EXPECT_EQ(CommandWorld().HouseAccess(), c.access) << c.scene << " " << c.owner << " " << c.tenant;
  }
  // The last row's refused state still stands, yet the window is expected to open: OpenWindow is
  // exercised apart from HouseAccess.
  CommandWorld().OpenWindow(TCommandWorld::TWindow::HouseAttributes, 0);
  ASSERT_NE(mav_homeAttForm, nullptr);
  EXPECT_TRUE(mav_homeAttForm->visible);
  CommandWorld().SetHouseTaxRequested();
  EXPECT_TRUE(home.houseCommandAsked);
  // Moving onto a land map closes the window.
  HousingLive().SetLandScene(true);
  EXPECT_EQ(mav_homeAttForm, nullptr);
  EXPECT_TRUE(home.OnLandMap);
}

TEST_F(HouseDirectoryLiveTest, TheEffectFactsAskTheHousingServiceWhetherAHouseIsBuilt) {
  TEffectServicesLive facts;
  Rmav_EmptySpace built;
  built.map = 21001;
  built.plot = 3;
  built.style = 1;
  built.scenes = {23105, 23106};
  HomeHandle().houses = {built};
  EXPECT_TRUE(facts.IsHouseBuilt(23105));
  EXPECT_FALSE(facts.IsHouseBuilt(23107));
  // Style 0 means not built, even though 23105 is still among the scenes. The list holds a copy,
  // so the entry itself is changed, not the local.
  HomeHandle().houses[0].style = 0;
  EXPECT_FALSE(facts.IsHouseBuilt(23105));
}

}  // namespace
