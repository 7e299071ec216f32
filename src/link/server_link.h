// Tqo_Commute, the client's one link to the game server: its two sockets, the send queues with their
// throttle, the framing and scrambling of client messages, and the cutting of the server's byte stream
// into complete messages for the stage pump.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "link/link_frames.h"
#include "platform/client_socket.h"

class Tqo_Commute {
 public:
  // Two sockets with the link's own handlers, empty queues and lists, first-reply mode on. Fills the
  // common services' QueueClientMessageHook with QueueMessage.
  Tqo_Commute();
  // Closes whatever is open without sending pending out; clears the hook.
  ~Tqo_Commute();
  Tqo_Commute(const Tqo_Commute&) = delete;
  Tqo_Commute& operator=(const Tqo_Commute&) = delete;

  // Sets the active socket's address and port and opens it; the connect event follows later. A port
  // outside 0..65535 raises ERangeError.
  void Connect(const std::string& address, int32_t port);
  // Replace the active socket's connect, disconnect and error handlers (the read handler stays).
  void SetOnConnect(TSocketNotifyEvent handler);
  void SetOnDisconnect(TSocketNotifyEvent handler);
  void SetOnError(TSocketErrorEvent handler);

  // Puts a message on the priority queue (types 2, 3 and 4) or the normal queue. An empty message, or
  // one too long for a frame, raises ERangeError and is not queued. A normal queue that already holds
  // kMaxNormalQueue messages first loses its oldest automatic reply (or, with none, its oldest message);
  // the error log counts the drops by type (a line for the first, then a count a second).
  void QueueMessage(const std::string& message);
  // While set, what is queued is the client's automatic reply to a server message: the stage pump sets
  // it around each message's handler. A server that asks without pause thus fills the queue with its
  // own answers, which go first, and the player's messages still leave.
  void SetAnsweringServer(bool on) { answeringServer_ = on; }
  // The send pump, once per stage pump: at most one chat message, then the normal queue under its
  // throttle (all of it at once during a battle or aboard a ship).
  void PumpSend();
  // Offers pending out to the active socket, connected or not.
  void FlushPending();
  // Frames every queued message onto pending out, the priority queue first, without the throttle: what
  // must leave before a Disconnect (whose close-down sends only pending out).
  void FrameAllQueued();
  // When connected: CloseDown; then closes the active socket.
  void Disconnect();
  // Closes the main socket whichever socket is active: a redirect to another server. Its disconnect
  // handler then tells a redirect from a broken link.
  void CloseMainSocket() { mainSocket_.Close(); }
  // While the active socket is connected, offers pending out until it has taken all or refuses.
  void CloseDown();
  // The server's dotted address as the active socket sees it; empty when not connected.
  std::string PeerAddress() const;
  // Runs the handshake over 4 challenge bytes.
  void AcceptHandshake(std::string_view challenge);

  // Once per tick, before the stage pump: handles frames already waiting in the raw receive buffer,
  // then, unless received messages still wait for the stage pump, delivers the events of both sockets.
  void PollSockets();
  // Prepares the re-opening on the second socket: not connected, stream carry and pending out empty,
  // first-reply mode on, not arrived on the second link, the lobby and masked chat flags off. The raw
  // receive buffer is kept.
  void ResetForSecondLink();

  // The most messages the normal queue holds (about 46 s of the throttle).
  static constexpr size_t kMaxNormalQueue = 256;
  // Nothing more is framed while pending out holds this much: a server that stops reading cannot make
  // the unthrottled sending of a battle or a ship grow it without limit.
  static constexpr size_t kMaxPendingOut = 256 * 1024;
  // What one read notification takes from the socket: the rest stays with the connection (and the
  // server's sending waits) until the next tick, so one tick handles a bounded number of messages.
  static constexpr size_t kReadChunk = 16 * 1024;

  // What a read notification does with the bytes the socket held: appends them to the raw receive
  // buffer and handles every complete transport frame (one only in first-reply mode). Complete frames
  // that still wait once the raw buffer holds more than the longest frame (kMaxTransportFrame) are
  // dropped and reported as a receive error, and so is a stream carry longer than the longest message:
  // a server that keeps the link in first-reply mode, or sends frame after broken frame, cannot make
  // the client buffer without limit.
  void ReceiveBytes(std::string_view bytes);

  // Complete server messages, oldest first; the stage pump takes them from the front.
  std::deque<ReceivedMessage>& Inbound() { return inbound_; }
  // How many server messages of `type` have come in over this link's life (a scripted run waits on it).
  uint32_t ArrivedCount(uint8_t type) const { return arrived_[type]; }
  SendQueues& Queues() { return queues_; }
  const std::string& PendingOut() const { return pendingOut_; }
  const std::string& StreamCarry() const { return carry_; }
  // The raw receive buffer: transport frames not handled yet.
  const std::string& RawReceive() const { return rawReceive_; }
  bool FirstReplyMode() const { return firstReplyMode_; }

  // The second socket while SecondLinkFlag is set, else the main socket.
  TClientSocket& ActiveSocket() { return SecondLinkFlag ? secondSocket_ : mainSocket_; }
  const TClientSocket& MainSocket() const { return mainSocket_; }
  const TClientSocket& ActiveSocket() const { return SecondLinkFlag ? secondSocket_ : mainSocket_; }

  // The active socket is connected: set and cleared by the connect and disconnect handlers.
  bool Connected = false;
  // The server closed the link to move the client to another server; the main loop turns it into
  // SecondLinkFlag.
  bool ReopenPending = false;
  // The scene-ready message arrived while the second link was in use.
  bool ArrivedOnSecondLink = false;
  // The link runs on the second socket.
  bool SecondLinkFlag = false;
  // Set by the cross-server message and read by feature windows; the link itself does not read it.
  bool CrossServerFlag = false;
  // Set by a first-level handler on the second link; read by the settings loader and the chat channel.
  bool SecondLinkFollowUp = false;
  // The cross-server lobby and the masked chat (senders hidden), both switched by the server: the chat
  // line's channels and rules follow them. Preparing the re-opening clears both.
  bool LobbyFlag = false;
  bool MaskedChatFlag = false;
  // Contest mode, switched by the server's contest message: the ancient weapons leave the special
  // equipment series and uniform pieces are not changed.
  bool ContestMode = false;

 private:
  struct MessageHead;

  // The socket events installed on both sockets.
  void OnLinkRead(TClientSocket& socket);
  void OnSocketError(TClientSocket& socket, TErrorEvent event, int32_t& errorCode);

  // Frames one message (type substitution, header, length, scramble, transport length) onto pending out.
  void FrameMessage(const std::string& message);
  // The throttle cost of a normal-queue message.
  uint32_t CostOf(const std::string& message) const;
  // Offers pending out when connected; false when the socket refused (-1), which ends the pump.
  bool SendPending();
  // Pending out has room for another frame.
  bool RoomToFrame() const { return pendingOut_.size() < kMaxPendingOut; }
  // The normal queue's front message leaves it (its automatic-reply mark too).
  std::string TakeNormalFront();
  // The marks follow the normal queue from its back: marks beyond it (a queue emptied from outside) go,
  // messages without one count as the player's.
  void AlignReplyMarks();
  // Makes room for one more normal message.
  void DropForRoom();

  // Handles complete transport frames of the raw receive buffer, then keeps the buffers bounded.
  void HandleFrames();
  void HandleWaitingFrames();
  // Drops the complete frames that wait beyond kMaxTransportFrame (the incomplete one at the end stays,
  // so that the framing stays in step) and a carry beyond the longest message; each is reported.
  void BoundBuffers();
  // Unscrambles a frame body onto the stream carry and parses it once; false after a receive error.
  bool NormalFrame(std::string body);
  void FirstReplyFrame(const std::string& body);
  // Takes at most one message from the stream carry; false after a receive error.
  bool ParseStream();
  void Deliver(uint8_t type, std::string body);
  // Drops malformed data: logs the error (its repeats folded into a count) and empties the carry.
  void ReceiveError(const std::string& text, size_t length);

  TClientSocket mainSocket_;
  TClientSocket secondSocket_;
  SendQueues queues_;
  std::string pendingOut_;
  std::string rawReceive_;
  std::string carry_;
  std::deque<ReceivedMessage> inbound_;
  std::array<uint32_t, 256> arrived_{};
  bool firstReplyMode_ = true;
  // For each message of the normal queue, in step with it: queued as an automatic reply.
  std::deque<bool> replyMarks_;
  bool answeringServer_ = false;
};

// The one link, created and freed by the stage controller; nullptr while there is none.
extern Tqo_Commute* qo_Commute;
