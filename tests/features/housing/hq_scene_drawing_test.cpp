// What the headquarters scene draws beyond its piece pictures: the battle effect's frame strips around
// the columns (where, which frame, only in battles of kind 5), the guardian figures drawn standing by the
// character renderer with their label anchor, the altar labels in their guardian's state and level, and
// the piece labels that the map view's pointer layers hand to the housing service.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "actors/persons/walk_requests.h"
#include "actors/view/map_view_services.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/housing/headquarters_scene.h"
#include "features/housing/house_piece_use.h"
#include "features/housing/hq_piece_pictures.h"
#include "features/housing/hq_piece_use.h"
#include "media/glyph_files.h"
#include "media/mem_pictures.h"
#include "media/mouse_hover.h"
#include "media/part_frame_buffer.h"
#include "media/resource_root.h"
#include "media/role_appearance.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "services/housing_services.h"
#include "support/figure_scene.h"
#include "support/glyph_file_writer.h"
#include "support/mrg_writer.h"
#include "support/null_housing_services.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/window_manager.h"

// The figure fixture sets this global before its tests draw and clears it afterwards.
extern Tmainrole* mainrole;

namespace {

constexpr uint16_t kGasFrame0 = 0x0841, kGasFrame1 = 0x1082, kGasRight = 0x2104;

// An 8-bit overlay sheet: 7 key pixels, then one frame of 192 x 130 per colour.
std::string GasSheet(const std::vector<uint16_t>& frames) {
  // Two frames give 7 + 2 * 192 = 391 columns, the width that the first effect test expects back.
  const int32_t width = 7 + 192 * static_cast<int32_t>(frames.size()), height = 130;
  std::vector<uint8_t> indices(static_cast<size_t>(width) * height, 0);
  // Columns 0 to 6 keep index 0. Columns 7 to 198 get index 1 and 199 to 390 index 2, so index k
  // names the colour of frame k - 1 once the palette starts with the key colour.
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 7; x < width; ++x)
      indices[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(1 + (x - 7) / 192);
  Picture8Entry entry;
  entry.width = width;
  entry.height = height;
  entry.palette = {0};
  entry.palette.insert(entry.palette.end(), frames.begin(), frames.end());
  entry.packed = PackPicture8Rows(indices, width, height);
  return entry.Bytes();
}

// Indexes the pixel row directly, so x and y must lie inside the canvas.
uint16_t PixelAt(const Tqo_PlainPic& canvas, int32_t x, int32_t y) {
  return canvas.Row(y)[x];
}

// Draws the effect onto a plain canvas, with the situation set to a battle of kind 5. The overlays
// are read from disk, so the resource root and the archive must be in place before they are
// loaded.
class HqBattleEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ResourceRoot;
    ResourceRoot = root_.Path();
    // Entry "39" holds two frames, "36" one; no other overlay exists.
    root_.Write("pic/Tenth.mrg",
                MakeMrgArchive({{"39", GasSheet({kGasFrame0, kGasFrame1})}, {"36", GasSheet({kGasRight})}}));
    scene_.LoadOverlays();
    canvas_.SetSize(800, 600);
    scene_.CanvasOverride = &canvas_;
    scene_.Situation = {9601, true, 5, 9601};
    // The counters step by the time that has passed since their last step. Starting at 1000 makes
    // the very first draw step the short counter from 0 to 1.
    FrameTick = 1000;
  }
  void TearDown() override {
    ResourceRoot = saved_;
    FrameTick = 0;
  }
  // Strips are added to what is already on the canvas, so it must be blank before a draw if a
  // pixel is to show the sheet's own colour.
  void Clear() { std::fill(canvas_.pixels, canvas_.pixels + 800 * 600, uint16_t{0}); }

  ScratchDir root_;
  TLir_KDraw scene_;
  Tqo_PlainPic canvas_;

 private:
  std::string saved_;
};

TEST_F(HqBattleEffectTest, TheGasColumnPastesItsStripsDownBothSides) {
  // Overlay pictures start at entry 7, so entry 39 is found at index 32.
  EXPECT_EQ(scene_.Overlays[39 - 7].width, 391);
  EXPECT_EQ(scene_.Overlays[8 - 7].pixels, nullptr) << "a missing entry leaves its picture empty";
  scene_.DrawEffectOverlay(356, 300, 100, 0);
  // The short counter stepped to frame 1: the left sheet's second frame, the right sheet's only one.
  const int32_t lefts[][2] = {{-116, 6}, {-118, 66}, {-122, 132}, {-127, 201}};
  // The offsets are the strips' left edges, and the right side negates them without mirroring the
  // strip: -116 covers x 184 to 375 on the left and 416 to 607 on the right. Strips lower down
  // overlap the ones above and would add to them, so the checks read an outer corner that no other
  // strip covers: bottom right on the left side, top right on the right side.
  for (const auto& at : lefts) {
    SCOPED_TRACE(Format("%d %d", at[0], at[1]));
    EXPECT_EQ(PixelAt(canvas_, 300 + at[0] + 191, 100 + at[1] + 129), kGasFrame1);
    EXPECT_EQ(PixelAt(canvas_, 300 - at[0] + 191, 100 + at[1]), kGasRight);
  }
  // x 608 is the first column past the top right strip, and the next strip down, which is further
  // out, begins only at y 166.
  EXPECT_EQ(PixelAt(canvas_, 300 + 116 + 192, 106), 0) << "a strip is 192 wide";
  EXPECT_EQ(PixelAt(canvas_, 300 - 127, 301 + 130), 0) << "and 130 high";

  // 80 ms later the same frame is added again (the strips add up); past 80 ms the counter steps to
  // frame 2, which the two-frame sheet shows as its first.
  Clear();
  // Exactly 80 ms after the last step is not yet enough; the single tick added below makes it 81,
  // and the counter moves.
  FrameTick += 80;
  scene_.DrawEffectOverlay(356, 300, 100, 0);
  EXPECT_EQ(PixelAt(canvas_, 300 - 116, 106), kGasFrame1);
  Clear();
  FrameTick += 1;
  scene_.DrawEffectOverlay(356, 300, 100, 0);
  EXPECT_EQ(PixelAt(canvas_, 300 - 116, 106), kGasFrame0);

  // A badly damaged column keeps only its lowest pair.
  Clear();
  // With damage 4 only the pair at offset 201 is left, so y 106 is blank on both sides while y 301
  // is not.
  scene_.DrawEffectOverlay(356, 300, 100, 4);
  EXPECT_EQ(PixelAt(canvas_, 300 - 116, 106), 0);
  EXPECT_EQ(PixelAt(canvas_, 300 + 116, 106), 0);
  EXPECT_NE(PixelAt(canvas_, 300 - 127, 301), 0);
  EXPECT_EQ(PixelAt(canvas_, 300 + 127, 301), kGasRight);
}

TEST_F(HqBattleEffectTest, OnlyBattlesOfKind5AndOnlyTheColumnsShowIt) {
  // The first three rows each change one thing from a situation that does draw. The last keeps the
  // battle but names a column whose sheets are not in the archive, which must draw nothing rather
  // than fail.
  struct Case {
    const char* what;
    bool inBattle;
    int32_t kind, picture;
  } cases[] = {{"outside battles", false, 5, 356},
               {"a siege", true, 11, 356},
               {"another picture", true, 5, 355},
               {"a fire column without its sheets", true, 5, 365}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    scene_.Situation = {9601, c.inBattle, c.kind, 9601};
    scene_.DrawEffectOverlay(c.picture, 300, 100, 0);
    // Counts over the whole canvas, so a strip pasted at an unexpected place is caught as well.
    EXPECT_EQ(std::count_if(canvas_.pixels, canvas_.pixels + 800 * 600, [](uint16_t p) { return p != 0; }),
              0);
  }
}

// Checks the strip list without drawing. The fire pictures follow the third counter, and the frame
// is that counter less the start of its sheet: with starts at 14 and 34, counter 20 gives frame 6,
// counter 40 gives 6 and counter 53 gives 19.
TEST(HqBattleEffectStrips, TheFireColumnsChangeSheetsWithTheCounter) {
  struct Case {
    int32_t picture, counter;
    int32_t left, right, frame, width, leftHeight, rightHeight;
  } cases[] = {{365, 0, 30, 33, 0, 147, 92, 92},    {365, 13, 30, 33, 13, 147, 92, 92},
               {365, 14, 30, 34, 0, 147, 92, 92},   {365, 53, 32, 35, 19, 147, 92, 92},
               {366, 20, 25, 28, 6, 185, 151, 143}, {372, 40, 26, 29, 6, 185, 151, 143},
               {369, 2, 24, 27, 2, 185, 151, 143}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("%d at %d", c.picture, c.counter));
    // The first two counters are held at 16 and 50, so a strip that followed the wrong one would
    // show a wrong frame.
    const std::vector<THqEffectStrip> strips = HqEffectStrips(c.picture, 0, {16, 50, c.counter});
    // A fire column has one strip a side, left first. The size must be certain before both entries
    // are read.
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[0].Overlay, c.left);
    EXPECT_EQ(strips[1].Overlay, c.right);
    EXPECT_EQ(strips[0].Frame, c.frame);
    EXPECT_EQ(strips[0].Width, c.width);
    EXPECT_EQ(strips[0].Height, c.leftHeight);
    EXPECT_EQ(strips[1].Height, c.rightHeight);
  }
  // The poison cloud of 357, 360 and 363: four 231 x 143 strips a side from the first 0..53 counter.
  for (int32_t picture : {357, 360, 363}) {
    // Damage 4 does not thin out these clouds as it does the gas column: all eight strips stay.
    // Frame 50 is the second counter's value, and the 3 in the third has no effect on it.
    const std::vector<THqEffectStrip> strips = HqEffectStrips(picture, 4, {16, 50, 3});
    ASSERT_EQ(strips.size(), 8u) << picture;
    EXPECT_EQ(strips.front().Overlay, 38);
    EXPECT_EQ(strips.front().Frame, 50);
    EXPECT_EQ(strips.front().Dx, -201);
    EXPECT_EQ(strips.front().Dy, 101);
    EXPECT_EQ(strips.back().Overlay, 37);
    EXPECT_EQ(strips.back().Dx, 82);
    EXPECT_EQ(strips.back().Dy, 291);
  }
  // A period of 17 means the values 0 to 16, and 54 means 0 to 53.
  EXPECT_EQ(HqEffectCounterPeriod(0), 17);
  EXPECT_EQ(HqEffectCounterPeriod(2), 54);
}

// --- guardian figures

constexpr uint16_t kStand = 0x3400;
constexpr int32_t kRedBirdFigure = 30000;

// Supplies one tiny figure as the red bird's appearance and a main role for the renderer. The
// guardians are global and the test overwrites one, so they are copied before each test and put
// back after it.
class HqGuardianFigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    roles_.AddFigure(kRedBirdFigure, 2, MakeTinyPart(8, 4, 4, kStand));
    mainrole = &roles_.Make();
    canvas_.SetSize(800, 600);
    scene_.CanvasOverride = &canvas_;
    scene_.Ox = 2000;
    scene_.Oy = 1500;
    // A pointer at -1, -1 is outside the canvas, so nothing is hovered until the test moves it
    // onto the figure.
    HitTestMouseX = HitTestMouseY = -1;
    MouseHover = TMouseHover{};
    kept_ = HqGuardians;
  }
  void TearDown() override {
    HqGuardians = kept_;
    // Cleared so that no later test reaches the role made for this one.
    mainrole = nullptr;
    MouseHover = TMouseHover{};
  }

  RoleScene roles_;
  TLir_KDraw scene_;
  Tqo_PlainPic canvas_;
  std::array<THqGuardian, kHqGuardians> kept_{};
};

TEST_F(HqGuardianFigureTest, AGuardiansPictureIsItsFigureStandingAtTheCellWithItsLabelAnchor) {
  // The order of the pictures is not the order of the guardians: 1002 is guardian 4 and 1003 is
  // guardian 1, so the index cannot be had by subtracting 1001. A picture outside the figures
  // gives -1.
  EXPECT_EQ(GuardianOfFigurePicture(1001), 0);
  EXPECT_EQ(GuardianOfFigurePicture(1002), 4) << "青龙";
  EXPECT_EQ(GuardianOfFigurePicture(1003), 1) << "朱雀";
  EXPECT_EQ(GuardianOfFigurePicture(1005), 3) << "麒麟";
  EXPECT_EQ(GuardianOfFigurePicture(1008), 7);
  EXPECT_EQ(GuardianOfFigurePicture(1009), -1);

  // The appearance goes to guardian 1 because picture 1003, drawn below, stands for that one.
  HqGuardians[1].Appearance = kRedBirdFigure;
  TKLir_CachePic store;
  const TLir_NPCModule altar(94);
  // The view puts cell (40, 50) in the middle of the canvas.
  const IntPoint origin = scene_.CellToScreen(40, 50, 0, 0);
  const int32_t viewX = origin.x - 400, viewY = origin.y - 300;
  const IntPoint at = scene_.CellToScreen(40, 50, viewX, viewY);
  // A figure returns -1, since it uses no slot of the picture store. The arguments are column 50
  // and then row 40, while the anchor reports the row as FigureI and the column as FigureJ.
  EXPECT_EQ(store.DrawPiecePicture(scene_, viewX, viewY, 3, 0, 0, 1003, 1, 50, 40, 6, 0, 0, &altar), -1);
  EXPECT_TRUE(store.FigureDrawn);
  EXPECT_EQ(store.FigureI, 40);
  EXPECT_EQ(store.FigureJ, 50);
  EXPECT_EQ(store.FigureX, at.x);
  EXPECT_EQ(store.FigureY, at.y);
  EXPECT_FALSE(store.Pasted) << "no archive picture is pasted for a figure";
  const std::vector<DrawnPart> drawn = DrawnParts(canvas_);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].colour, TinyColour(kStand, 0, 0)) << "standing, first direction and frame";
  EXPECT_EQ(MouseHover.widgetUnderMouse, nullptr);
  // Pointing at the figure makes the altar's module the object under the pointer.
  HitTestMouseX = drawn[0].box.Left;
  HitTestMouseY = drawn[0].box.Top;
  store.DrawPiecePicture(scene_, viewX, viewY, 3, 0, 0, 1003, 1, 50, 40, 6, 0, 0, &altar);
  EXPECT_EQ(MouseHover.widgetUnderMouse, &altar);

  // A guardian without an appearance draws nothing but still anchors its label.
  std::fill(canvas_.pixels, canvas_.pixels + 800 * 600, uint16_t{0});
  // Guardian 0 was given no appearance in this test. A different cell, row 70 and column 60, shows
  // that the anchor is set anew and not left over from the figure above.
  store.DrawPiecePicture(scene_, viewX, viewY, 3, 0, 0, 1001, 1, 60, 70, 6, 0, 0, nullptr);
  EXPECT_TRUE(DrawnParts(canvas_).empty());
  EXPECT_EQ(store.FigureI, 70);
  EXPECT_EQ(store.FigureJ, 60);
}

// --- labels

class HqAltarLabelTest : public ::testing::Test {
 protected:
  // The glyph files are written once for the whole suite and read again by each test. Noise is
  // enough as glyph shape, because the tests look only at the colour and the bounds of the ink.
  static void SetUpTestSuite() {
    fonts_ = new ScratchDir;
    GlyphFontWriter small(GlyphFontKind::Small), large(GlyphFontKind::Large);
    small.FillWithNoise(7);
    large.FillWithNoise(9);
    WriteGlyphFiles(*fonts_, 0, small, large);
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  // The order matters: the resource root must point at the fonts before the glyph files are
  // loaded, and the text renderer and the surface both need the DirectDraw object.
  void SetUp() override {
    saved_ = ResourceRoot;
    ResourceRoot = fonts_->Path();
    GlyphChineseType = 0;
    LoadGlyphFiles();
    ddraw_ = std::make_unique<TDirectDraw>();
    MakeTextRenderer(*ddraw_, 2);
    target_ = std::make_unique<TDirectDrawSurface>(*ddraw_);
    target_->SetSize(800, 600);
    kept_ = HqGuardians;
    // The labels are placed relative to this anchor, which the scene would otherwise take from a
    // drawn figure; a fixed 400, 450 lets the expected bounds be worked out by hand.
    scene_.Building->LabelAnchorX = 400;
    scene_.Building->LabelAnchorY = 450;
  }
  // Releases things in the reverse order of the set-up, with the surface and the renderer gone
  // before the DirectDraw object they were made with.
  void TearDown() override {
    HqGuardians = kept_;
    target_.reset();
    FreeTextRenderer();
    ddraw_.reset();
    FreeGlyphFiles();
    ResourceRoot = saved_;
  }
  // The box of the pixels of one colour on the target (empty: none).
  TRect InkOf(uint16_t colour) {
    // The box starts inside out, so the first matching pixel sets all four sides. If none matches
    // it stays empty, and an empty rectangle is returned.
    TRect box{800, 600, 0, 0};
    TSurfaceDesc desc;
    // A surface that cannot be locked also gives an empty box, which reads the same as no ink.
    if (!target_->Lock(desc)) return {};
    for (int32_t y = 0; y < desc.height; ++y) {
      // The pitch is in bytes and a pixel takes two, so half of it is the step between rows; it
      // may be larger than the width.
      const uint16_t* row = desc.pixels + static_cast<size_t>(y) * static_cast<size_t>(desc.pitch / 2);
      for (int32_t x = 0; x < desc.width; ++x) {
        if (row[x] != colour) continue;
        // Right and bottom are exclusive, hence the 1 added: a single pixel at (5, 7) gives the
        // box 5, 7, 6, 8.
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
               std::max(box.Bottom, y + 1)};
      }
    }
    target_->Unlock();
    return box.IsEmpty() ? TRect{} : box;
  }

  static ScratchDir* fonts_;
  std::unique_ptr<TDirectDraw> ddraw_;
  std::unique_ptr<TDirectDrawSurface> target_;
  TLir_KDraw scene_;
  std::array<THqGuardian, kHqGuardians> kept_{};

 private:
  std::string saved_;
};

ScratchDir* HqAltarLabelTest::fonts_ = nullptr;

TEST_F(HqAltarLabelTest, TheLabelTakesItsGuardiansColourAndTheOffsetOfItsLevel) {
  struct Case {
    const char* what;
    int32_t kind;
    uint8_t state, level;
    uint16_t colour;
    int32_t dx, dy, height;  // the glyph cell's height: 15 small, 24 large
  } cases[] = {
      {"玄武 level 5 in state 2: white, 360 above", 93, 2, 5, 0xFFFF, -47, -360, 24},
      {"玄武 in state 0: small yellow glyphs at the base offset", 93, 0, 5, 0xFFE0, -47, -121, 15},
      {"灵蛇 level 1 in state 1: red", 162, 1, 1, 0xF800, -65, -241, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    target_->Fill(0);
    // The fields are state, level and appearance. Only the kind's own guardian is set, so a label
    // that read another one would miss its colour or its offset.
    HqGuardians[static_cast<size_t>(HqGuardianOfKind(c.kind))] = {c.state, c.level, 0};
    scene_.DrawPieceLabel(c.kind, *target_);
    const TRect ink = InkOf(c.colour);
    ASSERT_FALSE(ink.IsEmpty());
    // The bounds are limits and not exact edges, since the outermost pixels of a noise glyph may
    // be blank. For the first row they are x 353 to 553 and y 450 - 360 = 90 to 114, one line of
    // large glyphs.
    EXPECT_GE(ink.Left, 400 + c.dx);
    EXPECT_GE(ink.Top, 450 + c.dy);
    EXPECT_LE(ink.Bottom, 450 + c.dy + c.height);
    EXPECT_LE(ink.Right, 400 + c.dx + 200) << "wrapped at 200";
  }
  // A state above 3 and a piece other than an altar draw nothing.
  target_->Fill(0);
  // Kind 93 belongs to guardian 0, so this state is the one its label reads. Both calls draw on
  // the same blank target, and the colours are checked once after them.
  HqGuardians[0] = {4, 1, 0};
  scene_.DrawPieceLabel(93, *target_);
  scene_.DrawPieceLabel(72, *target_);
  for (uint16_t colour : {0xFFFF, 0xFFE0, 0xF800, 0x001F}) EXPECT_TRUE(InkOf(colour).IsEmpty()) << colour;
}

// The housing service as the pointer layers reach it: the modules whose labels were asked for.
class LabelRecorder : public TNullHousingServices {
 public:
  void DrawPieceLabel(const TSceneObject& module) override { asked.push_back(&module); }
  std::vector<const TSceneObject*> asked;
};

TEST(HqPieceLabels, ThePointerLayersHandHouseAndHeadquartersPiecesToTheHousingService) {
  LabelRecorder housing;
  // The view finds the service and the menu handler through globals; the scoped setters put both
  // back when the test ends.
  ScopedGlobal<THousingServices> housingSet{HousingServices, &housing};
  Tqo_MenuHandler menu;
  ScopedGlobal<Tqo_MenuHandler> menuSet{qo_MenuHandler, &menu};
  TPersonWalkServices view;
  const TLir_NPCModule altar(93);
  TZEB_NPCModule bed;
  const TLir_NPCModule* const hall = &altar;
  // The altar is a headquarters module and the bed a house one, and both must reach the same call.
  // The third round has nothing under the pointer and must ask for no label, so three rounds leave
  // two entries.
  for (const TSceneObject* hovered : std::vector<const TSceneObject*>{hall, &bed, nullptr}) {
    menu.SetHover(hovered);
    view.DrawPointerLayers();
  }
  EXPECT_EQ(housing.asked, (std::vector<const TSceneObject*>{&altar, &bed}));
}

}  // namespace
