// Scene-map drawing: animated and still elements with their selectors and tints, the listing of upright
// elements near the view, the overlays, the house pieces and the guild hall rule, a damaged shared scene
// picture during a load, and the JPEG ground drawn in cached 64 x 64 tiles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "platform/clock.h"
#include "scene/scene_ground.h"
#include "scene/scene_map.h"
#include "services/hud_services.h"
#include "support/error_log_capture.h"
#include "support/picture_entries.h"
#include "support/pictures.h"
#include "support/scene_fakes.h"
#include "support/scene_map_writer.h"

namespace {

// A canvas that stands in as FrameCanvas while it lives, filled with 0.
class Canvas {
 public:
  Canvas(int32_t width, int32_t height) {
    picture.SetSize(width, height);
    saved_ = FrameCanvas;
    FrameCanvas = &picture;
  }
  ~Canvas() { FrameCanvas = saved_; }
  uint16_t At(int32_t x, int32_t y) const { return picture.Row(y)[x]; }
  void Clear() { std::fill(picture.pixels, picture.pixels + picture.width * picture.height, uint16_t{0}); }
  Tqo_PlainPic picture;

 private:
  Tqo_PlainPic* saved_ = nullptr;
};

// A picture of `width` x `height` whose row y has the colour y + 1.
void GiveRowPicture(TElmHandle& element, int32_t width, int32_t height) {
  element.Picture->width = width;
  element.Picture->height = height;
  element.Picture->AllocatePixels();
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) element.Picture->Row(y)[x] = static_cast<uint16_t>(y + 1);
  }
}

class ElementDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { SetClockSource(&clock); }
  void TearDown() override { SetClockSource(nullptr); }
  FakeClock clock;
  Canvas canvas{1, 1};
  TElmHandle element{nullptr};
};

TEST_F(ElementDrawTest, AnimatedStripStepsOnceItsIntervalHasPassed) {
  GiveRowPicture(element, 1, 200);
  element.AnimationMode = 1;
  element.FrameCount = 4;
  element.FrameWidth = 1;
  element.FrameHeight = 50;
  element.FrameInterval = 100;
  element.CurrentFrame = 7;  // beyond the count: drawn from frame 0
  std::vector<int32_t> shown;
  for (int i = 0; i < 10; ++i) {
    element.Draw(0, 0, 0, 0);
    shown.push_back((canvas.At(0, 0) - 1) / 50);
    clock.Advance(100);
  }
  // The timer marks the first draw of a period and steps at the first draw at least 100 ms later.
  EXPECT_EQ(shown, (std::vector<int32_t>{0, 0, 1, 1, 2, 2, 3, 3, 0, 0}));
}

TEST_F(ElementDrawTest, StillElementsBySelectorAndTint) {
  struct Case {
    uint8_t row, tint;
    int32_t first, last;  // source rows drawn at canvas rows 0.. (-1: nothing)
  };
  Canvas tall(1, 120);
  GiveRowPicture(element, 1, 120);
  element.FrameWidth = 1;
  element.FrameHeight = 120;
  element.SubFrameHeight = 30;
  for (const Case& c : std::vector<Case>{{3, 0, 60, 89},
                                         {7, 0, 30, 119},
                                         {6, 0, 0, 29},
                                         {1, 0, 0, 29},
                                         {5, 0, -1, -1},
                                         {8, 0, -1, -1},
                                         {0, 0, 0, 119},
                                         {0, 10, -1, -1},
                                         {2, 10, -1, -1}}) {
    tall.Clear();
    element.Draw(0, 0, c.row, c.tint);
    const int32_t drawnRows = c.first < 0 ? 0 : c.last - c.first + 1;
    for (int32_t y = 0; y < 120; ++y) {
      const uint16_t expected = y < drawnRows ? static_cast<uint16_t>(c.first + y + 1) : 0;
      ASSERT_EQ(tall.At(0, y), expected)
          << "selector " << int(c.row) << " tint " << int(c.tint) << " row " << y;
    }
  }
  // Tint 8 is the tint of 1; hidden still elements draw nothing with selector 0.
  tall.Clear();
  element.Draw(0, 0, 0, 1);
  const uint16_t first = tall.At(0, 5);
  tall.Clear();
  element.Draw(0, 0, 0, 8);
  EXPECT_EQ(tall.At(0, 5), first);
  EXPECT_NE(first, 6);
  tall.Clear();
  element.State = 5;
  element.Draw(0, 0, 0, 0);
  EXPECT_EQ(tall.At(0, 5), 0);
}

// An element that never held a picture, and one whose picture was drawn (which keys it) and cleared,
// read and draw as an element with a new empty picture.
TEST_F(ElementDrawTest, AnElementWithoutPictureReadsAndDrawsAsANewOne) {
  TElmHandle cleared{nullptr};
  GiveRowPicture(cleared, 1, 1);
  cleared.Picture->xOffset = 3;
  cleared.Draw(0, 0, 0, 0);
  ASSERT_EQ(canvas.At(0, 0), 1);
  cleared.ClearPicture();
  for (TElmHandle* e : {&element, &cleared}) {
    const TElmHandle& read = *e;
    EXPECT_EQ(read.Picture->width, 0);
    EXPECT_EQ(read.Picture->height, 0);
    EXPECT_EQ(read.Picture->pixels, nullptr);
    EXPECT_FALSE(read.Picture->useKey);
    EXPECT_EQ(read.Picture->xOffset, 0);
    canvas.Clear();
    e->Draw(0, 0, 0, 0);
    e->Draw(0, 0, 1, 0);
    EXPECT_EQ(canvas.At(0, 0), 0);
    EXPECT_TRUE(e->Picture->useKey);  // drawing keys the picture, as it always did
  }
}

class SceneDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSampleSceneFiles(root.Dir());
    handle = std::make_unique<TVO_SceneHandle>();
  }
  TElmHandle& Upright(int32_t n) { return handle->Element(3, n); }

  SceneResourceRoot root;
  SceneFakes fakes{SceneFakes::kActors | SceneFakes::kHud};
  std::unique_ptr<TVO_SceneHandle> handle;
};

TEST_F(SceneDrawTest, UprightElementsNearTheViewAreListedWithTheirSortKeys) {
  SceneMapFixture map = LeastSceneMap();
  map.layers[1] = {{.pictureName = "a", .x = 0, .y = 100, .sortRow = 3},
                   {.pictureName = "b", .x = 1711, .y = 100},
                   {.pictureName = "c", .x = 1710, .y = 610, .sortRow = -1}};
  root.Dir().Write("dat/WSG2.dat", MakeMrgArchive({{"7001", map.Bytes()}}));
  handle = std::make_unique<TVO_SceneHandle>();
  handle->LoadScene("7001");
  std::vector<TSortedElement> list{{9, 9}, {9, 9}, {9, 9}, {9, 9}};
  int32_t count = -1;
  handle->DrawGround(900, 0, list, count);
  ASSERT_EQ(count, 2);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].number, 0);
  EXPECT_EQ(list[0].sortKey, 3 * 20 + 20);
  EXPECT_EQ(list[1].number, 2);
  EXPECT_EQ(list[1].sortKey, 0);
  // With the display switch off nothing is listed and the caller's count stays.
  handle->ElementDisplay = 0;
  count = 77;
  handle->DrawGround(900, 0, list, count);
  EXPECT_EQ(count, 77);
  EXPECT_EQ(list.size(), 2u);
}

TEST_F(SceneDrawTest, OverlaysDrawLayerFourOnlyWithTheDisplaySwitchOn) {
  handle->LoadScene("1002");
  Canvas canvas(200, 100);
  handle->DrawOverlayElements(0, 0);
  const PixelRows both = PictureRows(canvas.picture);
  canvas.Clear();
  handle->ElementDisplay = 0;
  handle->DrawOverlayElements(0, 0);
  const PixelRows layer5 = PictureRows(canvas.picture);
  EXPECT_NE(both, layer5);
  canvas.Clear();
  for (int32_t i = 0; i < handle->ElementCount(5); ++i) {
    TElmHandle& e = handle->Element(5, i);
    e.Draw(e.X, e.Y, 0, 0);
  }
  EXPECT_TRUE(PictureIs(canvas.picture, layer5, "scene_overlay_layer5"));
}

TEST_F(SceneDrawTest, HousePiecesShowHideAndMove) {
  handle->LoadScene("1002");
  // 2 reloads the element's own picture and shows it; 7 hides it and drops the picture.
  Upright(0).ClearPicture();
  handle->ApplyElementStates({2, 7}, 1);
  EXPECT_EQ(Upright(0).State, 1);
  EXPECT_GT(Upright(0).Picture->height, 0);
  EXPECT_EQ(Upright(1).State, 5);
  EXPECT_EQ(Upright(1).Picture->height, 0);
  // A piece number names the picture; the fixed places apply at once.
  std::vector<int32_t> values(56, 7);
  values[0] = 2100008;
  values[45] = 2100008;
  values[17] = 2200608;
  handle->ApplyElementStates(values, 55);
  EXPECT_EQ(Upright(0).PictureName.str(), "2100008");
  EXPECT_EQ(Upright(0).State, 1);
  EXPECT_EQ(Upright(45).X, 320);
  EXPECT_EQ(Upright(45).Y, 880);
  EXPECT_EQ(Upright(17).X, 118);
  EXPECT_EQ(Upright(17).Y, 462);
  // A short list from the server: the positions it does not hold are not read.
  handle->ApplyElementStates({2100608}, 199);
  EXPECT_EQ(Upright(0).PictureName.str(), "2100608");
}

TEST_F(SceneDrawTest, HallPiecesFollowTheirHallFlags) {
  struct Hall : SceneFakeHud {
    bool HallFlag(int32_t n) override { return n == flag; }
    int32_t flag = 0;
  } hall;
  HudServices = &hall;
  fakes.actors.scene = 17180;
  Upright(0).SortRow = 9;
  EXPECT_FALSE(handle->HallElementVisible(0, 17152011));
  EXPECT_EQ(Upright(0).X, 516);
  EXPECT_EQ(Upright(0).Y, 1059);
  EXPECT_EQ(Upright(0).SortRow, 9);  // flag 1 lies outside 5..20
  hall.flag = 1;
  EXPECT_TRUE(handle->HallElementVisible(0, 17152011));
  EXPECT_TRUE(handle->HallElementVisible(0, 17152300));  // outside the range
  hall.flag = 7;
  EXPECT_TRUE(handle->HallElementVisible(1, 17152073));
  EXPECT_EQ(Upright(1).SortRow, 7 + 75);
  EXPECT_EQ(Upright(1).X, 1016);
  fakes.actors.scene = 17300;  // a copy of hall 17158: the two value ranges
  hall.flag = 11;
  EXPECT_TRUE(handle->HallElementVisible(2, 17158115));
  EXPECT_EQ(Upright(2).X, 1483);
  EXPECT_EQ(Upright(2).SortRow, 11 + 67);
  HudServices = &fakes.hud;
}

TEST_F(SceneDrawTest, DamagedSharedScenePictureIsSkippedAndTheMapLoads) {
  // "SmpRoof" only in pic\ScenePic.mrg, with a size whose bytes overflow.
  std::vector<MrgFixtureEntry> pictures;
  for (MrgFixtureEntry& e : SampleScenePictures()) {
    if (e.name != "SmpRoof") pictures.push_back(e);
  }
  root.Dir().Write("pic/Scene2.mrg", MakeMrgArchive(pictures));
  Picture8Entry huge;
  huge.width = 65536;
  huge.height = 65536;
  huge.palette = {0, 1};
  root.Dir().Write("pic/ScenePic.mrg", MakeMrgArchive({{"SmpRoof", huge.Bytes()}}));
  handle = std::make_unique<TVO_SceneHandle>();
  handle->LoadScene("1002");
  EXPECT_EQ(handle->Loaded, 1);
  EXPECT_EQ(handle->ZoneCount, 2);
  EXPECT_EQ(handle->Ground->PictureName, "1002");
  for (int32_t layer = 2; layer <= 5; ++layer) {
    for (int32_t i = 0; i < handle->ElementCount(layer); ++i) {
      const TElmHandle& e = handle->Element(layer, i);
      EXPECT_EQ(e.Picture->height == 0, e.PictureName.str() == "SmpRoof") << e.PictureName.str();
    }
  }
}

// --- Ground.

class GroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSceneGrounds(root.Dir(), {{"big", 1000, 700}, {"small", 100, 100}});
    root.Dir().Write("pic/SceneBG3.mrg", MakeMrgArchive({{"broken", "not a jpeg"}}));
    ground = std::make_unique<TGroundHandle>();
  }
  // The expected canvas: each pixel the colour of the picture's tile under it, 0 outside the picture.
  PixelRows Expected(int32_t viewX, int32_t viewY, int32_t width, int32_t height) const {
    PixelRows rows(600, std::vector<uint16_t>(800, 0));
    for (int32_t y = 0; y < 600; ++y) {
      for (int32_t x = 0; x < 800; ++x) {
        const int32_t mx = x + viewX, my = y + viewY;
        if (mx >= 0 && my >= 0 && mx < width && my < height) {
          rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = GroundTileColour(mx / 64, my / 64);
        }
      }
    }
    return rows;
  }
  SceneResourceRoot root;
  std::unique_ptr<TGroundHandle> ground;
  Canvas canvas{800, 600};
};

TEST_F(GroundTest, PictureSizesInTiles) {
  struct Case {
    int32_t width, height, columns, rows, columnLimit, rowLimit;
  };
  for (const Case& c : std::vector<Case>{{1000, 700, 16, 11, 14, 11},
                                         {640, 640, 10, 10, 10, 10},
                                         {641, 64, 11, 1, 11, 1},
                                         {0, 0, 0, 0, 0, 0}}) {
    ground->SetPictureSize(c.width, c.height);
    EXPECT_EQ(ground->PictureColumns, c.columns) << c.width;
    EXPECT_EQ(ground->PictureRows, c.rows) << c.height;
    EXPECT_EQ(ground->ColumnLimit, c.columnLimit) << c.width;
    EXPECT_EQ(ground->RowLimit, c.rowLimit) << c.height;
  }
}

TEST_F(GroundTest, DrawsTheTilesUnderTheView) {
  ground->LoadGround("big");
  ground->Draw(130, 70);
  EXPECT_EQ(ground->OriginColumn, 2);
  EXPECT_EQ(ground->OriginRow, 1);
  EXPECT_TRUE(PictureIs(canvas.picture, Expected(130, 70, 1000, 700), "scene_ground_130_70"));
  // A picture smaller than the view: the tiles of columns and rows up to 9 are black past it, later ones
  // are not drawn.
  ground->LoadGround("small");
  canvas.Clear();
  ground->Draw(0, 0);
  EXPECT_TRUE(PictureIs(canvas.picture, Expected(0, 0, 100, 100), "scene_ground_small"));
}

// Ten rows of tiles fell short of the canvas's bottom by up to 23 rows while the view stood more than
// 40 pixels into a tile row: a black strip along the bottom while walking.
TEST_F(GroundTest, TheTilesReachTheCanvasBottomAtEveryOffsetInATile) {
  ground->LoadGround("big");
  for (const int32_t viewY : {41, 63}) {
    canvas.Clear();
    ground->Draw(0, viewY);
    EXPECT_TRUE(PictureIs(canvas.picture, Expected(0, viewY, 1000, 700), "scene_ground_bottom")) << viewY;
  }
}

// The world stage leaves the canvas's clearing to a ground that covers the view; one that does not (a
// view past the picture's edge, a picture smaller than the view, a view left of the map) clears it first.
// Either way the canvas ends as a cleared canvas with the ground drawn on it.
TEST_F(GroundTest, AGroundLeftTheClearingWritesEveryPixelOrClearsFirst) {
  struct Case {
    const char* picture;
    int32_t width, height, viewX, viewY;
    bool covers;
  };
  for (const Case& c : std::vector<Case>{{"big", 1000, 700, 130, 70, true},
                                         {"big", 1000, 700, 201, 41, true},
                                         {"big", 1000, 700, 240, 0, false},
                                         {"big", 1000, 700, 0, 102, true},
                                         {"big", 1000, 700, 0, 105, false},
                                         {"big", 1000, 700, -10, 0, false},
                                         {"small", 100, 100, 0, 0, false}}) {
    ground->LoadGround(c.picture);
    EXPECT_EQ(ground->CoversView(c.viewX, c.viewY), c.covers) << c.viewX << "," << c.viewY;
    std::fill(canvas.picture.pixels, canvas.picture.pixels + 800 * 600, uint16_t{0x1234});
    FrameCanvasClearLeftToGround = true;
    ground->Draw(c.viewX, c.viewY);
    EXPECT_FALSE(FrameCanvasClearLeftToGround);
    EXPECT_TRUE(PictureIs(canvas.picture, Expected(c.viewX, c.viewY, c.width, c.height), "scene_ground_left"))
        << c.picture << " " << c.viewX << "," << c.viewY;
  }
  // Without it the ground draws over what the canvas holds.
  std::fill(canvas.picture.pixels, canvas.picture.pixels + 800 * 600, uint16_t{0x1234});
  ground->Draw(0, 0);
  EXPECT_EQ(canvas.At(799, 599), 0x1234);
}

TEST_F(GroundTest, TilesAreDecodedOnceWhileTheyStayInTheCache) {
  ground->LoadGround("big");
  ground->Draw(60, 0);
  const int32_t first = ground->Decodes;
  EXPECT_EQ(first, 14 * 11);
  ground->Draw(70, 0);  // one column further: only the new column is decoded
  EXPECT_EQ(ground->Decodes, first + 11);
  ground->Draw(120, 0);  // the same tiles
  EXPECT_EQ(ground->Decodes, first + 11);
  EXPECT_TRUE(PictureIs(canvas.picture, Expected(120, 0, 1000, 700), "scene_ground_scrolled"));
}

// The tiles of a handle that went are kept for the next one, which draws as a first handle does.
TEST_F(GroundTest, TheNextHandleDrawsAsTheFirst) {
  ground->LoadGround("big");
  ground->Draw(130, 70);
  ground = std::make_unique<TGroundHandle>();
  canvas.Clear();
  ground->Draw(0, 0);  // no picture yet: nothing drawn
  EXPECT_TRUE(PictureIs(canvas.picture, Expected(0, 0, 0, 0), "scene_ground_next_empty"));
  ground->LoadGround("small");
  ground->Draw(0, 0);
  EXPECT_TRUE(PictureIs(canvas.picture, Expected(0, 0, 100, 100), "scene_ground_next_small"));
}

TEST_F(GroundTest, AnUnknownOrBrokenPictureKeepsThePreviousGround) {
  ground->LoadGround("big");
  ground->Draw(0, 0);
  ErrorLogCapture log;
  ground->LoadGround("nowhere");
  ground->LoadGround("broken");
  EXPECT_EQ(ground->PictureName, "big");
  EXPECT_EQ(ground->PictureWidth, 1000);
  canvas.Clear();
  ground->Draw(0, 0);
  EXPECT_TRUE(PictureIs(canvas.picture, Expected(0, 0, 1000, 700), "scene_ground_kept"));
  EXPECT_NE(log.Text().find("broken"), std::string::npos);
}

}  // namespace
