// The shared fake clock: the program's steps reach a reader in the same file at once, divided by the
// reader's slowdown, and without any real waiting.
#include "platform/shared_clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/test_dirs.h"

namespace {

TEST(SharedClock, TheReaderSeesTheProgramsStepsDividedByItsSlowdown) {
  const ScratchDir dir;
  const std::string file = dir / "clock";
  SharedClockReader before(file, 4);
  ASSERT_TRUE(before.Opened());
  EXPECT_EQ(before.MonotonicMs(), 0u) << "a program not yet started";
  {
    SharedFakeClock program(file);
    SharedClockReader one(file, 1);
    EXPECT_EQ(one.MonotonicMs(), 0u);
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < 500; ++tick) program.Sleep(20);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "no real waiting";
    EXPECT_EQ(one.MonotonicMs(), 10000u);
    EXPECT_EQ(before.MonotonicMs(), 2500u);
    program.Sleep(3);
    EXPECT_EQ(one.MonotonicMs(), 10003u);
    EXPECT_EQ(before.MonotonicMs(), 2500u) << "whole milliseconds of the reader's";
  }
  // A new run of the program starts the shared count again.
  SharedFakeClock again(file);
  EXPECT_EQ(before.MonotonicMs(), 0u);
}

TEST(SharedClock, AFileThatCannotBeMappedLeavesTheProgramsClockRunningAndTheReaderOnRealTime) {
  const ScratchDir dir;
  const std::string missing = dir / "no/such/folder/clock";
  SharedFakeClock program(missing);
  const uint64_t start = program.MonotonicMs();
  program.Sleep(40);
  EXPECT_EQ(program.MonotonicMs(), start + 40);
  SharedClockReader reader(missing, 1);
  EXPECT_FALSE(reader.Opened());
  EXPECT_GT(reader.MonotonicMs(), 0u) << "the real monotonic clock";
}

}  // namespace
