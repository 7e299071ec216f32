// The worker thread on std::thread: start, cooperative stop, join, and the count of live threads.
#include "platform/worker_thread.h"

#include <exception>
#include <utility>

std::atomic<int32_t> TWorkerThread::liveCount_{0};

TWorkerThread::~TWorkerThread() {
  Stop();
}

void TWorkerThread::Start(TBody body) {
  if (started_ || StopRequested() || !body) return;
  started_ = true;
  liveCount_.fetch_add(1, std::memory_order_acq_rel);
  thread_ = std::thread([this, run = std::move(body)] {
    // An exception must not leave the thread (that would end the program); the body's owner sees only
    // that it ended.
    try {
      run(*this);
    } catch (...) {
    }
    ended_.store(true, std::memory_order_release);
  });
}

void TWorkerThread::Join() {
  if (!thread_.joinable()) return;
  thread_.join();
  liveCount_.fetch_sub(1, std::memory_order_acq_rel);
}

void TWorkerThread::Stop() {
  RequestStop();
  Join();
}
