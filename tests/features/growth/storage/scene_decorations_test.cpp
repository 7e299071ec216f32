// The scene's flying arrows and trap: their pictures, steps and ends on the fake clock, the pastes at the
// map view, the trap NPC hidden and shown again (looked up, so a freed NPC is not touched), the special
// function's openers and facts, and a trap type that names no picture.
#include "features/growth/storage/scene_decorations.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/npcs/npc_manager.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "services/actor_services.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/mrg_writer.h"
#include "support/null_actor_services.h"
#include "support/picture_entries.h"
#include "support/pictures.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

// The two colours differ from each other and from 0, the value of an unpainted canvas pixel, so
// one pixel tells arrow, trap and background apart.
constexpr uint16_t kArrowColour = 0x7BEF;
constexpr uint16_t kTrapColour = 0xF800;

// The view's origin is away from (0, 0), so a start point that ignored the view would show up in
// the arrows' coordinates.
class DecorViewActors : public TNullActorServices {
 public:
  int32_t ViewLeft() override { return 40; }
  int32_t ViewTop() override { return 30; }
};

class SceneDecorationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock and the resource root must be set before a decoration starts, since starting one
    // loads its pictures and its steps are timed on this clock.
    SetClockSource(&clock);
    ResourceRoot = dir.Path();
    // The trap pictures are four frames stacked vertically: 184 = 4 x 46 and 200 = 4 x 50. The
    // heights must stay multiples of four for the frame checks to hold.
    dir.Write("pic/ItemNpc5.mrg", MakeMrgArchive({{"FlyEr", MakeSolidPicture8Entry(2, 2, kArrowColour)},
                                                  {"FlyEr2", MakeSolidPicture8Entry(2, 2, kArrowColour)},
                                                  {"FlyEr3", MakeSolidPicture8Entry(2, 2, kArrowColour)},
                                                  {"FlyEr4", MakeSolidPicture8Entry(2, 2, kArrowColour)},
                                                  {"jiguan3", MakeSolidPicture8Entry(38, 184, kTrapColour)},
                                                  {"jiguan33", MakeSolidPicture8Entry(38, 184, kTrapColour)},
                                                  {"jiguan1", MakeSolidPicture8Entry(38, 200, kTrapColour)},
                                                  {"jiguan11", MakeSolidPicture8Entry(38, 200, kTrapColour)},
                                                  {"DanFire", MakeSolidPicture8Entry(2, 2, kTrapColour)},
                                                  {"DanSmoke", MakeSolidPicture8Entry(2, 2, kTrapColour)}}));
    canvas.SetSize(200, 200);
  }
  void TearDown() override {
    // The decorations are global, and one left running would make the next test's start do
    // nothing. They are freed while the clock and canvas still exist; the clock source is then
    // unset, because the fake clock dies with the fixture.
    FreeSceneDecorations();
    ResourceRoot = savedRoot;
    SetClockSource(nullptr);
  }
  // One frame of 20 ms.
  void Frame(int32_t viewX = 0, int32_t viewY = 0) {
    // Drawing comes before the clock moves, so the first frame is drawn at 0 ms and frame n at 20
    // x (n - 1) ms.
    DrawSceneDecorations(viewX, viewY);
    clock.Advance(20);
  }
  FakeClock clock;
  ScratchDir dir;
  // This initialiser runs while the fixture is constructed, before SetUp replaces ResourceRoot, so
  // it holds the value to put back.
  std::string savedRoot = ResourceRoot;
  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasSlot{FrameCanvas, &canvas};
};

TEST_F(SceneDecorationsTest, ArrowsCrossTheViewUntilTheFirstLeavesTopOrLeft) {
  StartMovingArrows(0, 0);
  ASSERT_NE(mav_MovingArrow, nullptr);
  Tmav_MovingArrow* arrows = mav_MovingArrow;
  EXPECT_EQ(arrows->Arrows[7].X, 800);
  EXPECT_EQ(arrows->Arrows[7].Y, 400);
  for (const auto& arrow : arrows->Arrows) ASSERT_NE(arrow.Picture, nullptr);
  StartMovingArrows(100, 100);
  EXPECT_EQ(mav_MovingArrow, arrows) << "a second effect while arrows fly does nothing";
  // Each frame of 20 ms ticks; a step comes whenever 10 ms of the timer's period have passed.
  int32_t lastX = 0, lastY = 0;
  // The position is noted before each frame, so after the loop it is the one from before the
  // ending step. The bound of 100 frames keeps the test finite if the arrows do not end.
  for (int frame = 0; frame < 100 && mav_MovingArrow != nullptr; ++frame) {
    lastX = mav_MovingArrow->Arrows[7].X;
    lastY = mav_MovingArrow->Arrows[7].Y;
    Frame();
  }
  EXPECT_EQ(mav_MovingArrow, nullptr);
  // Before the ending step arrow 7 stood at (250, -60) after ten steps; the 11th took it to (195, -106).
  EXPECT_EQ(lastX, 250);
  EXPECT_EQ(lastY, -60);
}

TEST_F(SceneDecorationsTest, AnArrowIsPastedAtItsMapPointLessTheView) {
  StartMovingArrows(0, 0);
  Tmav_MovingArrow& arrows = *mav_MovingArrow;
  // The other arrows go to (1000, 1000), which less the view is (950, 960), outside the 200 x 200
  // canvas, so the pixels checked belong to arrow 2.
  for (auto& arrow : arrows.Arrows) arrow.X = arrow.Y = 1000;
  arrows.Arrows[2].X = 70;
  arrows.Arrows[2].Y = 90;
  arrows.Tick();  // the period begins: no step yet
  arrows.Draw(50, 40);
  // Map point (70, 90) less the view (50, 40) is (20, 50), and Row takes y first. The picture is 2
  // x 2, so it covers rows 50 and 51 and leaves row 49 blank.
  EXPECT_EQ(canvas.Row(50)[20], kArrowColour);
  EXPECT_EQ(canvas.Row(51)[21], kArrowColour);
  EXPECT_EQ(canvas.Row(49)[20], 0);
}

TEST_F(SceneDecorationsTest, TheTrapShowsFourFramesOfItsTypesHeightAndShowsItsNpcAgain) {
  Tqo_NPCManager npcs;
  ScopedGlobal<Tqo_NPCManager> npcSlot{qo_NPCManager, &npcs};
  // The first argument, 12, is the number the trap is given to find its NPC; the returned slot is
  // only the index for At.
  const int32_t slot = npcs.Add(12, 41240, "trap");
  ASSERT_GE(slot, 0);
  npcs.At(slot)->Visible = 1;
  for (const auto& [type, height] : {std::pair{6, 46}, std::pair{5, 46}, std::pair{2, 50}}) {
    StartMovingTrap(type, 80, 60, 12);
    ASSERT_NE(mav_MovinGjiguan, nullptr) << type;
    Tmav_MovinGjiguan& trap = *mav_MovinGjiguan;
    EXPECT_EQ(npcs.At(slot)->Visible, 0) << "hidden while the trap runs";
    // The second start must be dropped as a whole: replacing the running trap would lose the
    // number of the NPC it has hidden.
    StartMovingTrap(1, 0, 0, -1);
    EXPECT_EQ(mav_MovinGjiguan, &trap) << "one trap at a time";
    // Frames 0..3 for about 560 ms each; a step needs more than 560 ms.
    for (int frame = 0; frame <= 3; ++frame) {
      EXPECT_EQ(trap.Frame, frame) << type;
      // Source selects one frame of the stacked picture. For type 2, frame 3 it is rows 150 to
      // 200, the last quarter of the 200 rows.
      EXPECT_EQ(trap.Source.Top, height * frame) << type;
      EXPECT_EQ(trap.Source.Bottom, height * (frame + 1)) << type;
      EXPECT_EQ(trap.Source.Right, 38);
      // Exactly 560 ms must not step, but 561 must. On frame 3 the step ends the trap, so the
      // reference is not used after the loop.
      clock.Advance(560);
      DrawSceneDecorations(20, 10);
      ASSERT_EQ(mav_MovinGjiguan, &trap) << "not yet 560 ms";
      clock.Advance(1);
      DrawSceneDecorations(20, 10);
    }
    EXPECT_EQ(mav_MovinGjiguan, nullptr) << "ended on frame 3 and freed";
    EXPECT_EQ(npcs.At(slot)->Visible, 1) << "the NPC is shown again";
    // The trap at (80, 60) less the view (20, 10) is pasted at (60, 50); the pixels just above and
    // to the left stay blank.
    EXPECT_EQ(canvas.Row(50)[60], kTrapColour) << "pasted at the map point less the view";
    EXPECT_EQ(canvas.Row(49)[60], 0);
    EXPECT_EQ(canvas.Row(50)[59], 0);
  }
}

TEST_F(SceneDecorationsTest, ATrapOfAnUnknownTypeOrWhoseNpcIsGoneHarmsNothing) {
  Tqo_NPCManager npcs;
  ScopedGlobal<Tqo_NPCManager> npcSlot{qo_NPCManager, &npcs};
  const int32_t slot = npcs.Add(5, 41234, "trap");
  npcs.At(slot)->Visible = 1;
  for (int32_t type : {0, 11, -1}) {
    // The type has to be checked before the NPC is hidden, because without a trap nothing would
    // show the NPC again.
    StartMovingTrap(type, 0, 0, 5);
    EXPECT_EQ(mav_MovinGjiguan, nullptr) << type;
    EXPECT_EQ(npcs.At(slot)->Visible, 1) << "the NPC stays visible";
  }
  // The NPC leaves (a scene change) while its trap runs: the end finds no NPC and only ends.
  StartMovingTrap(2, 0, 0, 5);
  // The trap holds the NPC's number, not a pointer, so the lookup at its end finds nothing instead
  // of reading a destroyed object.
  npcs.Clear();
  // Each 600 ms exceeds the 560 ms of a frame, so five draws are enough for the four steps that
  // end the trap.
  for (int i = 0; i < 5; ++i) {
    clock.Advance(600);
    DrawSceneDecorations(0, 0);
  }
  EXPECT_EQ(mav_MovinGjiguan, nullptr);
}

TEST_F(SceneDecorationsTest, TheSceneEffectsOpenThemThroughTheSpecialFunctions) {
  DecorViewActors actors;
  ScopedGlobal<TActorServices> actorSlot{ActorServices, &actors};
  Tqo_NPCManager npcs;
  ScopedGlobal<Tqo_NPCManager> npcSlot{qo_NPCManager, &npcs};
  const int32_t slot = npcs.Add(9, 41243, "trap");
  npcs.At(slot)->X = 300;
  npcs.At(slot)->Y = 200;
  npcs.At(slot)->Visible = 1;
  TSpecialFunctionServices& functions = FeatureSpecialFunctions();
  const auto arrowOpen = [&] {
    return functions.OwnFact(TOwnFact::WindowOpen, static_cast<int32_t>(TFeatureWindow::MovingArrow));
  };
  EXPECT_EQ(arrowOpen(), 0);
  functions.OpenFeatureWindow(TFeatureWindow::MovingArrow, {});
  ASSERT_NE(mav_MovingArrow, nullptr);
  // With the view at (40, 30), the start is 800 + 40 = 840 across and 0 + 30 = 30 down.
  EXPECT_EQ(mav_MovingArrow->Arrows[1].X, 840) << "around the map view's origin";
  EXPECT_EQ(mav_MovingArrow->Arrows[1].Y, 30);
  EXPECT_EQ(arrowOpen(), 1);

  // The subject of effect 47 is the NPC itself: its number and point are read through the manager.
  EXPECT_EQ(functions.SubjectNpcNumber(npcs.At(slot)), 41243);
  int32_t x = 0, y = 0;
  functions.SubjectPosition(npcs.At(slot), x, y);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 200);
  int32_t notAnNpc = 0;
  // The subject arrives as an untyped pointer. One that is not among the manager's NPCs gives 0,
  // so the caller may pass other kinds of object.
  EXPECT_EQ(functions.SubjectNpcNumber(&notAnNpc), 0);

  EXPECT_EQ(functions.OwnFact(TOwnFact::MovingMechanism, 0), 0);
  functions.OpenFeatureWindow(TFeatureWindow::MovingMechanism, {3, 300, 200});
  ASSERT_NE(mav_MovinGjiguan, nullptr);
  // The arguments carry a type and a point but no NPC number, yet the trap holds NPC 9, which
  // stands at that same point.
  EXPECT_EQ(mav_MovinGjiguan->NpcObject, 9);
  EXPECT_EQ(npcs.At(slot)->Visible, 0);
  EXPECT_EQ(functions.OwnFact(TOwnFact::MovingMechanism, 0), 1);
}

// Frames of the flying arrows on the fake clock, the view at the map's origin, as checked by eye once.
TEST_F(SceneDecorationsTest, TheArrowFramesOnTheFakeClock) {
  // This replaces the archive from SetUp and must come before the start, which loads the pictures.
  // Their shapes and colours now differ, so the checksum also depends on which picture each arrow
  // uses.
  dir.Write("pic/ItemNpc5.mrg", MakeMrgArchive({{"FlyEr", MakeSolidPicture8Entry(24, 6, kArrowColour)},
                                                {"FlyEr2", MakeSolidPicture8Entry(24, 6, kTrapColour)},
                                                {"FlyEr3", MakeSolidPicture8Entry(6, 24, kArrowColour)},
                                                {"FlyEr4", MakeSolidPicture8Entry(6, 24, kTrapColour)}}));
  canvas.SetSize(800, 600);
  StartMovingArrows(0, 0);
  struct ArrowShot {
    int32_t frames;
    uint64_t checksum;
    const char* name;
  };
  // The frame counts are running totals, since the frame counter is not reset between shots: 1
  // frame, then 5 more, then 6 more. Frame 12 is drawn at 20 x 11 = 220 ms.
  const ArrowShot shots[] = {{1, 0x6fa4af4c5e1133c5, "arrows_first_frame"},
                             {6, 0x5eab4ccc9f5a243d, "arrows_after_100_ms"},
                             {12, 0x8e26ba0b604f0ea5, "arrows_after_220_ms"}};
  int32_t frame = 0;
  for (const ArrowShot& shot : shots) {
    for (; frame < shot.frames; ++frame) {
      // The canvas is blanked before every frame; otherwise the arrows' earlier positions would
      // remain as trails and enter the checksum.
      for (int32_t y = 0; y < 600; ++y) std::fill_n(canvas.Row(y), 800, uint16_t{0});
      Frame();
    }
    ASSERT_NE(mav_MovingArrow, nullptr) << shot.name;
    EXPECT_TRUE(PictureChecksumIs(canvas, shot.checksum, shot.name));
  }
}

}  // namespace
