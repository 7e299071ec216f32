// The OK/Cancel box as drawn: its picture at its place, the buttons' frames at their places in the
// client area, and a short question centred in the box.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hud/standard_dialogs.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"

namespace {

constexpr uint16_t kBox = 0x1111, kOkUp = 0x2222, kOkDown = 0x3333, kCancelUp = 0x4444;

class DialogDrawingTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    UsePictures({{"add009", MakeHalvesPicture16Entry(194, 133, kBox, kBox)},
                 {"yes001", MakeHalvesPicture16Entry(96, 20, kOkUp, kOkDown)},
                 {"yes002", MakeHalvesPicture16Entry(96, 20, kCancelUp, kCancelUp)}});
  }
  void TearDown() override { CloseDisplay(); }

  ScratchDir root_;
};

TEST_F(DialogDrawingTest, TheBoxDrawsItsPictureButtonsAndCentredQuestion) {
  auto box = std::make_unique<Tqo_OKCancelForm>();  // leaves the window list when it goes
  manager_.AddWindow(box.get());
  box->AskWithTag(0, "AB", nullptr);
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(300, 200), kBox);
  EXPECT_EQ(Pixel(300 + 193, 200 + 132), kBox);
  // Buttons at the client origin (308, 208) plus (30, 89) and (112, 89).
  EXPECT_EQ(Pixel(338, 297), kOkUp);
  EXPECT_EQ(Pixel(338 + 47, 297 + 19), kOkUp);
  EXPECT_EQ(Pixel(420, 297), kCancelUp);
  // Two bytes: left offset 18 + 4 × 18 = 90, top offset 24, so 'A' at (390, 224) and 'B' at (398, 224);
  // the fixture's 'B' inks (7, 0) and (0, 1).
  EXPECT_EQ(Pixel(405, 224), 0x0841);
  EXPECT_EQ(Pixel(398, 225), 0x0841);
  EXPECT_EQ(Pixel(391, 225), 0x0841);
  EXPECT_EQ(Pixel(389, 225), kBox);
  box->okButton->MouseDown(0, 0, 0);
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(338, 297), kOkDown);
}

}  // namespace
