// The shared pieces of the picture skill games: clipping a sprite to the playfield and the event games'
// result message.
#include "features/minigames/picture_playfield.h"

#include <gtest/gtest.h>

#include "hud/control_form.h"
#include "support/mini_game_host.h"

namespace {

struct ClipCase {
  const char* name;
  int32_t x, y;
  TRect source;
  TRect out;
  int32_t outX, outY;
};

TEST(ClipToPlayfieldTest, CutsASpriteToThePlayfieldAndLeavesOneOutsideAlone) {
  const ClipCase cases[] = {
      {"inside", 100, 50, {10, 20, 40, 60}, {10, 20, 40, 60}, 100, 50},
      {"over the left and top edges", 64, 0, {10, 20, 40, 60}, {20, 24, 40, 60}, 74, 4},
      {"over the right and bottom edges", 700, 470, {0, 0, 30, 30}, {0, 0, 14, 14}, 700, 470},
      {"wholly left", 10, 50, {0, 0, 30, 30}, {0, 0, 0, 0}, 10, 50},
      {"touching the right edge from outside", 714, 50, {0, 0, 30, 30}, {0, 0, 0, 0}, 714, 50},
  };
  for (const ClipCase& c : cases) {
    int32_t x = c.x;
    int32_t y = c.y;
    TRect out{7, 7, 7, 7};
    ClipToPlayfield(x, y, c.source, out);
    EXPECT_EQ(out.Left, c.out.Left) << c.name;
    EXPECT_EQ(out.Top, c.out.Top) << c.name;
    EXPECT_EQ(out.Right, c.out.Right) << c.name;
    EXPECT_EQ(out.Bottom, c.out.Bottom) << c.name;
    EXPECT_EQ(x, c.outX) << c.name;
    EXPECT_EQ(y, c.outY) << c.name;
  }
}

using EventGameResultTest = TMiniGameHost;

TEST_F(EventGameResultTest, GoesOutOnlyForTheEventKindInCounterModeThree) {
  qo_ControlForm->contestEvent.words = {0x0102, 3, 2};
  qo_SceneCtrl->MiniGameKind = 62;
  qo_ControlForm->counterKind = 2;
  EXPECT_FALSE(SendEventGameResultIfDue(62, true));
  qo_ControlForm->counterKind = 3;
  EXPECT_FALSE(SendEventGameResultIfDue(63, true));
  EXPECT_TRUE(SendEventGameResultIfDue(62, false));
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], "31 7C 02 01 03 00 02 00 01");
}

}  // namespace
