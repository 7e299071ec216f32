// The wheel expansion: subset counts, the exact order of the three wheels' groups, and the combination
// worker, which hands over every group in that order, never more than its queue holds, and leaves an
// exact prefix and no thread when stopped.
#include "features/commerce/number_combinations.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/exceptions.h"

namespace {

std::vector<TLotteryGroup> AllGroups(uint8_t mode, const TLotteryNumbers& first,
                                     const TLotteryNumbers& second, uint8_t k) {
  TWheelWalk walk(mode, first, second, k);
  std::vector<TLotteryGroup> groups;
  for (TLotteryGroup group{}; walk.Next(group);) groups.push_back(group);
  return groups;
}

// Takes groups from the worker until it is done (a generous time limit guards a hang).
std::vector<TLotteryGroup> DrainWorker(TB_AddComposeNums& worker, size_t batch) {
  std::vector<TLotteryGroup> groups;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!worker.Done() && std::chrono::steady_clock::now() < limit) {
    const size_t before = groups.size();
    const size_t taken = worker.TakeGroups(groups, batch);
    EXPECT_LE(taken, batch);
    EXPECT_EQ(groups.size(), before + taken);
    if (taken == 0) std::this_thread::yield();
  }
  return groups;
}

TEST(NumberCombinationsTest, CountsSubsetsAndRefusesCountsPastThirtyTwoBits) {
  struct Case {
    uint8_t n, k;
    uint32_t count;
  };
  for (const Case& c : {Case{6, 6, 1}, Case{5, 6, 0}, Case{6, 0, 0}, Case{0, 0, 0}, Case{12, 6, 924},
                        Case{13, 6, 1716}, Case{49, 6, 13983816}, Case{48, 5, 1712304}, Case{21, 3, 1330},
                        Case{14, 4, 1001}, Case{49, 43, 13983816}, Case{34, 17, 2333606220u}})
    EXPECT_EQ(CountCombinations(c.n, c.k), c.count) << int{c.n} << " " << int{c.k};
  EXPECT_THROW(CountCombinations(49, 24), EIntOverflow);
  EXPECT_THROW(CountCombinations(255, 100), EIntOverflow);
}

TEST(NumberCombinationsTest, EachWheelListsItsGroupsInTheirFixedOrder) {
  // Direct: the sorted numbers' 6-subsets, the last index fastest.
  const std::vector<TLotteryGroup> direct = AllGroups(kDirectWheel, {1, 2, 3, 4, 5, 6, 7}, {}, 0);
  ASSERT_EQ(direct.size(), 7u);
  EXPECT_EQ(direct.front(), (TLotteryGroup{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(direct[1], (TLotteryGroup{1, 2, 3, 4, 5, 7}));
  EXPECT_EQ(direct.back(), (TLotteryGroup{2, 3, 4, 5, 6, 7}));
  // Smart: the priority numbers lead every group.
  const std::vector<TLotteryGroup> smart = AllGroups(kSmartWheel, {5, 30}, {1, 2, 3, 4, 6}, 0);
  ASSERT_EQ(smart.size(), 5u);
  EXPECT_EQ(smart.front(), (TLotteryGroup{5, 30, 1, 2, 3, 4}));
  EXPECT_EQ(smart.back(), (TLotteryGroup{5, 30, 2, 3, 4, 6}));
  // Combination: the first group in cell order, each of its k-subsets with every (6 - k)-subset of the
  // second group.
  EXPECT_EQ(AllGroups(kCombinationWheel, {9, 4, 7}, {1, 2, 3, 5, 6}, 1),
            (std::vector<TLotteryGroup>{{9, 1, 2, 3, 5, 6}, {4, 1, 2, 3, 5, 6}, {7, 1, 2, 3, 5, 6}}));
  const std::vector<TLotteryGroup> pairs = AllGroups(kCombinationWheel, {9, 4, 7}, {1, 2, 3, 5, 6}, 2);
  ASSERT_EQ(pairs.size(), 3u * 5u);
  EXPECT_EQ(pairs[0], (TLotteryGroup{9, 4, 1, 2, 3, 5}));
  EXPECT_EQ(pairs[5], (TLotteryGroup{9, 7, 1, 2, 3, 5}));
  // Lists that cannot give six numbers give nothing.
  EXPECT_TRUE(AllGroups(kDirectWheel, {1, 2, 3, 4, 5}, {}, 0).empty());
  EXPECT_TRUE(AllGroups(kCombinationWheel, {1, 2}, {3, 4, 5}, 2).empty());
  EXPECT_TRUE(AllGroups(kSmartWheel, {1, 2, 3, 4, 5, 6, 7}, {8}, 0).empty());
  EXPECT_TRUE(AllGroups(9, {1, 2, 3, 4, 5, 6}, {}, 0).empty());
}

TEST(NumberCombinationsTest, TheWorkerHandsOverEveryGroupInOrderAndEnds) {
  const int32_t before = TWorkerThread::LiveCount();
  struct Case {
    uint8_t mode;
    TLotteryNumbers first, second;
    uint8_t k;
  };
  const std::vector<Case> cases = {
      {kDirectWheel, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {}, 0},
      {kSmartWheel, {7, 40}, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}, 0},
      {kCombinationWheel, {9, 4, 7, 20, 21, 22, 23}, {1, 2, 3, 5, 6, 30, 31, 32, 33}, 3},
  };
  for (const Case& c : cases) {
    TB_AddComposeNums worker;
    worker.Mode = c.mode;
    worker.FirstList = c.first;
    worker.SecondList = c.second;
    worker.FirstUseCount = c.k;
    worker.Start();
    EXPECT_EQ(DrainWorker(worker, 100), AllGroups(c.mode, c.first, c.second, c.k)) << int{c.mode};
    EXPECT_TRUE(worker.Done());
  }
  EXPECT_EQ(TWorkerThread::LiveCount(), before);
}

TEST(NumberCombinationsTest, AStoppedWorkerLeavesAnExactPrefixAndNoThread) {
  const int32_t before = TWorkerThread::LiveCount();
  TLotteryNumbers all;
  for (uint8_t n = 1; n <= 49; ++n) all.push_back(n);
  TB_AddComposeNums worker;
  worker.FirstList = all;
  worker.Start();
  // Part of the wheel is taken; meanwhile the worker runs on until its queue is full, then waits.
  std::vector<TLotteryGroup> taken;
  while (taken.size() < 5000) worker.TakeGroups(taken, 5000 - taken.size());
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  worker.Stop();
  EXPECT_EQ(TWorkerThread::LiveCount(), before);
  std::vector<TLotteryGroup> rest;
  worker.TakeGroups(rest, 1u << 20);
  EXPECT_LE(rest.size(), TB_AddComposeNums::kQueueCapacity);
  taken.insert(taken.end(), rest.begin(), rest.end());
  const std::vector<TLotteryGroup> expected = [&] {
    TWheelWalk walk(kDirectWheel, all, {}, 0);
    std::vector<TLotteryGroup> groups(taken.size());
    for (TLotteryGroup& group : groups) walk.Next(group);
    return groups;
  }();
  EXPECT_EQ(taken, expected);
  EXPECT_LT(taken.size(), 13983816u);
  EXPECT_TRUE(worker.Done());
}

}  // namespace
