// The card recharge message 120 and the family 193 of the message sender: the recharge refresh and the
// play-card recharge, the spar challenge and answer, the daily gift claim and the panel's compose request.
#include "common/link_tables.h"
#include "common/message_fields.h"
#include "common/protocol_constants.h"
#include "link/message_bytes.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"

namespace {
constexpr uint8_t kPlugInFamily = 193;
constexpr uint8_t kCardRechargeType = 120;
constexpr uint8_t kComposeRequestMode = 3;

bool IsRechargeCardText(const std::string& text) {
  return text.size() >= Tqo_MsgSender::kMinRechargeCardBytes &&
         text.size() <= Tqo_MsgSender::kMaxRechargeCardBytes;
}

// The card's two texts and the kind behind the head; the packer wipes every buffer it used.
void QueueRechargeCard(std::initializer_list<uint8_t> head, const std::string& cardNumber,
                       const std::string& cardPassword, uint8_t kind) {
  if (!IsRechargeCardText(cardNumber) || !IsRechargeCardText(cardPassword)) return;
  TMessagePacker message(head, TMessagePacker::Secrecy::Secret);
  message.String16(cardNumber).String16(cardPassword).Byte(kind);
  Tqo_MsgSender::Queue(message.Bytes());
}
}  // namespace

void Tqo_MsgSender::SendPlugInCmd7(int32_t value, uint8_t byteValue) {
  if (value == 0) return;
  Queue(CodeBytes({kPlugInFamily, 7, 2}) + Int32ToLeBytes(value) +
        std::string(1, static_cast<char>(byteValue)));
}

void Tqo_MsgSender::SendDailyGiftClaim() {
  Queue(CodeBytes({kPlugInFamily, 4, 2}));
}

void Tqo_MsgSender::SendAutoComposeRequest(uint8_t mode, uint16_t recipe) {
  TMessagePacker message({kPlugInFamily, 3, 3});
  message.DWord(kAutoComposeRequestMarker).Word(recipe);
  if (mode == kComposeRequestMode) {
    const uint32_t sequence = NextSequence();
    message.DWord(sequence).Byte(ChooseCheckByte(CheckChoiceConstant(kPlugInFamily, 3), {sequence, recipe}));
  } else {
    message.DWord(0).Byte(0);
  }
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendCardRechargeRequest(const std::string& cardNumber, const std::string& cardPassword,
                                            uint8_t kind) {
  QueueRechargeCard({kCardRechargeType}, cardNumber, cardPassword, kind);
}

void Tqo_MsgSender::SendMonthCardRecharge(const std::string& cardNumber, const std::string& cardPassword,
                                          uint8_t kind) {
  QueueRechargeCard({kPlugInFamily, 8}, cardNumber, cardPassword, kind);
}

void Tqo_MsgSender::SendRechargeRefresh() {
  Queue(CodeBytes({kPlugInFamily, 5}));
}

void Tqo_MsgSender::SendSparChallenge(int32_t personId) {
  if (personId == 0) return;
  Queue(CodeBytes({kPlugInFamily, 7, 1}) + Int32ToLeBytes(personId));
}
