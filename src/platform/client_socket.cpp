// The client socket over POSIX non-blocking TCP: connect, poll for readiness, receive, send, close.
#include "platform/client_socket.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// Shared by all sockets: a new connection on one of them restarts the byte count for all.
TSocketTraffic traffic;

// Readiness of the descriptor right now (never waits).
short PollNow(int fd, short events) {
  pollfd p{fd, events, 0};
  if (::poll(&p, 1, 0) <= 0) return 0;
  return p.revents;
}

// Reading SO_ERROR also clears it, so the caller must keep the returned value.
int32_t PendingSocketError(int fd) {
  int error = 0;
  socklen_t length = sizeof error;
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return errno;
  return error;
}

}  // namespace

// Text that is already a dotted IPv4 address comes back unchanged without a lookup. Otherwise
// getaddrinfo blocks until the resolver answers, and failure gives an empty string.
std::string LookupHostAddress(std::string_view host) {
  std::string name(host);
  in_addr dotted{};
  if (::inet_pton(AF_INET, name.c_str(), &dotted) == 1) return name;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return "";
  char text[INET_ADDRSTRLEN] = {};
  // The AF_INET hint makes this cast valid; only the first address found is used.
  const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  ::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
  ::freeaddrinfo(found);
  return text;
}

TClientSocket::~TClientSocket() {
  // A socket that goes away tells nobody: its owner is going away too.
  OnDisconnect = nullptr;
  Drop(false);
}

void TClientSocket::Open() {
  if (Active()) return;
  std::string dotted = LookupHostAddress(Address);
  if (dotted.empty()) {
    ReportError(TErrorEvent::eeLookup, EHOSTUNREACH);
    return;
  }
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(Port);
  ::inet_pton(AF_INET, dotted.c_str(), &peer.sin_addr);

  // Non-blocking, so connect normally returns EINPROGRESS and Poll later finds out how the attempt
  // ended.
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    ReportError(TErrorEvent::eeConnect, errno);
    return;
  }
  int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 && errno != EINPROGRESS) {
    // Saved first, since close may overwrite errno.
    int32_t error = errno;
    ::close(fd);
    ReportError(TErrorEvent::eeConnect, error);
    return;
  }
  // The descriptor is stored only once the attempt is under way; the flags are reset so that
  // nothing from an earlier connection carries over.
  fd_ = fd;
  connected_ = false;
  connectAnnounced_ = false;
  peerClosed_ = false;
  pendingReceiveError_ = 0;
}

void TClientSocket::Close() {
  Drop(true);
}

// Closes and clears the state before calling OnDisconnect, so the handler may open the socket
// again. The event is sent only if the connection had been announced. Does nothing when already
// closed.
void TClientSocket::Drop(bool announce) {
  if (fd_ < 0) return;
  bool wasConnected = connected_ && connectAnnounced_;
  ::close(fd_);
  fd_ = -1;
  connected_ = false;
  connectAnnounced_ = false;
  if (announce && wasConnected && OnDisconnect) OnDisconnect(*this);
}

// Returns the code as it stands after the handler ran; 0 keeps RaiseIfSet from throwing. With no
// handler the code comes back unchanged.
int32_t TClientSocket::NotifyError(TErrorEvent event, int32_t code) {
  int32_t errorCode = code;
  if (OnError) OnError(*this, event, errorCode);
  return errorCode;
}

void TClientSocket::RaiseIfSet(int32_t errorCode) {
  if (errorCode != 0) {
    throw ESocketError("Socket error " + std::to_string(errorCode) + " (" + std::strerror(errorCode) + ")");
  }
}

void TClientSocket::ReportError(TErrorEvent event, int32_t code) {
  RaiseIfSet(NotifyError(event, code));
}

// Must be called repeatedly: it finishes a pending connect, then either hands waiting bytes to
// OnRead or deals with an error or the end of the stream.
void TClientSocket::Poll() {
  if (fd_ < 0) return;
  if (!connectAnnounced_) {
    // A socket turns writable when the connect attempt ends, in success or failure, so the error
    // is read next to tell which.
    short ready = PollNow(fd_, POLLOUT);
    if (ready == 0) return;  // still connecting
    int32_t error = PendingSocketError(fd_);
    if (error != 0 || (ready & (POLLERR | POLLHUP))) {
      // Dropped before reporting because ReportError may throw. OnDisconnect stays silent, as no
      // connection was announced.
      Drop(false);
      ReportError(TErrorEvent::eeConnect, error != 0 ? error : ECONNREFUSED);
      return;
    }
    connected_ = true;
    connectAnnounced_ = true;
    ++traffic.connections;
    traffic.bytesSinceConnect = 0;
    if (OnConnect) OnConnect(*this);
    if (fd_ < 0) return;  // the handler closed the socket
  }

  int waiting = 0;
  short ready = PollNow(fd_, POLLIN);
  if (ready & POLLIN) ::ioctl(fd_, FIONREAD, &waiting);
  if (waiting > 0 && OnRead) {
    OnRead(*this);
    return;  // the end of the stream, if any, is seen by the next call after the bytes are read
  }
  // Readable with no bytes waiting means the stream has ended or failed; the pending error tells
  // which. An error already stored by ReceiveText is kept.
  if (pendingReceiveError_ == 0 && (ready & (POLLERR | POLLHUP | POLLIN)) && waiting == 0) {
    int32_t error = PendingSocketError(fd_);
    if (error != 0) {
      pendingReceiveError_ = error;
    } else {
      peerClosed_ = true;
    }
  }
  if (pendingReceiveError_ != 0) {
    int32_t error = pendingReceiveError_;
    // Cleared first so that the error is reported once. The raise comes last, leaving the socket
    // closed when the exception goes out.
    pendingReceiveError_ = 0;
    int32_t left = NotifyError(TErrorEvent::eeReceive, error);
    Drop(true);
    RaiseIfSet(left);
    return;
  }
  if (peerClosed_) Drop(true);
}

// Never closes the socket: an end or error is only noted for the next Poll, so bytes already
// gathered still reach the caller.
std::string TClientSocket::ReceiveText(size_t limit) {
  std::string bytes;
  if (fd_ < 0) return bytes;
  char buffer[16384];
  while (bytes.size() < limit) {
    // The request is cut to what the limit still allows: with a limit of 20000, a full first read
    // of 16384 leaves at most 3616 for the next.
    ssize_t n = ::recv(fd_, buffer, std::min(sizeof buffer, limit - bytes.size()), 0);
    if (n > 0) {
      bytes.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n == 0) {
      peerClosed_ = true;
    } else if (errno == EINTR) {
      continue;
    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
      pendingReceiveError_ = errno;
    }
    break;
  }
  return bytes;
}

// May send only part of the text; the caller must keep the rest, going by the returned count. A
// result of -1 means nothing was sent.
int32_t TClientSocket::SendText(std::string_view bytes) {
  if (!Connected()) return -1;
  if (bytes.empty()) return 0;
  for (;;) {
    // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error instead of a SIGPIPE
    // that could end the process.
    ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n >= 0) {
      traffic.bytesSinceConnect += static_cast<uint64_t>(n);
      return static_cast<int32_t>(n);
    }
    if (errno == EINTR) continue;
    // The send buffer is full; the socket stays open and the same bytes can be offered again
    // later.
    if (errno == EAGAIN || errno == EWOULDBLOCK) return -1;
    int32_t error = errno;
    // The socket is closed before anyone is told, so that a handler that reacts by closing or
    // re-opening finds it settled.
    int fd = fd_;
    fd_ = -1;
    connected_ = false;
    connectAnnounced_ = false;
    ::close(fd);
    int32_t left = NotifyError(TErrorEvent::eeSend, error);
    if (OnDisconnect) OnDisconnect(*this);
    RaiseIfSet(left);
    return -1;
  }
}

TSocketTraffic SocketTraffic() {
  return traffic;
}

std::string TClientSocket::RemoteAddress() const {
  if (!Connected()) return "";
  sockaddr_in peer{};
  socklen_t length = sizeof peer;
  // Asks the connection itself, since Address may hold a host name rather than a numeric address.
  if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return "";
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
  return text;
}
