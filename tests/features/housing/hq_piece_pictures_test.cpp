// The headquarters' piece pictures: the look-up order of the four archives (one name in two of them, a
// name only in the last, a name in none), the fine placement table, the falling picture 912 of a battle,
// the battle replacements, the pictures never drawn see-through and the plain checkerboard around a
// guardian.
#include "features/housing/hq_piece_pictures.h"

#include <gtest/gtest.h>

#include <string>

#include "features/housing/headquarters_scene.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"

namespace {

// Points the global resource root at a scratch folder with four small archives. Each picture's
// width tells which archive it was read from, so the tests can check the look-up without comparing
// pixels.
class HqPiecePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ResourceRoot;
    ResourceRoot = root_.Path();
    // Picture 12 in the third and the first archive, 5 only in the second, 6 in the first, 7 in the last.
    root_.Write("pic/KComMrg3.Mrg", MakeMrgArchive({{"t00012", MakeSolidPicture8Entry(10, 10, 0x1111)}}));
    root_.Write("pic/KComMrg2.Mrg", MakeMrgArchive({{"t00005", MakeSolidPicture8Entry(30, 30, 0x2222)}}));
    root_.Write("pic/KComMrg.Mrg", MakeMrgArchive({{"t00012", MakeSolidPicture8Entry(20, 20, 0x3333)},
                                                   {"t00006", MakeSolidPicture8Entry(24, 24, 0x3333)}}));
    // Picture 12 is here as well, 50 wide, so a look-up that began with the last archive would
    // show up as a wrong width.
    root_.Write("pic/KComMrg4.Mrg", MakeMrgArchive({{"t00007", MakeSolidPicture8Entry(40, 40, 0x4444)},
                                                    {"t00912", MakeSolidPicture8Entry(20, 20, 0x4444)},
                                                    {"t00012", MakeSolidPicture8Entry(50, 50, 0x4444)}}));
  }
  void TearDown() override { ResourceRoot = saved_; }

  ScratchDir root_;

 private:
  std::string saved_;
};

TEST_F(HqPiecePicturesTest, NamesAreSoughtInTheThirdSecondFirstArchiveThenTakenFromTheFourth) {
  TKLir_CachePic store;
  EXPECT_EQ(TKLir_CachePic::PictureName(12), "t00012");
  struct Row {
    uint16_t picture;
    int32_t width;
  };
  // Picture 12 exists 10, 20 and 50 wide; the expected 10 shows that the third archive wins.
  // Picture 9 is in none of them and gives width 0.
  const Row rows[] = {{12, 10}, {5, 30}, {6, 24}, {7, 40}, {9, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.picture);
    EXPECT_EQ(store.Picture(store.GetPicture(row.picture)).width, row.width);
  }
  // After 50 more pictures the slot of picture 12 is used again: a missing number leaves it empty.
  for (uint16_t p = 100; p < 145; ++p) store.GetPicture(p);
  // The five pictures above and the 45 numbers from 100 to 144 make 50 requests, which fill slots
  // 0 to 49. The next request therefore wraps round to slot 0, where picture 12 was.
  const int32_t slot = store.GetPicture(9999);
  EXPECT_EQ(slot, 0);
  // The slot takes the missing number although it holds no picture, so a matching number does not
  // prove that a picture was found; the width has to be checked too.
  EXPECT_EQ(store.NumberInSlot(slot), 9999);
  EXPECT_EQ(store.Picture(slot).width, 0);
}

TEST_F(HqPiecePicturesTest, PictureNineTwelveFallsWithTheFrameCounterOnlyInABattle) {
  TKLir_CachePic store;
  TLir_KDraw scene;
  Tqo_PlainPic canvas;
  canvas.SetSize(800, 600);
  scene.CanvasOverride = &canvas;
  scene.Ox = 2000;
  scene.Oy = 1500;
  // Taking half of the 800 x 600 canvas from the cell's unscrolled point gives a view with that
  // cell in the middle, so the pictures are pasted inside the canvas.
  const IntPoint origin = scene.CellToScreen(40, 50, 0, 0);
  const int32_t viewX = origin.x - 400, viewY = origin.y - 300;
  scene.FrameCounter = 30;
  // The cell is passed column first, 50 and then 40. The 6 after it is a state outside a battle,
  // which gives the resting height; the calls with 2 are in a battle.
  store.DrawPiecePicture(scene, viewX, viewY, 3, 0, 0, 912, 1, 50, 40, 6, 0, 0, nullptr);
  ASSERT_TRUE(store.Pasted);
  const int32_t still = store.PastedY;
  store.DrawPiecePicture(scene, viewX, viewY, 3, 0, 0, 912, 1, 50, 40, 2, 0, 0, nullptr);
  // The fall is 10 pixels per count and starts 180 above the resting place. Count 30 gives 300 -
  // 180 = 120 below it, count 18 would be level with it, and count 0 gives the full 180 above.
  EXPECT_EQ(store.PastedY, still + 10 * 30 - 180);
  scene.FrameCounter = 0;
  store.DrawPiecePicture(scene, viewX, viewY, 3, 0, 0, 912, 1, 50, 40, 2, 0, 0, nullptr);
  EXPECT_EQ(store.PastedY, still - 180);
  // Another picture of a battle keeps its place.
  store.DrawPiecePicture(scene, viewX, viewY, 3, 0, 0, 7, 1, 50, 40, 2, 0, 0, nullptr);
  const int32_t other = store.PastedY;
  store.DrawPiecePicture(scene, viewX, viewY, 3, 0, 0, 7, 1, 50, 40, 6, 0, 0, nullptr);
  EXPECT_EQ(store.PastedY, other);
}

TEST(HqPiecePictures, FinePlacementReplacementsAndSeeThrough) {
  struct Nudge {
    int32_t picture;
    int32_t x;
    int32_t y;
  };
  // The rows with 0, 0 matter as much as the others: they pin numbers inside or beside the table's
  // runs that get no shift, such as 34 between 33 and 36, or 945 between 944 and 946.
  const Nudge nudges[] = {
      {33, 2, 0},      {36, 2, 0},      {39, 2, 0},     {34, 0, 0},      {301, -24, 1},   {323, 0, -16},
      {324, 0, -16},   {901, 24, 0},    {906, 24, 0},   {907, 0, 0},     {916, 28, 20},   {919, 28, 20},
      {924, 22, -25},  {925, 10, -34},  {926, 23, -15}, {927, 0, 0},     {928, -20, 137}, {929, -113, 58},
      {930, -20, 22},  {931, 19, -13},  {932, 0, 0},    {933, 4, -20},   {935, 7, 18},    {936, 0, -30},
      {937, -17, -30}, {938, 20, 12},   {939, 32, -25}, {940, -15, 8},   {941, -10, -5},  {942, 9, 0},
      {943, 25, 10},   {944, 18, -28},  {945, 0, 0},    {946, -22, -10}, {947, 24, -45},  {948, 0, 0},
      {949, 4, -31},   {950, 25, -42},  {951, -9, -10}, {952, -15, -28}, {953, 122, -17}, {954, -150, -32},
      {955, 27, 68},   {956, -45, -70}, {113, 0, 0}};
  for (const Nudge& n : nudges) {
    SCOPED_TRACE(n.picture);
    const TPieceNudge nudge = HqPieceNudgeOf(n.picture);
    EXPECT_EQ(nudge.x, n.x);
    EXPECT_EQ(nudge.y, n.y);
  }
  // In a battle 705 to 708 each turn into the number four lower, checked at both ends (705 to 701,
  // 708 to 704), and 709 is already outside. With state 6 nothing is replaced.
  EXPECT_EQ(HqBattlePicture(304, 2), 303);
  EXPECT_EQ(HqBattlePicture(705, 2), 701);
  EXPECT_EQ(HqBattlePicture(708, 2), 704);
  EXPECT_EQ(HqBattlePicture(709, 2), 709);
  EXPECT_EQ(HqBattlePicture(304, 6), 304);
  // These are the two ends of the ranges 18..32, 305..373 and 920..956; the next line takes the
  // numbers just outside them, so a bound moved by one fails.
  for (int32_t p : {18, 32, 305, 373, 920, 956}) EXPECT_TRUE(HqNeverSeeThrough(p)) << p;
  for (int32_t p : {17, 33, 304, 374, 919, 957}) EXPECT_FALSE(HqNeverSeeThrough(p)) << p;
  EXPECT_TRUE(IsGuardianFigurePicture(1001));
  EXPECT_TRUE(IsGuardianFigurePicture(1008));
  EXPECT_FALSE(IsGuardianFigurePicture(1009));
}

TEST_F(HqPiecePicturesTest, PicturesUpToFiveCellsBeyondAGuardianArePlain) {
  TKLir_CachePic store;
  // Before a figure is noted no cell counts as near one, not even (0, 0), which an unset position
  // of zero could otherwise match.
  EXPECT_FALSE(store.NearFigure(0, 0));
  // The near area reaches only one way from the figure: rows 60 to 65 and columns 70 to 75, ends
  // included. (65, 75) is its far corner, while (59, 72) and (62, 69) lie just before it.
  store.NoteFigure(60, 70, 300, 200);
  EXPECT_TRUE(store.NearFigure(60, 70));
  EXPECT_TRUE(store.NearFigure(65, 75));
  EXPECT_FALSE(store.NearFigure(66, 70));
  EXPECT_FALSE(store.NearFigure(59, 72));
  EXPECT_FALSE(store.NearFigure(62, 69));
}

}  // namespace
