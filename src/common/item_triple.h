// The item triple that names one item variant on the wire, in bag slots, grid cells and item links.
#pragma once

#include <cstdint>
#include <string>

// Item number, second value and grade byte, in this order; the three values that tell one variant of
// the bags from another.
struct ItemTriple {
  uint16_t itemNumber = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};

// The five wire bytes: item number and second value little-endian, then the grade byte.
std::string ItemTripleBytes(const ItemTriple& item);
