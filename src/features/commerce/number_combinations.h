// The number lottery's wheel expansion: the count of k-element subsets, the walk that lists every
// six-number group of a direct, smart or combination wheel in its fixed order, and the combination
// worker TB_AddComposeNums, which runs that walk on its own thread and hands the groups to the game
// thread through a bounded, locked queue.
#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/worker_thread.h"

// One ticket group: six numbers 1..49.
using TLotteryGroup = std::array<uint8_t, 6>;
// A list of lottery numbers, in cell order or ascending as each use says.
using TLotteryNumbers = std::vector<uint8_t>;

// The wheel kinds, as the ticket window's modes.
constexpr uint8_t kDirectWheel = 2;
constexpr uint8_t kSmartWheel = 3;
constexpr uint8_t kCombinationWheel = 4;

// The number of k-element subsets of n elements: 0 when n or k is 0 or k exceeds n, 1 when k equals n.
// A count that does not fit in 32 bits raises EIntOverflow.
uint32_t CountCombinations(uint8_t n, uint8_t k);

// The r-element subsets of n positions in lexicographic order of their index tuples (the last index
// runs fastest). r = 0 gives one empty subset; r above n gives none.
class TSubsetWalk {
 public:
  TSubsetWalk(size_t n, size_t r);
  bool Valid() const { return valid_; }
  const std::vector<size_t>& Indexes() const { return indexes_; }
  void Next();
  void Restart();

 private:
  size_t n_;
  std::vector<size_t> indexes_;
  bool valid_ = true;
};

// Every group of a wheel in order: for each r1-subset x of `first`, for each r2-subset y of `second`,
// the group x followed by y, where (r1, r2) is (6, 0) for the direct wheel, (|first|, 6 - |first|) for
// the smart wheel (its priority numbers lead every group) and (k, 6 - k) for the combination wheel. A
// wheel whose lists cannot give a group of six lists nothing.
class TWheelWalk {
 public:
  TWheelWalk(uint8_t mode, TLotteryNumbers first, TLotteryNumbers second, uint8_t firstUseCount);
  // The next group; false after the last one.
  bool Next(TLotteryGroup& group);

 private:
  TLotteryNumbers first_;
  TLotteryNumbers second_;
  TSubsetWalk outer_;
  TSubsetWalk inner_;
  bool valid_ = false;
};

// The combination worker: created idle with its lists, mode and use count filled by the ticket window,
// then started. Its body walks the wheel and feeds the groups into a queue of at most kQueueCapacity
// groups, waiting while it is full; the game thread takes them out in order (TakeGroups). Stop asks the
// body to end after the group it is on and waits for it: the groups queued before form a prefix of the
// wheel's order, and no thread is left.
class TB_AddComposeNums {
 public:
  static constexpr size_t kQueueCapacity = 65536;

  TB_AddComposeNums() = default;
  // Stops the body when it still runs.
  ~TB_AddComposeNums();

  void Start();
  void Stop();
  // Moves up to `limit` queued groups, oldest first, to the end of `out`; answers how many.
  size_t TakeGroups(std::vector<TLotteryGroup>& out, size_t limit);
  // The body has listed every group (or was stopped) and the queue is empty.
  bool Done();
  bool Started() const { return thread_.Started(); }

  // The thread body (TThread.Execute).
  void Execute(TWorkerThread& self);

  TLotteryNumbers FirstList;
  TLotteryNumbers SecondList;
  uint8_t Mode = kDirectWheel;
  uint8_t FirstUseCount = 0;

 private:
  // Puts a run of groups at the end of the queue, waiting for room; false once a stop was asked.
  bool Feed(const std::vector<TLotteryGroup>& run, TWorkerThread& self);

  std::mutex lock_;
  std::condition_variable room_;
  std::deque<TLotteryGroup> queue_;
  TWorkerThread thread_;
};
