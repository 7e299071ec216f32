// The crystal refining window: the cells' item ranges, the refusals, the refining request, the fire and
// smoke steps on the fake clock, the materials' message after five seconds, taking a material back, the
// strips read from a tiny archive, and the openers (the item and the server's 188/94).
#include "features/growth/lifeskills/stone_maker.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/format.h"
#include "common/timers.h"
#include "features/growth/growth_live.h"
#include "media/mem8bit.h"
#include "repair_world.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/hex_bytes.h"
#include "support/repair_pictures.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/tabbed_grid.h"

namespace {

TEST(StoneRules, EachCellTakesItsOwnRanges) {
  struct Case {
    uint16_t item;
    bool first, second, third;
  };
  // The cases stand at the edges of the ranges: 36040 still fits where 36041 does not, and
  // likewise 36060, 44068 and 59230. Cell 3 also takes what fits cell 1 or cell 2, besides items
  // of its own. Item 0, an empty slot, fits nowhere.
  for (const Case& c :
       {Case{36031, true, false, true}, Case{36040, true, false, true}, Case{36041, false, false, false},
        Case{36051, false, true, true}, Case{36060, false, true, true}, Case{44068, false, false, true},
        Case{44069, false, false, false}, Case{44170, false, false, true}, Case{59230, false, false, true},
        Case{59231, false, false, false}, Case{59496, false, false, true}, Case{0, false, false, false}}) {
    EXPECT_EQ(StoneMaterialFits(1, c.item), c.first) << c.item;
    EXPECT_EQ(StoneMaterialFits(2, c.item), c.second) << c.item;
    EXPECT_EQ(StoneMaterialFits(3, c.item), c.third) << c.item;
  }
  // Cells are numbered from 1 to 3. An unknown cell refuses even an item that two of the others
  // would take.
  EXPECT_FALSE(StoneMaterialFits(4, 36031));
}

class StoneMakerTest : public RepairWorldTest {
 protected:
  void SetUp() override {
    RepairWorldTest::SetUp();
    // The clock must not be 0, since a refiningStart of 0 means that nothing is being refined.
    FrameTick = 50000;
    // Must be written before the window is opened, because the window reads its strips from this
    // archive.
    h.root.Write("pic/ItemNpc5.mrg", StoneMakerArchive());
    UseItems({Item(36031, 20, 1), Item(36051, 20, 1), Item(44068, 20, 1)});
  }
  Tmav_StoneMaker& Open() {
    OpenStoneMaker();
    return *mav_StoneMaker;
  }
  // A material dropped into cell 1..3 as the grid does it.
  static bool Drop(Tmav_StoneMaker& maker, int32_t cell, uint16_t item, uint16_t second, uint8_t grade) {
    // The cell number counts from 1 and the array from 0. As in the grid, the hook is asked first
    // and may refuse; the slot is filled only after it agrees.
    TDox_Grid* grid = maker.cells[static_cast<size_t>(cell - 1)];
    if (!grid->OnBeforeDrop(item, second, "", 0, 0, grade)) return false;
    grid->AppendSlot(1, item, second, grade, 1);
    return true;
  }
  static bool CellEmpty(const TDox_Grid* grid) {
    for (const GridSlot& slot : grid->TabAt(0)->slots)
      if (slot.itemId != 0) return false;
    return true;
  }
  static bool BagHolds(const TDox_Grid* grid, uint16_t item) {
    // All tabs are searched, so the tests do not depend on which of them a returned material lands
    // in.
    for (const TDox_Grid::Tab& tab : grid->tabs)
      for (const GridSlot& slot : tab.slots)
        if (slot.itemId == item) return true;
    return false;
  }
};

TEST_F(StoneMakerTest, OpensOnceWithItsStrips) {
  Tmav_StoneMaker& maker = Open();
  EXPECT_TRUE(manager.IsRegistered(&maker));
  EXPECT_TRUE(maker.visible);
  EXPECT_TRUE(manager.modal);
  ASSERT_NE(maker.fire, nullptr);
  // The heights are whole numbers of frames: 10 fire frames of 92 rows make 920, and 14 smoke
  // frames of 240 rows make 3360. Row 92 is thus the first row of fire frame 1.
  EXPECT_EQ(maker.fire->height, 920);
  EXPECT_EQ(maker.smoke->height, 3360);
  EXPECT_EQ(maker.fire->Row(92)[0], StoneFrameColour(1));
  OpenStoneMaker();
  EXPECT_EQ(mav_StoneMaker, &maker);
  EXPECT_TRUE(GrowthLive().StoneMakerExists());
}

TEST_F(StoneMakerTest, WrongMaterialsAndMissingOnesAreRefused) {
  Tmav_StoneMaker& maker = Open();
  EXPECT_FALSE(Drop(maker, 2, 36031, 0, 1));
  EXPECT_EQ(Notices(), GB("该栏位无法放置此物品") + "|");
  // The bag grid refuses the drop even of a material that is valid for a cell; materials come back
  // to it by the right click.
  EXPECT_FALSE(maker.bagGrid->OnBeforeDrop(36031, 0, "", 0, 0, 1));
  ASSERT_TRUE(Drop(maker, 1, 36031, 0, 1));
  // Cell 2 is still empty. The first two cells are required, while the third may stay empty, as
  // the next test shows. After the refusal the button remains visible for another try.
  maker.StartRefining();
  EXPECT_EQ(Notices(), GB("晶炼资料不足喔") + "|");
  EXPECT_EQ(Sent(), "");
  EXPECT_TRUE(maker.refineButton->visible);
}

TEST_F(StoneMakerTest, RefiningAnimatesThenSendsTheMaterials) {
  Tmav_StoneMaker& maker = Open();
  ASSERT_TRUE(Drop(maker, 1, 36031, 0, 1));
  ASSERT_TRUE(Drop(maker, 2, 36051, 0x0304, 2));
  maker.StartRefining();
  // The start sends a request without the materials; they follow in a second message when the time
  // is up.
  EXPECT_EQ(Sent(), "9E 4D");
  EXPECT_FALSE(maker.refineButton->visible);
  EXPECT_EQ(cursor.cursorKind, Tmav_StoneMaker::kCursorKind);
  // A step needs more than 60 ms; the fire turns over after 10 steps, the smoke after 14.
  FrameTick += 60;
  maker.Paint();
  EXPECT_EQ(maker.fireFrame, 0);
  // After 14 steps the fire is in its second round at frame 4 and the smoke is back at 0. Together
  // the steps take 60 + 14 * 61 = 914 ms, well short of the five seconds, so no materials are sent
  // yet.
  for (int32_t step = 1; step <= 14; ++step) {
    FrameTick += 61;
    maker.Paint();
    EXPECT_EQ(maker.fireFrame, step % 10) << step;
    EXPECT_EQ(maker.smokeFrame, step % 14) << step;
  }
  EXPECT_EQ(Sent(), "");
  // Exactly 5,000 ms is not enough; the materials go out one millisecond later.
  FrameTick = maker.refiningStart + 5000;
  maker.Paint();
  EXPECT_EQ(Sent(), "");
  FrameTick += 1;
  maker.Paint();
  // Three item ids, low byte first: 36031 is hex 8CBF and 36051 is 8CD3. The second value 0x0304
  // and the grade given with the drop are not part of the message.
  EXPECT_EQ(Sent(), "9E 4E BF 8C D3 8C 00 00");  // the empty third cell sends 0
  EXPECT_EQ(maker.refiningStart, 0u);
  EXPECT_TRUE(maker.refineButton->visible);
  EXPECT_EQ(cursor.cursorKind, 0);
  for (const TDox_Grid* cell : maker.cells) EXPECT_TRUE(CellEmpty(cell));
  EXPECT_EQ(maker.materials[1].item, 0);
  // With the start back at 0 the window is idle, so painting much later must not send the
  // materials a second time.
  FrameTick += 10000;
  maker.Paint();
  EXPECT_EQ(Sent(), "");
}

TEST_F(StoneMakerTest, RightClickTakesTheMaterialBack) {
  Tmav_StoneMaker& maker = Open();
  ASSERT_TRUE(Drop(maker, 3, 44068, 9, 1));
  // The bag does not hold the item beforehand, so finding it afterwards proves that the right
  // click put it there.
  EXPECT_FALSE(BagHolds(maker.bagGrid, 44068));
  maker.cells[2]->OnCellRightClick(44068, 9, 1, 1, 0, 0);
  EXPECT_TRUE(CellEmpty(maker.cells[2]));
  EXPECT_EQ(maker.materials[2].item, 0);
  EXPECT_TRUE(BagHolds(maker.bagGrid, 44068));
}

TEST_F(StoneMakerTest, ServerStartSetsTheTicksWhileTheWindowExists) {
  // Without a window the message is still accepted and has nothing to set. The same bytes are sent
  // again once the window is open.
  ASSERT_TRUE(Send(188, HexBytes("5E")));
  Tmav_StoneMaker& maker = Open();
  ASSERT_TRUE(Send(188, HexBytes("5E")));
  EXPECT_NE(maker.refiningStart, 0u);
  EXPECT_EQ(maker.stepTick, maker.refiningStart);
  // The window is closed while the refining ticks are running: it is freed at once and sends
  // nothing. The reference `maker` must not be used afterwards.
  maker.closeBox->onClick(maker.closeBox, 0);
  EXPECT_EQ(mav_StoneMaker, nullptr);
  EXPECT_EQ(Sent(), "");
}

}  // namespace

namespace {

// The strips drawn on the back surface: the current frames' non-zero pixels at their places.
class StoneDrawingTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    root_.Write("pic/ItemNpc5.mrg", StoneMakerArchive());
    maker_ = std::make_unique<Tmav_StoneMaker>();
  }
  void TearDown() override {
    // The window is freed while the display is still open, and only then is the display closed.
    maker_.reset();
    CloseDisplay();
  }
  ScratchDir root_;
  std::unique_ptr<Tmav_StoneMaker> maker_;
};

TEST_F(StoneDrawingTest, CurrentFramesAreDrawnAtTheirPlaces) {
  // Sets the ticks directly, without materials or a request, since only the animation matters
  // here. Three steps of 61 ms each then bring both strips to frame 3.
  maker_->SetWorkTicks(FrameTick);
  for (int32_t step = 0; step < 3; ++step) {
    FrameTick += 61;
    maker_->AnimateAndFinish();
  }
  ASSERT_EQ(maker_->fireFrame, 3);
  // The window at (140, 100): fire at window (320, 210), smoke at window (240, -30); the strips are two
  // pixels wide, so the third column stays as it was.
  EXPECT_EQ(Pixel(460, 310), StoneFrameColour(3));
  // The fire's 92 rows cover y 310 to 401, so 401 is its last row and 402 must be untouched. The
  // smoke's 240 rows cover 70 to 309 in the same way.
  EXPECT_EQ(Pixel(461, 401), StoneFrameColour(3));
  EXPECT_EQ(Pixel(462, 310), 0);
  EXPECT_EQ(Pixel(460, 402), 0);
  EXPECT_EQ(Pixel(380, 70), StoneFrameColour(3));
  EXPECT_EQ(Pixel(381, 309), StoneFrameColour(3));
  EXPECT_EQ(Pixel(382, 70), 0);
}

}  // namespace
