// Non-player figure drawing on small pictures: where each layer lands at full and three-quarter size,
// shadows, markers, companion parts, still figures, the part fallbacks, hit tests, broken parts, and
// drawing into a rectangle of the display.
#include "media/figure_drawing.h"

#include <gtest/gtest.h>

#include "media/mouse_hover.h"
#include "media/part_frame_buffer.h"
#include "media/role_appearance.h"
#include "platform/display_surfaces.h"
#include "platform/exceptions.h"
#include "support/figure_scene.h"
#include "support/pictures.h"

namespace {

// Colour bases of the parts, one per part so that every frame drawn is told apart by its colour.
constexpr uint16_t kAttack10001 = 0x1000, kShadow = 0x2000, kWalk30000 = 0x3000, kStand30000 = 0x3400,
                   kAttack30000 = 0x3800, kMarker66003 = 0x4000, kStill41001 = 0x5000, kWalk20500 = 0x6000,
                   kStand20500 = 0x6400, kCompanionWalk = 0x7000, kCompanionStand = 0x7400,
                   kWalk10014 = 0x8000, kStand10021 = 0x8400, kWalk20484 = 0x9000, kMarker65007 = 0x9400,
                   kAttack10786 = 0xA000;

class FigureDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.AddFigure(10001, 3, MakeTinyPart(20, 4, 4, kAttack10001));
    scene.AddFigure(65005, 4, MakeTinyPart(1, 4, 4, kShadow));
    scene.AddFigure(30000, 1, MakeTinyPart(8, 4, 4, kWalk30000));
    scene.AddFigure(30000, 2, MakeTinyPart(8, 4, 4, kStand30000));
    scene.AddFigure(30000, 3, MakeTinyPart(8, 4, 4, kAttack30000));
    scene.AddFigure(30000, 4, MakeTinyPart(1, 4, 4, 0x0F00));  // a still picture nobody may draw
    scene.AddFigure(66003, 4, MakeTinyPart(1, 4, 4, kMarker66003));
    scene.AddFigure(41001, 4, MakeTinyPart(1, 4, 4, kStill41001));
    scene.AddFigure(20500, 1, MakeTinyPart(8, 4, 4, kWalk20500));
    scene.AddFigure(20500, 2, MakeTinyPart(8, 4, 4, kStand20500));
    scene.AddFigure(20500, 5, MovedPart(MakeTinyPart(8, 4, 4, kCompanionWalk), 10, 0));
    scene.AddFigure(20500, 6, MovedPart(MakeTinyPart(8, 4, 4, kCompanionStand), 10, 0));
    scene.AddFigure(10014, 1, MakeTinyPart(8, 4, 4, kWalk10014));
    scene.AddFigure(10021, 2, MakeTinyPart(8, 4, 4, kStand10021));
    scene.AddFigure(10786, 3, MakeTinyPart(8, 4, 4, kAttack10786));
    scene.AddFigure(20484, 1, MakeTinyPart(8, 4, 4, kWalk20484));
    scene.AddFigure(65007, 4, MakeTinyPart(1, 4, 4, kMarker65007));
    PartEntryFixture broken = MakeTinyPart(1, 4, 4, 0x0E00);
    broken.count = 3;  // fewer frame records than directions
    scene.AddFigure(30003, 2, broken);
    scene.AddFigure(30004, 1, MakeTinyPart(2, 4, 4, 0x0D00));
    role = &scene.Make();
    canvas.SetSize(200, 200);
    HitTestMouseX = HitTestMouseY = -1;
    MouseHover = TMouseHover{};
  }

  RoleScene scene;
  Tmainrole* role = nullptr;
  Tqo_PlainPic canvas;
};

TEST_F(FigureDrawing, FullSizeLayersLandWhereTheFigureKindPutsThem) {
  struct Case {
    const char* what;
    int32_t id, action, direction, frame;
    bool shadow;
    int32_t marker;
    uint8_t lift;
    std::vector<DrawnPart> expected;
  } cases[] = {
      // Anchor (100, 120). The shadow group gets 65005 at (x − 4, A − 68 + lift), the body stays at
      // A − 52; frame 37 attacking is frame 17 of 20, whose record lies at (6, −17) in direction 6.
      {"shadow group",
       10001,
       3,
       6,
       37,
       true,
       0,
       0,
       {Halved(TinyColour(kShadow, 0, 0), 96, 52, 4, 4),
        Whole(TinyColour(kAttack10001, 6, 17), 106, 51, 4, 4)}},
      {"shadow group, lifted shadow",
       10001,
       3,
       6,
       37,
       true,
       0,
       5,
       {Halved(TinyColour(kShadow, 0, 0), 96, 57, 4, 4),
        Whole(TinyColour(kAttack10001, 6, 17), 106, 51, 4, 4)}},
      {"shadow group without shadow",
       10001,
       3,
       6,
       37,
       false,
       0,
       0,
       {Whole(TinyColour(kAttack10001, 6, 17), 106, 51, 4, 4)}},
      // 10786 attacking in direction 1 is moved by (−10, 36) first; its shadow lies at A − 88, 20 right.
      {"moved figure with its own shadow place",
       10786,
       3,
       1,
       0,
       true,
       0,
       0,
       {Halved(TinyColour(kShadow, 0, 0), 106, 68, 4, 4),
        Whole(TinyColour(kAttack10786, 1, 0), 91, 104, 4, 4)}},
      // Other figures have no shadow of their own and stand 16 pixels higher when one is asked for.
      {"other figure", 30000, 3, 6, 37, true, 0, 0, {Whole(TinyColour(kAttack30000, 6, 5), 106, 47, 4, 4)}},
      {"other figure without shadow",
       30000,
       3,
       6,
       37,
       false,
       0,
       0,
       {Whole(TinyColour(kAttack30000, 6, 5), 106, 63, 4, 4)}},
      // Standing halves the frame.
      {"standing", 30000, 2, 1, 7, false, 0, 0, {Whole(TinyColour(kStand30000, 1, 3), 101, 65, 4, 4)}},
      {"marker kind 2",
       30000,
       1,
       0,
       0,
       true,
       2,
       0,
       {Whole(TinyColour(kMarker66003, 0, 0), 100, 139, 4, 4),
        Whole(TinyColour(kWalk30000, 0, 0), 100, 68, 4, 4)}},
      {"still figure: no shadow",
       41001,
       1,
       3,
       2,
       true,
       0,
       0,
       {Whole(TinyColour(kStill41001, 0, 0), 110, 78, 4, 4)}},
      // 20500 moves down by 33: its companion part (10 pixels right of the body in this fixture) and its
      // body both at (x, y − 19).
      {"companion part walking",
       20500,
       1,
       2,
       3,
       true,
       0,
       0,
       {Halved(TinyColour(kCompanionWalk, 2, 3), 112, 98, 4, 4),
        Whole(TinyColour(kWalk20500, 2, 3), 102, 98, 4, 4)}},
      {"companion part standing",
       20500,
       2,
       2,
       3,
       true,
       0,
       0,
       {Halved(TinyColour(kCompanionStand, 2, 1), 112, 100, 4, 4),
        Whole(TinyColour(kStand20500, 2, 1), 102, 100, 4, 4)}},
      // The direction marker of 20484 and its body, each with its layer fix: (0, −15) and (0, −20).
      {"direction marker",
       20484,
       1,
       1,
       0,
       true,
       0,
       0,
       {Halved(TinyColour(kMarker65007, 0, 0), 86, 61, 4, 4),
        Whole(TinyColour(kWalk20484, 1, 0), 101, 48, 4, 4)}},
      {"direction outside 0 to 7 is 4",
       30000,
       1,
       9,
       0,
       false,
       0,
       0,
       {Whole(TinyColour(kWalk30000, 4, 0), 104, 68, 4, 4)}},
      {"action 4 draws nothing", 30000, 4, 0, 0, true, 0, 0, {}},
      // A missing attacking part falls back to walking with the frame mod 8 (13 of 20 → 5), and a
      // missing walking part to standing with the same frame.
      {"attacking falls back to walking",
       10014,
       3,
       0,
       13,
       false,
       0,
       0,
       {Whole(TinyColour(kWalk10014, 0, 5), 100, 63, 4, 4)}},
      {"and to standing",
       10021,
       3,
       0,
       13,
       false,
       0,
       0,
       {Whole(TinyColour(kStand10021, 0, 5), 100, 63, 4, 4)}},
      {"broken part", 30003, 2, 0, 0, false, 0, 0, {}},
      {"frame beyond the part's frames", 30004, 1, 0, 5, false, 0, 0, {}},
      {"no part at all", 39999, 1, 0, 0, true, 0, 0, {}},
  };
  for (const Case& c : cases) {
    canvas.SetSize(200, 200);
    DrawFigure(*role, 100, 120, nullptr, c.id, c.action, c.direction, c.frame, canvas, 0, false, true,
               c.shadow, c.marker, c.lift);
    EXPECT_TRUE(ShowsParts(canvas, c.expected, std::string("figure ") + c.what));
  }
}

TEST_F(FigureDrawing, ThreeQuarterFormsScaleOffsetsAndFrames) {
  // 4 × 4 frames become 3 × 3; frame offsets are taken at three quarters, toward zero.
  DrawFigureSmall(*role, 100, 120, nullptr, 10001, 3, 6, 37, canvas, 0, false, true, true, 0, 2);
  EXPECT_TRUE(ShowsParts(canvas,
                         {Halved(TinyColour(kShadow, 0, 0), 96, 63, 3, 3),
                          Whole(TinyColour(kAttack10001, 6, 17), 104, 57, 3, 3)},
                         "small shadow group"));

  canvas.SetSize(200, 200);
  DrawFigureSmall(*role, 100, 120, nullptr, 20484, 1, 1, 0, canvas, 0, false, true, true, 0, 0);
  EXPECT_TRUE(ShowsParts(canvas,
                         {Halved(TinyColour(kMarker65007, 0, 0), 86, 79, 3, 3),
                          Whole(TinyColour(kWalk20484, 1, 0), 100, 69, 3, 3)},
                         "small direction marker"));

  // The still figure gets its three-quarter offset twice: (x + 14, y − 29).
  canvas.SetSize(200, 200);
  DrawFigureSmall(*role, 100, 120, nullptr, 41001, 1, 0, 0, canvas, 0, false, true, true, 0, 0);
  EXPECT_TRUE(
      ShowsParts(canvas, {Whole(TinyColour(kStill41001, 0, 0), 114, 91, 3, 3)}, "small still figure"));

  // Every layer half-transparent, the frame mod 8.
  canvas.SetSize(200, 200);
  DrawFigureSmallHalf(*role, 100, 120, nullptr, 10001, 3, 6, 37, canvas, 0, false, true, true, 0);
  EXPECT_TRUE(ShowsParts(canvas,
                         {Halved(TinyColour(kShadow, 0, 0), 96, 61, 3, 3),
                          Halved(TinyColour(kAttack10001, 6, 5), 104, 66, 3, 3)},
                         "small half"));

  canvas.SetSize(200, 200);
  DrawFigureSmallHalf(*role, 100, 120, nullptr, 30000, 4, 0, 0, canvas, 0, false, true, true, 0);
  EXPECT_TRUE(ShowsParts(canvas, {}, "small half, action 4"));
}

TEST_F(FigureDrawing, OwnerIsUnderTheMouseOnlyOnDrawnPixels) {
  int owner = 0;
  struct Case {
    int32_t mouseX, mouseY;
    bool hit;
  } cases[] = {
      {106, 51, true},   // the body's top-left pixel
      {109, 54, true},   // its bottom-right pixel
      {110, 51, false},  // beside it
      {97, 52, true},    // a drawn pixel of the half-transparent shadow (x + y odd)
      {96, 52, false},   // a left-out pixel of it
  };
  for (const Case& c : cases) {
    canvas.SetSize(200, 200);
    MouseHover = TMouseHover{};
    HitTestMouseX = c.mouseX;
    HitTestMouseY = c.mouseY;
    DrawFigure(*role, 100, 120, &owner, 10001, 3, 6, 37, canvas, 0, false, true, true, 0, 0);
    EXPECT_EQ(MouseHover.widgetUnderMouse == &owner, c.hit) << c.mouseX << ", " << c.mouseY;
  }
}

TEST_F(FigureDrawing, RangeErrorsOfTheLookups) {
  EXPECT_THROW(DrawFigure(*role, 100, 120, nullptr, 30000, 1, 0, -1, canvas, 0, false, true, false, 0, 0),
               ERangeError);
  TDXDraw display;
  display.Initialize(40, 30);
  EXPECT_THROW(DrawFigureInRect(*role, 10, 62, nullptr, 30000, 7, 0, 0, display, TRect{}, 0), ERangeError);
}

TEST(FigureOfModel, MapsTheFigureModels) {
  struct Case {
    int32_t model, expected;
  } cases[] = {{11, 10598},  {13, 10602},  {18, 10607}, {138, 10600},
               {145, 10613}, {250, 10571}, {19, 19},    {1, 1}};
  for (const Case& c : cases) {
    int32_t model = c.model;
    FigureOfModel(model);
    EXPECT_EQ(model, c.expected) << c.model;
  }
}

TEST(ShadowGroup, IdsWithTheSeparateShadow) {
  for (int32_t id : {10000, 19999, 20701, 20706, 41401, 41406, 62101, 62106})
    EXPECT_TRUE(IsShadowGroupFigure(id)) << id;
  for (int32_t id : {9999, 20000, 20700, 20707, 41400, 30000}) EXPECT_FALSE(IsShadowGroupFigure(id)) << id;
}

// A standing part of figure 31000 whose frame in direction 5 has a transparent first column.
PartEntryFixture PortraitPart() {
  PartEntryFixture part = MakeTinyPart(1, 4, 2, 0x0400);
  for (PartFrameFixture& f : part.frames) {
    for (size_t i = 0; i < f.indices.size(); i += 4) f.indices[i] = 0;
  }
  return part;
}

class FigureInRect : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.AddFigure(31000, 2, PortraitPart());
    role = &scene.Make();
    display.Initialize(24, 16);
    display.Surface().Fill(kBack);
  }
  // The back surface's pixels as a picture view.
  Tqo_MemSur& Back() {
    TDirectDrawSurface& s = display.Surface();
    view.pixels = s.Row(0);
    view.width = s.Width();
    view.height = s.Height();
    view.pitch = s.Pitch();
    return view;
  }

  static constexpr uint16_t kBack = 0x0042;
  RoleScene scene;
  Tmainrole* role = nullptr;
  TDXDraw display;
  Tqo_MemSur view;
};

TEST_F(FigureInRect, DrawsTheFrameOverTheSurfaceClippedToTheRectangle) {
  // Direction 5, frame 0: record (5, 0), so the frame's top-left pixel is at (10 + 5, 62 − 52).
  const uint16_t c = TinyColour(0x0400, 5, 0);
  DrawFigureInRect(*role, 10, 62, nullptr, 31000, 2, 5, 0, display, TRect{}, 0);
  // The transparent first column keeps the surface's pixels.
  EXPECT_TRUE(ShowsParts(Back(), {Whole(c, 16, 10, 3, 2)}, "in rect, unclipped", kBack));

  // A clip rectangle over the left half of the frame (x 15 to 16) changes only that half.
  display.Surface().Fill(kBack);
  DrawFigureInRect(*role, 10, 62, nullptr, 31000, 2, 5, 0, display, TRect{0, 0, 17, 16}, 0);
  EXPECT_TRUE(ShowsParts(Back(), {Whole(c, 16, 10, 1, 2)}, "in rect, left half", kBack));

  // A rectangle that misses the frame draws nothing.
  display.Surface().Fill(kBack);
  DrawFigureInRect(*role, 10, 62, nullptr, 31000, 2, 5, 0, display, TRect{0, 0, 8, 8}, 0);
  EXPECT_TRUE(ShowsParts(Back(), {}, "in rect, missed", kBack));

  // Frames reaching over the surface's edge are cut there.
  display.Surface().Fill(kBack);
  DrawFigureInRect(*role, 5, 67, nullptr, 31000, 2, 5, 0, display, TRect{}, 0);
  EXPECT_TRUE(ShowsParts(Back(), {Whole(c, 11, 15, 3, 1)}, "in rect, at the bottom edge", kBack));
}

}  // namespace
