// The bee-catching game: the hand's three states, the delivery within 30 pixels of the target flower,
// the five slots, the bees that fly away, the end after sixty second-steps with the score, and the hand's
// pointer files with the shape the screen shows at each moment.
#include "features/minigames/bee_catch.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/screen_cursors.h"
#include "support/cursor_file_writer.h"
#include "support/mini_game_host.h"

namespace {

class BeeCatchTest : public TMiniGameHost {
 public:
  void SetUp() override {
    TMiniGameHost::SetUp();
    CBee::ResetStamps();
  }
  CBee* Start13() {
    Start(13);
    return GameAs<CBee>();
  }
  static constexpr std::array<int32_t, 3> kFlowerX{210, 400, 600};
};

TEST_F(BeeCatchTest, TheHandGrabsMissesAndDeliversWithinThirtyPixelsOfTheTargetFlower) {
  CBee* game = Start13();
  ASSERT_NE(game, nullptr);
  game->Bees[0] = {1, 300, 300, 1, 500, 300};
  Press(100, 100);
  EXPECT_EQ(game->Hand, CBee::kHandMissed);
  Press(300, 300);  // a press after a miss does nothing
  EXPECT_EQ(game->Bees[0].state, 1);
  Release(0, 0);
  EXPECT_EQ(game->Hand, CBee::kHandReady);
  Press(312, 288);  // 12 px off in both axes
  EXPECT_EQ(game->Hand, CBee::kHandHolding);
  EXPECT_EQ(game->Bees[0].state, -1);
  const int32_t flower = kFlowerX[static_cast<size_t>(game->TargetFlower)];
  Release(flower + 30, 86);  // 30 px: lost
  EXPECT_EQ(game->Score, 0);
  EXPECT_EQ(game->Hand, CBee::kHandReady);
  game->Bees[1] = {1, 200, 250, 1, 500, 300};
  Press(200, 250);
  const int32_t target = kFlowerX[static_cast<size_t>(game->TargetFlower)];
  Release(target + 29, 86 - 29);
  EXPECT_EQ(game->Score, 1);
}

TEST_F(BeeCatchTest, NoSixthBeeAndBeesLeaveBelowTheGardenOrOffItsSides) {
  CBee* game = Start13();
  for (int32_t i = 0; i < 6; ++i) game->SpawnBee();
  for (const auto& bee : game->Bees) {
    EXPECT_EQ(bee.state, 1);
    EXPECT_TRUE(bee.x == 110 || bee.x == 680);
    EXPECT_TRUE(bee.y >= 200 && bee.y < 460);
  }
  game->Bees[0] = {1, 300, 438, 1, 300, 459};
  game->MoveBees();
  EXPECT_EQ(game->Bees[0].y, 443);
  EXPECT_EQ(game->Bees[0].state, -1);
  game->Bees[1] = {1, 676, 300, 1, 679, 330};
  game->MoveBees();
  EXPECT_EQ(game->Bees[1].state, -1);  // past 680
}

TEST_F(BeeCatchTest, SixtySecondStepsEndTheGameWithTheScore) {
  CBee* game = Start13();
  game->Score = 7;
  Frame();  // the first tick runs every step at once
  EXPECT_EQ(game->SecondsLeft, 59);
  for (int32_t i = 0; i < 58; ++i) Frame(1001);
  ASSERT_TRUE(Running());
  EXPECT_EQ(game->SecondsLeft, 1);
  Frame(1001);
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 7);
}

TEST_F(BeeCatchTest, TheHandsThreeFilesBecomePointersNineteenToTwentyOneShownAsTheHandChanges) {
  // Each file a one-frame animation of its own colour: the slot's picture tells which file it holds.
  struct HandFile {
    const char* name;
    uint32_t rgb;
    uint16_t rgb565;
  };
  const HandFile files[] = {{"cursor/Cur82_01.ani", 0xFF0000, 0xF800},
                            {"cursor/Cur82_02.ani", 0x00FF00, 0x07E0},
                            {"cursor/Cur82_03.ani", 0x0000FF, 0x001F}};
  for (const HandFile& f : files) {
    h.root.Write(f.name, MakeAniFile({RiffChunk("anih", AniHeaderBody(1, 1, 6)),
                                      AniFrameList({MakeCursorFile({SolidCursorImage(2, 2, f.rgb)})})}));
  }
  ScreenCursors().SetCursor(kArrowCursor);
  CBee* game = Start13();
  ASSERT_NE(game, nullptr);
  for (int32_t i = 0; i < 3; ++i) {
    const TCursorFile* slot = ScreenCursors().Slot(CBee::kHandReady + i);
    ASSERT_NE(slot, nullptr) << files[i].name;
    ASSERT_FALSE(slot->frames.empty()) << files[i].name;
    EXPECT_EQ(slot->frames[0].pixels[0], files[i].rgb565) << files[i].name;
  }
  EXPECT_EQ(ScreenCursors().Cursor(), CBee::kHandReady);

  Frame();  // the first tick spawns a bee: every bee is placed by the steps below
  for (CBee::TBeeSlot& bee : game->Bees) bee.state = -1;
  const int32_t flower = kFlowerX[static_cast<size_t>(game->TargetFlower)];
  struct Step {
    const char* what;
    bool press;
    int32_t x, y;
    int32_t cursor;
  };
  // A bee waits at (300, 300) for each grab; the flower lies at (flower, 86).
  const Step steps[] = {
      {"a press beside every bee misses", true, 100, 100, CBee::kHandMissed},
      {"a press after a miss changes nothing", true, 300, 300, CBee::kHandMissed},
      {"the release readies the hand", false, 0, 0, CBee::kHandReady},
      {"a press on a bee holds it", true, 305, 295, CBee::kHandHolding},
      {"a release away from the flower loses it", false, 500, 400, CBee::kHandReady},
      {"a press on the next bee holds it", true, 300, 300, CBee::kHandHolding},
      {"a release on the flower delivers it", false, flower, 86, CBee::kHandReady},
      {"a release with the hand ready leaves it so", false, 0, 0, CBee::kHandReady},
  };
  for (const Step& s : steps) {
    game->Bees[0] = {1, 300, 300, 1, 300, 300};
    if (s.press) {
      Press(s.x, s.y);
    } else {
      Release(s.x, s.y);
    }
    EXPECT_EQ(ScreenCursors().Cursor(), s.cursor) << s.what;
    EXPECT_EQ(game->Hand, s.cursor) << s.what;
  }
  EXPECT_EQ(game->Score, 1);

  // Holding a bee as the time runs out: the end gives the arrow back.
  Press(300, 300);
  ASSERT_EQ(ScreenCursors().Cursor(), CBee::kHandHolding);
  for (int32_t i = 0; i < 60 && Running(); ++i) Frame(1001);
  EXPECT_FALSE(Running());
  EXPECT_EQ(ScreenCursors().Cursor(), kArrowCursor);
}

}  // namespace
