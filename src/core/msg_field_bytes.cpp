// The small fields shared by the catalogue builders.
#include "core/msg_field_bytes.h"

#include "core/msg_sender.h"
#include "platform/exceptions.h"

// Builds message fields as byte strings, all resting on the one-byte field, so that a builder can
// append them in wire order.
std::string MsgByte(uint8_t value) {
  return std::string(1, static_cast<char>(value));
}

std::string MsgFamilyHead(uint8_t type, uint8_t subCode) {
  return MsgByte(type) + MsgByte(subCode);
}

std::string MsgItemTriple(uint16_t itemNumber, uint16_t secondValue, uint8_t grade) {
  return Tqo_MsgSender::WordToBytes(itemNumber) + Tqo_MsgSender::WordToBytes(secondValue) + MsgByte(grade);
}

std::string MsgByteLengthText(const std::string& text) {
  // The length must fit its byte: 256 would be cast to 0 and the text read as the next fields.
  if (text.size() > 255) {
    throw ERangeError("Text too long for its length byte: " + std::to_string(text.size()));
  }
  return MsgByte(static_cast<uint8_t>(text.size())) + text;
}

std::string MsgLimitedFamily(uint8_t type, uint8_t subCode, uint8_t last, const std::string& fields) {
  // The upper bound is inclusive: with last 40, sub-code 40 passes and 41 gives the empty message.
  if (subCode == 0 || subCode > last) return std::string();
  return MsgFamilyHead(type, subCode) + fields;
}
