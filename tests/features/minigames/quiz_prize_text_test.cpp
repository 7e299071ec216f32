// The prize exchange's description of the prize under the pointer, drawn on the display with the glyph
// renderer: yellow text in the bold-shadow style, whose rim carries the text colour's shade.
#include <gtest/gtest.h>

#include <cstdint>

#include "features/minigames/quiz_windows.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/loaded_items.h"
#include "support/test_dirs.h"

namespace {

class QuizPrizeTextTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
  }
  void TearDown() override { CloseDisplay(); }

  ScratchDir root_;
};

TEST_F(QuizPrizeTextTest, ThePrizeDescriptionIsYellowWithTheBoldShadowRim) {
  ItemDefinition prize = MakeItemDefinition(48015, "prize");
  prize.Description.assign("AAAA");
  LoadedItems items({prize});
  ASSERT_EQ(items.loaded, "");
  Tzeb_QA_Exchange window;
  window.ShowItem(0);  // group 0's first prize
  int32_t text = 0;
  int32_t rim = 0;
  for (int32_t y = window.top + 150; y < window.top + 170; ++y) {
    for (int32_t x = window.left + 375; x < window.left + 487; ++x) {
      text += Pixel(x, y) == 0xFFE0 ? 1 : 0;
      rim += Pixel(x, y) == 0xAD60 ? 1 : 0;  // the shade of yellow
    }
  }
  EXPECT_GT(text, 0);
  EXPECT_GT(rim, 0);
}

}  // namespace
