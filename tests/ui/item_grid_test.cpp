// The item grid and the frame animation: cells laid out by the owner's table, the cell under the pointer,
// the 2-second tooltip and cell events; frames forward and backward, loops and ends, travel along a path.
#include "ui/item_grid.h"

#include <gtest/gtest.h>

#include "common/timers.h"
#include "support/item_widget_fixture.h"
#include "ui/form.h"
#include "ui/frame_animation.h"
#include "ui/interface_pictures.h"

namespace {

class ItemGridTest : public ItemWidgetTest {
 protected:
  void SetUp() override {
    ItemWidgetTest::SetUp();
    window_ = new Tqo_Form;
    window_->SetBounds(100, 100, 300, 200);
    manager_.AddWindow(window_);
    grid_ = new TB_ItemGrid(window_);
    // The ghost-pet window's layout: 5 x 4 cells of 32 x 32, 40 pixels apart, from (10, 10).
    grid_->SetLayout(5, 4);
    for (int32_t r = 0; r < 4; ++r) {
      for (int32_t c = 0; c < 5; ++c) grid_->Cell(r, c) = {10 + 40 * c, 10 + 40 * r, 32, 32};
    }
    manager_.SetWindowVisible(window_, true);
  }
  void TearDown() override {
    delete window_;
    ItemWidgetTest::TearDown();
  }
  void Fill(uint16_t count) {
    for (uint16_t item = 1; item <= count; ++item) grid_->AddItem({item, static_cast<uint16_t>(item * 2), 7});
  }
  // The top-left pixel of the cell of row r and column c on the screen.
  static int32_t CellX(int32_t c) { return 110 + 40 * c; }
  static int32_t CellY(int32_t r) { return 110 + 40 * r; }

  Tqo_Form* window_ = nullptr;
  TB_ItemGrid* grid_ = nullptr;
};

TEST_F(ItemGridTest, CellsShowTheEntriesOfTheirRowsFromTheFirstRowShown) {
  Fill(3);
  Frame();
  for (int32_t c = 0; c < 3; ++c)
    EXPECT_EQ(Pixel(CellX(c), CellY(0)), IconColour(static_cast<uint16_t>(c + 1)));
  EXPECT_EQ(Pixel(CellX(3), CellY(0)), 0);
  EXPECT_EQ(Pixel(CellX(0), CellY(1)), 0);

  grid_->Clear();
  Fill(12);
  grid_->firstRow = 2;
  Frame();
  EXPECT_EQ(Pixel(CellX(0), CellY(0)), IconColour(6));  // entry 5
  EXPECT_EQ(Pixel(CellX(1), CellY(1)), IconColour(12));
  EXPECT_EQ(Pixel(CellX(2), CellY(1)), 0);
  MoveTo(CellX(1) + 5, CellY(1) + 5);
  EXPECT_EQ(grid_->CellUnderPointer(), 11);

  EXPECT_EQ(+grid_->GetItem(11).item, 12);
  EXPECT_EQ(+grid_->GetItem(12).item, 0);
  grid_->RemoveAt(0);
  grid_->RemoveAt(40);
  EXPECT_EQ(grid_->Count(), 11);
  EXPECT_EQ(+grid_->GetItem(0).item, 2);
  EXPECT_THROW(grid_->Cell(4, 0), ERangeError);
  grid_->SetLayout(0, 4);  // no cells: nothing is shown or hit
  Frame();
  EXPECT_EQ(grid_->CellUnderPointer(), -1);
  EXPECT_TRUE(PointsOf(IconColour(2), 100, 100, 300, 200).empty());
}

TEST_F(ItemGridTest, EventsNameTheHoveredEntryAndAnEmptyCellFiresNothing) {
  Fill(3);
  std::vector<std::string> events;
  grid_->onPress = [&](TObject*, int32_t entry) { events.push_back("press " + std::to_string(entry)); };
  grid_->onRelease = [&](TObject*, int32_t entry) { events.push_back("release " + std::to_string(entry)); };
  grid_->onRightPress = [&](TObject*, int32_t entry) { events.push_back("right " + std::to_string(entry)); };
  grid_->onDblClick = [&](TObject*, int32_t entry) { events.push_back("double " + std::to_string(entry)); };
  MoveTo(CellX(2) + 1, CellY(0) + 1);
  Press(CellX(2) + 1, CellY(0) + 1);
  Release(CellX(2) + 1, CellY(0) + 1);
  manager_.MouseDown(mbRight, 0, CellX(2) + 1, CellY(0) + 1);
  manager_.MouseUp(mbRight, 0, CellX(2) + 1, CellY(0) + 1);
  grid_->DblClick();
  EXPECT_EQ(events, (std::vector<std::string>{"press 2", "release 2", "right 2", "double 2"}));
  events.clear();
  MoveTo(CellX(4) + 1, CellY(0) + 1);  // no entry there: the window takes the press
  Press(CellX(4) + 1, CellY(0) + 1);
  grid_->DblClick();
  EXPECT_TRUE(events.empty());
  MoveTo(CellX(1) + 1, CellY(0) + 1);
  grid_->SetEnabled(false);
  grid_->MouseDown(0, 0, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(ItemGridTest, TooltipWaitsMoreThanTwoSecondsOnOneCell) {
  Fill(3);
  MoveTo(CellX(0) + 1, CellY(0) + 1);
  EXPECT_EQ(world_.Take(), std::vector<std::string>{"hide tooltip"});
  Advance(2000);
  Frame();
  EXPECT_TRUE(world_.Take().empty());
  Advance(1500);
  MoveTo(CellX(1) + 1, CellY(0) + 1);  // another cell: the wait starts again
  Advance(2000);
  Frame();
  EXPECT_EQ(world_.Take(), std::vector<std::string>{"hide tooltip"});
  Advance(1);
  Frame();
  Frame();
  EXPECT_EQ(world_.Take(), std::vector<std::string>{"tooltip 2 4 7 150 110 -1"});
  MoveTo(CellX(0) + 1, CellY(1) + 1);  // off the entries
  EXPECT_EQ(world_.Take(), std::vector<std::string>{"hide tooltip"});
  EXPECT_EQ(grid_->hoveredEntry, -1);
}

class AnimationTest : public ItemWidgetTest {
 protected:
  void SetUp() override {
    ItemWidgetTest::SetUp();
    // A strip of ten 2 x 1 frames; frame f has the colour f + 1.
    std::vector<uint16_t> pixels;
    for (uint16_t f = 0; f < 10; ++f) pixels.insert(pixels.end(), 2, static_cast<uint16_t>(f + 1));
    UsePictures({{"strip", PictureEntry({pixels})}});
    window_.SetBounds(100, 100, 300, 200);
    animation_ = new TB_Animation(&window_);
    animation_->SetBounds(0, 0, 2, 1);
    animation_->tag = 5;
    animation_->onLoop = [this](TObject*, int32_t tag) { log_.push_back("loop " + std::to_string(tag)); };
    animation_->onFinished = [this](TObject*, int32_t tag) { log_.push_back("end " + std::to_string(tag)); };
    animation_->onPointReached = [this](TObject*, int32_t tag, int32_t index) {
      log_.push_back("point " + std::to_string(tag) + " " + std::to_string(index));
    };
    animation_->onPathFinished = [this](TObject*, int32_t tag) {
      log_.push_back("path " + std::to_string(tag));
    };
  }
  // One frame: the animation ticks and draws; returns the frame drawn (0 for none).
  int32_t Step(uint32_t ms) {
    Advance(ms);
    ClearBack(0);
    animation_->PaintAndHitTest(manager_);
    return Pixel(100 + animation_->positionX, 100 + animation_->positionY);
  }

  Tqo_Form window_;
  TB_Animation* animation_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(AnimationTest, FramesRunForwardToTheirEndOrLoopBackward) {
  animation_->SetupFrames(1, 10, 150, {FindInterfacePictureId("strip")});
  animation_->StartAnimating();
  EXPECT_EQ(Step(0), 1);
  EXPECT_EQ(Step(150), 1);  // not more than the interval yet
  EXPECT_EQ(Step(1), 2);
  for (int i = 0; i < 20; ++i) Step(151);
  EXPECT_EQ(Step(151), 10);  // it stopped on its last frame
  EXPECT_FALSE(animation_->animating);
  EXPECT_EQ(log_, std::vector<std::string>{"end 5"});

  log_.clear();
  animation_->backward = true;
  animation_->looping = true;
  animation_->SetFrameOrder({3, 7});
  animation_->Restart();
  EXPECT_EQ(Step(0), 8);
  EXPECT_EQ(Step(151), 4);
  EXPECT_EQ(Step(151), 8);  // from position 0 a backward loop goes on from the last frame
  EXPECT_EQ(log_, std::vector<std::string>{"loop 5"});

  animation_->mode = 2;
  EXPECT_EQ(Step(0), 0);
  EXPECT_THROW(animation_->SetupFrames(1, 0, 150, {}), ERangeError);
  EXPECT_THROW(animation_->SetupFrames(1, 256, 150, {}), ERangeError);
}

TEST_F(AnimationTest, TravelsAlongItsPathAtItsSpeed) {
  animation_->SetupFrames(1, 1, 150, {FindInterfacePictureId("strip")});
  // The first point is the present position: skipped without an event.
  animation_->SetPath({{0, 0}, {30, 40}, {30, 10}});
  animation_->StartMoving();
  EXPECT_EQ(animation_->pathIndex, 1);
  EXPECT_EQ(animation_->directionCode, 2);
  Step(2500);
  EXPECT_EQ(animation_->positionX, 15);
  EXPECT_EQ(animation_->positionY, 20);
  EXPECT_EQ(Step(0), 1);  // drawn where it is
  Step(2500);
  EXPECT_EQ(animation_->positionX, 30);
  EXPECT_EQ(animation_->positionY, 40);
  EXPECT_EQ(log_, std::vector<std::string>{"point 5 1"});
  animation_->SetSpeed(30);  // the step to (30, 10) starts again from here
  Step(500);
  EXPECT_EQ(animation_->positionY, 25);
  EXPECT_EQ(log_.size(), 1u);
  Step(500);
  EXPECT_EQ(animation_->positionY, 10);
  EXPECT_EQ(log_, (std::vector<std::string>{"point 5 1", "point 5 2", "path 5"}));
  EXPECT_FALSE(animation_->moving);
  Step(1000);
  EXPECT_EQ(animation_->positionY, 10);

  animation_->SetEnabled(false);
  animation_->SetPath({{100, 0}});
  animation_->StartMoving();
  Step(1000);
  EXPECT_EQ(animation_->positionX, 30);
}

}  // namespace
