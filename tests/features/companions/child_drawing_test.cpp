// The child's drawing rules: the body's pose and tint, what stands for a child showing a figure, the
// title line of a title code, the frames of the turn-and-fade effect (clipped to their sheets) and the
// work icon's frames.
#include <gtest/gtest.h>

#include <string>

#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "child_actor_fixture.h"
#include "common/language.h"
#include "features/companions/child_drawing.h"

namespace {

// Tests that need an actor get one from MakeChild, under the owner's id plus kChildOwnerIdOffset,
// and set its fields directly; the figure, title and effect-frame tests call static methods with
// plain values.
class ChildDrawingTest : public ChildActorFixture {};

TEST_F(ChildDrawingTest, ThePoseFollowsTheActionTheJumpAndTheOneShotPose) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset, 100, 100);
  EXPECT_EQ(child.BodyPose(), 7);
  child.WalkTo(300, 100);
  EXPECT_EQ(child.BodyPose(), 1);
  child.StartJump(300, 100, 400, 200);
  ASSERT_EQ(child.Action, kChildJump);
  // The limit still belongs to the jump: exactly JumpPoseMs after the start the pose is 1, and one
  // millisecond later it is 7.
  Advance(static_cast<uint32_t>(child.JumpPoseMs));
  EXPECT_EQ(child.BodyPose(), 1);
  Advance(1);
  EXPECT_EQ(child.BodyPose(), 7);
  child.OneShotPose = 1;
  child.Frame = 6;
  EXPECT_EQ(child.BodyPose(), 4);
  EXPECT_EQ(child.OneShotPose, 1);
  // BodyPose is more than a read. At Frame 6 it gives pose 4 and leaves OneShotPose set; at Frame
  // 7 it gives 4 once more and clears OneShotPose, so the flag is checked after the call.
  child.Frame = 7;
  EXPECT_EQ(child.BodyPose(), 4);
  EXPECT_EQ(child.OneShotPose, 0);
}

TEST_F(ChildDrawingTest, TheTintIsTheEffectsLevelOrTheNightLookEarlyInTheDay) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset);
  EXPECT_EQ(child.BodyTint(), 0);
  child.Looks[1].item = 27068;
  sceneCtrl.ClockPeriod = 2;
  EXPECT_EQ(child.BodyTint(), 10);
  sceneCtrl.ClockPeriod = 3;
  EXPECT_EQ(child.BodyTint(), 0);
  child.FadeFlags = kChildFadeBit;
  child.FadeLevel = 30;
  EXPECT_EQ(child.BodyTint(), 30);
}

TEST_F(ChildDrawingTest, AFigureStandsForTheBodyByItsIdAndPose) {
  struct Case {
    uint16_t figure;
    int32_t pose;
    bool asFigure;
    int32_t id;
    int32_t drawnPose;
  };
  // The body id passed in is 5, so a result of 5 means the child's own body. 9000 and 10000 give
  // their own number with the pose unchanged and figure false, while 10001 counts as a figure and
  // turns pose 7 into 2. 52001 keeps poses 1 and 4 but gives way to the body at 8 and 9.
  const Case cases[] = {
      {41005, 1, false, 5, 1},     // walking: its own body
      {41005, 7, true, 41005, 2},  // standing: the figure, pose 2
      {43002, 1, false, 5, 1},     {52001, 1, true, 52001, 1}, {52001, 4, true, 52001, 4},
      {52001, 8, false, 5, 8},     {52001, 9, false, 5, 9},    {9000, 7, false, 9000, 7},
      {10000, 1, false, 10000, 1}, {10001, 7, true, 10001, 2},
  };
  for (const Case& c : cases) {
    const TDox_ChildMan::TFigureShape shape = TDox_ChildMan::FigureShape(c.figure, 5, c.pose);
    EXPECT_EQ(shape.figure, c.asFigure) << c.figure << "/" << c.pose;
    EXPECT_EQ(shape.id, c.id) << c.figure << "/" << c.pose;
    EXPECT_EQ(shape.pose, c.drawnPose) << c.figure << "/" << c.pose;
  }
}

TEST_F(ChildDrawingTest, TitleCodesNameASkillAndARank) {
  struct Case {
    uint8_t code;
    std::string text;
  };
  const Case cases[] = {
      {0, ""}, {1, GB("伐木新手")}, {12, GB("工匠初学者")}, {110, GB("厨师宗师")}, {111, ""}, {255, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TDox_ChildMan::TitleText(c.code), c.text) << +c.code;
}

TEST_F(ChildDrawingTest, TheEffectShowsFifteenWhirlFramesThenNineWindFramesClippedToTheirSheets) {
  struct Case {
    uint8_t step;
    int32_t width, height;
    TRect part;
  };
  // Steps 0-14 are 200 high, so step 14 starts at 14 * 200 = 2800; later steps are 120 high and
  // count from 15, so step 23 starts at 8 * 120 = 960. A sheet that ends inside the frame (2900)
  // shortens the rectangle, and one that ends where the frame starts (2800) gives all zeros.
  const Case cases[] = {
      {0, 200, 3000, {0, 0, 200, 200}},      {14, 200, 3000, {0, 2800, 200, 3000}},
      {15, 120, 1080, {0, 0, 120, 120}},     {23, 120, 1080, {0, 960, 120, 1080}},
      {14, 200, 2900, {0, 2800, 200, 2900}}, {14, 200, 2800, {0, 0, 0, 0}},
      {20, 100, 1080, {0, 600, 100, 720}},   {23, 0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const TRect part = TDox_ChildMan::FadeFrame(c.step, c.width, c.height);
    EXPECT_EQ(part.Left, c.part.Left) << +c.step;
    EXPECT_EQ(part.Top, c.part.Top) << +c.step;
    EXPECT_EQ(part.Right, c.part.Right) << +c.step;
    EXPECT_EQ(part.Bottom, c.part.Bottom) << +c.step;
  }
}

TEST_F(ChildDrawingTest, TheRideViewGivesAStandingChildTheTagOfTheRidePicture) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset, 300, 300);
  EXPECT_FALSE(child.UsesFixedNameTag(false));
  EXPECT_TRUE(child.UsesFixedNameTag(true));
  child.State = 2;
  EXPECT_FALSE(child.UsesFixedNameTag(true));
}

TEST_F(ChildDrawingTest, TheWorkIconTurnsThroughThreeFramesOnlyForWorkingChildren) {
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset, 300, 300);
  for (uint8_t state : {0, 5, 6, 7}) {
    child.State = state;
    // 300 ms is longer than the 241 ms that turns the icon below, so a frame still at 0 is due to
    // the state and not to the time.
    Advance(300);
    child.DrawWorkIcon(0, 0);
    EXPECT_EQ(child.WorkIconFrame, 0) << +state;
  }
  child.State = 2;
  std::string frames;
  for (int32_t i = 0; i < 4; ++i) {
    Advance(241);
    child.DrawWorkIcon(0, 0);
    frames += std::to_string(child.WorkIconFrame);
  }
  EXPECT_EQ(frames, "1201");
  Advance(100);
  child.DrawWorkIcon(0, 0);
  EXPECT_EQ(child.WorkIconFrame, 1);
}

}  // namespace

namespace {

TEST_F(ChildDrawingTest, ThePaintHooksListTheChildrenAndGiveTheOtherHooksBack) {
  Tqo_MapCtrl map;
  ScopedGlobal<Tqo_MapCtrl> mapSlot{qo_MapCtrl, &map};
  int32_t remainsAdded = 0;
  // Set before the installation, so that the child hook has an earlier hook to pass the call on
  // to; the counter shows that it does.
  MapPaintHooks.addRemains = [&remainsAdded](int32_t, int32_t) { ++remainsAdded; };
  TDox_ChildMan& child = MakeChild(777 + kChildOwnerIdOffset, 300, 300);
  child.Scene = 1000;
  InstallChildPaintHooks();
  InstallChildPaintHooks();  // a second installation changes nothing
  MapPaintHooks.addRemains(0, 0);
  EXPECT_EQ(remainsAdded, 1);
  ASSERT_EQ(map.DrawCount, 1);
  EXPECT_EQ(map.DrawList[0].Object, &child);
  RemoveChildPaintHooks();
  map.DrawCount = 0;
  MapPaintHooks.addRemains(0, 0);
  EXPECT_EQ(remainsAdded, 2);
  EXPECT_EQ(map.DrawCount, 0);
  // The lambda refers to the local remainsAdded, and MapPaintHooks outlives this test, so a hook
  // left in place would write to a variable that is gone.
  MapPaintHooks.addRemains = nullptr;
}

}  // namespace
