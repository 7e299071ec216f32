// Byte, family-head, item-triple and byte-length text fields that catalogue builders append to their
// messages (2- and 4-byte fields come from Tqo_MsgSender::WordToBytes and DWordToBytes).
#pragma once

#include <cstdint>
#include <string>

// One byte.
std::string MsgByte(uint8_t value);
// The type byte and the sub-code of a family message.
std::string MsgFamilyHead(uint8_t type, uint8_t subCode);
// An item triple as the wire names a variant: w item number, w second value, b grade byte.
std::string MsgItemTriple(uint16_t itemNumber, uint16_t secondValue, uint8_t grade);
// A text behind a one-byte length. A text of more than 255 bytes raises ERangeError, so that the
// builder refuses it before anything is queued.
std::string MsgByteLengthText(const std::string& text);
// The head and the fields of a family message whose builder accepts the sub-codes 1..last; for 0 and
// sub-codes above last an empty message, which the link refuses with a range error.
std::string MsgLimitedFamily(uint8_t type, uint8_t subCode, uint8_t last, const std::string& fields);
