// The link's records on the wire: client and server frames, the scramble chain over a frame block, the
// type code of a long-form first reply, a received message and the two send queues with their throttle.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

struct HeaderString;

// The 2-byte little-endian length in front of every scrambled block, both ways.
constexpr size_t kTransportLengthSize = 2;
// The longest legal transport frame: the length and the longest block it can count.
constexpr size_t kMaxTransportFrame = kTransportLengthSize + 65535;

// Client to server: transport length, then the scrambled block of header string (table A with a 1-byte
// length for messages up to 250 bytes, table B with a 2-byte length above), the length, and the message
// with its type byte substituted through the opcode table.
struct ClientFrame {
  // The largest message that still fits a frame (the block's length must fit the transport length).
  static constexpr size_t kMaxMessage = 65535 - 5 - 2;
  // The block before scrambling.
  static std::string Block(std::string_view message, int32_t row, int32_t column);
  // The whole frame: transport length and scrambled block.
  static std::string Build(std::string_view message, int32_t row, int32_t column);
};

// Server to client, after unscrambling a frame body:
//   short: 8E 63, L (whole message length, 1 byte), type, body (L - 4 bytes)
//   long:  FB 93, L (2 bytes), type, body (L - 5 bytes)
//   long first reply: FB 93, L (2 bytes), type code (2 bytes), body (L - 6 bytes)
struct ServerFrame {
  // The longest message a head can announce (its length field has 2 bytes).
  static constexpr size_t kMaxMessage = 65535;
  static constexpr uint32_t kShortHead = 4;
  static constexpr uint32_t kLongHead = 5;
  static constexpr uint32_t kFirstReplyLongHead = 6;
};

// A complete server message waiting for the stage pump.
struct ReceivedMessage {
  uint8_t type = 0;
  std::string body;
};

// The two send queues and the throttle of the normal one.
struct SendQueues {
  std::deque<std::string> normal;    // every type but 2, 3 and 4
  std::deque<std::string> priority;  // types 2, 3 and 4 (the chat messages)
  uint32_t throttleDebt = 0;         // ms of cost not yet paid off by elapsed time
  uint32_t lastThrottledSend = 0;    // global tick of the last throttled send
  int32_t normalCost = 180;
  int32_t highTypeCost = 60;  // types above 200
};

// The header string of either table at a row (0..9) and column (0..109); ERangeError outside.
const HeaderString& HeaderStringAt(bool tableB, int32_t row, int32_t column);

// The neighbour XOR chain with the two fixed masks, forward (sending) and backward (receiving).
void ScrambleOut(std::string& block);
void Unscramble(std::string& block);

// The type byte of a long-form first reply: the low byte of one draw below the fixed bound from the
// generator seeded with the code; the generator's state is restored afterwards.
uint8_t DecodeTypeCode(uint16_t code);
