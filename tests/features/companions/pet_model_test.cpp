// The following pet on its own (no world): its placement by kind, side and scene mode, the place beside
// the owner's destination by facing, the legs at the owner's speed (jumps, even sums, the end on the
// target), the animation's period, the bubble's expiry, the phrases of other players' pets, the errand
// timing and the loss of sight while out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/companions/pet.h"
#include "services/scene_services.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"

namespace {

class PetModelScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return mode; }
  bool IsTileCellBlocked(int32_t column, int32_t row) override {
    for (const auto& [c, r] : blocked) {
      if (c == column && r == row) return true;
    }
    return false;
  }
  int32_t mode = smTileMap;
  std::vector<std::pair<int32_t, int32_t>> blocked;  // tile cells (column, row)
};

class PetModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedTick_ = FrameTick;
    FrameTick = 100000;
    owner.Speed = 260;
  }
  void TearDown() override { FrameTick = savedTick_; }

  PetModelScene scene;
  ScopedGlobal<TSceneServices> sceneScope{SceneServices, &scene};
  Tqo_Man owner;

 private:
  uint32_t savedTick_ = 0;
};

TEST_F(PetModelTest, TheKindPlacesThePetBySideAndSceneMode) {
  struct Case {
    int32_t kind;
    int32_t mode;
    bool left;
    int32_t figure, sideX, sideY, lead, bubble;
  };
  const Case cases[] = {
      {52001, smTileMap, false, 20504, 20, 10, 10, -110},
      {52001, smTileMap, true, 20504, -20, -45, 10, -110},
      {52001, smSceneMap, true, 20504, -20, -17, 10, -110},
      {52001, 7, true, 20504, -20, -45, 10, -110},  // other modes
      {52004, smTileMap, false, 20501, 15, -25, 40, -55},
      {52004, smHall, false, 20501, 15, 5, 25, -55},
      {52007, smHouse, true, 20506, -15, -20, 25, -78},
      {52009, smHouse, true, 20507, -20, -50, 10, -110},
      {52012, smHouse, true, 20510, -25, -45, -10, -110},
      {52013, smTileMap, true, 20512, -25, -35, 20, -110},
      {52019, smTileMap, true, 20518, 15, -25, 40, -78},  // the same place on either side
      {52019, smSceneMap, true, 20518, 30, 20, 25, -78},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("%d mode %d %s", c.kind, c.mode, c.left ? "left" : "right"));
    scene.mode = c.mode;
    Tfy_Pet pet(&owner);
    pet.PlaceByKind(c.kind, c.left);
    EXPECT_EQ(pet.Kind, c.kind);
    EXPECT_EQ(pet.Figure, c.figure);
    EXPECT_EQ(pet.SideX, c.sideX);
    EXPECT_EQ(pet.SideY, c.sideY);
    EXPECT_EQ(pet.Lead, c.lead);
    EXPECT_EQ(pet.BubbleDY, c.bubble);
  }
  // Another kind changes only the kind; the figure stays as it was.
  Tfy_Pet pet(&owner);
  pet.PlaceByKind(52006, false);
  pet.PlaceByKind(52020, true);
  EXPECT_EQ(pet.Kind, 52020);
  EXPECT_EQ(pet.Figure, 20505);
  EXPECT_EQ(pet.SideX, 25);
}

TEST_F(PetModelTest, ThePetHeadsForItsPlaceBesideTheOwnersDestination) {
  struct Case {
    const char* name;
    int32_t mode;
    int32_t kind;
    bool left;
    uint8_t facing;
    int32_t x, y;  // the owner's destination
    int32_t targetX, targetY;
  };
  const Case cases[] = {
      {"tile, facing left, right side", smTileMap, 52001, false, 2, 500, 400, 500, 410},
      {"tile, facing up", smTileMap, 52001, false, 0, 500, 400, 460, 385},
      {"tile, facing down", smTileMap, 52001, false, 4, 500, 400, 460, 390},
      {"tile, up-left", smTileMap, 52001, false, 1, 500, 400, 480, 410},
      {"tile, down-left", smTileMap, 52001, false, 3, 500, 400, 520, 410},
      {"a negative lead walks ahead", smTileMap, 52012, false, 0, 500, 400, 440, 415},
      {"scene map, facing right", smSceneMap, 52001, false, 6, 500, 400, 500, 430},
      {"scene map, facing up", smSceneMap, 52001, false, 0, 500, 400, 440, 385},
      {"scene map, up-right", smSceneMap, 52001, false, 7, 500, 400, 540, 420},
      {"another mode", 7, 52001, false, 5, 500, 400, 500, 400},
      {"never below 0", smTileMap, 52001, true, 2, 10, 20, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene.mode = c.mode;
    owner.Facing = c.facing;
    Tfy_Pet pet(&owner);
    pet.PlaceByKind(c.kind, c.left);
    pet.X = 300;
    pet.Y = 300;
    pet.PickTarget(c.x, c.y);
    EXPECT_EQ(pet.TargetX, c.targetX);
    EXPECT_EQ(pet.TargetY, c.targetY);
    EXPECT_EQ(pet.StartX, 300);
    EXPECT_EQ(pet.Moving, 1);
    EXPECT_EQ(pet.LegStart, FrameTick);
  }
}

TEST_F(PetModelTest, ALegMovesAtTheOwnersSpeedKeepsTheSumEvenAndEndsOnTheTarget) {
  Tfy_Pet pet(&owner);
  pet.X = 100;
  pet.Y = 200;
  pet.StepToward(400, 200);  // dx 300 at 260 + 40 = 300 pixels per 2 s
  EXPECT_EQ(pet.Facing, 6);
  const uint32_t start = FrameTick;
  struct Step {
    uint32_t ms;
    int32_t x;
  };
  // trunc(300 * t / 2000) further, one more when X + Y would be odd.
  for (const Step& s : {Step{100, 116}, Step{510, 176}, Step{1000, 250}, Step{1990, 398}, Step{2000, 400}}) {
    FrameTick = start + s.ms;
    pet.Tick();
    EXPECT_EQ(pet.X, s.x) << s.ms;
    EXPECT_EQ(pet.Y, 200) << s.ms;
    EXPECT_EQ((pet.X + pet.Y) % 2, 0) << s.ms;
  }
  EXPECT_EQ(pet.Moving, 0);
  // A leg to where the pet stands ends at once; one 3000 pixels away is a jump.
  pet.StepToward(400, 200);
  pet.Tick();
  EXPECT_EQ(pet.Moving, 0);
  pet.StepToward(3400, 200);
  pet.Tick();
  EXPECT_EQ(pet.X, 3400);
  EXPECT_EQ(pet.Moving, 0);
  pet.StepToward(3400, 400);
  pet.Stop();
  EXPECT_EQ(pet.TargetY, pet.Y);
  EXPECT_EQ(pet.Moving, 0);
}

TEST_F(PetModelTest, TheFramesFollowTheWalkingSpeedAndTheBubbleLastsTwoSeconds) {
  owner.Speed = 60;
  Tfy_Pet pet(&owner);
  pet.StepToward(2000, 0);
  EXPECT_EQ(pet.CurrentFramePeriod(), 260u);  // 26000 div (60 + 40)
  pet.FrameStamp = FrameTick;
  FrameTick += 260;
  pet.Tick();
  EXPECT_EQ(pet.Frame, 0);
  FrameTick += 1;
  pet.Tick();
  EXPECT_EQ(pet.Frame, 1);
  pet.Stop();
  EXPECT_EQ(pet.CurrentFramePeriod(), 120u);
  // A speed that leaves nothing to divide by keeps the standing period.
  owner.Speed = -40;
  pet.StepToward(2000, 0);
  EXPECT_EQ(pet.CurrentFramePeriod(), 120u);

  pet.PlaceByKind(52001, false);
  pet.Chatter();
  EXPECT_EQ(pet.BubbleText, Utf8ToGb("？？？"));
  EXPECT_EQ(pet.BubbleDX, -53);
  FrameTick += 2000;
  pet.Tick();
  EXPECT_EQ(pet.BubbleShown, 1);
  FrameTick += 1;
  pet.Tick();
  EXPECT_EQ(pet.BubbleShown, 0);
  EXPECT_TRUE(pet.BubbleText.empty());
  // Kinds without a phrase say nothing; an owner on a vehicle keeps its pet quiet.
  pet.PlaceByKind(52009, false);
  pet.Chatter();
  EXPECT_EQ(pet.BubbleShown, 0);
  pet.PlaceByKind(52015, false);
  owner.VehicleId = 3;
  pet.Chatter();
  EXPECT_EQ(pet.BubbleShown, 0);
  owner.VehicleId = 0;
  pet.Chatter();
  EXPECT_EQ(pet.BubbleText, Utf8ToGb("嗷！嗷！嗷！ "));
}

TEST_F(PetModelTest, AnErrandLastsByTheSkillLevelAndSpeedOfTheCarriedPet) {
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  role.CurrentPet = 1;
  role.Pets[0].inUse = 1;
  struct Case {
    const char* name;
    int32_t proficiency;  // of the errand running (repair)
    uint8_t speed;
    int32_t spent;
    uint32_t lastDown;  // the last ms after the start at which the errand is not yet over
  };
  const Case cases[] = {
      {"level 40, speed 10: 50 s + 2 s", 180, 10, 0, 52000},
      {"the time already spent counts", 180, 10, 12000, 40000},
      {"a half rounds to the even second", 1050, 100, 0, 14000},  // 2500 / 200 = 12.5
      {"at least 10 s", 1050, 250, 0, 12000},
      {"at most 278 s", 0, 5, 0, 280000},
      {"no level and no speed: the longest", 0, 0, 0, 280000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    role.Pets[0].skillValues[3] = c.proficiency;
    role.Pets[0].speed = c.speed;
    Tfy_Pet pet(&owner);
    pet.ErrandRepair = 1;
    pet.ErrandTimeSpent = c.spent;
    const uint32_t start = FrameTick - c.lastDown;
    EXPECT_FALSE(pet.ErrandTimeUp(start));
    EXPECT_EQ(pet.TimerArmed, 1);
    EXPECT_TRUE(pet.ErrandTimeUp(start - 1));
    EXPECT_EQ(pet.TimerArmed, 0);
  }
  // Spent time beyond the duration is up at once; the timed outing lasts 22 s once the pet went out.
  Tfy_Pet pet(&owner);
  pet.ErrandSell = 1;
  pet.ErrandTimeSpent = 60000;
  role.Pets[0].skillValues[0] = 180;
  role.Pets[0].speed = 10;
  EXPECT_TRUE(pet.ErrandTimeUp(FrameTick));
  Tfy_Pet outing(&owner);
  outing.WanderTimed = 1;
  EXPECT_FALSE(outing.ErrandTimeUp(FrameTick - 50000));
  outing.Wandering = 1;
  EXPECT_FALSE(outing.ErrandTimeUp(FrameTick - 22000));
  EXPECT_TRUE(outing.ErrandTimeUp(FrameTick - 22001));
}

TEST_F(PetModelTest, APetOutOfTheViewIsLostWhileOutAndSeenAgainOnceBack) {
  Tfy_Pet pet(&owner);
  pet.PlaceByKind(52003, false);
  pet.X = 1000;
  pet.Y = 300;
  pet.Out = 1;
  pet.Draw(0, 0);
  EXPECT_EQ(pet.Lost, 1);
  pet.X = 400;
  pet.Draw(0, 0);
  EXPECT_EQ(pet.Lost, 1);  // lost stays while the pet is out
  pet.X = 1000;
  pet.Out = 0;
  pet.Draw(0, 0);
  EXPECT_EQ(pet.Lost, 0);
  // A pet the server brings back appears beside its owner and walks to it with the return face.
  owner.X = 500;
  owner.Y = 600;
  pet.Returning = 1;
  pet.Draw(0, 0);
  EXPECT_EQ(pet.Returning, 0);
  EXPECT_EQ(pet.X, 750);
  EXPECT_EQ(pet.Y, 850);
  EXPECT_EQ(pet.FaceShown, 1);
  EXPECT_EQ(pet.FaceStart, FrameTick);
  EXPECT_EQ(pet.Moving, 1);
}

TEST_F(PetModelTest, AnErrandWalkGoesOnWhileTheMapLetsItAndIsLostOtherwise) {
  using Cells = std::vector<std::pair<int32_t, int32_t>>;
  struct Case {
    const char* name;
    int32_t x;  // the pet's position (cell 10 of row 10); it faces right, a step of 40 pixels ends in cell 13
    Cells blocked;
    bool steps;
    bool lost;
  };
  const Case cases[] = {
      {"open ground", 168, {}, true, false},
      {"a wall round which a way leads", 168, {{11, 10}}, true, false},
      {"the next point blocked, free cells before it", 168, {{13, 10}}, true, true},
      {"the next point blocked and a wall right ahead", 168, {{11, 10}, {13, 10}}, false, true},
      {"shut in",
       168,
       {{11, 9}, {11, 10}, {11, 11}, {10, 9}, {10, 11}, {9, 9}, {9, 10}, {9, 11}},
       false,
       false},
      {"too near the view's edge", 40, {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene.blocked = c.blocked;
    Tfy_Pet pet(&owner);
    pet.X = c.x;
    pet.Y = 168;
    pet.Facing = 6;
    pet.Out = 1;
    pet.Tick();
    EXPECT_EQ(pet.Moving == 1, c.steps);
    if (c.steps) {
      EXPECT_EQ(pet.TargetX, c.x + 40);
    }
    EXPECT_EQ(pet.Lost, c.lost ? 1 : 0);
  }
  // A lost pet or one not out walks no further.
  scene.blocked.clear();
  Tfy_Pet pet(&owner);
  pet.X = 168;
  pet.Y = 168;
  pet.Out = 1;
  pet.Lost = 1;
  pet.Tick();
  EXPECT_EQ(pet.Moving, 0);
}

TEST(PetModelGlowTest, TheOwnPetsGrowthPicksTheGlowClass) {
  const struct {
    int32_t growth;
    int32_t glow;
  } cases[] = {{9999, 0}, {10000, 1}, {39999, 1}, {40000, 4}, {80000, 3}, {100000, 2}, {-5, 0}};
  for (const auto& c : cases) EXPECT_EQ(Tfy_Pet::GlowClassOfGrowth(c.growth), c.glow) << c.growth;
}

}  // namespace
