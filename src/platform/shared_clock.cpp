// The shared fake clock: a small block in a file that both processes map. The program writes its time
// and what its sockets have sent; the server writes how far it has answered, under a sequence count
// (odd while it writes) so that the program never reads half of one report and half of the next.
#include "platform/shared_clock.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/client_socket.h"
#include "platform/files.h"

struct TSharedClockBlock {
  uint64_t clockMs;   // the program's: its time since it started
  uint64_t sequence;  // the server's report follows, written while this is odd
  uint64_t serverPresent;
  uint64_t polledAt;
  uint64_t accepted;
  uint64_t connected;
  uint64_t bytesRead;
  uint64_t wakeAt;  // in shared milliseconds; 0: none
};

namespace {

constexpr size_t kSharedBytes = sizeof(TSharedClockBlock);

uint64_t Load(const uint64_t& word) {
  return __atomic_load_n(&word, __ATOMIC_ACQUIRE);
}
void Store(uint64_t& word, uint64_t value) {
  __atomic_store_n(&word, value, __ATOMIC_RELEASE);
}

// Maps the block of `file` (made that long when shorter), or nullptr.
TSharedClockBlock* MapBlock(const std::string& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  LookedFoldersChanged();
  if (fd < 0) return nullptr;
  void* mapped = MAP_FAILED;
  struct stat info;
  if (::fstat(fd, &info) == 0 &&
      (info.st_size >= static_cast<off_t>(kSharedBytes) || ::ftruncate(fd, kSharedBytes) == 0)) {
    mapped = ::mmap(nullptr, kSharedBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  ::close(fd);
  return mapped == MAP_FAILED ? nullptr : static_cast<TSharedClockBlock*>(mapped);
}

void Unmap(TSharedClockBlock* block) {
  if (block != nullptr) ::munmap(block, kSharedBytes);
}

// The server's last whole report; false while it is being written.
bool ReadReport(const TSharedClockBlock& block, TSharedClockBlock& report) {
  const uint64_t before = Load(block.sequence);
  if (before % 2 != 0) return false;
  report.serverPresent = __atomic_load_n(&block.serverPresent, __ATOMIC_RELAXED);
  report.polledAt = __atomic_load_n(&block.polledAt, __ATOMIC_RELAXED);
  report.accepted = __atomic_load_n(&block.accepted, __ATOMIC_RELAXED);
  report.connected = __atomic_load_n(&block.connected, __ATOMIC_RELAXED);
  report.bytesRead = __atomic_load_n(&block.bytesRead, __ATOMIC_RELAXED);
  report.wakeAt = __atomic_load_n(&block.wakeAt, __ATOMIC_RELAXED);
  __atomic_thread_fence(__ATOMIC_ACQUIRE);
  return __atomic_load_n(&block.sequence, __ATOMIC_RELAXED) == before;
}

// Writes a report of the server: the sequence made odd, the words, then the sequence even again.
template <typename Write>
void WriteReport(TSharedClockBlock& block, Write write) {
  const uint64_t sequence = __atomic_load_n(&block.sequence, __ATOMIC_RELAXED) | 1;
  __atomic_store_n(&block.sequence, sequence, __ATOMIC_RELAXED);
  __atomic_thread_fence(__ATOMIC_RELEASE);
  write([](uint64_t& word, uint64_t value) { __atomic_store_n(&word, value, __ATOMIC_RELAXED); });
  Store(block.sequence, sequence + 1);
}

}  // namespace

SharedFakeClock::SharedFakeClock(const std::string& file) : shared_(MapBlock(file)), start_(MonotonicMs()) {
  if (shared_ != nullptr) Store(shared_->clockMs, 0);
}

SharedFakeClock::~SharedFakeClock() {
  Unmap(shared_);
}

void SharedFakeClock::Sleep(uint32_t ms) {
  if (shared_ != nullptr && waitForServer_) WaitForServer();
  Advance(ms);
  if (shared_ != nullptr) Store(shared_->clockMs, MonotonicMs() - start_);
}

void SharedFakeClock::WaitForServer() {
  const uint64_t now = MonotonicMs() - start_;
  const uint64_t since = RealMicroseconds();
  for (;;) {
    TSharedClockBlock report{};
    if (ReadReport(*shared_, report)) {
      if (report.serverPresent == 0) return;
      const TSocketTraffic traffic = SocketTraffic();
      const bool connectionTaken = report.accepted >= traffic.connections;
      const bool bytesRead = report.accepted != traffic.connections || report.connected == 0 ||
                             report.bytesRead >= traffic.bytesSinceConnect;
      const bool timedStepRun = report.wakeAt == 0 || report.wakeAt > now || report.polledAt >= report.wakeAt;
      if (connectionTaken && bytesRead && timedStepRun) return;
    }
    if (RealMicroseconds() - since >= uint64_t{kServerWaitMs} * 1000u) {
      waitForServer_ = false;
      return;
    }
    const timespec pause{0, 20000};
    ::nanosleep(&pause, nullptr);
  }
}

SharedClockReader::SharedClockReader(const std::string& file, uint32_t slowdown)
    : shared_(MapBlock(file)), slowdown_(slowdown == 0 ? 1 : slowdown), real_(Clock()) {}

SharedClockReader::~SharedClockReader() {
  Release();
  Unmap(shared_);
}

uint64_t SharedClockReader::MonotonicMs() {
  return shared_ != nullptr ? SharedMs() / slowdown_ : real_.MonotonicMs();
}

uint64_t SharedClockReader::SharedMs() const {
  return shared_ != nullptr ? Load(shared_->clockMs) : 0;
}

TSystemTime SharedClockReader::LocalTime() {
  return real_.LocalTime();
}

void SharedClockReader::Sleep(uint32_t ms) {
  real_.Sleep(ms);
}

void SharedClockReader::Publish(const TServerProgress& progress) {
  if (shared_ == nullptr) return;
  WriteReport(*shared_, [&](auto put) {
    put(shared_->polledAt, progress.polledAt);
    put(shared_->accepted, progress.accepted);
    put(shared_->connected, progress.connected ? 1 : 0);
    put(shared_->bytesRead, progress.bytesRead);
    put(shared_->wakeAt, progress.wakeAtMs * slowdown_);
    put(shared_->serverPresent, 1);
  });
}

void SharedClockReader::Release() {
  if (shared_ == nullptr) return;
  WriteReport(*shared_, [&](auto put) { put(shared_->serverPresent, 0); });
}
