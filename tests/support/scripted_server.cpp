// The scripted test server: loopback listener, client frame parser, server frame writer, scenario.
#include "support/scripted_server.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <utility>

#include "common/link_tables.h"
#include "common/message_fields.h"
#include "link/handshake.h"
#include "link/link_frames.h"
#include "link/server_link.h"
#include "platform/clock.h"
#include "support/hex_bytes.h"

namespace {

// Whether the message begins with the trigger, the bytes marked in `anyByte` matching whatever they hold.
bool TriggerMatches(const std::string& message, const std::string& trigger, const std::string& anyByte) {
  // A message shorter than the trigger cannot match; bytes past the trigger are ignored. The loop
  // reads anyByte at every trigger index, so ReplyTo and ReplyWith first bring it to the trigger's
  // length.
  if (message.size() < trigger.size()) return false;
  for (size_t i = 0; i < trigger.size(); ++i) {
    if (anyByte[i] == '\0' && message[i] != trigger[i]) return false;
  }
  return true;
}

// The opcode table read backwards: the type byte a substituted byte stands for.
std::array<uint8_t, 256> InverseOpcodes() {
  // Entry t - 1 of the table holds the byte sent for type t, so the loop starts at 1. Type 0 has
  // no entry, and ParseClientBlock leaves it as it is.
  std::array<uint8_t, 256> inverse{};
  for (uint32_t t = 1; t <= 255; ++t) inverse[kOpcodeTable[t - 1]] = static_cast<uint8_t>(t);
  return inverse;
}

std::string HeaderBytes(const HeaderString& h) {
  return std::string(reinterpret_cast<const char*>(h.bytes.data()), h.length);
}

}  // namespace

// With port 0 the system picks a free port, and getsockname reads back which one it was. A failed
// bind or listen goes into failures_ and returns before port_ is set. The listener does not block,
// so Accept returns at once when nobody is waiting.
ScriptedServer::ScriptedServer(uint16_t port) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  int one = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 4) != 0) {
    failures_.push_back(std::string("cannot listen: ") + std::strerror(errno));
    return;
  }
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
}

ScriptedServer::~ScriptedServer() {
  Close();
  if (listener_ >= 0) ::close(listener_);
}

// The client is listed only while connected, so callers should fetch the list again after each
// Poll.
std::vector<int> ScriptedServer::Descriptors() const {
  std::vector<int> fds{listener_};
  if (client_ >= 0) fds.push_back(client_);
  return fds;
}

// Steps are only queued here and run later by Poll, in the order added; returning the server lets
// calls be chained.
ScriptedServer& ScriptedServer::Add(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

ScriptedServer& ScriptedServer::Expect(std::string message) {
  return Add({Step::kExpect, std::move(message)});
}

ScriptedServer& ScriptedServer::ExpectType(uint8_t type) {
  return Add({Step::kExpectType, std::string(1, static_cast<char>(type))});
}

ScriptedServer& ScriptedServer::Await(std::string message) {
  return Add({Step::kAwait, std::move(message)});
}

ScriptedServer& ScriptedServer::AwaitType(uint8_t type) {
  return Add({Step::kAwaitType, std::string(1, static_cast<char>(type))});
}

ScriptedServer& ScriptedServer::AwaitClose() {
  return Add({Step::kAwaitClose, ""});
}

ScriptedServer& ScriptedServer::AddMessage(uint8_t type, std::string body, Form form) {
  Step step{Step::kSendMessage, std::move(body)};
  step.type = type;
  step.form = form;
  return Add(std::move(step));
}

ScriptedServer& ScriptedServer::Send(uint8_t type, std::string body) {
  return AddMessage(type, std::move(body), Form::kChosen);
}

ScriptedServer& ScriptedServer::SendLong(uint8_t type, std::string body) {
  return AddMessage(type, std::move(body), Form::kLong);
}

ScriptedServer& ScriptedServer::SendFirstReplyLong(uint8_t type, std::string body) {
  return AddMessage(type, std::move(body), Form::kFirstReplyLong);
}

// The maker runs when the script reaches this step with a client connected, not now, so the body
// can depend on what has happened by then.
ScriptedServer& ScriptedServer::SendMade(uint8_t type, std::function<std::string()> make) {
  Step step{Step::kSendMessage};
  step.type = type;
  step.make = std::move(make);
  return Add(std::move(step));
}

// A standing reply is no script step: ParseClientBlock tries it on every well-formed client
// message, wherever the script stands, and it is never used up.
ScriptedServer& ScriptedServer::ReplyTo(std::string trigger, uint8_t type, std::string body,
                                        std::string anyByte) {
  Step message{Step::kSendMessage};
  message.bytes = std::move(body);
  message.type = type;
  // Missing marks become 0, which demands an exact byte, and surplus ones are cut: for a 3-byte
  // trigger the marks 0, 1 become 0, 1, 0. This must come before the trigger is moved from.
  anyByte.resize(trigger.size(), '\0');
  replies_.push_back({std::move(trigger), std::move(anyByte), std::move(message)});
  return *this;
}

ScriptedServer& ScriptedServer::ReplyWith(std::string trigger, ReplyMaker answer, std::string anyByte) {
  anyByte.resize(trigger.size(), '\0');
  replies_.push_back({std::move(trigger), std::move(anyByte), Step{Step::kSendMessage}, std::move(answer)});
  return *this;
}

ScriptedServer& ScriptedServer::Every(uint32_t ms, TickMaker tick) {
  timers_.push_back({ms, std::move(tick)});
  return *this;
}

ScriptedServer& ScriptedServer::AwaitWhen(std::function<bool()> ready) {
  Step step{Step::kAwaitWhen, ""};
  step.ready = std::move(ready);
  return Add(std::move(step));
}

ScriptedServer& ScriptedServer::SendRaw(std::string bytes) {
  return Add({Step::kSendBytes, std::move(bytes)});
}

// The challenge needs at least four bytes: with fewer, MessageFrame does not take the message for
// a handshake and keeps the old header strings.
ScriptedServer& ScriptedServer::SendHandshake(std::string challenge) {
  return AddMessage(153, std::string(1, '\x04') + challenge, Form::kChosen);
}

ScriptedServer& ScriptedServer::Wait(uint32_t ms) {
  Step step{Step::kWait, ""};
  step.ms = ms;
  return Add(step);
}

ScriptedServer& ScriptedServer::Hangup() {
  return Add({Step::kHangup, ""});
}

// The length in front is not scrambled, so a receiver can cut the stream into blocks before it
// unscrambles them.
std::string ScriptedServer::FrameBlock(std::string block) {
  ScrambleOut(block);
  return Int16ToLeBytes(static_cast<uint16_t>(block.size())) + block;
}

// The length byte counts the whole block: two header bytes, itself, the type and the body. A
// 3-byte body states 7, and 251 bytes are the most that fit, stating 255.
std::string ScriptedServer::ShortFrame(uint8_t type, std::string_view body) {
  std::string block{static_cast<char>(kServerShortHeader0), static_cast<char>(kServerShortHeader1),
                    static_cast<char>(body.size() + 4), static_cast<char>(type)};
  return FrameBlock(block.append(body));
}

// The stated length has two bytes here and counts 5 before the body: a body of 300 bytes states
// 305.
std::string ScriptedServer::LongFrame(uint8_t type, std::string_view body) {
  std::string block{static_cast<char>(kServerLongHeader0), static_cast<char>(kServerLongHeader1)};
  block += Int16ToLeBytes(static_cast<uint16_t>(body.size() + 5));
  block += static_cast<char>(type);
  return FrameBlock(block.append(body));
}

// Unlike LongFrame it carries the type as a two-byte code, so 6 bytes come before the body.
std::string ScriptedServer::FirstReplyLongFrame(uint8_t type, std::string_view body) {
  std::string block{static_cast<char>(kServerLongHeader0), static_cast<char>(kServerLongHeader1)};
  block += Int16ToLeBytes(static_cast<uint16_t>(body.size() + 6));
  block += Int16ToLeBytes(TypeCodeFor(type));
  return FrameBlock(block.append(body));
}

// Picks the frame by body size and keeps firstReply in step with the mode the client will be in
// after reading it. The flag changes when the frame is built, so frames must be sent in the order
// they are made.
std::string ScriptedServer::ChosenFrame(uint8_t type, std::string_view body, bool& firstReply) {
  if (body.size() + ServerFrame::kShortHead > 255) {
    // Any long first reply ends the client's first-reply mode.
    const bool wasFirstReply = std::exchange(firstReply, false);
    return wasFirstReply ? FirstReplyLongFrame(type, body) : LongFrame(type, body);
  }
  // A short first reply ends the mode unless it is a login refusal or identity check (type 1, first
  // byte 0), the closing notice (5) or the point-card result (146), or shorter than 7 bytes: the
  // client reads one of 6 bytes as in normal mode and keeps a shorter one for the next frame.
  const bool keepsMode = (type == 1 && !body.empty() && body[0] == 0) || type == 5 || type == 146 ||
                         body.size() + ServerFrame::kShortHead < 7;
  if (!keepsMode) firstReply = false;
  return ShortFrame(type, body);
}

std::string ScriptedServer::MessageFrame(const Step& step) {
  const std::string& body = step.bytes;
  // Client frames after a new challenge carry the header strings it settles: those of a short message
  // 153 with the body 4, and those of an accepted login answer, which carries the challenge in its
  // body bytes 2 to 5.
  const bool handshake153 = step.form == Form::kChosen && body.size() + ServerFrame::kShortHead <= 255 &&
                            step.type == 153 && body.size() >= 5 && body[0] == 4;
  const bool acceptedLogin = step.type == 1 && body.size() >= 5 && body[0] != 0;
  if (handshake153 || acceptedLogin) {
    // The challenge is the four bytes after the first body byte. The new row and column hold from
    // the next client block on, because ParseClientBlock looks up its header strings afresh for
    // each block.
    const HandshakeResults results = DeriveHandshakeResults(std::string_view(body).substr(1, 4));
    handshake_ = results;
    row_ = results.headerRow;
    column_ = results.headerColumn;
  }
  if (step.form == Form::kChosen) return ChosenFrame(step.type, body, firstReply_);
  // A form chosen by the test ends first-reply mode whatever the message is.
  firstReply_ = false;
  return step.form == Form::kLong ? LongFrame(step.type, body) : FirstReplyLongFrame(step.type, body);
}

// Searches for the lowest code that decodes to the type; 0 if there is none.
uint16_t ScriptedServer::TypeCodeFor(uint8_t type) {
  for (uint32_t code = 0; code <= 0xFFFF; ++code) {
    if (DecodeTypeCode(static_cast<uint16_t>(code)) == type) return static_cast<uint16_t>(code);
  }
  return 0;
}

void ScriptedServer::Accept() {
  int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd < 0) return;
  // Each message goes out when it is flushed: with small segments held back until the client's delayed
  // acknowledgement (up to 40 ms of real time), a client on the shared clock, which runs as fast as it
  // can once the server has answered, would run hundreds of ticks before it saw the message.
  const int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  // A new connection replaces the one before it. Bytes left over from the old one are dropped, so
  // that half a frame cannot run into the new stream.
  Close();
  client_ = fd;
  ++accepted_;
  connectionBytes_ = 0;
  clientClosed_ = false;
  inbound_.clear();
  outbound_.clear();
}

void ScriptedServer::Close() {
  if (client_ >= 0) ::close(client_);
  client_ = -1;
}

// Reads until the socket has nothing more to give, then parses what has gathered.
void ScriptedServer::ReadClient() {
  if (client_ < 0) return;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::recv(client_, buffer, sizeof buffer, 0);
    if (n > 0) {
      inbound_.append(buffer, static_cast<size_t>(n));
      connectionBytes_ += static_cast<uint64_t>(n);
      rawReceived_.append(buffer, static_cast<size_t>(n));
      continue;
    }
    // Zero bytes means the client closed its end. "Would block" and an interrupted call only end
    // this round; other errors count as a close.
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      Close();
      clientClosed_ = true;
    }
    break;
  }
  // Also done after a close, so the client's last messages still reach the script; standing
  // replies are skipped by then.
  ParseClientFrames();
}

void ScriptedServer::ParseClientFrames() {
  while (inbound_.size() >= kTransportLengthSize) {
    size_t n = ByteStringToWord(inbound_);
    // The frame is not complete yet: its bytes stay in inbound_ until a later read brings the
    // rest.
    if (inbound_.size() < kTransportLengthSize + n) return;
    std::string block = inbound_.substr(kTransportLengthSize, n);
    inbound_.erase(0, kTransportLengthSize + n);
    Unscramble(block);
    ParseClientBlock(std::move(block));
  }
}

// Checks one unscrambled block and turns it into a message of type byte and body. A block that
// fails a check is noted in failures_ and dropped, so neither replies nor steps see it.
void ScriptedServer::ParseClientBlock(std::string block) {
  static const std::array<uint8_t, 256> inverse = InverseOpcodes();
  const std::string headerA = HeaderBytes(HeaderStringAt(false, row_, column_));
  const std::string headerB = HeaderBytes(HeaderStringAt(true, row_, column_));
  std::string message;
  // A first byte below 0x80 marks the short form. An empty block goes to the other branch and
  // fails its size check.
  if (!block.empty() && static_cast<uint8_t>(block[0]) < 0x80) {
    // The size must leave room for the length byte and at least one message byte, which is the
    // type read below.
    if (block.compare(0, headerA.size(), headerA) != 0 || block.size() < headerA.size() + 2) {
      failures_.push_back("client frame without the expected short header: " + ToHex(block));
      return;
    }
    message = block.substr(headerA.size() + 1);
    // The length byte counts the whole block: after a 3-byte header a 10-byte message would state
    // 14. A message over 250 bytes has to come in the long form.
    if (static_cast<uint8_t>(block[headerA.size()]) != block.size() || message.size() > 250) {
      failures_.push_back("client frame with a wrong one-byte length: " + ToHex(block));
      return;
    }
  } else {
    if (block.compare(0, headerB.size(), headerB) != 0 || block.size() < headerB.size() + 3) {
      failures_.push_back("client frame without the expected long header: " + ToHex(block));
      return;
    }
    message = block.substr(headerB.size() + 2);
    size_t length = ByteStringToWordAt(block, static_cast<int32_t>(headerB.size() + 1));
    if (length != message.size() + headerA.size() + 2 || message.size() <= 250) {
      failures_.push_back("client frame with a wrong two-byte length: " + ToHex(block));
      return;
    }
  }
  uint8_t type = static_cast<uint8_t>(message[0]);
  // Undoes the opcode substitution, so triggers, expected messages and received_ all hold the
  // plain type.
  if (type != 0) message[0] = static_cast<char>(inverse[type]);
  received_.push_back(message);
  // Every matching reply answers, in the order added, not just the first.
  for (const StandingReply& reply : replies_) {
    if (client_ < 0 || !TriggerMatches(message, reply.trigger, reply.anyByte)) continue;
    if (!reply.answer) {
      outbound_ += MessageFrame(reply.message);
      continue;
    }
    QueueMade(reply.answer(message));
  }
  // The message stays available to the script even if a standing reply has answered it.
  unconsumed_.push_back(std::move(message));
}

void ScriptedServer::QueueMade(std::vector<std::pair<uint8_t, std::string>> messages) {
  for (auto& [type, body] : messages) {
    Step made{Step::kSendMessage, std::move(body)};
    made.type = type;
    outbound_ += MessageFrame(made);
  }
}

// Timers run only while a client is connected, and a timer's first call comes its full interval
// after the first Poll that finds one.
void ScriptedServer::RunTimers() {
  if (client_ < 0) return;
  const uint64_t now = Clock().MonotonicMs();
  for (StandingTimer& timer : timers_) {
    if (!timer.started) {
      timer.started = true;
      timer.last = now;
    }
    if (now - timer.last < timer.ms) continue;
    // Counted from now, not from the due time, so a late Poll causes one call and no burst: with
    // 100 ms, a call due at 1100 but made at 1130 is followed by one at 1230.
    timer.last = now;
    QueueMade(timer.tick());
  }
}

// A send may take only part of the data; the rest stays at the front of outbound_ for the next
// Poll, as does everything when the send fails.
void ScriptedServer::Flush() {
  if (client_ < 0 || outbound_.empty()) return;
  ssize_t n = ::send(client_, outbound_.data(), outbound_.size(), MSG_NOSIGNAL);
  if (n > 0) {
    outbound_.erase(0, static_cast<size_t>(n));
    bytesSent_ += static_cast<size_t>(n);
  }
}

// Returns true when the step is finished and may be removed, false when it must be tried again on
// the next Poll.
bool ScriptedServer::RunStep(Step& step) {
  switch (step.kind) {
    case Step::kExpect: {
      if (unconsumed_.empty()) return false;
      std::string got = std::move(unconsumed_.front());
      unconsumed_.pop_front();
      // A wrong message is used up and noted, and the script goes on, so one mismatch does not
      // hold up the later steps.
      if (got != step.bytes) {
        failures_.push_back("expected client message " + ToHex(step.bytes) + ", got " + ToHex(got));
      }
      return true;
    }
    case Step::kExpectType: {
      if (unconsumed_.empty()) return false;
      std::string got = std::move(unconsumed_.front());
      unconsumed_.pop_front();
      if (got.empty() || got[0] != step.bytes[0]) {
        failures_.push_back("expected a client message of type " +
                            std::to_string(static_cast<uint8_t>(step.bytes[0])) + ", got " + ToHex(got));
      }
      return true;
    }
    // Drops messages up to and including the first match: with A, B and C waiting, awaiting B
    // leaves C. Without a match all are dropped and the step waits for new ones.
    case Step::kAwait:
      while (!unconsumed_.empty()) {
        const bool found = unconsumed_.front() == step.bytes;
        unconsumed_.pop_front();
        if (found) return true;
      }
      return false;
    case Step::kAwaitType:
      while (!unconsumed_.empty()) {
        const bool found = !unconsumed_.front().empty() && unconsumed_.front()[0] == step.bytes[0];
        unconsumed_.pop_front();
        if (found) return true;
      }
      return false;
    case Step::kAwaitClose:
      // Set when ReadClient finds the client's end gone; the server's own Hangup does not set it.
      return clientClosed_;
    case Step::kAwaitWhen:
      return step.ready();
    case Step::kSendBytes:
      if (client_ < 0) return false;
      outbound_ += step.bytes;
      return true;
    case Step::kSendMessage:
      // Without a client the step waits, so a script may begin with a send before anyone has
      // connected.
      if (client_ < 0) return false;
      if (step.make) step.bytes = step.make();
      outbound_ += MessageFrame(step);
      return true;
    case Step::kWait:
      // The time runs from the moment the script reaches the step, not from when it was added.
      if (!step.started) {
        step.started = true;
        step.waitStart = Clock().MonotonicMs();
      }
      return Clock().MonotonicMs() - step.waitStart >= step.ms;
    case Step::kHangup:
      // Earlier steps only fill outbound_, and the flush at the end of Poll does nothing once the
      // client is closed, so their data must be sent here.
      Flush();
      Close();
      return true;
  }
  return true;
}

// Gives the clock time at which the running wait ends, such as 5250 for 250 ms begun at 5000.
// Returns 0 if the front step is no wait or Poll has not started it yet.
uint64_t ScriptedServer::WaitDueAt() const {
  if (steps_.empty() || steps_.front().kind != Step::kWait || !steps_.front().started) return 0;
  return steps_.front().waitStart + steps_.front().ms;
}

// The order matters: reading comes before the steps, so they see messages that have just arrived,
// and flushing comes last, so what the round queued goes out in it. Standing replies are queued
// first, then timer messages, then the script's.
void ScriptedServer::Poll() {
  if (listener_ < 0) return;
  Accept();
  ReadClient();
  RunTimers();
  while (!steps_.empty() && RunStep(steps_.front())) steps_.pop_front();
  Flush();
}

// Ticks both ends in turn until done() holds or the rounds run out. A round waits at most 5 ms for
// input, so 200 rounds wait about a second at most.
bool RunExchange(Tqo_Commute& link, ScriptedServer& server, const std::function<bool()>& done, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    link.PollSockets();
    server.Poll();
    if (done()) return true;
    // Built anew each round, since either side may have opened or closed a socket.
    std::vector<pollfd> fds;
    for (int fd : server.Descriptors()) fds.push_back({fd, POLLIN, 0});
    if (link.ActiveSocket().Descriptor() >= 0) fds.push_back({link.ActiveSocket().Descriptor(), POLLIN, 0});
    ::poll(fds.data(), fds.size(), 5);
  }
  // Asked once more, so that a condition met during the last wait still counts.
  return done();
}
