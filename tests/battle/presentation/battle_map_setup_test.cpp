// The battle map set-up: the scene and zone each kind and number choose, the ground copied with the
// view's height deciding the grid, the zones a number cannot name, kind 20's marks, and the special
// scripted battles that read only their ground.
#include "battle/presentation/battle_map_setup.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/fight_state.h"
#include "scene/scene_map.h"
#include "support/battle_file_writer.h"
#include "support/error_log_capture.h"
#include "support/mrg_writer.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

TEST(BattleMapSetUp, EachKindAndNumberChooseTheirSceneAndZone) {
  struct Case {
    uint8_t kind;
    int32_t number;
    std::optional<TBattleSceneChoice> choice;
  };
  const Case cases[] = {
      {9, 10350, TBattleSceneChoice{"g11350", 0}},  // map mode 3, thousands 10
      {4, 20350, TBattleSceneChoice{"g20350", 0}},  // map mode 3
      {4, 12245, TBattleSceneChoice{"g12045", 0}},  // map mode 2
      {9, 12145, TBattleSceneChoice{"g12145", 0}},  // any other map mode
      {12, 9602, TBattleSceneChoice{"9602", std::nullopt}},
      {12, 123405, TBattleSceneChoice{"1234", 5}},
      {1, 123415, TBattleSceneChoice{"1234", 15}},  // a zone no scene has
      {5, 9608, TBattleSceneChoice{"9608", 0}},
      {11, 9601, TBattleSceneChoice{"9601", std::nullopt}},
      {13, 9603, TBattleSceneChoice{"9603", std::nullopt}},
      {13, 45600, TBattleSceneChoice{"456", 0}},
      {2, 123405, std::nullopt},
      {16, 123405, std::nullopt},
      {28, 123405, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.kind} << " " << c.number);
    const std::optional<TBattleSceneChoice> got = ChooseBattleScene(c.kind, c.number);
    ASSERT_EQ(got.has_value(), c.choice.has_value());
    if (!got) continue;
    EXPECT_EQ(got->SceneName, c.choice->SceneName);
    EXPECT_EQ(got->Zone, c.choice->Zone);
  }
}

// Scenes "1234" and "8191": zone 1 of the first and zone 0 of the second span (0, 0) .. (300, 60), so
// the view is 400 x 160 and the grid runs to 10; their 4 x 4 cells hold their index as ground and the
// mark 2, but cell 4 (scene cell (1, 0)) the mark 1.
struct MapSetUpFixture : ::testing::Test {
  SceneResourceRoot root;
  std::unique_ptr<TVO_SceneHandle> scene;
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();
  void SetUp() override {
    SceneMapZoneFixture zone{.firstX = 0, .firstY = 0, .secondX = 300, .secondY = 60, .side = 4};
    for (uint8_t k = 0; k < 16; ++k) zone.cells.insert(zone.cells.end(), {k, 0, uint8_t(k == 4 ? 1 : 2), 0});
    SceneMapFixture map = LeastSceneMap();
    map.groundName = "1234";
    map.zones = {{.side = 2}, zone};
    SceneMapFixture other = LeastSceneMap();
    other.groundName = "8191";
    other.zones = {zone};
    root.Dir().Write("dat/WSG.dat", MakeMrgArchive({{"1234", map.Bytes()}, {"8191", other.Bytes()}}));
    scene = std::make_unique<TVO_SceneHandle>();
  }
};

TEST_F(MapSetUpFixture, AMapBattleTakesItsZoneTransposedOnAGridOfTheViewsHeight) {
  ScopedGlobal<TVO_SceneHandle> slot(VO_SceneHandle, scene.get());
  fight->WarKind = 12;
  fight->BattleId = 123401;
  fight->OccupancyAt(8, 9).InField = 5;  // inside the grid, beyond the zone: cleared
  uint8_t zone = 7;
  const auto view = SetupMapFromScene(*fight, zone);
  ASSERT_TRUE(view.has_value());
  EXPECT_EQ(zone, 1);
  EXPECT_EQ(fight->FieldWidth, 400);
  EXPECT_EQ(fight->FieldHeight, 160);
  EXPECT_EQ(fight->GroundOffsetX, 0);
  EXPECT_EQ(fight->GridSize, 10);
  EXPECT_EQ(fight->OccupancyAt(1, 2).InField, 2 * 4 + 1);
  EXPECT_EQ(fight->OccupancyAt(2, 1).InField, 1 * 4 + 2);
  EXPECT_EQ(fight->OccupancyAt(0, 1).EscapeCell, 1);
  EXPECT_EQ(fight->OccupancyAt(8, 9).InField, 0);

  // Kind 20 clears the copied marks 1 and marks the cells (90, 74) to (90, 81).
  fight->WarKind = 20;
  ASSERT_TRUE(SetupMapFromScene(*fight, zone).has_value());
  EXPECT_EQ(fight->OccupancyAt(0, 1).EscapeCell, 0);
  EXPECT_EQ(fight->OccupancyAt(0, 0).EscapeCell, 2);
  for (int32_t k = 73; k <= 82; ++k) EXPECT_EQ(fight->OccupancyAt(90, k).EscapeCell, k >= 74 && k <= 81) << k;

  // Kind 14's battle 819100 has a view 30 larger each way, and its grid follows the taller view.
  fight->WarKind = 14;
  fight->BattleId = 819100;
  ASSERT_TRUE(SetupMapFromScene(*fight, zone).has_value());
  EXPECT_EQ(zone, 0);
  EXPECT_EQ(fight->FieldWidth, 430);
  EXPECT_EQ(fight->FieldHeight, 190);
  EXPECT_EQ(fight->GridSize, 11);
}

TEST_F(MapSetUpFixture, AZoneANumberCannotNameLoadsNoGround) {
  ScopedGlobal<TVO_SceneHandle> slot(VO_SceneHandle, scene.get());
  ErrorLogCapture log;
  fight->WarKind = 1;
  fight->BattleId = 123415;
  uint8_t zone = 0;
  EXPECT_FALSE(SetupMapFromScene(*fight, zone).has_value());
  EXPECT_NE(log.Text().find("zone 15 is none of the ten"), std::string::npos) << log.Text();
}

TEST_F(MapSetUpFixture, TheSpecialScriptedBattlesReadOnlyTheirGround) {
  ScopedGlobal<TVO_SceneHandle> slot(VO_SceneHandle, scene.get());
  WriteScriptedBattleArchives(root.Dir().Path(), {MakeScriptedBattle(19002, "1234", 1)});
  fight->WarKind = 3;
  fight->BattleId = 19002;
  fight->RuleByte = 9;
  uint8_t zone = 0;
  ASSERT_TRUE(LoadBattleMapGround(*fight, 1, zone).has_value());
  EXPECT_EQ(zone, 1);
  EXPECT_EQ(fight->RuleByte, 0);
  EXPECT_EQ(fight->StartNpcRecords[0].Number, 0);
  EXPECT_EQ(fight->StoryScript[0].Speaker, 0);
  // Without the special flag the whole battle file is read, with its rule byte; kinds 0, 2 and 16
  // load nothing.
  ASSERT_TRUE(LoadBattleMapGround(*fight, 0, zone).has_value());
  EXPECT_EQ(fight->StartNpcRecords[0].Number, kScriptedPlacements[0].npc);
  EXPECT_EQ(fight->RuleByte, kScriptedRuleByte);
  EXPECT_EQ(fight->GridSize, 4);
  for (const uint8_t kind : {uint8_t{0}, uint8_t{2}, uint8_t{16}}) {
    fight->WarKind = kind;
    EXPECT_FALSE(LoadBattleMapGround(*fight, 0, zone).has_value()) << int{kind};
  }
}

}  // namespace
