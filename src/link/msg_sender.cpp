// The message sender's own operations: sequence numbers, packing, check-byte choice and queueing.
#include "link/msg_sender.h"

#include "common/client_message_queue.h"
#include "common/link_tables.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "link/handshake.h"
#include "link/message_bytes.h"
#include "link/server_link.h"
#include "media/server_list_file.h"
#include "platform/files.h"
#include "platform/streams.h"

// Draws sequence numbers, chooses check bytes and passes finished byte strings to
// QueueClientMessage. A guarded message needs its sequence number first, since that number is both
// sent and used to choose the check byte. The counter lives in the sender object, so each draw
// affects the next message.
Tqo_MsgSender* qo_MsgSender = nullptr;
int32_t ServerListCount = 0;

Tqo_MsgSender::Tqo_MsgSender() : SceneMarkTime(FrameTick) {}

uint32_t Tqo_MsgSender::NextSequence() {
  if (qo_Commute != nullptr && qo_Commute->SecondLinkFlag) {
    Sequence = 1;
    return 1;
  }
  Sequence += Random(5) + 1;
  return Sequence;
}

std::string Tqo_MsgSender::WordToBytes(uint16_t value) {
  return Int16ToLeBytes(value);
}

std::string Tqo_MsgSender::DWordToBytes(uint32_t value) {
  return Int32ToLeBytes(static_cast<int32_t>(value));
}

// The last two parameters are bottom, then right; a swapped pair still compiles. Reversed bounds
// contain no point.
bool Tqo_MsgSender::InRect(int32_t left, int32_t top, int32_t x, int32_t y, int32_t bottom, int32_t right) {
  return left <= x && x <= right && top <= y && y <= bottom;
}

void Tqo_MsgSender::ClearLastTarget() {
  // Walk coordinates are unsigned 16-bit values, so -1 can equal none of them.
  LastTargetX = -1;
  LastTargetY = -1;
}

void Tqo_MsgSender::SendPrebuilt(const std::string& message) {
  Queue(message);
}

void Tqo_MsgSender::ReadServerList() {
  KeepServerLines(ServerListFile());
}

void Tqo_MsgSender::KeepServerLines(const std::vector<TServerLine>& servers) {
  ServerList.clear();
  for (const TServerLine& server : servers) {
    if (ServerList.size() >= static_cast<size_t>(kMaxServerListLines)) break;
    ServerList.push_back(server.line);
  }
  ServerListCount = static_cast<int32_t>(ServerList.size());
}

void Tqo_MsgSender::ResetAfterLinkLoss() {
  Sequence = 0;
  LastOwnX = 0;
  LastOwnY = 0;
}

std::string Tqo_MsgSender::SequenceBytes() {
  return DWordToBytes(NextSequence());
}

uint8_t Tqo_MsgSender::ChooseCheckByte(uint32_t builderConstant,
                                       std::initializer_list<uint64_t> choiceFields) {
  uint64_t choice = builderConstant;
  // The sum is 64 bits wide, so adding a 32-bit sequence number does not wrap at 2^32.
  for (uint64_t field : choiceFields) choice += field;
  return CheckByteForChoice(choice);
}

void Tqo_MsgSender::Queue(const std::string& message) {
  QueueClientMessage(message);
}

void Tqo_MsgSender::QueueGuardedCode(uint8_t type, uint8_t subCode) {
  // Drawn once and kept: a second NextSequence call could send a different number from the one
  // that chose the check byte.
  const uint32_t sequence = NextSequence();
  const uint8_t check = ChooseCheckByte(CheckChoiceConstant(type, subCode), {sequence});
  Queue(CodeBytes({type, subCode}) + DWordToBytes(sequence) + CodeBytes({check}));
}

void Tqo_MsgSender::SendBattleMessage(uint8_t code, const std::string& payload) {
  Queue(CodeBytes({code}) + payload);
}

std::string ServerNameInList(const std::vector<std::string>& lines, const std::string& address) {
  std::string name;
  if (address.empty()) return name;
  for (const std::string& line : lines) {
    const size_t at = line.find(address);
    if (at == std::string::npos) continue;
    // A match at 6 keeps characters 0 to 4. The test for 0 stops at - 1 from wrapping and keeping
    // the whole line. The loop goes on, so a later match replaces this name, even with an empty
    // one.
    name = line.substr(0, at > 0 ? at - 1 : 0);
  }
  return name;
}
