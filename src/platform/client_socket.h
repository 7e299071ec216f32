// The client socket: a non-blocking TCP connection polled by the main loop, with the connect, read,
// disconnect and error events that the server link expects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/exceptions.h"

// What the error event reports; the numbers are those the link's handlers compare against.
enum class TErrorEvent : int32_t {
  eeGeneral = 0,
  eeSend = 1,
  eeReceive = 2,
  eeConnect = 3,
  eeDisconnect = 4,
  eeAccept = 5,
  eeLookup = 6,
};

// Raised after an error event whose handler left the error code other than 0.
class ESocketError : public Exception {
 public:
  using Exception::Exception;
};

class TClientSocket;
using TSocketNotifyEvent = std::function<void(TClientSocket& socket)>;
// The handler may set the error code to 0 so that nothing is raised.
using TSocketErrorEvent = std::function<void(TClientSocket& socket, TErrorEvent event, int32_t& errorCode)>;

// Every event is delivered from Poll (the main loop's tick), from SendText (a send error) or from
// Close (the disconnect of a connected socket); nothing runs on another thread.
class TClientSocket {
 public:
  TClientSocket() = default;
  ~TClientSocket();
  TClientSocket(const TClientSocket&) = delete;
  TClientSocket& operator=(const TClientSocket&) = delete;

  TSocketNotifyEvent OnConnect;
  TSocketNotifyEvent OnDisconnect;
  TSocketNotifyEvent OnRead;
  TSocketErrorEvent OnError;

  // The server: a dotted IPv4 address or a host name (looked up when the socket opens), and the port.
  std::string Address;
  uint16_t Port = 0;

  // Starts connecting to Address:Port; the connect event follows from a later Poll. Does nothing when
  // the socket is already active. A failed lookup or start reports an error event (lookup or connect)
  // and leaves the socket inactive.
  void Open();
  // Closes the socket; a connected one reports the disconnect event first. Unsent bytes are dropped.
  void Close();
  // Open and not yet closed (connecting or connected).
  bool Active() const { return fd_ >= 0; }
  bool Connected() const { return fd_ >= 0 && connected_; }

  // Delivers what happened since the last call: the end of a connect attempt (connect or error event),
  // received bytes (read event, repeated on each call while bytes wait), the peer's close (disconnect
  // event) or a receive error (error event, then disconnect).
  void Poll();
  // The bytes received so far, at most `limit` of them (empty when none wait); the rest stays with the
  // connection for the next read event, so that a peer that sends without pause cannot make one read
  // take more than the reader chose to hold.
  std::string ReceiveText(size_t limit = kReceiveChunk);
  // What one read takes by default.
  static constexpr size_t kReceiveChunk = 65536;
  // Offers bytes to the connection: the number taken (0 for no bytes), or -1 when the socket would
  // block or is not connected. A send error reports the error event and the disconnect, then -1.
  int32_t SendText(std::string_view bytes);
  // The dotted address of the peer; empty when not connected.
  std::string RemoteAddress() const;
  // The host's descriptor, for a caller that waits on it (tests); -1 while inactive.
  int Descriptor() const { return fd_; }

 private:
  // Reports an error: the handler may clear the code; otherwise ESocketError is raised.
  void ReportError(TErrorEvent event, int32_t code);
  // The error event alone; returns the code as the handler left it.
  int32_t NotifyError(TErrorEvent event, int32_t code);
  static void RaiseIfSet(int32_t errorCode);
  // Closes the descriptor; the disconnect event follows when the socket was connected.
  void Drop(bool announce);

  int fd_ = -1;
  bool connected_ = false;
  bool connectAnnounced_ = false;
  bool peerClosed_ = false;  // the peer closed (or the connection failed) while reading
  int32_t pendingReceiveError_ = 0;
};

// What the program's client sockets have done, for a run whose fake clock waits on a scripted server to
// answer: the connections that completed, and the bytes sent since the last of them completed.
struct TSocketTraffic {
  uint64_t connections = 0;
  uint64_t bytesSinceConnect = 0;
};
TSocketTraffic SocketTraffic();

// The first IPv4 address of a host name or dotted address, as dotted text; empty when none is found.
std::string LookupHostAddress(std::string_view host);
