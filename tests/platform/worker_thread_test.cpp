// The worker thread: the body runs once and sees a stop request; destroying or stopping it waits for
// the body, so no thread is left; a body that throws ends quietly.
#include "platform/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

TEST(WorkerThreadTest, AStopRequestEndsALoopingBodyAndLeavesNoThread) {
  const int32_t before = TWorkerThread::LiveCount();
  std::atomic<int32_t> rounds{0};
  {
    TWorkerThread worker;
    EXPECT_FALSE(worker.Started());
    worker.Start([&](TWorkerThread& self) {
      while (!self.StopRequested()) {
        rounds.fetch_add(1);
        std::this_thread::yield();
      }
    });
    EXPECT_TRUE(worker.Started());
    EXPECT_EQ(TWorkerThread::LiveCount(), before + 1);
    while (rounds.load() == 0) std::this_thread::yield();
    worker.Stop();
    EXPECT_TRUE(worker.Ended());
    EXPECT_EQ(TWorkerThread::LiveCount(), before);
    // A second start after the stop runs nothing.
    worker.Start([&](TWorkerThread&) { rounds.store(-1); });
    EXPECT_GE(rounds.load(), 1);
  }
  // A running worker that goes out of scope is stopped and joined by its destructor.
  {
    TWorkerThread worker;
    worker.Start([](TWorkerThread& self) {
      while (!self.StopRequested()) std::this_thread::yield();
    });
  }
  EXPECT_EQ(TWorkerThread::LiveCount(), before);
}

TEST(WorkerThreadTest, ABodyThatThrowsEndsWithoutEndingTheProgram) {
  TWorkerThread worker;
  worker.Start([](TWorkerThread&) { throw std::runtime_error("broken"); });
  worker.Join();
  EXPECT_TRUE(worker.Ended());
  // Joining again, or a worker never started, waits for nothing.
  worker.Join();
  TWorkerThread idle;
  idle.Stop();
  EXPECT_FALSE(idle.Ended());
}

}  // namespace
