// A fake clock whose time another process can read: the program's runs under the null backend step it as
// fast as they can, and the scripted server waits on it instead of on real time.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"

// The program's side: a fake clock that runs without any real waiting and writes, after each step, how
// far it has moved since its start (milliseconds, eight bytes) into `file`, which the reader maps too. A
// file that cannot be opened leaves the clock unshared (it still runs).
class SharedFakeClock : public FakeClock {
 public:
  explicit SharedFakeClock(const std::string& file);
  ~SharedFakeClock() override;
  SharedFakeClock(const SharedFakeClock&) = delete;
  SharedFakeClock& operator=(const SharedFakeClock&) = delete;
  void Sleep(uint32_t ms) override;

 private:
  uint64_t* shared_ = nullptr;
  uint64_t start_;
};

// The other side: a clock whose monotonic milliseconds are the shared clock's, divided by `slowdown` (a
// server whose waits were written for a program running that many times faster than real time keeps
// them). Before the program has started, it stands at 0. The local time and sleeping are those of the
// clock installed when it is made (the real one); so is the monotonic time when the file cannot be mapped.
class SharedClockReader : public ClockSource {
 public:
  SharedClockReader(const std::string& file, uint32_t slowdown);
  ~SharedClockReader() override;
  SharedClockReader(const SharedClockReader&) = delete;
  SharedClockReader& operator=(const SharedClockReader&) = delete;
  // False when the file could not be mapped.
  bool Opened() const { return shared_ != nullptr; }
  uint64_t MonotonicMs() override;
  TSystemTime LocalTime() override;
  void Sleep(uint32_t ms) override;

 private:
  const uint64_t* shared_ = nullptr;
  uint32_t slowdown_;
  ClockSource& real_;
};
