// Packing pieces of the family builders: runs of single bytes, item triples and texts behind a
// one-byte length.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// The bytes in the order given (a type byte, its sub-codes, byte fields).
std::string PackBytes(std::initializer_list<uint8_t> bytes);
// Item number, second value and grade byte: the 5 bytes of an item triple.
std::string ItemTripleBytes(uint16_t item, uint16_t second, uint8_t grade);
// A text behind its one-byte length. A text longer than 255 bytes would corrupt the fields after it,
// so it raises ERangeError instead.
std::string ByteLengthText(const std::string& text);
