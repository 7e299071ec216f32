// The control panel: gauge fills, the position text and the panel as drawn.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/own_role_state.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "hud/control_form.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "support/catalogue_test.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/hex_bytes.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"
#include "ui/editor.h"

namespace {

TEST(ControlPanelGauges, FillLengthIsClampedToTheGaugeWidth) {
  struct Case {
    int64_t current, maximum;
    int32_t expected;
  };
  const Case cases[] = {
      {0, 0, 0},        // no maximum: empty even when current reaches it
      {5, 0, 0},        // a maximum below 1 is drawn empty
      {0, 10, 0},       //
      {5, 10, 68},      // 5 × 136 / 10
      {10, 10, 136},    // current reaching a positive maximum: full
      {25, 10, 136},    // and beyond it
      {-5, 10, 0},      // a negative current never gives a negative length
      {INT32_MIN, 1, 0},
      {INT32_MAX - 1, INT32_MAX, 135},  // worked in 64 bits: no overflow
      {3, -7, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GaugeFillLength(c.current, c.maximum, 136), c.expected) << c.current << "/" << c.maximum;
}

TEST(ControlPanelGauges, PositionTextRightAlignsBothValues) {
  EXPECT_EQ(PositionText(123, 45), "  123,   45");
  EXPECT_EQ(PositionText(5, 12345), "    5,12345");
  EXPECT_EQ(PositionText(123456, 7), "123456,    7");
}

constexpr uint16_t kBack = 0x1111, kTop = 0x2222, kGaugeLeft = 0x3333, kGaugeRight = 0x4444, kFrame = 0x5555,
                   kClock = 0x6666;

class ControlPanelDrawingTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    UsePictures({{"zav009", MakeHalvesPicture16Entry(160, 108, kBack, kBack)},
                 {"zav010", MakeHalvesPicture16Entry(160, 66, kTop, kTop)},
                 {"zav022", MakeHalvesPicture16Entry(4, 4, kFrame, kFrame)},
                 {"zav016", MakeHalvesPicture16Entry(136, 15, kGaugeLeft, kGaugeRight)},
                 {"zav020", MakeHalvesPicture16Entry(31, 18, kGaugeLeft, kGaugeRight)},
                 {"zav008", MakeHalvesPicture16Entry(250, 60, kClock, kClock)}});
    CreateOwnRole(1);
    panel_ = std::make_unique<Tqo_ControlForm>();
    manager_.AddWindow(panel_.get());
    panel_->SetVisible(true);
  }
  void TearDown() override {
    panel_.reset();
    FreeOwnRole();
    CloseDisplay();
  }

  ScratchDir root_;
  std::unique_ptr<Tqo_ControlForm> panel_;
};

TEST_F(ControlPanelDrawingTest, TheFullGaugeShowsThePictureRightPartForItsFill) {
  qo_Role->Energy = 50;
  qo_Role->MaxEnergy = 100;
  manager_.DrawWindows();
  // The 精 gauge at (13, 503): half full shows the picture's right half over 68 pixels.
  EXPECT_EQ(Pixel(13, 503), kGaugeRight);
  EXPECT_EQ(Pixel(13 + 67, 503 + 14), kGaugeRight);
  EXPECT_EQ(Pixel(13 + 68, 503), kBack);
  EXPECT_EQ(Pixel(8, 500), kFrame);
  EXPECT_EQ(Pixel(0, 426), kTop);
  EXPECT_EQ(Pixel(548, 534), kClock);
  // The time "hh:mm" at (690, 558) on near black.
  EXPECT_EQ(Pixel(690, 558), 0x0841);
}

TEST_F(ControlPanelDrawingTest, ANegativeOrMissingValueDrawsAnEmptyGauge) {
  qo_Role->Energy = 0;
  qo_Role->MaxEnergy = 0;
  qo_Role->Health = -40;
  qo_Role->MaxHealth = 100;
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(13, 503), kBack);
  EXPECT_EQ(Pixel(13, 526), kBack);
}

TEST_F(ControlPanelDrawingTest, TheCompactLayoutDrawsSmallGaugesAtTheBottom) {
  panel_->ToggleGauges();
  EXPECT_EQ(panel_->gaugeSwitch->top, -58);
  qo_Role->Energy = 7;
  qo_Role->MaxEnergy = 7;
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(6, 576), kGaugeLeft) << "full: the whole picture from its left edge";
  EXPECT_EQ(Pixel(6 + 30, 576), kGaugeRight);
  EXPECT_EQ(Pixel(0, 534), kTop);
  EXPECT_EQ(Pixel(0, 500), 0) << "no full-layout background";
}

}  // namespace
