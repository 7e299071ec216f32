// A game server for tests: listens on loopback, speaks the link's wire protocol (client frames with
// the header tables and opcode table, server frames in the short, long and first-reply forms, the
// scramble chain, the handshake) and follows a scenario of steps: expect a client message, send a
// server message, wait. Everything runs on the caller's thread through Poll.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "link/handshake.h"

class Tqo_Commute;

class ScriptedServer {
 public:
  // Listens on 127.0.0.1 on `port`, or on a port the system chooses.
  explicit ScriptedServer(uint16_t port = 0);
  ~ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  uint16_t Port() const { return port_; }

  // --- Scenario steps, run in order by Poll ---

  // Waits for the next client message and compares it byte for byte (a mismatch is a failure).
  ScriptedServer& Expect(std::string message);
  // Waits for the next client message and checks only its type (a message whose bytes the scenario
  // cannot know, such as a login with any account and password).
  ScriptedServer& ExpectType(uint8_t type);
  // Waits until the client sends this message, byte for byte; the client's messages before it are
  // passed over (a scenario that cannot know how many come first, but knows which one ends them).
  ScriptedServer& Await(std::string message);
  // The same for the first message of a type, whatever its bytes (a message with a check byte).
  ScriptedServer& AwaitType(uint8_t type);
  // A server message in the short form (whole length up to 255) or else the long form; the long form
  // of a first reply carries a type code. An accepted login answer (type 1, first byte not 0) hands
  // the client its challenge in body bytes 2 to 5: client frames after it must carry the header
  // strings that the challenge settles.
  ScriptedServer& Send(uint8_t type, std::string body);
  // A server message in the long form whatever its length (no type code, even as a first reply).
  ScriptedServer& SendLong(uint8_t type, std::string body);
  // A long-form first reply whose type code the client decodes to `type`.
  ScriptedServer& SendFirstReplyLong(uint8_t type, std::string body);
  // A server message whose body `make` gives when the step runs (a shot at where a ship is by then).
  ScriptedServer& SendMade(uint8_t type, std::function<std::string()> make);
  // Bytes as they stand (frames made by hand, several frames at once, half a frame).
  ScriptedServer& SendRaw(std::string bytes);
  // Message 153 with the body 4 and the 4 challenge bytes; client frames after it must carry the
  // header strings that the challenge settles.
  ScriptedServer& SendHandshake(std::string challenge);
  // A standing reply, not a step: from the start on, every client message that begins with `trigger` is
  // answered at once with this server message (several replies to one trigger in the order added). For
  // a client whose actions come at times the scenario cannot know (the demo's shop). `anyByte`, when
  // given, is as long as the trigger: where it holds a nonzero byte, any byte of the message matches (the
  // sequence numbers and sums the client puts before the part that says what it asks).
  ScriptedServer& ReplyTo(std::string trigger, uint8_t type, std::string body, std::string anyByte = {});
  // A standing reply made from the message it answers: every client message that begins with `trigger`
  // is answered at once with the server messages (type, body) that `answer` makes of it (none when it
  // gives none). For an answer that depends on what the client asks (the course a captain steers);
  // `anyByte` as for ReplyTo.
  using ReplyMaker = std::function<std::vector<std::pair<uint8_t, std::string>>(const std::string& message)>;
  ScriptedServer& ReplyWith(std::string trigger, ReplyMaker answer, std::string anyByte = {});
  // A standing timer, not a step: from the client's connection on, every `ms` of the clock the server
  // sends the messages `tick` makes then (none when it gives none). For a server that acts when the
  // client does not (an opponent who strikes while the player waits).
  using TickMaker = std::function<std::vector<std::pair<uint8_t, std::string>>()>;
  ScriptedServer& Every(uint32_t ms, TickMaker tick);
  // Waits until `ready` holds (a standing reply or timer has seen what the scenario waits for).
  ScriptedServer& AwaitWhen(std::function<bool()> ready);
  // Waits until the clock (platform Clock(), a FakeClock in tests) has moved on by `ms`.
  ScriptedServer& Wait(uint32_t ms);
  // Closes the connection to the client.
  ScriptedServer& Hangup();
  // Waits until a client that connected has closed its connection.
  ScriptedServer& AwaitClose();

  // Accepts, reads and writes what the sockets allow and runs the scenario as far as it can go.
  void Poll();
  // Every step has run.
  bool Done() const { return steps_.empty(); }
  // Client messages received, with their type byte restored, oldest first.
  const std::vector<std::string>& Received() const { return received_; }
  // Protocol faults seen in client frames and scenario mismatches; empty when all went as scripted.
  const std::vector<std::string>& Failures() const { return failures_; }
  // How many bytes the connection has taken from this server so far.
  size_t BytesSent() const { return bytesSent_; }
  // Every byte received from the client, frames as they came.
  const std::string& RawReceived() const { return rawReceived_; }
  // What the last challenge the server sent settles (all 0 before one): the check values of the
  // client's guarded messages follow from it.
  const HandshakeResults& ChallengeResults() const { return handshake_; }
  // Connections taken so far; the last of them is still open; the bytes read from it (each Poll reads
  // all that wait and then runs the scenario as far as they let it).
  uint64_t ConnectionsTaken() const { return accepted_; }
  bool ClientConnected() const { return client_ >= 0; }
  uint64_t BytesReadOnConnection() const { return connectionBytes_; }
  // The clock (Clock()) at which the running wait step falls due; 0 when the next step is no wait.
  uint64_t WaitDueAt() const;
  // Descriptors to wait on (the listener and the connection).
  std::vector<int> Descriptors() const;

  // --- Server frames, for tests that feed a link without sockets ---
  static std::string ShortFrame(uint8_t type, std::string_view body);
  static std::string LongFrame(uint8_t type, std::string_view body);
  static std::string FirstReplyLongFrame(uint8_t type, std::string_view body);
  // The frame the server chooses for a message: the short form when it fits, else the long form (the
  // long first-reply form while the client reads first replies). `firstReply`, the client's first-reply
  // mode, follows the frame.
  static std::string ChosenFrame(uint8_t type, std::string_view body, bool& firstReply);
  // A frame around any plain block: scrambled and given its transport length.
  static std::string FrameBlock(std::string block);
  // The type code whose draw gives `type`.
  static uint16_t TypeCodeFor(uint8_t type);

 private:
  // The frame form of a message step.
  enum class Form : uint8_t { kChosen, kLong, kFirstReplyLong };

  struct Step {
    enum Kind {
      kExpect,
      kExpectType,
      kAwait,
      kAwaitType,
      kSendBytes,
      kSendMessage,
      kWait,
      kHangup,
      kAwaitClose,
      kAwaitWhen
    } kind;
    std::string bytes;  // the bytes to send or expect; a message's body
    uint8_t type = 0;   // a message's type
    Form form = Form::kChosen;
    uint32_t ms = 0;
    uint64_t waitStart = 0;
    bool started = false;
    std::function<std::string()> make;  // when set, it makes the message's body as the step runs
    std::function<bool()> ready;        // the condition an AwaitWhen step waits for
  };

  ScriptedServer& Add(Step step);
  ScriptedServer& AddMessage(uint8_t type, std::string body, Form form);
  // The frame of a message step, in the form the client reads at this point; follows the client's
  // first-reply mode and the challenge of an accepted login answer.
  std::string MessageFrame(const Step& step);
  void Accept();
  void ReadClient();
  void ParseClientFrames();
  void ParseClientBlock(std::string block);
  void Flush();
  bool RunStep(Step& step);
  void Close();
  void RunTimers();
  void QueueMade(std::vector<std::pair<uint8_t, std::string>> messages);

  int listener_ = -1;
  int client_ = -1;
  uint64_t accepted_ = 0;
  uint64_t connectionBytes_ = 0;
  bool clientClosed_ = false;  // a client connected, then closed its connection
  uint16_t port_ = 0;
  int32_t row_ = 0;
  int32_t column_ = 0;
  HandshakeResults handshake_;
  // The client reads the next message as a first reply. A fresh client starts so and an ordinary
  // re-connect does not restore it, so this server sets it once: a link re-opened on a second socket
  // talks to another server.
  bool firstReply_ = true;
  std::string inbound_;
  std::string outbound_;
  size_t bytesSent_ = 0;
  std::string rawReceived_;
  std::deque<std::string> unconsumed_;
  std::vector<std::string> received_;
  std::vector<std::string> failures_;
  std::deque<Step> steps_;
  struct StandingReply {
    std::string trigger;
    std::string anyByte;
    Step message;
    ReplyMaker answer;  // when set, it makes the messages in place of `message`
  };
  std::vector<StandingReply> replies_;
  struct StandingTimer {
    uint32_t ms;
    TickMaker tick;
    bool started = false;  // the client has connected: the timer counts from then
    uint64_t last = 0;     // when it last fell due
  };
  std::vector<StandingTimer> timers_;
};

// Runs the exchange between a link and the server: waits briefly for socket activity, lets the link
// deliver its socket events and the server do its work, until `done` holds or `rounds` have passed.
// True when `done` held.
bool RunExchange(Tqo_Commute& link, ScriptedServer& server, const std::function<bool()>& done,
                 int rounds = 400);
