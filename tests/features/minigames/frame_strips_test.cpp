// The playfield frame strips of the picture games: four rectangles along the playfield's edges.
#include <gtest/gtest.h>

#include <algorithm>

#include "features/minigames/picture_playfield.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

// Paints the side and the top and bottom strips onto a blank canvas in two distinct colours, then
// samples points just inside and just outside each edge. The side strips take the corners: x 74 to
// 84 and 703 to 713 over y 4 to 483, while the other pair fills x 85 to 702 between them.
constexpr uint16_t kSides = 0x1111;
constexpr uint16_t kTopAndBottom = 0x2222;

// Each sheet holds two strips: 22 pixels across the sides' sheet make 11 on the left and 11 on the
// right, and the other sheet's 22 rows split likewise into y 4 to 14 and 473 to 483.
TEST(FrameStripsTest, CoverTheFourEdgesOfThePlayfieldAndNothingElse) {
  SceneResourceRoot root;
  root.Dir().Write("pic/DoxGame.mrg",
                   MakeMrgArchive({{"LRframe", MakeSolidPicture8Entry(22, 480, kSides)},
                                   {"UDframe", MakeSolidPicture8Entry(618, 22, kTopAndBottom)}}));
  Tqo_PlainPic canvas;
  canvas.SetSize(800, 600);
  // Zero stands for unpainted in the checks below, so the canvas must be cleared first.
  for (int32_t y = 0; y < 600; ++y) std::fill_n(canvas.Row(y), 800, 0);
  ScopedGlobal<Tqo_PlainPic> canvasSlot{FrameCanvas, &canvas};
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGameArchive);
  ASSERT_NE(archive, nullptr);
  std::unique_ptr<Tqo_Mem8bit> sides = LoadSpriteSheet(archive.get(), "LRframe");
  std::unique_ptr<Tqo_Mem8bit> topAndBottom = LoadSpriteSheet(archive.get(), "UDframe");
  PaintFrameStrips(sides.get(), topAndBottom.get());
  const struct {
    int32_t x, y;
    uint16_t colour;
  } points[] = {
      {74, 4, kSides},
      {84, 483, kSides},
      {703, 4, kSides},
      {713, 483, kSides},
      {85, 4, kTopAndBottom},
      {702, 14, kTopAndBottom},
      {85, 473, kTopAndBottom},
      {702, 483, kTopAndBottom},
      {73, 4, 0},
      {74, 3, 0},
      {74, 484, 0},
      {714, 100, 0},
      {85, 15, 0},
      {702, 472, 0},
      {400, 240, 0},
  };
  for (const auto& p : points) EXPECT_EQ(canvas.Row(p.y)[p.x], p.colour) << p.x << "," << p.y;
}

}  // namespace
