// The shared fake clock: one eight-byte count in a file that both processes map.
#include "platform/shared_clock.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kSharedBytes = sizeof(uint64_t);

// Maps the first eight bytes of `file` (made that long when shorter), or nullptr.
uint64_t* MapCount(const std::string& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  void* mapped = MAP_FAILED;
  struct stat info;
  if (::fstat(fd, &info) == 0 &&
      (info.st_size >= static_cast<off_t>(kSharedBytes) || ::ftruncate(fd, kSharedBytes) == 0)) {
    mapped = ::mmap(nullptr, kSharedBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  ::close(fd);
  return mapped == MAP_FAILED ? nullptr : static_cast<uint64_t*>(mapped);
}

void Unmap(const uint64_t* count) {
  if (count != nullptr) ::munmap(const_cast<uint64_t*>(count), kSharedBytes);
}

}  // namespace

SharedFakeClock::SharedFakeClock(const std::string& file) : shared_(MapCount(file)), start_(MonotonicMs()) {
  if (shared_ != nullptr) __atomic_store_n(shared_, 0, __ATOMIC_RELEASE);
}

SharedFakeClock::~SharedFakeClock() {
  Unmap(shared_);
}

void SharedFakeClock::Sleep(uint32_t ms) {
  Advance(ms);
  if (shared_ != nullptr) __atomic_store_n(shared_, MonotonicMs() - start_, __ATOMIC_RELEASE);
}

SharedClockReader::SharedClockReader(const std::string& file, uint32_t slowdown)
    : shared_(MapCount(file)), slowdown_(slowdown == 0 ? 1 : slowdown), real_(Clock()) {}

SharedClockReader::~SharedClockReader() {
  Unmap(shared_);
}

uint64_t SharedClockReader::MonotonicMs() {
  return shared_ != nullptr ? __atomic_load_n(shared_, __ATOMIC_ACQUIRE) / slowdown_ : real_.MonotonicMs();
}

TSystemTime SharedClockReader::LocalTime() {
  return real_.LocalTime();
}

void SharedClockReader::Sleep(uint32_t ms) {
  real_.Sleep(ms);
}
