// Small pieces from which the catalogue's builders put messages together: runs of single bytes (type
// and sub-codes), count bytes of repeated groups and texts behind a length byte.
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
// b length, then the text's bytes; a text of more than 255 bytes raises ERangeError.
std::string ByteCountedText(std::string_view text);
