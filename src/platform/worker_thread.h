// TWorkerThread, the client's own background thread (the number lottery's combination worker): created
// idle, started once with a body, asked to stop cooperatively and joined; there is no suspend or resume.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

class TWorkerThread {
 public:
  // The body receives the thread object and looks at StopRequested() between steps of its work.
  using TBody = std::function<void(TWorkerThread& self)>;

  TWorkerThread() = default;
  // Asks the body to stop and waits for its end: no thread outlives its object.
  ~TWorkerThread();
  TWorkerThread(const TWorkerThread&) = delete;
  TWorkerThread& operator=(const TWorkerThread&) = delete;

  // Runs the body on a new thread; a second start, or a start after a stop request, does nothing.
  void Start(TBody body);
  // Sets the stop flag that the body reads; harmless when the thread never started or has ended.
  void RequestStop() { stopRequested_.store(true, std::memory_order_release); }
  bool StopRequested() const { return stopRequested_.load(std::memory_order_acquire); }
  // Waits for the body's end (at once when it has ended or never started).
  void Join();
  // RequestStop, then Join.
  void Stop();

  bool Started() const { return started_; }
  // True once the body has returned (also when it ended by an exception, which it swallows).
  bool Ended() const { return ended_.load(std::memory_order_acquire); }

  // Threads started and not yet joined, over every worker of the program (tests check none is left).
  static int32_t LiveCount() { return liveCount_.load(std::memory_order_acquire); }

 private:
  std::thread thread_;
  std::atomic<bool> stopRequested_{false};
  std::atomic<bool> ended_{false};
  bool started_ = false;
  static std::atomic<int32_t> liveCount_;
};
