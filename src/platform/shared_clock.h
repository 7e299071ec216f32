// A fake clock whose time another process can read: the program's runs under the null backend step it as
// fast as they can, and the scripted server waits on it instead of on real time. The server also tells
// through it how far it has answered the program, and the clock does not step on until it has: a run
// then goes the same way whatever the machine's load, as if the server answered at once.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"

struct TSharedClockBlock;

// The program's side: a fake clock that runs without any real waiting and writes, after each step, how
// far it has moved since its start (milliseconds) into `file`, which the reader maps too. While a server
// on the other side says it is there, each step first waits until the server has taken the program's
// connection and every byte sent on it, and has run any timed step of its own that falls due by now;
// a server that does not catch up within kServerWaitMs of real time is no longer waited for. A file that
// cannot be opened leaves the clock unshared (it still runs).
class SharedFakeClock : public FakeClock {
 public:
  explicit SharedFakeClock(const std::string& file);
  ~SharedFakeClock() override;
  SharedFakeClock(const SharedFakeClock&) = delete;
  SharedFakeClock& operator=(const SharedFakeClock&) = delete;
  void Sleep(uint32_t ms) override;

  static constexpr uint32_t kServerWaitMs = 10000;

 private:
  // Waits until the server has answered everything up to the clock's present time.
  void WaitForServer();

  TSharedClockBlock* shared_ = nullptr;
  uint64_t start_;
  bool waitForServer_ = true;
};

// How far the server has answered the program, as it tells the program's clock.
struct TServerProgress {
  uint64_t polledAt = 0;   // the program's clock (shared milliseconds) when the server last looked
  uint64_t accepted = 0;   // connections the server has taken
  bool connected = false;  // the last of them is still open
  uint64_t bytesRead = 0;  // bytes the server has read and answered on that connection
  uint64_t wakeAtMs = 0;   // the server's own clock when its timed step falls due; 0: none waits
};

// The other side: a clock whose monotonic milliseconds are the shared clock's, divided by `slowdown` (a
// server whose waits were written for a program running that many times faster than real time keeps
// them). Before the program has started, it stands at 0. The local time and sleeping are those of the
// clock installed when it is made (the real one); so is the monotonic time when the file cannot be mapped.
class SharedClockReader : public ClockSource {
 public:
  SharedClockReader(const std::string& file, uint32_t slowdown);
  // Tells the program that the server is gone (Release).
  ~SharedClockReader() override;
  SharedClockReader(const SharedClockReader&) = delete;
  SharedClockReader& operator=(const SharedClockReader&) = delete;
  // False when the file could not be mapped.
  bool Opened() const { return shared_ != nullptr; }
  uint64_t MonotonicMs() override;
  TSystemTime LocalTime() override;
  void Sleep(uint32_t ms) override;
  // The program's clock as it stands (shared milliseconds, not divided).
  uint64_t SharedMs() const;
  // Tells the program how far the server has answered; from the first call the program waits on it.
  void Publish(const TServerProgress& progress);
  // The program no longer waits on the server.
  void Release();

 private:
  TSharedClockBlock* shared_ = nullptr;
  uint32_t slowdown_;
  ClockSource& real_;
};
