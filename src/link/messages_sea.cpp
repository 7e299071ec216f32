// Builder of the ship and sea family 156: one general builder for every command of the sea voyage.
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "link/sea_hall_hooks.h"

namespace {

constexpr uint8_t kShipCmdType = 156;
constexpr uint8_t kFirstShipCmd = 1;
constexpr uint8_t kLastShipCmd = 70;

}  // namespace

void Tqo_MsgSender::SendShipCmd(uint8_t subCode, const std::string& text) {
  const bool known = subCode >= kFirstShipCmd && subCode <= kLastShipCmd;
  // The effect that led to the command is finished whether the link takes the message or refuses it.
  try {
    Queue(known ? CodeBytes({kShipCmdType, subCode}) + text : std::string());
  } catch (...) {
    FinishCurrentEffect();
    throw;
  }
  FinishCurrentEffect();
}
