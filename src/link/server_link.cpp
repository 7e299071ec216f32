// The server link: send queues and throttle, client framing, and the inbound frame and stream parsers.
#include "link/server_link.h"

#include <algorithm>

#include "common/client_message_queue.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/link_tables.h"
#include "common/logs.h"
#include "common/message_fields.h"
#include "common/repeat_folder.h"
#include "common/timers.h"
#include "link/game_state_hooks.h"
#include "link/handshake.h"

Tqo_Commute* qo_Commute = nullptr;

namespace {

// A stream start that is no header is thrown away once this much has gathered.
constexpr size_t kMaxUnparsedStream = 10000;

// The link whose QueueMessage fills the common services' hook.
Tqo_Commute* hookLink = nullptr;

int32_t QueueOnHookLink(const std::string& message) {
  hookLink->QueueMessage(message);
  return static_cast<int32_t>(message.size());
}

uint8_t ByteAt(const std::string& text, size_t index) {
  return static_cast<uint8_t>(text[index]);
}

bool IsShortHeader(const std::string& block) {
  return ByteAt(block, 0) == kServerShortHeader0 && ByteAt(block, 1) == kServerShortHeader1;
}

bool IsLongHeader(const std::string& block) {
  return ByteAt(block, 0) == kServerLongHeader0 && ByteAt(block, 1) == kServerLongHeader1;
}

const std::string& StreamErrorText() {
  return GB("网路资料接收错误！！");
}

const std::string kFirstReplyErrorText = "message receive error !";

}  // namespace

// What a server message's head says: its whole length, the bytes before its body, its type.
struct Tqo_Commute::MessageHead {
  size_t length = 0;
  size_t size = 0;
  uint8_t type = 0;
};

Tqo_Commute::Tqo_Commute() {
  for (TClientSocket* socket : {&mainSocket_, &secondSocket_}) {
    socket->OnConnect = [this](TClientSocket&) { Connected = true; };
    socket->OnDisconnect = [this](TClientSocket&) { Connected = false; };
    socket->OnRead = [this](TClientSocket& s) { OnLinkRead(s); };
    socket->OnError = [this](TClientSocket& s, TErrorEvent e, int32_t& code) { OnSocketError(s, e, code); };
  }
  hookLink = this;
  QueueClientMessageHook = QueueOnHookLink;
}

Tqo_Commute::~Tqo_Commute() {
  if (hookLink == this) {
    hookLink = nullptr;
    QueueClientMessageHook = nullptr;
  }
  // Nothing is told on the way out: the handlers may belong to objects already gone.
  for (TClientSocket* socket : {&mainSocket_, &secondSocket_}) {
    socket->OnConnect = nullptr;
    socket->OnDisconnect = nullptr;
    socket->OnRead = nullptr;
    socket->OnError = nullptr;
    socket->Close();
  }
}

void Tqo_Commute::Connect(const std::string& address, int32_t port) {
  CheckRange(port, 0, 65535);
  TClientSocket& socket = ActiveSocket();
  socket.Address = address;
  socket.Port = static_cast<uint16_t>(port);
  socket.Open();
}

void Tqo_Commute::SetOnConnect(TSocketNotifyEvent handler) {
  ActiveSocket().OnConnect = std::move(handler);
}

void Tqo_Commute::SetOnDisconnect(TSocketNotifyEvent handler) {
  ActiveSocket().OnDisconnect = std::move(handler);
}

void Tqo_Commute::SetOnError(TSocketErrorEvent handler) {
  ActiveSocket().OnError = std::move(handler);
}

void Tqo_Commute::OnSocketError(TClientSocket&, TErrorEvent, int32_t& errorCode) {
  errorCode = 0;
}

// --- Sending ---

void Tqo_Commute::QueueMessage(const std::string& message) {
  if (message.empty()) throw ERangeError("Empty client message");
  if (message.size() > ClientFrame::kMaxMessage) {
    throw ERangeError("Client message too long: " + std::to_string(message.size()));
  }
  const uint8_t type = ByteAt(message, 0);
  if (type == 2 || type == 3 || type == 4) {
    queues_.priority.push_back(message);
    return;
  }
  AlignReplyMarks();
  if (queues_.normal.size() >= kMaxNormalQueue) DropForRoom();
  queues_.normal.push_back(message);
  replyMarks_.push_back(answeringServer_);
}

void Tqo_Commute::AlignReplyMarks() {
  while (replyMarks_.size() > queues_.normal.size()) replyMarks_.pop_front();
  while (replyMarks_.size() < queues_.normal.size()) replyMarks_.push_front(false);
}

void Tqo_Commute::DropForRoom() {
  const auto reply = std::find(replyMarks_.begin(), replyMarks_.end(), true);
  const bool automatic = reply != replyMarks_.end();
  const auto at = automatic ? reply - replyMarks_.begin() : 0;
  const std::string& dropped = queues_.normal[static_cast<size_t>(at)];
  // Each drop is counted in the log, by kind: a server that asks without pause gets a line a second.
  WriteRepeatableErrorLog(
      {Format(automatic ? "automatic reply %u dropped" : "message %u dropped", ByteAt(dropped, 0)),
       dropped.size(), Format("send queue full (%zu messages)", queues_.normal.size())});
  queues_.normal.erase(queues_.normal.begin() + at);
  replyMarks_.erase(replyMarks_.begin() + at);
}

std::string Tqo_Commute::TakeNormalFront() {
  AlignReplyMarks();
  std::string message = std::move(queues_.normal.front());
  queues_.normal.pop_front();
  replyMarks_.pop_front();
  return message;
}

void Tqo_Commute::FrameMessage(const std::string& message) {
  pendingOut_ += ClientFrame::Build(message, Handshake.headerRow, Handshake.headerColumn);
}

uint32_t Tqo_Commute::CostOf(const std::string& message) const {
  const uint8_t type = ByteAt(message, 0);
  switch (type) {
    case 7:
    case 26:
    case 36:
    case 46:
    case 47:
    case 114:
      return 0;
    case 21:
      if (message.size() >= 2 && ByteAt(message, 1) == 55) return 0;
      break;
    default:
      break;
  }
  return static_cast<uint32_t>(type > 200 ? queues_.highTypeCost : queues_.normalCost);
}

bool Tqo_Commute::SendPending() {
  if (pendingOut_.empty() || !Connected) return true;
  const int32_t taken = ActiveSocket().SendText(pendingOut_);
  if (taken < 0) return false;
  pendingOut_.erase(0, std::min(static_cast<size_t>(taken), pendingOut_.size()));
  return true;
}

void Tqo_Commute::PumpSend() {
  if (!RoomToFrame()) {
    SendPending();
    return;
  }
  if (!queues_.priority.empty()) {
    std::string message = std::move(queues_.priority.front());
    queues_.priority.pop_front();
    FrameMessage(message);
    if (!SendPending()) return;
  }
  if (queues_.normal.empty()) return;

  if (BattleInProgress() || OwnPersonOnShip()) {
    while (!queues_.normal.empty() && RoomToFrame()) FrameMessage(TakeNormalFront());
    SendPending();
    return;
  }

  const uint32_t cost = CostOf(queues_.normal.front());
  const uint32_t elapsed = FrameTick - queues_.lastThrottledSend;
  if (static_cast<uint64_t>(elapsed) + 1000 < static_cast<uint64_t>(cost) + queues_.throttleDebt) return;
  queues_.throttleDebt = (queues_.throttleDebt >= elapsed ? queues_.throttleDebt - elapsed : 0) + cost;
  queues_.lastThrottledSend = FrameTick;
  FrameMessage(TakeNormalFront());
  SendPending();
}

void Tqo_Commute::FlushPending() {
  if (pendingOut_.empty()) return;
  const int32_t taken = ActiveSocket().SendText(pendingOut_);
  if (taken > 0) pendingOut_.erase(0, std::min(static_cast<size_t>(taken), pendingOut_.size()));
}

void Tqo_Commute::CloseDown() {
  if (!ActiveSocket().Connected()) return;
  while (!pendingOut_.empty()) {
    const int32_t taken = ActiveSocket().SendText(pendingOut_);
    // A refusal, or a socket that takes nothing, ends it: the rest is dropped.
    if (taken <= 0 || static_cast<size_t>(taken) >= pendingOut_.size()) {
      pendingOut_.clear();
      break;
    }
    pendingOut_.erase(0, static_cast<size_t>(taken));
  }
}

void Tqo_Commute::FrameAllQueued() {
  while (!queues_.priority.empty()) {
    FrameMessage(queues_.priority.front());
    queues_.priority.pop_front();
  }
  while (!queues_.normal.empty()) FrameMessage(TakeNormalFront());
}

void Tqo_Commute::Disconnect() {
  if (Connected) CloseDown();
  ActiveSocket().Close();
}

std::string Tqo_Commute::PeerAddress() const {
  if (!Connected) return "";
  return ActiveSocket().RemoteAddress();
}

void Tqo_Commute::AcceptHandshake(std::string_view challenge) {
  HandshakeRoutine(challenge);
}

void Tqo_Commute::PollSockets() {
  HandleFrames();
  // Messages the stage pump left for later are handled before the sockets are read again: what waits
  // stays one read's worth, and the server's further sending waits in the connection. The end of the
  // link, behind those bytes, is seen once the messages before it are handled.
  if (!inbound_.empty()) return;
  mainSocket_.Poll();
  secondSocket_.Poll();
}

void Tqo_Commute::ResetForSecondLink() {
  Connected = false;
  carry_.clear();
  pendingOut_.clear();
  firstReplyMode_ = true;
  ArrivedOnSecondLink = false;
  LobbyFlag = false;
  MaskedChatFlag = false;
}

// --- Receiving ---

void Tqo_Commute::OnLinkRead(TClientSocket& socket) {
  ReceiveBytes(socket.ReceiveText(kReadChunk));
}

void Tqo_Commute::ReceiveBytes(std::string_view bytes) {
  rawReceive_.append(bytes);
  HandleFrames();
}

void Tqo_Commute::HandleFrames() {
  HandleWaitingFrames();
  BoundBuffers();
}

void Tqo_Commute::HandleWaitingFrames() {
  // Frames are taken by an offset and their bytes erased once at the end: erasing each frame from the
  // front would cost the square of the buffer's size for a long run of small frames. A frame whose
  // handling throws is consumed all the same.
  const std::string_view raw = rawReceive_;
  size_t at = 0;
  try {
    while (raw.size() - at >= kTransportLengthSize) {
      const size_t n = ByteStringToWord(raw.substr(at));
      if (raw.size() - at - kTransportLengthSize < n) break;
      std::string body(raw.substr(at + kTransportLengthSize, n));
      at += kTransportLengthSize + n;
      if (firstReplyMode_) {
        // One frame per notification in this mode; the rest is handled by the next one (or the next tick).
        FirstReplyFrame(body);
        break;
      }
      // A receive error ends the notification; what is left waits for the next one or the next tick.
      if (!NormalFrame(std::move(body))) break;
    }
  } catch (...) {
    rawReceive_.erase(0, at);
    throw;
  }
  rawReceive_.erase(0, at);
}

void Tqo_Commute::BoundBuffers() {
  // Only an incomplete frame, at most one byte short of the longest, is waited for; complete frames
  // wait only in first-reply mode (one per notification) or behind a receive error.
  if (rawReceive_.size() > kMaxTransportFrame) {
    const std::string_view raw = rawReceive_;
    size_t complete = 0;
    while (raw.size() - complete >= kTransportLengthSize) {
      const size_t frame = kTransportLengthSize + ByteStringToWord(raw.substr(complete));
      if (raw.size() - complete < frame) break;
      complete += frame;
    }
    rawReceive_.erase(0, complete);
    ReceiveError(StreamErrorText() + Format(" (frames waiting beyond %zu bytes)", kMaxTransportFrame),
                 complete);
  }
  if (carry_.size() > ServerFrame::kMaxMessage) {
    ReceiveError(StreamErrorText() + Format(" (carry beyond %zu bytes)", ServerFrame::kMaxMessage),
                 carry_.size());
  }
}

bool Tqo_Commute::NormalFrame(std::string body) {
  Unscramble(body);
  carry_ += body;
  return ParseStream();
}

void Tqo_Commute::Deliver(uint8_t type, std::string body) {
  ++arrived_[type];
  inbound_.push_back(ReceivedMessage{type, std::move(body)});
}

void Tqo_Commute::ReceiveError(const std::string& text, size_t length) {
  // A server that sends broken frames without end gets one line and then a count a second.
  WriteRepeatableErrorLog({text, length, "dropped"});
  carry_.clear();
}

bool Tqo_Commute::ParseStream() {
  if (carry_.size() < 4) return true;
  MessageHead head;
  if (IsShortHeader(carry_)) {
    head = {ByteAt(carry_, 2), ServerFrame::kShortHead, ByteAt(carry_, 3)};
  } else if (IsLongHeader(carry_)) {
    if (carry_.size() < ServerFrame::kLongHead) return true;
    head = {ByteStringToWordAt(carry_, 3), ServerFrame::kLongHead, ByteAt(carry_, 4)};
  } else {
    const bool hasMarker =
        carry_.find('\x44') != std::string::npos || carry_.find('\xB3') != std::string::npos;
    if (!hasMarker && carry_.size() <= kMaxUnparsedStream) return true;  // more bytes may make a header
    const size_t dropped = carry_.size();
    carry_.clear();
    if (dropped > kMaxUnparsedStream) {
      ReceiveError(StreamErrorText(), dropped);
      return false;
    }
    return true;
  }
  if (carry_.size() < head.length) return true;  // the rest comes with later frames
  if (head.length < head.size) {
    ReceiveError(StreamErrorText(), carry_.size());
    return false;
  }
  std::string body = carry_.substr(head.size, head.length - head.size);
  if (head.size == ServerFrame::kShortHead && head.type == 153 && !body.empty() && ByteAt(body, 0) == 4) {
    if (body.size() >= 5) {
      AcceptHandshake(std::string_view(body).substr(1, 4));
    } else {
      WriteErrorLog(StreamErrorText() + Format(" (handshake of %zu bytes)", body.size() - 1));
    }
  }
  Deliver(head.type, std::move(body));
  // A transport frame carries one message or a piece of one: whatever follows the message is dropped.
  const size_t dropped = carry_.size() - head.length;
  carry_.clear();
  if (dropped > kMaxUnparsedStream) {
    ReceiveError(StreamErrorText(), dropped);
    return false;
  }
  return true;
}

void Tqo_Commute::FirstReplyFrame(const std::string& frameBody) {
  if (frameBody.size() == 6) {
    NormalFrame(frameBody);
    return;
  }
  // In this mode the carry holds raw bytes of an incomplete first reply.
  std::string block = carry_ + frameBody;
  if (block.size() < 7) {
    carry_ = std::move(block);
    return;
  }
  std::string plain = block;
  Unscramble(plain);

  MessageHead head;
  if (IsShortHeader(plain)) {
    head = {ByteAt(plain, 2), ServerFrame::kShortHead, ByteAt(plain, 3)};
  } else if (IsLongHeader(plain)) {
    head = {ByteStringToWordAt(plain, 3), ServerFrame::kFirstReplyLongHead,
            DecodeTypeCode(ByteStringToWordAt(plain, 5))};
  } else {
    ReceiveError(kFirstReplyErrorText, block.size());
    return;
  }
  if (block.size() < head.length) {
    carry_ = std::move(block);
    return;
  }
  if (head.length < head.size) {
    ReceiveError(kFirstReplyErrorText, block.size());
    return;
  }
  std::string body = plain.substr(head.size, head.length - head.size);
  // Short-form login refusals and identity checks (type 1, first body byte 0), the closing notice (5)
  // and the point-card result (146) leave the link waiting for another first reply.
  const bool keepMode =
      head.size == ServerFrame::kShortHead &&
      ((head.type == 1 && !body.empty() && ByteAt(body, 0) == 0) || head.type == 5 || head.type == 146);
  Deliver(head.type, std::move(body));

  carry_ = block.substr(head.length);
  if (keepMode) return;
  if (!carry_.empty()) {
    Unscramble(carry_);
    ParseStream();
  }
  firstReplyMode_ = false;
}
