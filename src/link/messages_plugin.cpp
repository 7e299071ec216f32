// The plug-in family 193 of the message sender.
#include "common/message_fields.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"

namespace {
constexpr uint8_t kPlugInFamily = 193;
}

void Tqo_MsgSender::SendPlugInCmd7(int32_t value, uint8_t byteValue) {
  if (value == 0) return;
  Queue(CodeBytes({kPlugInFamily, 7, 2}) + Int32ToLeBytes(value) +
        std::string(1, static_cast<char>(byteValue)));
}

void Tqo_MsgSender::SendDailyGiftClaim() {
  Queue(CodeBytes({kPlugInFamily, 4, 2}));
}
