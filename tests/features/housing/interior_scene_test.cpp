// The shared interior base: the cell geometry against the battle grid's conversions, the walk bitmap's
// bit layout, the layer sort exactly as the exchange sort leaves it, the view's scrolling and clamps,
// the free-point search, and the housing service's answers by scene mode.
#include "features/housing/interior_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"
#include "features/housing/housing_live.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "support/house_piece_files.h"
#include "support/null_interior_scene.h"

namespace {

// An interior whose pictures are described by a table and whose drawing is recorded.
class TTestInterior : public TNullInteriorScene {
 public:
  TTestInterior() : TNullInteriorScene(120, 200) {}
  std::vector<std::string> drawn;
  TPictureSortInfo info;
  uint8_t tool = 0;
  bool placeable = false;

 protected:
  uint8_t EditTool() const override { return tool; }
  bool CanPlaceAt(int32_t /*i*/, int32_t /*j*/) override { return placeable; }
  TPictureSortInfo SortInfoOf(uint16_t /*picture*/) override { return info; }
  void DrawScenePicture(uint16_t picture, int32_t i, int32_t j, int16_t slot, int32_t layer,
                        uint8_t tint) override {
    drawn.push_back(std::to_string(picture) + "@" + std::to_string(i) + "," + std::to_string(j) + " s" +
                    std::to_string(slot) + " l" + std::to_string(layer) + " t" + std::to_string(tint));
  }
  void DrawGround(int32_t viewX, int32_t viewY) override {
    drawn.push_back("ground " + std::to_string(viewX) + "," + std::to_string(viewY));
  }
};

TEST(InteriorSceneTest, CellsAndPointsFollowTheRoomFormulaBothWays) {
  TTestInterior scene;
  scene.Ox = 1920;
  scene.Oy = 960;
  // x = ox / 2 + 48 (j - i) - 48, y = 16 (i + j) + 16 - oy / 2.
  const struct {
    int32_t i, j, x, y;
  } cells[] = {{0, 0, 912, -464}, {17, 18, 960, 96}, {20, 22, 1008, 208}, {280, 290, 1392, 8656}};
  for (const auto& c : cells) {
    EXPECT_EQ(scene.CellToPoint(c.i, c.j), (IntPoint{c.x, c.y})) << c.i << "," << c.j;
    // Every point well inside the diamond converts back, whatever the view; indexes beyond the battle
    // grid's 250 stay as they are.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {-40, 0}, {40, 0}, {0, -12}, {0, 12}, {20, 6}}) {
      EXPECT_EQ(scene.PointToCell(c.x + dx, c.y + dy), (MapCell{c.i, c.j}))
          << c.i << "," << c.j << " +" << dx;
      EXPECT_EQ(scene.SnapPointToCell({c.x + dx, c.y + dy}), (IntPoint{c.x, c.y}));
    }
    scene.ViewX = 300;
    scene.ViewY = -100;
    EXPECT_EQ(scene.ScreenToCell(c.x - 300 + 5, c.y + 100 - 3), (MapCell{c.i, c.j}));
    EXPECT_EQ(scene.CellToScreen(c.i, c.j), (IntPoint{c.x - 300, c.y + 100}));
    scene.ViewX = scene.ViewY = 0;
  }
  // Points left of and above the grid give 0; they are blocked like every cell outside it.
  EXPECT_EQ(scene.PointToCell(-5000, -5000), (MapCell{0, 0}));
  scene.Walk.FreeAll();
  EXPECT_TRUE(scene.IsBlockedAtPoint(scene.CellToPoint(300, 10).x, scene.CellToPoint(300, 10).y));
  EXPECT_FALSE(scene.IsBlockedAtPoint(960, 96));
}

TEST(InteriorSceneTest, TheWalkBitmapKeepsOneBitPerCellInGroupsOfEight) {
  FloorWalkBitmap walk;
  walk.FreeAll();
  walk.Set(9, 5, true);  // byte 1 x 301 + 5, bit 7 - 1
  EXPECT_EQ(walk.Bytes()[306], 0x40);
  EXPECT_TRUE(walk.IsBlocked(9, 5));
  EXPECT_FALSE(walk.IsBlocked(8, 5));
  EXPECT_FALSE(walk.IsBlocked(9, 6));
  for (const auto& [i, j] : {std::pair{-1, 0}, {0, -1}, {300, 0}, {0, 300}})
    EXPECT_TRUE(walk.IsBlocked(i, j));
  walk.Set(303, 300, true);  // addressable, still outside the grid
  EXPECT_THROW(walk.Set(304, 0, true), ERangeError);
  EXPECT_THROW(walk.Set(0, 301, true), ERangeError);
  walk.SetRect(-3, 1, 298, 310, true);
  EXPECT_TRUE(walk.IsBlocked(1, 299));
  EXPECT_FALSE(walk.IsBlocked(2, 299));
  walk.BlockAll();
  EXPECT_TRUE(walk.IsBlocked(150, 150));
}

TEST(InteriorSceneTest, LayersSortByYThenXWithTheExchangeOrder) {
  TPictureLayer layer;
  const struct {
    int32_t y, x;
    int16_t slot;
  } entries[] = {{5, 0, 1}, {5, 0, 2}, {3, 0, 3}, {9, 7, 4}, {9, 2, 5}};
  for (const auto& e : entries) {
    layer.Entries[static_cast<size_t>(layer.Count++)] = {
        .Picture = 1, .SortX = e.x, .SortY = e.y, .Slot = e.slot};
  }
  TInteriorScene::SortLayer(layer);
  // The pairwise exchange moves slot 3 into place 0 by swapping it with slot 1, which then lands behind
  // slot 2: equal keys do not keep their order.
  std::vector<int16_t> order;
  for (int32_t n = 0; n < layer.Count; ++n) order.push_back(layer.Entries[static_cast<size_t>(n)].Slot);
  EXPECT_EQ(order, (std::vector<int16_t>{3, 2, 1, 5, 4}));
}

TEST(InteriorSceneTest, AddedPicturesTakeTheirSortPointFromAnchorWidthAndHeight) {
  TTestInterior scene;
  scene.Ox = 1920;
  scene.Oy = 960;
  scene.ViewX = 123;  // sort coordinates do not depend on the view
  const struct {
    int32_t width;
    uint8_t anchor;
    int32_t d;
    int32_t sortX, sortY;
  } cases[] = {{96, 0, 0, 960, 96}, {97, 0, 4, 912, 92}, {200, 1, 20, 908, 76}, {200, 2, 0, 0, 96}};
  for (const auto& c : cases) {
    scene.ClearLayers();
    scene.info = {c.width, c.anchor, c.d};
    scene.AddLayerPicture(7, 17, 18, 3, 1);
    const TLayerEntry& e = scene.Layers[1].Entries[0];
    EXPECT_EQ(e.SortX, c.sortX) << c.width << " " << int{c.anchor};
    EXPECT_EQ(e.SortY, c.sortY);
    EXPECT_EQ(e.Slot, 3);
    EXPECT_EQ(scene.Layers[1].Count, 1);
  }
  // A full layer takes nothing more; layer numbers outside 0..2 are ignored.
  for (TLayerEntry& e : scene.Layers[0].Entries) e.Picture = 5;
  scene.Layers[0].Count = TPictureLayer::kEntries;
  scene.AddLayerPicture(6, 1, 1, 0, 0);
  EXPECT_EQ(scene.Layers[0].Count, TPictureLayer::kEntries);
  scene.AddLayerPicture(5, 0, 0, 0, 3);
  EXPECT_EQ(scene.Layers[2].Count, 0);
}

TEST(InteriorSceneTest, TheEditingViewScrollsAtTheEdgeAndStaysWithinTheRoom) {
  TTestInterior scene;
  scene.Ox = 1920;
  scene.Oy = 960;
  scene.SetPointerPosition(3, 300);
  int32_t viewX = 250, viewY = 100;
  std::vector<int32_t> views;
  for (int frame = 0; frame < 4; ++frame) {
    scene.DrawEditScene(viewX, viewY);
    viewX = scene.ViewX;
    views.push_back(viewX);
  }
  EXPECT_EQ(views, (std::vector<int32_t>{154, 58, 0, 0}));
  EXPECT_EQ(scene.drawn.front(), "ground 154,100") << "the ground follows the scrolled view";

  scene.SetPointerPosition(795, 507);
  scene.DrawEditScene(1100, 440);
  EXPECT_EQ(scene.ViewX, 1120) << "limited to ox - 800";
  EXPECT_EQ(scene.ViewY, 448) << "limited to oy - 512";

  // The arrow keys move by a cell; in a room narrower than the screen the limit wins over 0.
  scene.ScrollView(1);
  EXPECT_EQ(scene.ViewY, 416);
  scene.ScrollView(3);
  EXPECT_EQ(scene.ViewX, 1024);
  scene.Ox = 672;
  scene.ScrollView(4);
  EXPECT_EQ(scene.ViewX, -128);
}

TEST(InteriorSceneTest, PlayListsUprightEntriesAndEditingDrawsAllLayersPlain) {
  TTestInterior scene;
  scene.Ox = 1920;
  scene.Oy = 960;
  scene.AddLayerPicture(70, 20, 20, 4, 0);
  scene.AddLayerPicture(25, 18, 22, 9, 1);
  scene.AddLayerPicture(26, 17, 20, 9, 1);
  std::vector<int32_t> upright;
  scene.DrawPlayScene(10, 20, upright);
  EXPECT_EQ(scene.drawn, (std::vector<std::string>{"ground 10,20", "70@20,20 s4 l0 t0"}));
  EXPECT_EQ(upright, (std::vector<int32_t>{0, 1}));
  scene.drawn.clear();
  scene.DrawUprightEntry(10, 20, upright[0]);
  EXPECT_EQ(scene.drawn, (std::vector<std::string>{"26@17,20 s9 l1 t0"})) << "the nearer row sorts first";

  scene.drawn.clear();
  scene.SetPointerPosition(400, 300);
  scene.DrawEditScene(10, 20);
  EXPECT_EQ(scene.drawn, (std::vector<std::string>{"ground 10,20", "70@20,20 s0 l0 t0", "26@17,20 s0 l1 t0",
                                                   "25@18,22 s0 l1 t0"}));
}

TEST(InteriorSceneTest, TheArmedEditorShowsToolMarkersThePreviewAndTheBlockedCells) {
  TTestInterior scene;
  scene.Ox = 1920;
  scene.Oy = 960;
  const std::vector<MrgFixtureEntry> entries = HousePieceArchiveEntries();
  const std::string archiveBytes = MakeMrgArchive(entries);
  Tqo_MrgFile archive("pic\\HomeObj.mrg", std::vector<uint8_t>(archiveBytes.begin(), archiveBytes.end()));
  archive.SeekEntry(archive.IndexOfName("Mark12"), 0);
  scene.Mark12.LoadFromArchive(archive, archive.IndexOfName("Mark12"));
  scene.Mark12.SetUseKey(true);
  Tqo_PlainPic canvas;
  canvas.SetSize(800, 600);
  scene.CanvasOverride = &canvas;
  scene.EditArmed = 1;
  scene.SelectedKind = 25;
  scene.Definition.CellCount = 2;
  scene.Definition.Cells[0] = {113, 0, 0};
  scene.Definition.Cells[1] = {101, -1, -2};
  // The pointer at (400, 100) with view (560, 0) is the map point (960, 100): cell (17, 18).
  scene.SetPointerPosition(400, 100);
  scene.DrawEditScene(560, 0);
  EXPECT_EQ(scene.drawn,
            (std::vector<std::string>{"ground 560,0", "113@17,18 s0 l1 t1", "101@16,16 s0 l1 t1"}));
  EXPECT_FALSE(scene.LastPlaceable);
  scene.placeable = true;
  scene.tool = 3;
  scene.drawn.clear();
  scene.DrawEditScene(560, 0);
  EXPECT_EQ(scene.drawn.at(1), "113@17,18 s0 l1 t0");
  EXPECT_TRUE(scene.LastPlaceable);

  // The delete and move markers stand at the pointer's cell less (48, 16): rows 66.. and 99.. of Mark12.
  for (const auto& [tool, colour] : {std::pair<uint8_t, uint16_t>{1, 0x07E0}, {2, 0x001F}}) {
    canvas.SetSize(800, 600);
    scene.tool = tool;
    scene.drawn.clear();
    scene.DrawEditScene(560, 0);
    EXPECT_EQ(canvas.Row(80)[352], colour) << int{tool};
    EXPECT_EQ(canvas.Row(112)[447], colour);
    EXPECT_EQ(scene.drawn.size(), 1u) << "no preview with a tool";
  }
  // The overlay marks the blocked cells on screen and leaves the free ones.
  canvas.SetSize(800, 600);
  scene.EditArmed = 0;
  scene.GridOverlay = 1;
  scene.Walk.FreeAll();
  scene.SetWalkCell(18, 19, true);
  scene.DrawEditScene(560, 0);
  EXPECT_EQ(canvas.Row(128)[400], 0xF800) << "the blocked cell's centre";
  EXPECT_EQ(canvas.Row(112)[352], 0xF800) << "its marker's top-left corner, 48 and 16 off";
  EXPECT_EQ(canvas.Row(111)[400], 0) << "no marker on the free cells";
  EXPECT_EQ(canvas.Row(300)[100], 0);
}

TEST(InteriorSceneTest, ABlockedPointMovesToTheNearestFreeCell) {
  TTestInterior scene;
  scene.Ox = 1920;
  scene.Oy = 960;
  scene.SetWalkCell(20, 23, false);
  IntPoint p = scene.CellToPoint(20, 21);
  scene.MoveToFreePoint(p.x, p.y);
  EXPECT_EQ(p, scene.CellToPoint(20, 23)) << "two cells away";
  scene.SetWalkCell(21, 22, false);
  p = scene.CellToPoint(20, 21);
  scene.MoveToFreePoint(p.x, p.y);
  EXPECT_EQ(p, scene.CellToPoint(21, 22));
  IntPoint free = p;
  scene.MoveToFreePoint(free.x, free.y);
  EXPECT_EQ(free, p) << "a free point stays";
}

TEST(InteriorSceneTest, TheServiceAnswersByModeAndTreatsNoInteriorAsBlocked) {
  THousingLive live;
  EXPECT_TRUE(live.DrawerCellBlocked(8, {20, 20}));
  EXPECT_TRUE(live.DrawerBlockedAtPoint(6, {0, 0}));
  TTestInterior house;
  house.Ox = 1920;
  house.Oy = 960;
  house.Walk.FreeAll();
  RegisterInterior(8, &house);
  EXPECT_FALSE(live.DrawerCellBlocked(9, {20, 20}));
  EXPECT_TRUE(live.DrawerCellBlocked(6, {20, 20})) << "the headquarters has none";
  EXPECT_EQ(live.DrawerPointToCell(8, 960, 96), (MapCell{17, 18}));
  EXPECT_EQ(live.DrawerCellToPoint(8, {17, 18}), (IntPoint{960, 96}));
  int32_t w = 0, h = 0;
  live.DrawerMapSize(8, w, h);
  EXPECT_EQ(w, 1920);
  EXPECT_EQ(h, 960);
  live.DrawerMouseMove(9, 3, 4);
  EXPECT_EQ(house.PointerX, 3);
  EXPECT_FALSE(live.DragEnabled(9));
  house.EditArmed = 1;
  EXPECT_TRUE(live.DragEnabled(9));
  live.BeginPieceDrag(9);
  EXPECT_TRUE(live.PieceButtonHeld(9));
  live.ClearPieceReleaseMark(9);
  EXPECT_FALSE(live.PieceReleaseMark(9));
  live.EndPieceDrag(9);
  EXPECT_FALSE(live.PieceButtonHeld(9));
  EXPECT_TRUE(live.PieceReleaseMark(9));
  RegisterInterior(8, nullptr);
  EXPECT_EQ(InteriorOfMode(9), nullptr);
}

}  // namespace
