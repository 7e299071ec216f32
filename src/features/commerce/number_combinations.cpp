// The count of subsets, the wheel walks and the combination worker's body and hand-over queue.
#include "features/commerce/number_combinations.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/errors.h"

namespace {

// The worker hands its groups over in runs of this many, so that the queue's lock is taken once a run.
constexpr size_t kComposeRunLength = 1024;
constexpr size_t kComposeGroupSize = 6;

}  // namespace

uint32_t CountCombinations(uint8_t n, uint8_t k) {
  if (n == 0 || k == 0 || k > n) return 0;
  if (k == n) return 1;
  const uint32_t small = std::min<uint32_t>(k, n - k);
  // C(n - small + i, i) for i = 1..small: each step is exact and the values grow with i, so the first
  // value past 32 bits already decides; until then the product stays far inside 64 bits.
  uint64_t count = 1;
  for (uint32_t i = 1; i <= small; ++i) {
    count = count * (n - small + i) / i;
    if (count > std::numeric_limits<uint32_t>::max()) throw EIntOverflow();
  }
  return static_cast<uint32_t>(count);
}

TSubsetWalk::TSubsetWalk(size_t n, size_t r) : n_(n), indexes_(r) {
  Restart();
}

void TSubsetWalk::Restart() {
  valid_ = indexes_.size() <= n_;
  for (size_t i = 0; i < indexes_.size(); ++i) indexes_[i] = i;
}

void TSubsetWalk::Next() {
  if (!valid_) return;
  const size_t r = indexes_.size();
  // The rightmost index that can still move: index i may reach n - r + i.
  size_t i = r;
  while (i > 0 && indexes_[i - 1] == n_ - r + (i - 1)) --i;
  if (i == 0) {
    valid_ = false;
    return;
  }
  ++indexes_[i - 1];
  for (size_t j = i; j < r; ++j) indexes_[j] = indexes_[j - 1] + 1;
}

namespace {

size_t WheelFirstCount(uint8_t mode, const TLotteryNumbers& first, uint8_t firstUseCount) {
  switch (mode) {
    case kDirectWheel:
      return kComposeGroupSize;
    case kSmartWheel:
      return first.size();
    default:
      return firstUseCount;
  }
}

}  // namespace

TWheelWalk::TWheelWalk(uint8_t mode, TLotteryNumbers first, TLotteryNumbers second, uint8_t firstUseCount)
    : first_(std::move(first)),
      second_(mode == kDirectWheel ? TLotteryNumbers{} : std::move(second)),
      outer_(first_.size(), std::min(WheelFirstCount(mode, first_, firstUseCount), kComposeGroupSize)),
      inner_(second_.size(),
             kComposeGroupSize - std::min(WheelFirstCount(mode, first_, firstUseCount), kComposeGroupSize)) {
  const size_t taken = WheelFirstCount(mode, first_, firstUseCount);
  const bool known = mode == kDirectWheel || mode == kSmartWheel || mode == kCombinationWheel;
  valid_ = known && taken <= kComposeGroupSize && outer_.Valid() && inner_.Valid();
}

bool TWheelWalk::Next(TLotteryGroup& group) {
  if (!valid_) return false;
  size_t place = 0;
  for (const size_t i : outer_.Indexes()) group[place++] = first_[i];
  for (const size_t i : inner_.Indexes()) group[place++] = second_[i];
  inner_.Next();
  if (!inner_.Valid()) {
    outer_.Next();
    inner_.Restart();
    valid_ = outer_.Valid();
  }
  return true;
}

TB_AddComposeNums::~TB_AddComposeNums() {
  Stop();
}

void TB_AddComposeNums::Start() {
  thread_.Start([this](TWorkerThread& self) { Execute(self); });
}

void TB_AddComposeNums::Stop() {
  thread_.RequestStop();
  {
    // Taken so that a body about to wait for room sees the request or is woken by this notice.
    std::lock_guard<std::mutex> hold(lock_);
    room_.notify_all();
  }
  thread_.Join();
}

size_t TB_AddComposeNums::TakeGroups(std::vector<TLotteryGroup>& out, size_t limit) {
  std::lock_guard<std::mutex> hold(lock_);
  const size_t taken = std::min(limit, queue_.size());
  out.insert(out.end(), queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken));
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken));
  if (taken > 0) room_.notify_all();
  return taken;
}

bool TB_AddComposeNums::Done() {
  if (thread_.Started() && !thread_.Ended()) return false;
  std::lock_guard<std::mutex> hold(lock_);
  return queue_.empty();
}

bool TB_AddComposeNums::Feed(const std::vector<TLotteryGroup>& run, TWorkerThread& self) {
  std::unique_lock<std::mutex> hold(lock_);
  room_.wait(hold, [&] { return self.StopRequested() || queue_.size() + run.size() <= kQueueCapacity; });
  if (self.StopRequested()) return false;
  queue_.insert(queue_.end(), run.begin(), run.end());
  return true;
}

void TB_AddComposeNums::Execute(TWorkerThread& self) {
  TWheelWalk walk(Mode, FirstList, SecondList, FirstUseCount);
  std::vector<TLotteryGroup> run;
  run.reserve(kComposeRunLength);
  TLotteryGroup group{};
  while (!self.StopRequested() && walk.Next(group)) {
    run.push_back(group);
    if (run.size() < kComposeRunLength) continue;
    if (!Feed(run, self)) return;
    run.clear();
  }
  if (!run.empty() && !self.StopRequested()) Feed(run, self);
}
