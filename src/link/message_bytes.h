// The pieces from which the catalogue's builders put messages together: runs of single bytes (type,
// sub-codes, byte fields), count bytes of repeated groups, texts behind a length byte and the head of a
// family whose builder knows a range of sub-codes. Word and dword fields come from
// Tqo_MsgSender::WordToBytes and DWordToBytes, item triples from ItemTripleBytes (common/item_triple.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The bytes as they stand, e.g. CodeBytes({138, 6}) for type 138 with sub-code 6.
std::string CodeBytes(std::initializer_list<uint8_t> bytes);
// The count byte in front of a repeated group. A group of more than 255 repeats cannot be counted in
// one byte and raises ERangeError, so that no message carries a count that disagrees with its group.
std::string CountByte(size_t count);
// b length, then the text's bytes; a text of more than 255 bytes raises ERangeError, so that the builder
// refuses it before anything is queued.
std::string ByteCountedText(std::string_view text);
// The type byte, the sub-code and the fields of a family message whose builder accepts the sub-codes
// 1..last; for 0 and sub-codes above last an empty message, which the link refuses with ERangeError.
std::string LimitedFamily(uint8_t type, uint8_t subCode, uint8_t last, std::string_view fields);
