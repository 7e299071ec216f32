// The life of the house and headquarters interiors: the world's entry makes neither (it only draws their
// animation phases, so that the world's random numbers stay as they were), the first need within the
// world makes each once with its files, the world's end frees them, and outside the world the blank
// house drawer and the headquarters scene of first use answer as they always did.
#include <gtest/gtest.h>

#include <string>

#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/housing/headquarters_scene.h"
#include "features/housing/house_interior.h"
#include "features/housing/housing_live.h"
#include "media/resource_root.h"
#include "scene/scene_ctrl.h"
#include "support/error_log_capture.h"
#include "support/house_piece_files.h"
#include "support/scene_fakes.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

bool NoInteriorMade() {
  return ZEB_KDraw == nullptr && Lir_KDraw == nullptr && InteriorOfMode(smHouse) == nullptr &&
         InteriorOfMode(smHall) == nullptr;
}

// The world as its stage enters it: the scene controller made with the live housing service.
struct TInteriorLifeWorld {
  TInteriorLifeWorld() {
    WriteSampleSceneFiles(root.Dir());
    CreateSceneController();
  }
  ~TInteriorLifeWorld() { FreeSceneController(); }
  TInteriorLifeWorld(const TInteriorLifeWorld&) = delete;
  TInteriorLifeWorld& operator=(const TInteriorLifeWorld&) = delete;

  SceneResourceRoot root;
  SceneFakes fakes{SceneFakes::kActors | SceneFakes::kShell | SceneFakes::kHud | SceneFakes::kBattle};
  ScopedGlobal<THousingServices> housingSlot{HousingServices, &HousingLive()};
  ErrorLogCapture log;
};

TEST(InteriorLife, TheWorldsEntryMakesNeitherInteriorAndEachIsMadeOnceOnItsFirstScene) {
  TInteriorLifeWorld world;
  Tqo_SceneCtrl* scene = qo_SceneCtrl;
  EXPECT_TRUE(NoInteriorMade()) << "the world's entry makes neither interior";
  // An open map asks no interior.
  scene->EnterScene(1001);
  EXPECT_TRUE(NoInteriorMade());

  scene->EnterScene(23001);
  ASSERT_NE(ZEB_KDraw, nullptr) << "the first house entry makes the house";
  EXPECT_EQ(InteriorOfMode(smHouseEditing), ZEB_KDraw);
  EXPECT_EQ(&HouseDrawer(), ZEB_KDraw);
  EXPECT_EQ(ZEB_KDraw->CurrentMap, 23001);
  EXPECT_EQ(ZEB_KDraw->RoomRect, TZEB_KDraw::HouseLayoutOf(23001, 1).room);
  EXPECT_EQ(Lir_KDraw, nullptr) << "a house makes no headquarters";
  TZEB_KDraw* const house = ZEB_KDraw;

  world.fakes.actors.scene = 9601;
  scene->EnterScene(9601);
  ASSERT_NE(Lir_KDraw, nullptr) << "the first headquarters load makes the scene";
  EXPECT_EQ(InteriorOfMode(smHallEditing), Lir_KDraw);
  EXPECT_EQ(HousingLive().HeadquartersPieceCount(), 9) << "eight banners and the altar";
  EXPECT_EQ(ZEB_KDraw, house) << "made once";
  scene->EnterScene(23001);
  EXPECT_EQ(ZEB_KDraw, house);

  FreeSceneController();
  EXPECT_TRUE(NoInteriorMade());
  CreateSceneController();
  EXPECT_TRUE(NoInteriorMade()) << "the next entry makes neither again";
}

// A member asking the interior of a scene mode makes that interior, which answers as a fresh one.
TEST(InteriorLife, AModeMemberMakesTheInteriorItAsks) {
  THousingLive& live = HousingLive();
  live.CreateHouseInterior();
  EXPECT_TRUE(live.DrawerCellBlocked(smHouse, {20, 20})) << "every cell of a fresh house is blocked";
  EXPECT_NE(ZEB_KDraw, nullptr);
  EXPECT_EQ(Lir_KDraw, nullptr);
  EXPECT_TRUE(live.PieceReleaseMark(smHallEditing)) << "a fresh scene holds the release mark";
  EXPECT_NE(Lir_KDraw, nullptr);
  live.FreeHouseInterior();
  EXPECT_TRUE(NoInteriorMade());
}

// The world's entry draws both interiors' phases where it once made them: the numbers drawn after it are
// the same, and each interior, made later, starts from the phases drawn for it.
TEST(InteriorLife, TheWorldsEntryDrawsTheInteriorsPhasesAndLeavesTheRandomNumbersAsTheyWere) {
  THousingLive& live = HousingLive();
  RandSeed = 12345;
  const TInteriorScene::TAnimationPhases house = TInteriorScene::DrawAnimationPhases();
  const TInteriorScene::TAnimationPhases hall = TInteriorScene::DrawAnimationPhases();
  const uint32_t after = Random(1u << 30);

  RandSeed = 12345;
  live.CreateHouseInterior();
  EXPECT_TRUE(NoInteriorMade());
  EXPECT_EQ(Random(1u << 30), after);
  ASSERT_NE(HouseInterior(), nullptr);
  EXPECT_EQ(ZEB_KDraw->AnimationPhases, house);
  ASSERT_NE(HeadquartersInterior(), nullptr);
  EXPECT_EQ(Lir_KDraw->AnimationPhases, hall);
  live.FreeHouseInterior();
  EXPECT_TRUE(NoInteriorMade());
}

// Made late, the house reads the files of the resource root and logs a damaged one once.
TEST(InteriorLife, TheHouseMadeOnFirstNeedHasItsFilesAndLogsOnce) {
  ScratchDir dir;
  WriteHousePieceFiles(dir.Path());
  dir.Write("pic/Zeb_Kbjs.pkb", std::string(9 * 2002, '\0'));  // one record more than the file may hold
  const std::string savedRoot = ResourceRoot;
  ResourceRoot = dir.Path();
  ErrorLogCapture log;
  THousingLive& live = HousingLive();
  live.CreateHouseInterior();
  EXPECT_EQ(log.Text(), "") << "nothing is read at the world's entry";
  TZEB_KDraw& drawer = HouseDrawer();
  ASSERT_NE(drawer.PictureStore, nullptr);
  EXPECT_EQ(drawer.PictureStore->Picture(drawer.PictureStore->GetPicture(113)).width, 96);
  drawer.SelectPieceKind(25);
  EXPECT_EQ(drawer.Definition.ExtentJ, 3);
  EXPECT_EQ(&HouseDrawer(), &drawer);
  const std::string told = log.Text();
  EXPECT_NE(told.find("Zeb_Kbjs.pkb"), std::string::npos) << told;
  EXPECT_EQ(told.find("Zeb_Kbjs.pkb"), told.rfind("Zeb_Kbjs.pkb")) << told;
  live.FreeHouseInterior();
  ResourceRoot = savedRoot;
}

// Outside the world nothing changes: the blank drawer registers no interior, and the scene made on first
// use is dropped at the world's entry, whose own scene starts afresh.
TEST(InteriorLife, OutsideTheWorldTheBlankDrawerAndTheSceneOfFirstUseAnswerAsBefore) {
  SceneFakes fakes{SceneFakes::kActors | SceneFakes::kBattle | SceneFakes::kHud};
  THousingLive& live = HousingLive();
  ResetHouseDrawer();
  HouseDrawer().door = 2;
  EXPECT_EQ(ZEB_KDraw, nullptr);
  EXPECT_TRUE(live.DrawerCellBlocked(smHouse, {20, 20}));
  EXPECT_EQ(InteriorOfMode(smHouse), nullptr);

  fakes.actors.scene = 9601;
  live.LoadHeadquarters(9601);
  ASSERT_NE(Lir_KDraw, nullptr);
  EXPECT_EQ(live.HeadquartersPieceCount(), 9);
  live.CreateHouseInterior();
  EXPECT_TRUE(NoInteriorMade());
  EXPECT_EQ(live.HeadquartersPieceCount(), 0) << "the world's scene is a fresh one";
  EXPECT_EQ(HouseDrawer().door, 0) << "the world's house, not the blank drawer";
  live.FreeHouseInterior();
  EXPECT_TRUE(NoInteriorMade());
  EXPECT_EQ(HouseDrawer().door, 2) << "the blank drawer outlives the world";
  ResetHouseDrawer();
}

}  // namespace
