// The battle's stopwatch, interval timer, countdown caption and art picture holder on a fake clock.
#include "battle/battle_timers.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "platform/clock.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"

namespace {

// Pins time for the timer tests by making a fake clock the global clock source, so the exact
// millisecond checks depend on the test's own advances and not on real time. The source is set
// before a test body builds its timers and cleared in TearDown while the clock member still
// exists, so no pointer to a destroyed clock stays behind.
class BattleTimersTest : public ::testing::Test {
 protected:
  void SetUp() override { SetClockSource(&clock_); }
  void TearDown() override { SetClockSource(nullptr); }
  FakeClock clock_;
};

TEST_F(BattleTimersTest, StopwatchCountsFromItsLastStepAndWrapsItsCounterAt3000) {
  TGTime timer;
  clock_.Advance(41);
  EXPECT_EQ(timer.ElapsedMs(), 41u);
  timer.NextStep();
  EXPECT_EQ(timer.ElapsedMs(), 0u);
  EXPECT_EQ(timer.Counter, 1);

  // 2999 is the highest count: one more step would make 3000, which becomes 0.
  timer.Counter = 2999;
  timer.NextStep();
  EXPECT_EQ(timer.Counter, 0);

  timer.Counter = 12;
  // Step and elapsed time are moved off their defaults so that Restart has to reset all three
  // values; Step goes back to 1, not 0.
  timer.Step = 5;
  clock_.Advance(7);
  timer.Restart();
  EXPECT_EQ(timer.Counter, 0);
  EXPECT_EQ(timer.Step, 1);
  EXPECT_EQ(timer.ElapsedMs(), 0u);
}

TEST_F(BattleTimersTest, IntervalTimerKeepsTheFirstMarkUntilAPeriodHasElapsed) {
  KTime clock;
  clock_.Advance(10);
  clock.StartPeriod();
  clock_.Advance(60);
  clock.StartPeriod();  // still running: the mark stays at 10
  EXPECT_EQ(clock.Mark, 10);
  EXPECT_FALSE(clock.PeriodElapsed(100));
  clock_.Advance(40);
  // At 110 ms exactly 100 have passed since the mark at 10, so the limit itself counts as elapsed.
  // The timer is then armed again, which lets the next StartPeriod take a new mark.
  EXPECT_TRUE(clock.PeriodElapsed(100));
  EXPECT_EQ(clock.Armed, 1);
  clock.StartPeriod();
  EXPECT_EQ(clock.Mark, 110);
}

TEST_F(BattleTimersTest, CountdownCaptionRunsOneSecondThenStopsItself) {
  TJumpTimeText countdown;
  EXPECT_FALSE(countdown.Running());
  countdown.Start(1, 30);
  clock_.Advance(1000);
  EXPECT_TRUE(countdown.Running());
  // The 30 seconds do not lengthen the run: it still holds at 1000 ms and ends at 1001. No tick
  // runs here, so asking Running is what clears the fields.
  clock_.Advance(1);
  EXPECT_FALSE(countdown.Running());
  EXPECT_EQ(countdown.Active, 0);
  EXPECT_EQ(countdown.Mode, 0);
  EXPECT_EQ(countdown.Seconds, 0);

  countdown.Start(1, 0);  // no seconds: nothing to show
  EXPECT_FALSE(countdown.Running());
}

TEST_F(BattleTimersTest, CountdownCaptionIsWrittenOnlyInModeOne) {
  TJumpTimeText countdown;
  std::string text = "kept";
  // Any text already in the caller's string survives in mode 2.
  countdown.Start(2, 90);
  countdown.Caption(text);
  EXPECT_EQ(text, "kept");
  countdown.Start(1, 90);
  countdown.Caption(text);
  EXPECT_EQ(text, GB("模拟比武再过 ") + TvoTime_New::MsToCoarseDurationText(false, 90000) + GB(" 即将结束"));
}

TEST_F(BattleTimersTest, ArtPictureComesFromTheFirstArchiveThatHoldsIt) {
  // The width is the picture's only variable, so it later tells which archive supplied it.
  auto picture = [](int32_t width) {
    Picture8Entry entry;
    entry.width = width;
    entry.height = 1;
    entry.palette = {0x1111};
    entry.packed = PackPicture8Rows(std::vector<uint8_t>(static_cast<size_t>(width), 0), width, 1);
    std::string bytes = entry.Bytes();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  };
  auto archive = [](std::string name, const std::vector<uint8_t>& entry) {
    std::string bytes = MakeMrgArchive({{"blow", std::string(entry.begin(), entry.end())}});
    return std::make_unique<Tqo_MrgFile>(std::move(name), std::vector<uint8_t>(bytes.begin(), bytes.end()));
  };
  auto first = archive("first", picture(2));
  auto second = archive("second", picture(3));
  // The null entry must be skipped, and both archives hold "blow", so only their order decides:
  // width 2, not 3.
  Tqo_MrgFile* archives[] = {nullptr, first.get(), second.get()};

  TKImage found("blow", archives);
  ASSERT_NE(found.Picture, nullptr);
  EXPECT_EQ(found.Picture->width, 2);

  TKImage missing("none", archives);
  EXPECT_EQ(missing.Picture, nullptr);
}

}  // namespace
