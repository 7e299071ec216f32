// The client socket against a plain loopback listener: the events of a connection's life, reads bounded
// by their limit, refused connections with and without a handler that clears the error code, and
// sending while closed.
#include "platform/client_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// A loopback listener on a port of the system's choice.
class Listener {
 public:
  // The zeroed address leaves the port at 0, which makes the system choose one. It is known only
  // after the bind, so getsockname reads it back into the same structure.
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 2);
    socklen_t length = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &length);
    port_ = ntohs(a.sin_port);
  }
  ~Listener() {
    // A descriptor of -1 stands for closed, which keeps the destructor from closing one a second
    // time.
    if (peer_ >= 0) ::close(peer_);
    if (fd_ >= 0) ::close(fd_);
  }
  uint16_t Port() const { return port_; }
  int AcceptPeer() {
    // Non-blocking: the answer is -1 while no connection waits, so tests call this inside
    // PollUntil. Once a peer is accepted, later calls return the same descriptor.
    if (peer_ < 0) peer_ = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK);
    return peer_;
  }
  void ClosePeer() {
    ::close(peer_);
    peer_ = -1;
  }
  // Closes the peer with a reset instead of an orderly end.
  void ResetPeer() {
    // Lingering switched on with a time of 0 makes close send a reset. It has to be set before
    // ClosePeer, which forgets the descriptor, and needs a peer that was accepted earlier.
    linger hard{1, 0};
    ::setsockopt(peer_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    ClosePeer();
  }
  // The port number stays readable afterwards, so a test can connect to a port where nobody
  // listens any more.
  void CloseListener() {
    ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
  int peer_ = -1;
  uint16_t port_ = 0;
};

// Polls the socket until the condition holds (at most about two seconds of waiting).
bool PollUntil(TClientSocket& socket, const std::function<bool()>& done) {
  for (int i = 0; i < 400; ++i) {
    // The poll comes before the check, so even a condition that already holds costs one poll. 400
    // waits of 5 ms make up the two seconds.
    socket.Poll();
    if (done()) return true;
    ::poll(nullptr, 0, 5);
  }
  return false;
}

TEST(ClientSocket, ConnectReadAndPeerClose) {
  Listener listener;
  TClientSocket socket;
  std::vector<std::string> events;
  std::string received;
  // The handlers are in place before Open, so no event of the connection can be missed.
  socket.OnConnect = [&](TClientSocket&) { events.push_back("connect"); };
  socket.OnRead = [&](TClientSocket& s) { received += s.ReceiveText(); };
  socket.OnDisconnect = [&](TClientSocket&) { events.push_back("disconnect"); };
  EXPECT_EQ(socket.SendText("x"), -1);  // not open
  socket.Address = "127.0.0.1";
  socket.Port = listener.Port();
  socket.Open();
  ASSERT_TRUE(socket.Active());
  ASSERT_TRUE(PollUntil(socket, [&] { return socket.Connected(); }));
  EXPECT_EQ(events, std::vector<std::string>{"connect"});
  EXPECT_EQ(socket.RemoteAddress(), "127.0.0.1");

  int peer = -1;
  // The system completes the handshake from the listen queue, so the client may be connected
  // before anyone accepts; the peer is therefore waited for separately.
  ASSERT_TRUE(PollUntil(socket, [&] { return (peer = listener.AcceptPeer()) >= 0; }));
  EXPECT_EQ(socket.SendText("hello"), 5);
  // Sending nothing on an open connection answers 0, which keeps it apart from the -1 of a closed
  // one.
  EXPECT_EQ(socket.SendText(""), 0);
  char buffer[8] = {};
  // The peer's recv answers -1 until data is there. Each try consumes what it reads, so the five
  // bytes must arrive in one piece.
  ASSERT_TRUE(PollUntil(socket, [&] { return ::recv(peer, buffer, sizeof buffer, 0) == 5; }));
  EXPECT_EQ(std::string(buffer, 5), "hello");

  ::send(peer, "abc", 3, 0);
  // The close follows the data at once: the text must still be delivered before the disconnect is
  // reported.
  listener.ClosePeer();
  ASSERT_TRUE(PollUntil(socket, [&] { return !socket.Active(); }));
  EXPECT_EQ(received, "abc");
  EXPECT_EQ(events, (std::vector<std::string>{"connect", "disconnect"}));
  EXPECT_EQ(socket.RemoteAddress(), "");
}

TEST(ClientSocket, EachReadTakesAtMostItsLimitAndTheRestWaitsForTheNextRead) {
  Listener listener;
  TClientSocket socket;
  std::vector<size_t> reads;
  // 4500 bytes at no more than 1000 a read take at least five reads: four full ones and one of
  // 500.
  socket.OnRead = [&](TClientSocket& s) { reads.push_back(s.ReceiveText(1000).size()); };
  socket.Address = "127.0.0.1";
  socket.Port = listener.Port();
  socket.Open();
  ASSERT_TRUE(PollUntil(socket, [&] { return socket.Connected(); }));
  int peer = -1;
  ASSERT_TRUE(PollUntil(socket, [&] { return (peer = listener.AcceptPeer()) >= 0; }));
  const std::string sent(4500, 'x');
  // The peer does not block, so a partial send is possible; the totals below make sense only if
  // all of it was taken.
  ASSERT_EQ(::send(peer, sent.data(), sent.size(), 0), static_cast<ssize_t>(sent.size()));
  size_t total = 0;
  ASSERT_TRUE(PollUntil(socket, [&] {
    // The condition runs many times and sums all reads anew, so the total has to start from 0 on
    // each call.
    total = 0;
    for (size_t n : reads) total += n;
    return total == sent.size();
  }));
  // One read event per poll, none over the limit.
  EXPECT_GE(reads.size(), 5u);
  EXPECT_LE(*std::max_element(reads.begin(), reads.end()), 1000u);
}

TEST(ClientSocket, ClosingAConnectedSocketReportsTheDisconnect) {
  Listener listener;
  TClientSocket socket;
  int disconnects = 0;
  socket.OnDisconnect = [&](TClientSocket&) { ++disconnects; };
  socket.Address = "localhost";
  socket.Port = listener.Port();
  socket.Open();
  ASSERT_TRUE(PollUntil(socket, [&] { return socket.Connected(); }));
  socket.Close();
  // The second close finds the socket already closed and must not report another disconnect.
  socket.Close();
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(socket.Active());
}

TEST(ClientSocket, RefusedConnectionIsAnErrorEventThatMayBeSilenced) {
  Listener listener;
  const uint16_t port = listener.Port();
  listener.CloseListener();

  TClientSocket socket;
  std::vector<TErrorEvent> errors;
  // The code comes by reference: setting it to 0 tells the socket that the error is dealt with, so
  // nothing is thrown.
  socket.OnError = [&](TClientSocket&, TErrorEvent e, int32_t& code) {
    errors.push_back(e);
    code = 0;
  };
  socket.Address = "127.0.0.1";
  socket.Port = port;
  socket.Open();
  ASSERT_TRUE(PollUntil(socket, [&] { return !socket.Active(); }));
  EXPECT_EQ(errors, std::vector<TErrorEvent>{TErrorEvent::eeConnect});
  EXPECT_FALSE(socket.Connected());

  // Without a handler that clears the code the error is raised.
  socket.OnError = nullptr;
  // The block holds both Open and the polling, so the error may surface in either.
  EXPECT_THROW(
      {
        socket.Open();
        PollUntil(socket, [&] { return !socket.Active(); });
      },
      ESocketError);
  EXPECT_FALSE(socket.Active());
}

TEST(ClientSocket, AResetConnectionReportsTheErrorThenTheDisconnect) {
  // The reset is seen by a send (eeSend, and the send answers -1) or by the next poll (eeReceive).
  for (const bool bySend : {true, false}) {
    Listener listener;
    TClientSocket socket;
    std::vector<std::string> events;
    socket.OnDisconnect = [&](TClientSocket&) { events.push_back("disconnect"); };
    socket.OnError = [&](TClientSocket&, TErrorEvent e, int32_t& code) {
      events.push_back("error " + std::to_string(static_cast<int32_t>(e)));
      code = 0;
    };
    socket.Address = "127.0.0.1";
    socket.Port = listener.Port();
    socket.Open();
    // The accept is tried only once the client is connected; ResetPeer below needs the accepted
    // peer.
    ASSERT_TRUE(PollUntil(socket, [&] { return socket.Connected() && listener.AcceptPeer() >= 0; }));
    listener.ResetPeer();
    ::poll(nullptr, 0, 20);
    if (bySend) {
      int32_t taken = 0;
      // A send may still be taken before the reset is noticed, so it is repeated until one answers
      // -1, at most 100 times.
      for (int i = 0; i < 100 && taken >= 0; ++i) taken = socket.SendText("x");
      EXPECT_EQ(taken, -1);
    } else {
      ASSERT_TRUE(PollUntil(socket, [&] { return !socket.Active(); }));
    }
    const std::string error =
        "error " +
        std::to_string(static_cast<int32_t>(bySend ? TErrorEvent::eeSend : TErrorEvent::eeReceive));
    // Exactly one error and one disconnect, in this order, whichever way the reset was noticed.
    EXPECT_EQ(events, (std::vector<std::string>{error, "disconnect"})) << bySend;
    EXPECT_FALSE(socket.Active());
    EXPECT_EQ(socket.SendText("x"), -1);
  }
}

TEST(ClientSocket, HostLookupGivesDottedAddresses) {
  EXPECT_EQ(LookupHostAddress("127.0.0.1"), "127.0.0.1");
  // A system may also know this name by an IPv6 address; the dotted IPv4 one is expected.
  EXPECT_EQ(LookupHostAddress("localhost"), "127.0.0.1");
}

}  // namespace
