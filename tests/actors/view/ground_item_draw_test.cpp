// Drawing ground items and remains on the scene picture under the null backend: the three-quarter
// picture on tile maps and the full one on scene maps, the hit test that makes the item the object under
// the pointer, the carried item at the pointer, the name under Ctrl, and the remains' pile.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "actors/followers/remains.h"
#include "actors/view/ground_items.h"
#include "actors/view/map_ctrl.h"
#include "media/display_pixels.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/mem_pictures.h"
#include "media/mouse_hover.h"
#include "media/picture_store_setup.h"
#include "media/resource_root.h"
#include "services/scene_services.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/pictures.h"
#include "support/test_dirs.h"

namespace {

constexpr uint16_t kDrawnItem = 120;
constexpr uint16_t kDrawnPile = 40937;
constexpr uint16_t kItemColour = 0x07E0;
constexpr uint16_t kPileColour = 0x001F;

// A 36 x 36 map image of one colour with a transparent 4 x 4 corner.
std::string GroundImage(uint16_t colour) {
  std::vector<uint16_t> pixels(36 * 36, colour);
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 0; x < 4; ++x) pixels[static_cast<size_t>(y * 36 + x)] = 0;
  }
  return MakePlainPicture16Entry(36, 36, pixels);
}

// FNV-1a over the picture's pixels.
uint32_t GroundCanvasChecksum(const Tqo_MemSur& picture) {
  uint32_t hash = 2166136261u;
  for (const std::vector<uint16_t>& row : PictureRows(picture)) {
    for (const uint16_t pixel : row) hash = (hash ^ pixel) * 16777619u;
  }
  return hash;
}

class GroundDrawTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    MakeDragIconSurface(display_.DDraw());
    idMap_.assign(kItemIdMapEntries, 0);
    records_.assign(3 * kItemDefinitionBytes, 0);
    Define(kDrawnItem, 1, "ABD", "gi120");  // glyphs with ink in the fixture font
    Define(kDrawnPile, 2, "pile", "gi40937");
    ItemTableView = TItemTableView{idMap_.data(), records_.data(), 3, 2};
    root_.Write("pic/items.mrg",
                MakeMrgArchive({{"gi120", GroundImage(kItemColour)}, {"gi40937", GroundImage(kPileColour)}}));
    store_ = std::make_unique<Tqo_DXSurItemDB>(false, display_);
    store_->OpenArchives(ResourceRoot + "pic\\items.mrg");
    qo_DXSurItemDB = store_.get();
    qo_MapCtrl = &view_;
    ClearCanvas();
  }
  void TearDown() override {
    qo_MapCtrl = nullptr;
    qo_DXSurItemDB = nullptr;
    store_.reset();
    ItemTableView = TItemTableView{};
    FreeDragIconSurface();
    CloseDisplay();
  }
  void Define(uint16_t item, int32_t record, const std::string& name, const std::string& image) {
    idMap_[item] = static_cast<uint16_t>(record);
    uint8_t* r = records_.data() + record * kItemDefinitionBytes;
    r[0] = static_cast<uint8_t>(name.size());
    std::copy(name.begin(), name.end(), r + 1);
    r[450] = static_cast<uint8_t>(image.size());
    std::copy(image.begin(), image.end(), r + 451);
  }
  static void ClearCanvas() {
    for (int32_t y = 0; y < FrameCanvas->height; ++y) {
      for (int32_t x = 0; x < FrameCanvas->width; ++x) FrameCanvas->Row(y)[x] = 0;
    }
  }
  uint16_t At(int32_t x, int32_t y) const { return FrameCanvas->Row(y)[x]; }
  TGroundPaintView View(int32_t mode, int32_t mouseX, int32_t mouseY, bool ctrl = false) const {
    return TGroundPaintView{.viewX = 1000,
                            .viewY = 2000,
                            .sceneMode = mode,
                            .ctrlHeld = ctrl,
                            .mouseX = mouseX,
                            .mouseY = mouseY};
  }

  ScratchDir root_;
  std::vector<uint16_t> idMap_;
  std::vector<uint8_t> records_;
  std::unique_ptr<Tqo_DXSurItemDB> store_;
  Tqo_MapCtrl view_;
  Tqo_GdItemManager items_;
  Tqo_BodyManager piles_;
};

TEST_F(GroundDrawTest, TheItemsPictureIsPastedAroundItsPointAndHitWhereItIsOpaque) {
  Tqo_GroundItem* item = items_.AddItem(kDrawnItem, 0, 1100, 2100, 1);
  // Scene map: the full picture from (82, 82); the pointer on its transparent corner hits nothing.
  item->Draw(View(smSceneMap, 83, 83));
  EXPECT_EQ(At(82 + 4, 82), kItemColour);
  EXPECT_EQ(At(82 + 35, 82 + 35), kItemColour);
  EXPECT_EQ(At(82, 82), 0);
  EXPECT_EQ(At(82 + 36, 100), 0);
  EXPECT_EQ(MouseHover.widgetUnderMouse, nullptr);
  item->Draw(View(smSceneMap, 100, 100));
  EXPECT_EQ(MouseHover.widgetUnderMouse, AsHoverOwner(item));

  // Tile map: the three-quarter copy, 27 x 27.
  ClearCanvas();
  MouseHover = {};
  item->Draw(View(smTileMap, 82 + 30, 100));
  EXPECT_EQ(At(82 + 26, 100), kItemColour);
  EXPECT_EQ(At(82 + 27, 100), 0);
  EXPECT_EQ(MouseHover.widgetUnderMouse, nullptr) << "the pointer beside the smaller picture";
  item->Draw(View(smBattle, 100, 100));
  EXPECT_EQ(MouseHover.widgetUnderMouse, nullptr) << "nothing is drawn in other modes";
}

TEST_F(GroundDrawTest, ACarriedItemFollowsThePointerAndTheCtrlPassWritesTheName) {
  Tqo_GroundItem* item = items_.AddItem(kDrawnItem, 0, 1100, 2100, 1);
  item->carried = 1;
  item->Draw(View(smSceneMap, 300, 200));
  EXPECT_EQ(view_.CarriedGroundItem, item);
  EXPECT_EQ(At(300 - 18 + 10, 200 - 18 + 10), kItemColour);
  EXPECT_EQ(At(100, 100), 0) << "not at its place on the ground";

  item->carried = 0;
  ClearCanvas();
  item->Draw(View(smSceneMap, 500, 500, true));
  // The name "ABD" (three bytes, 24 pixels wide) from (88, 92), red on white; hovering it hits the item.
  bool red = false;
  for (int32_t y = 92; y < 107; ++y) {
    for (int32_t x = 88; x < 112; ++x) red = red || At(x, y) == 0xF800;
  }
  EXPECT_TRUE(red);
  MouseHover = {};
  item->Draw(View(smSceneMap, 88 + 23, 92 + 14, true));
  EXPECT_EQ(MouseHover.widgetUnderMouse, AsHoverOwner(item));
}

TEST_F(GroundDrawTest, AFrameOfItemsAndPilesMatchesItsChecksum) {
  items_.AddItem(kDrawnItem, 0, 1100, 2100, 1);
  items_.AddItem(kDrawnItem, 0, 1120, 2110, 1);
  piles_.Add(0, 5, 1, 1200, 2150);
  piles_.Add(0, 6, 1, 1210, 2160);
  piles_.MarkPending(piles_.BodyAt(1));  // hidden while asked for
  for (const int32_t mode : {smTileMap, smSceneMap}) {
    SCOPED_TRACE(mode);
    ClearCanvas();
    MouseHover = {};
    for (int32_t slot = 0; slot < items_.HighWaterMark(); ++slot)
      items_.ItemAt(slot)->Draw(View(mode, 205, 155));
    for (int32_t slot = 0; slot < piles_.HighWaterMark(); ++slot)
      piles_.BodyAt(slot)->DrawAndHitTest(View(mode, 205, 155));
    EXPECT_EQ(MouseHover.widgetUnderMouse, AsHoverOwner(piles_.BodyAt(0)));
    // A point of the pending pile's picture that the first pile does not cover.
    const int32_t free = mode == smTileMap ? 216 - 200 : 225 - 200;
    EXPECT_EQ(At(200 + free, 150 + free), 0) << "the pending pile is not drawn";
    const uint32_t expected = mode == smTileMap ? 0x6E4129EDu : 0xCF7E65C5u;
    const uint32_t actual = GroundCanvasChecksum(*FrameCanvas);
    EXPECT_EQ(actual, expected) << std::hex << actual;
    if (actual != expected)
      WriteBmp565(mode == smTileMap ? "ground_tile_frame.bmp" : "ground_scene_frame.bmp",
                  PictureRows(*FrameCanvas));
  }
}

}  // namespace
