// The drinking contest on the fake clock: the intro, the player's pouring steps, the spill past the brim,
// the drinks and what they add to the bars, the opponent's pouring to its target, the decision (the
// opponent first when both bars fill together), the end pause and the event game's own result message,
// a whole game without input, and the pictures each phase pastes.
#include "features/minigames/drink_wine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "media/mem_pictures.h"
#include "media/sound_player.h"
#include "scene/mini_games.h"
#include "support/cell_strip_entry.h"
#include "support/jpeg_writer.h"
#include "support/mini_game_host.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/sound_effects_on.h"

namespace {

// Runs a real game through the mini-game host, moves the clock in 20 ms frames, and reads the
// result back from the game's own fields, the last sound's name and the queued messages. Tests
// often write a cup, bar or target directly to reach a state without playing up to it. Cups and
// bars are stored as a Top coordinate that falls as they fill, so a smaller number means more
// wine. A time limit must be exceeded, not just met, so each wait ends on the first 20 ms frame
// past it. The derived picture fixture adds archives of plain colours and a canvas, and checks
// single pixels.
class DrinkWineTest : public TMiniGameHost {
 protected:
  // The host comes first because the sound files go under its h.root. The result starts at -1,
  // which neither outcome uses: 0 is a loss and 1 a win.
  void SetUp() override {
    TMiniGameHost::SetUp();
    sounds.emplace(h.root);
    MiniGameResult = -1;
  }
  void TearDown() override {
    TMiniGameHost::TearDown();
    sounds.reset();
  }
  // Dereferences without a check, so call it only while a drinking game runs; loops that may
  // outlive the game test Running() first.
  TLir_DrinkWine& Game() const { return *GameAs<TLir_DrinkWine>(); }
  // The game of `kind` started and stepped into the contest.
  void StartContest(int32_t kind = 1) {
    // A failed ASSERT here leaves only this helper, not the test that called it.
    Start(kind);
    ASSERT_NE(GameAs<TLir_DrinkWine>(), nullptr);
    // The intro ends once more than 2000 ms have passed, so 2020 is the first frame in the
    // contest.
    Run(2020);
    ASSERT_EQ(Game().phase, TLir_DrinkWine::kContest);
  }
  static std::string Sound() { return LastEffectName.str(); }

  // Optional because it needs h.root, which is ready only once the host's SetUp has run.
  std::optional<SoundEffectsOn> sounds;
};

TEST_F(DrinkWineTest, IntroIgnoresAReleaseAndAButtonHeldThroughItPoursAtTheFirstContestTick) {
  Start(1);
  Release(400, 300);
  Run(2000);  // 2000 ms since the start: not more than the intro yet
  EXPECT_EQ(Game().phase, TLir_DrinkWine::kIntro);
  EXPECT_TRUE(Game().released);
  Frame();
  EXPECT_EQ(Game().phase, TLir_DrinkWine::kContest);
  EXPECT_FALSE(Game().released);
  EXPECT_EQ(Sound(), "SG04");
  Frame();
  EXPECT_FALSE(Game().playerDrinking) << "the release in the intro is forgotten";
  EXPECT_EQ(Game().playerPourCounter, 0);

  Press(400, 300);
  Frame();
  EXPECT_EQ(Game().playerPourCounter, 1) << "the first contest tick with the button down pours";
}

TEST_F(DrinkWineTest, HeldButtonPoursEvery150MsFourUnitsMoreEveryThirdStepUntilPastTheBrim) {
  StartContest();
  Press(400, 300);
  std::vector<int32_t> levels;
  std::vector<uint32_t> gaps;
  uint32_t last = FrameTick;
  // The counter, not the level, tells that a pour happened: the first two pours add nothing and
  // leave Top at 53.
  uint8_t counter = Game().playerPourCounter;
  for (int32_t i = 0; i < 100 && Game().playerCup.Top >= 0; ++i) {
    Frame();
    if (Game().playerPourCounter == counter) continue;
    counter = Game().playerPourCounter;
    levels.push_back(Game().playerCup.Top);
    gaps.push_back(FrameTick - last);
    last = FrameTick;
  }
  // The steps are 0, 0, then 4 three times, 8 three times and 12 twice. 5 - 12 = -7 is the first
  // level below 0, the brim, and ends the loop.
  EXPECT_EQ(levels, (std::vector<int32_t>{53, 53, 49, 45, 41, 33, 25, 17, 5, -7}));
  // 150 ms falls between two frames, so a pour comes at 160. The first gap is left out because it
  // runs from the press, not from an earlier pour.
  EXPECT_TRUE(std::all_of(gaps.begin() + 1, gaps.end(), [](uint32_t g) { return g == 160; }));

  // Past the brim the cup spills in two pictures 120 ms apart and then holds 24 units.
  EXPECT_EQ(Game().spillCounter, 1);
  Run(120);
  EXPECT_EQ(Game().spillCounter, 2);
  EXPECT_EQ(Game().playerCup.Top, -7);
  Run(120);
  // 53 is the empty cup, so 24 units left put Top at 53 - 24 = 29.
  EXPECT_EQ(Game().playerCup.Top, 29);
  EXPECT_EQ(Game().spillCounter, 0);
  EXPECT_EQ(Game().playerPourStep, 0);
  EXPECT_EQ(Game().playerPourCounter, 0);
  Frame();
  EXPECT_EQ(Game().playerPourCounter, 1) << "the held button pours again";
}

// The bar starts at 228 and loses (53 - level) / 4. Level 33 holds 20 units and gives 228 - 5 =
// 223; level -7 holds 60 and gives 228 - 15 = 213.
TEST_F(DrinkWineTest, ADrinkAddsAQuarterOfTheCupToTheBarAndSmallSipsTakeHalfASecond) {
  struct Case {
    const char* name;
    int32_t level;
    uint32_t drinkMs;  // from the release's tick to the tick that empties the cup
    int32_t bar;
  };
  const Case cases[] = {
      {"empty cup", 53, 520, 228},
      {"four units", 49, 520, 227},
      {"twenty units", 33, 480, 223},
      {"overfull cup during the spill", -7, 480, 213},
  };
  for (const Case& c : cases) {
    StartContest();
    Game().playerCup.Top = c.level;
    Release(400, 300);
    // The game acts on the release in the next frame, so the drink is timed from there.
    const uint32_t released = FrameTick + 20;
    // The first pass runs unconditionally, since playerDrinking is not set until that frame.
    for (int32_t i = 0; i < 100 && (i == 0 || Game().playerDrinking); ++i) Frame();
    EXPECT_EQ(FrameTick - released, c.drinkMs) << c.name;
    EXPECT_EQ(Game().playerBar.Top, c.bar) << c.name;
    EXPECT_EQ(Game().playerCup.Top, TLir_DrinkWine::kPlayerEmpty) << c.name;
    EXPECT_FALSE(Game().released) << c.name;
    EXPECT_TRUE(Game().playerPourSound) << c.name;
    EXPECT_EQ(Game().playerPourStamp, FrameTick) << c.name;
    // Closes this game and empties the queue so that the next case starts afresh.
    qo_SceneCtrl->CloseMiniGame();
    h.TakeQueued();
  }
}

TEST_F(DrinkWineTest, OpponentPoursPastItsTargetThenDrinksAQuarterOfItsCup) {
  Start(1);
  // Set before the contest begins, in place of the drawn target, so that the list of levels is
  // fixed.
  Game().opponentPourTarget = 250;
  Run(2000);
  std::vector<int32_t> levels;
  uint8_t counter = 0;
  while (levels.size() < 20) {
    Frame();
    // Checked before the counter, so that a counter change in the tick that starts the drink is
    // not recorded as a pour.
    if (Game().opponentDrinking) break;
    if (Game().opponentPourCounter != counter) levels.push_back(Game().opponentCup.Top);
    counter = Game().opponentPourCounter;
  }
  // 254 has not yet passed the target of 250, so one more step of 12 follows and ends at 242.
  EXPECT_EQ(levels, (std::vector<int32_t>{290, 290, 286, 282, 278, 270, 262, 254, 242}));
  Run(460);
  EXPECT_TRUE(Game().opponentDrinking);
  EXPECT_EQ(Sound(), "SG13") << "the third gulp is heard";
  Frame();
  EXPECT_FALSE(Game().opponentDrinking);
  // The cup held 290 - 242 = 48 units, and a quarter of that is 12.
  EXPECT_EQ(Game().opponentBar.Top, 228 - 12);
  EXPECT_EQ(Game().opponentCup.Top, TLir_DrinkWine::kOpponentEmpty);
  EXPECT_EQ(Game().opponentPourStamp, FrameTick);
  EXPECT_GT(Game().opponentPourTarget, 240);
  EXPECT_LT(Game().opponentPourTarget, 264);
}

TEST(DrinkWinePourTargetTest, AlwaysFallsBetween241And263) {
  const uint32_t saved = RandSeed;
  // A fixed seed makes the 500 draws repeatable, so both ends of the range can be checked exactly.
  // The shared seed is put back afterwards.
  RandSeed = 7;
  uint16_t low = 999;
  uint16_t high = 0;
  for (int32_t i = 0; i < 500; ++i) {
    const uint16_t t = TLir_DrinkWine::DrawPourTarget();
    low = std::min(low, t);
    high = std::max(high, t);
  }
  RandSeed = saved;
  EXPECT_EQ(low, 241);
  EXPECT_EQ(high, 263);
}

TEST_F(DrinkWineTest, TheEndReportsTheEventGameOnlyForKind62InCounterModeThree) {
  struct Case {
    const char* name;
    int32_t kind;
    uint8_t counterMode;
    bool playerFills;
    bool opponentFills;
    int32_t result;
    const char* sound;
    std::vector<std::string> sent;
  };
  // The event message carries the three contestEvent words low byte first (0x0102 as 02 01, then 3
  // and 2). Its last byte is the reverse of MiniGameResult: 01 for a loss, 00 for a win.
  const Case cases[] = {
      {"event game lost", 62, 3, false, true, 0, "SG01", {"31 7C 02 01 03 00 02 00 01", "24 05 01"}},
      {"event game won", 62, 3, true, false, 1, "SG17", {"31 7C 02 01 03 00 02 00 00", "24 05 01"}},
      {"both bars together: the opponent wins",
       62,
       3,
       true,
       true,
       0,
       "SG01",
       {"31 7C 02 01 03 00 02 00 01", "24 05 01"}},
      {"event game outside counter mode 3", 62, 2, true, false, 1, "SG17", {"24 05 01"}},
      {"the chooser's game", 1, 3, true, false, 1, "SG17", {"8A 13", "24 05 01"}},
  };
  for (const Case& c : cases) {
    panel.contestEvent.words = {0x0102, 3, 2};
    panel.counterKind = c.counterMode;
    // The scene controller is shared by all cases, so what the previous ending left in it is
    // reset.
    qo_SceneCtrl->MiniGameEndedAt = 0;
    qo_SceneCtrl->SceneMode = smSceneMap;
    StartContest(c.kind);
    // A drink over the top leaves the bar above its limit: the tick holds it there.
    if (c.playerFills) Game().playerBar.Top = -3;
    // 7 is the full mark, so a Top of 2 is already past it.
    if (c.opponentFills) Game().opponentBar.Top = 2;
    Frame();
    EXPECT_EQ(Game().phase, TLir_DrinkWine::kDecided) << c.name;
    EXPECT_EQ(Game().playerBar.Top, c.playerFills ? 7 : 228) << c.name;
    EXPECT_EQ(Sound(), c.sound) << c.name;
    // Cleared again so that the check below sees a value written during the end pause.
    MiniGameResult = -1;
    Run(3000);
    EXPECT_EQ(MiniGameResult, c.result) << c.name;
    EXPECT_TRUE(Running()) << c.name << ": the end pause lasts more than 3000 ms";
    EXPECT_TRUE(h.TakeQueued().empty()) << c.name;
    Frame();
    EXPECT_FALSE(Running()) << c.name;
    EXPECT_EQ(qo_SceneCtrl->SceneMode, smSceneMap) << c.name;
    EXPECT_EQ(RunningSceneGame(), nullptr) << c.name;
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.name;
  }
}

// The bar still at 228 shows that the player drank nothing.
TEST_F(DrinkWineTest, WithoutInputTheOpponentWinsAfterFortyOneSeconds) {
  panel.contestEvent.words = {0x0102, 3, 2};
  panel.counterKind = 3;
  Start(62);
  const uint32_t started = FrameTick;
  while (Running() && Game().phase != TLir_DrinkWine::kDecided && FrameTick - started < 60000) Frame();
  EXPECT_EQ(FrameTick - started, 41040u);
  EXPECT_EQ(Game().playerBar.Top, 228);
  Run(5000);
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 0);
  // 41040 plus the 3020 ms end pause. The clock stands here and not 5000 ms on, because Run stops
  // once the game has closed.
  EXPECT_EQ(FrameTick - started, 44060u);
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"31 7C 02 01 03 00 02 00 01", "24 05 01"}));
}

// The pictures: a white background, the bars' sheet with the frame left and the bar right, the player's
// sheet in 193-pixel cells, so that the colour under the player's pose names the frame shown.
class DrinkWinePictureTest : public DrinkWineTest {
 protected:
  // Differs from every colour in the archives, so a pixel that still has it was not painted.
  // Pose() then gives 0x1234 - 0x0300 = 3892, which matches no cell.
  static constexpr uint16_t kClear = 0x1234;
  static constexpr uint16_t kBarFrame = 0x0A0A;
  static constexpr uint16_t kBar = 0x0B0B;
  static uint16_t PoseColour(int32_t cell) { return static_cast<uint16_t>(0x0300 + cell); }

  void SetUp() override {
    DrinkWineTest::SetUp();
    const std::vector<uint8_t> white(640 * 480 * 3, 255);
    const std::vector<uint8_t> jpeg = EncodeJpeg(white, 640, 480, 3);
    h.root.Write("pic/DoxGB.mrg", MakeMrgArchive({{"DrinkBG", std::string(jpeg.begin(), jpeg.end())}}));
    std::vector<uint16_t> poses;
    for (int32_t cell = 0; cell < 6; ++cell) poses.push_back(PoseColour(cell));
    h.root.Write("pic/DoxGame.mrg",
                 MakeMrgArchive({{"Drink01", MakeSolidPicture8Entry(557, 297, 0x0C0C)},
                                 {"Drink02", MakeCellStrip8Entry(193, 289, poses)},
                                 {"WineQty", MakeCellStrip8Entry(42, 236, {kBarFrame, kBar})}}));
    canvas.SetSize(800, 600);
  }
  void Clear() {
    for (int32_t y = 0; y < 600; ++y) std::fill_n(canvas.Row(y), 800, kClear);
  }
  uint16_t At(int32_t x, int32_t y) const { return canvas.Row(y)[x]; }
  // The cell of the player's sheet shown at the pose's corner: 0..2 the gulps, 3 the sip, 4 idle.
  int32_t Pose() const { return At(447, 185) - 0x0300; }

  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasScope{FrameCanvas, &canvas};
};

TEST_F(DrinkWinePictureTest, BackgroundAndBarsLieWhereTheirHeightsSay) {
  Start(1);
  Game().opponentBar.Top = 100;
  Clear();
  qo_SceneCtrl->DrawMiniGame();
  EXPECT_EQ(At(73, 4), kClear);
  EXPECT_EQ(At(74, 4), 0xFFFF);
  // The background's last pixel: 74 + 640 - 1 = 713 and 4 + 480 - 1 = 483.
  EXPECT_EQ(At(713, 483), 0xFFFF);
  EXPECT_EQ(At(714, 483), kClear);
  EXPECT_EQ(At(105, 125), kBarFrame);
  EXPECT_EQ(At(111, 223), kBarFrame) << "above the opponent's bar";
  EXPECT_EQ(At(111, 224), kBar) << "the opponent's bar from its top - 7 + 131";
  EXPECT_EQ(At(136, 351), kBar);
  // The empty bar would begin at 228 - 7 + 131 = 352, one row below this pixel.
  EXPECT_EQ(At(651, 351), kBarFrame) << "the player's empty bar";
  EXPECT_EQ(Pose(), 4) << "the starting pose";
}

TEST_F(DrinkWinePictureTest, PlayerGulpsThroughThreeFramesThenStandsIdle) {
  StartContest();
  Game().playerCup.Top = 33;
  Release(400, 300);
  std::vector<std::pair<int32_t, int32_t>> runs;  // (pose, frames)
  for (int32_t i = 0; i < 30; ++i) {
    // Wiped before each frame so that a pose left from the last one cannot be counted again.
    Clear();
    Frame();
    if (runs.empty() || runs.back().first != Pose()) {
      runs.emplace_back(Pose(), 1);
    } else {
      ++runs.back().second;
    }
  }
  // The 25 gulp frames cover the ticks from 0 to 480 ms, the time a 20-unit drink takes.
  EXPECT_EQ(runs, (std::vector<std::pair<int32_t, int32_t>>{{0, 6}, {1, 6}, {2, 13}, {4, 5}}));

  StartContest();
  // Three units in the cup: little enough to be shown as a sip instead of gulps.
  Game().playerCup.Top = 50;
  Release(400, 300);
  Clear();
  Frame();
  EXPECT_EQ(Pose(), 3) << "a sip";
}

}  // namespace
