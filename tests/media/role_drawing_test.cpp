// Player figure drawing on small pictures: layer order, the garment codes, pose and direction rules,
// the anchor, the shadow kinds of both sizes, figure models, tints, hit tests and the display rectangle.
#include "media/role_drawing.h"

#include <gtest/gtest.h>

#include "media/mouse_hover.h"
#include "media/part_frame_buffer.h"
#include "media/role_appearance.h"
#include "media/tint_planes.h"
#include "platform/display_surfaces.h"
#include "support/figure_scene.h"

namespace {

// Colour bases: bodies and shadows keep their entry's palette; equipment colours are the palette
// record's base + 0x100 × colour variant + index.
constexpr uint16_t kBody1 = 0x1000, kBody1Pose5 = 0x1100, kShadow1 = 0x1200, kBody6Pose2 = 0x1300,
                   kBody6Pose3 = 0x1400, kBody20Pose4 = 0x1500, kBody3 = 0x1600;
constexpr uint16_t kGarment = 0x2000, kWeapon = 0x2800, kThird = 0x3000;     // model 1's palettes
constexpr uint16_t kGarment3 = 0x5000, kWeapon3 = 0x5800, kThird3 = 0x6000;  // model 3's palettes
constexpr uint16_t kMark66002 = 0x4000, kMark66003 = 0x4100, kMark66004 = 0x4200, kFigure10598 = 0x4300,
                   kShadowFigure = 0x4400;

uint16_t EquipColour(uint16_t base, int32_t variant, int32_t direction, int32_t frame) {
  return static_cast<uint16_t>(TinyColour(base, direction, frame) + 0x100 * variant);
}

class RoleDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // Items 100 (garment, variant 2), 101 (weapon, variant 0), 102 (third part, variant 3), 103 (none).
    scene.items.Set(1, 100, "", "MA0102");
    scene.items.Set(2, 101, "", "WA0100");
    scene.items.Set(3, 102, "", "PA0103");
    scene.items.Set(4, 103, "", "");
    scene.data.files["role\\boy01.pal"] =
        MakeRolePaletteRecord("M1MA01", kGarment) + MakeRolePaletteRecord("M1WA01", kWeapon) +
        MakeRolePaletteRecord("M1PA01", kThird) + MakeRolePaletteRecord("M3MA01", kGarment3) +
        MakeRolePaletteRecord("M3WA01", kWeapon3) + MakeRolePaletteRecord("M3PA01", kThird3);
    // Every layer of a model lies at the same place; sizes shrink from the body to the third part, so
    // a layer drawn too early is covered by the one above it.
    scene.Add("role\\boy01.mrg", "role\\m10000.cp1", MakeTinyPart(3, 8, 8, kBody1));
    scene.Add("role\\boy01.mrg", "role\\m10000.cp5", MakeTinyPart(1, 2, 2, kBody1Pose5));
    scene.Add("role\\boy01.mrg", "role\\b10s.cp1", MovedPart(MakeTinyPart(3, 4, 4, kShadow1), 0, 20));
    scene.Add("role\\boy01.mrg", "role\\m1MA01.cp1", MakeTinyPart(3, 6, 6));
    scene.Add("role\\boy01.mrg", "role\\m1WA01.cp1", MakeTinyPart(3, 4, 4));
    scene.Add("role\\boy01.mrg", "role\\m1PA01.cp1", MakeTinyPart(3, 2, 2));
    scene.Add("role\\boy03.mrg", "role\\m30000.cp1", MakeTinyPart(3, 8, 8, kBody3));
    scene.Add("role\\boy03.mrg", "role\\m3MA01.cp1", MakeTinyPart(3, 6, 6));
    scene.Add("role\\boy03.mrg", "role\\m3WA01.cp1", MakeTinyPart(3, 4, 4));
    scene.Add("role\\boy03.mrg", "role\\m3PA01.cp1", MakeTinyPart(3, 2, 2));
    scene.Add("role\\boy06.mrg", "role\\m60000.cp2", MakeTinyPart(1, 2, 2, kBody6Pose2));
    scene.Add("role\\boy06.mrg", "role\\m60000.cp3", MakeTinyPart(1, 2, 2, kBody6Pose3));
    scene.Add("role\\boy10.mrg", "role\\b10000.cp4", MakeTinyPart(1, 2, 2, kBody20Pose4));
    scene.AddFigure(66002, 4, MakeTinyPart(1, 4, 4, kMark66002));
    scene.AddFigure(66003, 4, MakeTinyPart(1, 4, 4, kMark66003));
    scene.AddFigure(66004, 4, MakeTinyPart(1, 4, 4, kMark66004));
    scene.AddFigure(10598, 2, MakeTinyPart(8, 4, 4, kFigure10598));
    scene.AddFigure(65005, 4, MakeTinyPart(1, 4, 4, kShadowFigure));
    role = &scene.Make();
    HitTestMouseX = HitTestMouseY = -1;
    MouseHover = TMouseHover{};
  }

  // Draws into a fresh 200 × 200 canvas.
  Tqo_PlainPic& Draw(int32_t model, int32_t pose, int32_t direction, int32_t frame, EquipmentCodes codes,
                     int32_t tint = 0, uint8_t skipBody = 0, uint8_t shadowFlag = 0,
                     uint8_t drawEquipment = 1, uint8_t kind = 0, uint8_t lift = 0, bool small = false,
                     const void* owner = nullptr) {
    canvas.SetSize(200, 200);
    (small ? DrawRoleSmall : DrawRole)(*role, 100, 120, owner, model, pose, direction, frame, codes, canvas,
                                       tint, skipBody, shadowFlag, drawEquipment, 0, kind, lift);
    return canvas;
  }

  RoleScene scene;
  Tmainrole* role = nullptr;
  Tqo_PlainPic canvas;
};

TEST_F(RoleDrawing, LayersInTheirOrderAtTheAnchor) {
  // Model 1 at (100, 120): y′ = 64; direction 2, frame 1 lies at (2, −1). Body, garment, second and
  // third part in this order: each shows where the next, smaller one leaves it.
  EXPECT_TRUE(ShowsParts(
      Draw(1, 1, 2, 1, {100, 101, 102}),
      {Halved(TinyColour(kBody1, 2, 1), 102, 63, 8, 8), Halved(EquipColour(kGarment, 2, 2, 1), 102, 63, 6, 6),
       Halved(EquipColour(kWeapon, 0, 2, 1), 102, 63, 4, 4),
       Whole(EquipColour(kThird, 3, 2, 1), 102, 63, 2, 2)},
      "model 1 layers"));
  // Model 3 stands 6 pixels lower and wears the second part under the garment, which hides it here.
  EXPECT_TRUE(ShowsParts(Draw(3, 1, 2, 1, {100, 101, 102}),
                         {Halved(TinyColour(kBody3, 2, 1), 102, 69, 8, 8),
                          Halved(EquipColour(kGarment3, 2, 2, 1), 102, 69, 6, 6),
                          Whole(EquipColour(kThird3, 3, 2, 1), 102, 69, 2, 2)},
                         "model 3 layers"));
  // Three-quarter size: y′ = 78, offsets at three quarters, 8 × 8 frames become 6 × 6.
  EXPECT_TRUE(ShowsParts(Draw(1, 1, 2, 1, {-2, 0, 0}, 0, 0, 0, 1, 0, 0, true),
                         {Whole(TinyColour(kBody1, 2, 1), 101, 78, 6, 6)}, "model 1 small"));
  // A tint colours every layer through its plane.
  EXPECT_TRUE(ShowsParts(Draw(1, 1, 2, 1, {-2, 0, 0}, 7),
                         {Whole(TintPlanes[6][TinyColour(kBody1, 2, 1)], 102, 63, 8, 8)}, "tint 7"));
  // Without equipment only the body.
  EXPECT_TRUE(ShowsParts(Draw(1, 1, 2, 1, {100, 101, 102}, 0, 0, 0, 0),
                         {Whole(TinyColour(kBody1, 2, 1), 102, 63, 8, 8)}, "no equipment"));
}

TEST_F(RoleDrawing, EquipmentCodes) {
  struct Case {
    const char* what;
    EquipmentCodes codes;
    std::vector<DrawnPart> expected;
  } cases[] = {
      {"garment 0 is the default garment", {0, 0, 0}, {Whole(EquipColour(kGarment, 1, 0, 0), 100, 64, 6, 6)}},
      {"garment -1 as well", {-1, 0, 0}, {Whole(EquipColour(kGarment, 1, 0, 0), 100, 64, 6, 6)}},
      {"garment -2 is none", {-2, 0, 0}, {}},
      {"an item's garment", {100, 0, 0}, {Whole(EquipColour(kGarment, 2, 0, 0), 100, 64, 6, 6)}},
      {"an item without appearance", {103, 0, 0}, {}},
      {"second part alone", {-2, 101, 0}, {Whole(EquipColour(kWeapon, 0, 0, 0), 100, 64, 4, 4)}},
      {"second and third part 0 draw nothing", {-2, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(ShowsParts(Draw(1, 1, 0, 0, c.codes, 0, 1), c.expected, c.what));
  }
}

TEST_F(RoleDrawing, PosesDirectionsAndModels) {
  struct Case {
    const char* what;
    int32_t model, pose, direction;
    std::vector<DrawnPart> expected;
  } cases[] = {
      {"model 6 pose 3 draws pose 2", 6, 3, 0, {Whole(TinyColour(kBody6Pose2, 0, 0), 100, 64, 2, 2)}},
      {"model 20 pose 2 draws pose 4", 20, 2, 0, {Whole(TinyColour(kBody20Pose4, 0, 0), 100, 64, 2, 2)}},
      {"model 20 pose 3", 20, 3, 0, {Whole(TinyColour(kBody20Pose4, 0, 0), 100, 64, 2, 2)}},
      {"model 20 pose 5", 20, 5, 0, {Whole(TinyColour(kBody20Pose4, 0, 0), 100, 64, 2, 2)}},
      {"model 20 pose 6", 20, 6, 0, {Whole(TinyColour(kBody20Pose4, 0, 0), 100, 64, 2, 2)}},
      {"model 1 keeps pose 5", 1, 5, 0, {Whole(TinyColour(kBody1Pose5, 0, 0), 100, 64, 2, 2)}},
      {"direction 9 is 4", 1, 1, 9, {Whole(TinyColour(kBody1, 4, 0), 104, 64, 8, 8)}},
      {"direction -1 is 4", 1, 1, -1, {Whole(TinyColour(kBody1, 4, 0), 104, 64, 8, 8)}},
      // Figure model 11 is figure 10598 standing, at the caller's point: its shadow at (x − 4, y − 68),
      // its body at y − 52 with the frame halved; the caller's tint is not passed on.
      {"figure model",
       11,
       7,
       0,
       {Halved(TinyColour(kShadowFigure, 0, 0), 96, 52, 4, 4),
        Whole(TinyColour(kFigure10598, 0, 1), 100, 67, 4, 4)}},
      {"model 19", 19, 1, 0, {}},
      {"model 26", 26, 1, 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(
        ShowsParts(Draw(c.model, c.pose, c.direction, 3 * (c.model == 11), {-2, 0, 0}, 7 * (c.model == 11)),
                   c.expected, c.what));
  }
}

TEST_F(RoleDrawing, ShadowKinds) {
  // Model 1, direction 0, frame 2, only the shadow: the shadow frame lies at (0, 18), so the marks'
  // height h is 18. Full size y′ = 64, three-quarter size 78.
  const uint16_t shadow = TinyColour(kShadow1, 0, 2);
  struct Case {
    const char* what;
    bool small;
    uint8_t flag, kind, lift;
    std::vector<DrawnPart> expected;
  } cases[] = {
      {"kind 0", false, 1, 0, 0, {Halved(shadow, 100, 82, 4, 4)}},
      {"kind 1: mark at y′ + 15 + h", false, 1, 1, 0, {Whole(TinyColour(kMark66002, 0, 0), 100, 97, 4, 4)}},
      {"kind 2", false, 1, 2, 0, {Whole(TinyColour(kMark66003, 0, 0), 100, 97, 4, 4)}},
      {"kind 3", false, 1, 3, 0, {Whole(TinyColour(kMark66004, 0, 0), 100, 97, 4, 4)}},
      {"kind 4: mark at y′ + 51", false, 1, 4, 7, {Whole(TinyColour(kMark66002, 0, 0), 100, 115, 4, 4)}},
      {"kind 5: lifted shadow", false, 1, 5, 7, {Halved(shadow, 100, 89, 4, 4)}},
      {"kind 6", false, 1, 6, 0, {}},
      {"flag 2 draws no shadow", false, 2, 0, 0, {}},
      {"small, flag 2 draws one", true, 2, 0, 0, {Halved(shadow, 100, 91, 3, 3)}},
      {"small kind 1: half mark at y′ + h′",
       true,
       1,
       1,
       0,
       {Halved(TinyColour(kMark66002, 0, 0), 100, 91, 4, 4)}},
      {"small kind 2", true, 1, 2, 0, {Whole(TinyColour(kMark66003, 0, 0), 100, 111, 4, 4)}},
      {"small kind 4: lifted shadow", true, 1, 4, 7, {Halved(shadow, 100, 98, 3, 3)}},
      {"small kind 5", true, 1, 5, 7, {}},
      {"small flag 0", true, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(ShowsParts(Draw(1, 1, 0, 2, {100, 101, 102}, 0, 1, c.flag, 0, c.kind, c.lift, c.small),
                           c.expected, c.what));
  }
}

TEST_F(RoleDrawing, OwnerIsUnderTheMouseOnTheFigure) {
  int owner = 0;
  HitTestMouseX = 107;
  HitTestMouseY = 70;  // the body's last pixel (100..107, 64..71), beside the garment
  Draw(1, 1, 0, 0, {100, 0, 0}, 0, 0, 0, 1, 0, 0, false, &owner);
  EXPECT_EQ(MouseHover.widgetUnderMouse, &owner);
  MouseHover = TMouseHover{};
  HitTestMouseX = 108;
  Draw(1, 1, 0, 0, {100, 0, 0}, 0, 0, 0, 1, 0, 0, false, &owner);
  EXPECT_EQ(MouseHover.widgetUnderMouse, nullptr);
}

TEST_F(RoleDrawing, InRectDrawsTheLayersOntoTheDisplayClipped) {
  constexpr uint16_t kBack = 0x0042;
  TDXDraw display;
  display.Initialize(40, 30);
  Tqo_MemSur back;
  auto shows = [&](std::vector<DrawnPart> expected, const std::string& name) {
    TDirectDrawSurface& s = display.Surface();
    back.pixels = s.Row(0);
    back.width = s.Width();
    back.height = s.Height();
    back.pitch = s.Pitch();
    return ShowsParts(back, std::move(expected), name, kBack);
  };
  // Model 1 at (10, 70): y′ = 14; direction 2, frame 1 at (2, −1).
  display.Surface().Fill(kBack);
  DrawRoleInRect(*role, 10, 70, nullptr, 1, 1, 2, 1, {100, 0, 0}, display, TRect{}, 0, 0);
  EXPECT_TRUE(shows(
      {Halved(TinyColour(kBody1, 2, 1), 12, 13, 8, 8), Whole(EquipColour(kGarment, 2, 2, 1), 12, 13, 6, 6)},
      "in rect, unclipped"));

  display.Surface().Fill(kBack);
  DrawRoleInRect(*role, 10, 70, nullptr, 1, 1, 2, 1, {100, 0, 0}, display, TRect{0, 0, 15, 30}, 0, 0);
  EXPECT_TRUE(shows(
      {Whole(TinyColour(kBody1, 2, 1), 12, 19, 3, 2), Whole(EquipColour(kGarment, 2, 2, 1), 12, 13, 3, 6)},
      "in rect, clipped"));

  display.Surface().Fill(kBack);
  DrawRoleInRect(*role, 10, 70, nullptr, 1, 1, 2, 1, {100, 0, 0}, display, TRect{30, 0, 40, 30}, 0, 1);
  EXPECT_TRUE(shows({}, "in rect, missed"));

  // Figure models are drawn unclipped, whatever rectangle the caller gives.
  display.Surface().Fill(kBack);
  DrawRoleInRect(*role, 10, 70, nullptr, 11, 7, 0, 0, {-2, 0, 0}, display, TRect{0, 0, 1, 1}, 0, 0);
  EXPECT_TRUE(shows({Whole(TinyColour(kFigure10598, 0, 0), 10, 18, 4, 4)}, "in rect, figure model"));
}

TEST(LayerOrder, SecondPartUnderTheGarmentOnSomeBodies) {
  using Order = std::array<uint16_t, 4>;
  for (int32_t model : {3, 9, 128, 135}) EXPECT_EQ(LayerOrderOf(model, 0), (Order{0, 2, 1, 3})) << model;
  for (int32_t model : {1, 2, 10, 20, 127, 136, 151})
    EXPECT_EQ(LayerOrderOf(model, 5), (Order{0, 1, 2, 3})) << model;
}

}  // namespace
