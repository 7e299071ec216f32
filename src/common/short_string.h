// ShortString<N>: the fixed record field of a length byte followed by up to N characters.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#pragma pack(push, 1)
template <int N>
struct ShortString {
  static_assert(N >= 1 && N <= 255);
  uint8_t length;
  char chars[N];

  // The characters as a byte string; a length byte above N (damaged data) is read as N.
  std::string str() const { return std::string(chars, std::min<int>(length, N)); }
  // Stores the text, cut to its first N bytes; unused characters are zeroed.
  void assign(std::string_view text) {
    size_t n = std::min<size_t>(text.size(), N);
    std::memset(chars, 0, N);
    if (n) std::memcpy(chars, text.data(), n);
    length = static_cast<uint8_t>(n);
  }
  bool empty() const { return length == 0; }
};
#pragma pack(pop)

static_assert(sizeof(ShortString<255>) == 256);
static_assert(sizeof(ShortString<6>) == 7);
