// Tests of the sky lanterns: the course of one lantern (rise, hover, rise again, lifetime by scene mode),
// its screen positions and ground figure, and the list's slots (first free of 0..Count, slot 0 reused
// when all 2000 are taken, freed lanterns' slots used again) and the settings switch that shows them.
#include <gtest/gtest.h>

#include <string>

#include "features/companions/sky_lanterns.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"

namespace {

constexpr uint16_t kLanternScene = 1000;

TLanternView LanternView(int32_t mode, uint32_t now, bool shown = true, uint16_t ownScene = kLanternScene) {
  TLanternView view;
  view.sceneMode = mode;
  view.ownScene = ownScene;
  view.shown = shown;
  view.now = now;
  return view;
}

// Ticks the lantern `frames` times at 20 ms from `start`; returns the tick after the last frame.
uint32_t RunFrames(Tfy_AirLight& lantern, int32_t frames, uint32_t start, int32_t viewX, int32_t viewY) {
  uint32_t now = start;
  for (int32_t i = 0; i < frames; ++i) {
    now += 20;
    lantern.Update(viewX, viewY, LanternView(smTileMap, now));
  }
  return now;
}

TEST(SkyLanternTest, ALanternRisesHoversAndRisesAgainOverItsReleasePoint) {
  Tfy_AirLight lantern;
  lantern.Launch(40498, kLanternScene, 1000, 1000, 800, "wish", "name", LanternView(smTileMap, 1000));
  EXPECT_EQ(lantern.Figure, 42005);
  EXPECT_EQ(lantern.Lifetime, 50000u);
  EXPECT_EQ(lantern.FramePeriod, 160u);
  uint32_t now = RunFrames(lantern, 100, 1000, 600, 500);
  EXPECT_EQ(lantern.BodyX, 400);
  EXPECT_EQ(lantern.BodyY, 200);
  EXPECT_EQ(lantern.GroundX, 400);
  EXPECT_EQ(lantern.GroundY, 390);
  EXPECT_EQ(lantern.GroundFigure, 66002);
  EXPECT_EQ(lantern.GlowY, lantern.BodyY - 86);

  now = RunFrames(lantern, 151, now, 600, 500);
  EXPECT_EQ(lantern.Phase, 2);
  EXPECT_EQ(lantern.Rise, 251);
  EXPECT_EQ(lantern.GroundFigure, 66003);
  // The hover keeps the body still for 10000 ms.
  const uint32_t hoverStart = lantern.HoverStart;
  now = RunFrames(lantern, 500, now, 600, 500);
  EXPECT_EQ(now - hoverStart, 10000u);
  EXPECT_EQ(lantern.Phase, 2);
  EXPECT_EQ(lantern.BodyY, 300 - 251);
  now = RunFrames(lantern, 2, now, 600, 500);
  EXPECT_EQ(lantern.Phase, 3);
  EXPECT_EQ(lantern.Rise, 252);
  EXPECT_EQ(lantern.GroundFigure, 66004);
  EXPECT_LE(lantern.Frame, 6);
}

TEST(SkyLanternTest, LifetimeFollowsTheSceneModeWhetherShownOrNot) {
  struct TCase {
    int32_t mode;
    uint32_t lifetime;
    bool shown;
    uint16_t ownScene;
  };
  const TCase cases[] = {{smTileMap, 50000, true, kLanternScene},
                         {smSceneMap, 60000, false, kLanternScene},
                         {smHouse, 60000, true, 2},
                         {smHall, 60000, true, kLanternScene}};
  for (const TCase& c : cases) {
    Tfy_AirLightManager list;
    list.AddLantern("name", 40497, kLanternScene, 5000, 10, 10, "", LanternView(c.mode, 5000, c.shown));
    list.UpdateAll(0, 0, LanternView(c.mode, 5000 + c.lifetime, c.shown, c.ownScene));
    EXPECT_EQ(list.LiveCount(), 1) << c.mode;
    list.UpdateAll(0, 0, LanternView(c.mode, 5001 + c.lifetime, c.shown, c.ownScene));
    EXPECT_EQ(list.LiveCount(), 0) << c.mode;
    EXPECT_EQ(list.At(0), nullptr);
  }
  // An unknown item keeps no figure; another mode keeps the reset lifetime and frame period.
  Tfy_AirLight lantern;
  lantern.Launch(1, kLanternScene, 0, 0, 0, "", "", LanternView(smBattle, 0));
  EXPECT_EQ(lantern.Figure, 0);
  EXPECT_EQ(lantern.Lifetime, 60000u);
  EXPECT_EQ(lantern.FramePeriod, 80u);
}

TEST(SkyLanternTest, SlotsAreTakenFromZeroToCountAndSlotZeroIsReusedWhenFull) {
  Tfy_AirLightManager list;
  const TLanternView view = LanternView(smTileMap, 0);
  EXPECT_EQ(list.AddLantern("a", 40497, 1, 0, 0, 0, "", view), 0);
  EXPECT_EQ(list.AddLantern("b", 40497, 1, 0, 0, 0, "", view), 1);
  EXPECT_EQ(list.Count, 2);
  list.Lanterns[0].reset();
  EXPECT_EQ(list.AddLantern("c", 40497, 1, 0, 0, 0, "", view), 0);
  EXPECT_EQ(list.Count, 2);
  EXPECT_EQ(list.AddLantern("d", 40497, 1, 0, 0, 0, "", view), 2);

  Tfy_AirLightManager full;
  for (int32_t i = 0; i < Tfy_AirLightManager::kSlots; ++i)
    EXPECT_EQ(full.AddLantern("x", 40497, 1, 0, 0, 0, "", view), i);
  EXPECT_EQ(full.Count, Tfy_AirLightManager::kSlots - 1);
  EXPECT_EQ(full.AddLantern("new", 40499, 1, 0, 0, 0, "", view), 0);
  EXPECT_EQ(full.At(0)->Name, "new");
  EXPECT_EQ(full.At(0)->Figure, 42004);
  // The last slot (Count itself) is ticked too.
  full.UpdateAll(0, 0, LanternView(smTileMap, 50001));
  EXPECT_EQ(full.LiveCount(), 0);
}

// The frame's view shows the lanterns while the settings' "显示天灯" switch (setting 72) is on, and
// always when there are no settings.
TEST(SkyLanternSwitch, TheSettingsSwitchShowsOrHidesTheLanterns) {
  struct OptionShell : TNullShellServices {
    bool Option(int32_t number) override {
      asked = number;
      return on;
    }
    bool on = false;
    int32_t asked = 0;
  };
  EXPECT_TRUE(CurrentLanternView().shown);
  OptionShell shell;
  ScopedGlobal<TShellServices> shellScope{ShellServices, &shell};
  EXPECT_FALSE(CurrentLanternView().shown);
  EXPECT_EQ(shell.asked, 72);
  shell.on = true;
  EXPECT_TRUE(CurrentLanternView().shown);
}

}  // namespace
