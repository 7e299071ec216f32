// The shared fake clock: the program's steps reach a reader in the same file at once, divided by the
// reader's slowdown, and without any real waiting; a step waits while the server reports it has not yet
// answered what the program sent or run a wait of its own that fell due.
#include "platform/shared_clock.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/client_socket.h"
#include "support/test_dirs.h"

namespace {

TEST(SharedClock, TheReaderSeesTheProgramsStepsDividedByItsSlowdown) {
  const ScratchDir dir;
  const std::string file = dir / "clock";
  SharedClockReader before(file, 4);
  ASSERT_TRUE(before.Opened());
  EXPECT_EQ(before.MonotonicMs(), 0u) << "a program not yet started";
  {
    SharedFakeClock program(file);
    SharedClockReader one(file, 1);
    EXPECT_EQ(one.MonotonicMs(), 0u);
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < 500; ++tick) program.Sleep(20);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "no real waiting";
    EXPECT_EQ(one.MonotonicMs(), 10000u);
    EXPECT_EQ(before.MonotonicMs(), 2500u);
    program.Sleep(3);
    EXPECT_EQ(one.MonotonicMs(), 10003u);
    EXPECT_EQ(before.MonotonicMs(), 2500u) << "whole milliseconds of the reader's";
  }
  // A new run of the program starts the shared count again.
  SharedFakeClock again(file);
  EXPECT_EQ(before.MonotonicMs(), 0u);
}

// The real time one step of the program's clock takes while the server reports `behind`, and a thread
// reports `caughtUp` after 150 ms.
std::chrono::milliseconds StepTime(SharedFakeClock& program, SharedClockReader& server,
                                   const TServerProgress& behind, const TServerProgress& caughtUp) {
  server.Publish(behind);
  std::thread answer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    server.Publish(caughtUp);
  });
  const auto start = std::chrono::steady_clock::now();
  program.Sleep(20);
  const auto took = std::chrono::steady_clock::now() - start;
  answer.join();
  return std::chrono::duration_cast<std::chrono::milliseconds>(took);
}

TEST(SharedClock, AStepWaitsUntilTheServerHasAnsweredWhatTheProgramSent) {
  const ScratchDir dir;
  const std::string file = dir / "clock";
  SharedClockReader server(file, 2);
  SharedFakeClock program(file);
  // A connection to a loopback listener, and five bytes sent on it.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  TClientSocket socket;
  socket.Address = "127.0.0.1";
  socket.Port = ntohs(address.sin_port);
  socket.Open();
  for (int i = 0; i < 200 && !socket.Connected(); ++i) {
    ::poll(nullptr, 0, 5);
    socket.Poll();
  }
  ASSERT_TRUE(socket.Connected());
  ASSERT_EQ(socket.SendText("hello"), 5);
  const TSocketTraffic sent = SocketTraffic();
  ASSERT_EQ(sent.bytesSinceConnect, 5u);

  program.Sleep(40);  // the program's clock at 40 (the server's at 20)
  const TServerProgress caughtUp{40, sent.connections, true, 5, 0};
  struct Case {
    const char* what;
    TServerProgress behind;
  };
  const Case waits[] = {
      {"the connection not yet taken", {40, sent.connections - 1, false, 0, 0}},
      {"two bytes not yet read", {40, sent.connections, true, 3, 0}},
      {"the server's wait fallen due and not yet run", {39, sent.connections, true, 5, 20}},
  };
  for (const Case& c : waits) {
    EXPECT_GE(StepTime(program, server, c.behind, caughtUp).count(), 120) << c.what;
  }
  EXPECT_EQ(server.SharedMs(), 40u + 3 * 20);
  const Case goesOn[] = {
      {"caught up", caughtUp},
      {"the connection closed by the server", {40, sent.connections, false, 0, 0}},
      {"its wait not yet due", {40, sent.connections, true, 5, 200}},
  };
  for (const Case& c : goesOn) {
    EXPECT_LT(StepTime(program, server, c.behind, caughtUp).count(), 120) << c.what;
  }
  server.Publish(waits[1].behind);
  server.Release();
  const auto start = std::chrono::steady_clock::now();
  program.Sleep(20);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(120)) << "the server gone";
  socket.Close();
  ::close(listener);
}

TEST(SharedClock, AFileThatCannotBeMappedLeavesTheProgramsClockRunningAndTheReaderOnRealTime) {
  const ScratchDir dir;
  const std::string missing = dir / "no/such/folder/clock";
  SharedFakeClock program(missing);
  const uint64_t start = program.MonotonicMs();
  program.Sleep(40);
  EXPECT_EQ(program.MonotonicMs(), start + 40);
  SharedClockReader reader(missing, 1);
  EXPECT_FALSE(reader.Opened());
  EXPECT_GT(reader.MonotonicMs(), 0u) << "the real monotonic clock";
}

}  // namespace
