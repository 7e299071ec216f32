// Builders of the families that carry a sub-code and a caller-built text: 161 (self-founded sects),
// 163 (utilities: gun loading, the listening block list, art study, couple and pointer actions, NPC
// talk choices) and 164 (children).
#include "link/message_bytes.h"
#include "link/msg_sender.h"

namespace {

constexpr uint8_t kSectFamily = 161;
constexpr uint8_t kLastSectSubCode = 40;
constexpr uint8_t kUtilityFamily = 163;
constexpr uint8_t kLastUtilitySubCode = 20;
constexpr uint8_t kChildFamily = 164;

}  // namespace

void Tqo_MsgSender::SendSectCmd(uint8_t subCode, const std::string& fields) {
  Queue(LimitedFamily(kSectFamily, subCode, kLastSectSubCode, fields));
}

void Tqo_MsgSender::SendUtilityCmd(uint8_t subCode, const std::string& fields) {
  Queue(LimitedFamily(kUtilityFamily, subCode, kLastUtilitySubCode, fields));
}

void Tqo_MsgSender::SendChildCmd(uint8_t subCode, const std::string& fields) {
  Queue(CodeBytes({kChildFamily, subCode}) + fields);
}
