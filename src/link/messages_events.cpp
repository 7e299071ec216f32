// The map events' messages: an event sent for confirmation (107) and one effect handed to the server
// (111), both from the own person's map; the amusements' family 49.
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "platform/exceptions.h"
#include "services/actor_services.h"

namespace {

// Gives map 0 while there is no ActorServices, and keeps just the low 16 bits of the map number,
// where EventWord throws on a number that does not fit.
uint16_t OwnMapWord() {
  return static_cast<uint16_t>(ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0);
}

// Passes 0 to 65535 unchanged; -1 or 65536 throws. Both callers convert while building their
// arguments, so a bad number stops the event before its message is handed on.
uint16_t EventWord(int32_t number) {
  if (number < 0 || number > 65535) throw ERangeError("Event number " + std::to_string(number));
  return static_cast<uint16_t>(number);
}

}  // namespace

void Tqo_MsgSender::SendEventFired(int32_t eventNo, const std::vector<int32_t>& conditions,
                                   uint32_t checkValue, const std::vector<int32_t>& effects) {
  SendEventTrigger(OwnMapWord(), EventWord(eventNo), static_cast<int32_t>(checkValue), conditions, effects);
}

void Tqo_MsgSender::SendEventEffect(int32_t eventNo, int32_t effectNo) {
  SendEventAnswer(OwnMapWord(), EventWord(eventNo), EventWord(effectNo));
}

void Tqo_MsgSender::SendAmusementCmd(uint8_t code, const std::string& payload) {
  constexpr uint8_t kAmusementFamily = 49;
  Queue(CodeBytes({kAmusementFamily, code}) + payload);
}

// The closing byte is 0 for success and 1 for failure, the reverse of the bool, and follows the
// three words in the order a, b, c.
void Tqo_MsgSender::SendEventGameResult(uint16_t a, uint16_t b, uint16_t c, bool success) {
  constexpr uint8_t kEventGameResult = 124;
  SendAmusementCmd(kEventGameResult, WordToBytes(a) + WordToBytes(b) + WordToBytes(c) +
                                         std::string(1, static_cast<char>(success ? 0 : 1)));
}
