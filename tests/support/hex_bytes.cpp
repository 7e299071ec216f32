// Byte strings written as hex text in tests.
#include "support/hex_bytes.h"

#include <gtest/gtest.h>

namespace {

// Converts between byte strings and hex text for tests. Parsing goes digit by digit and yields
// nothing on bad text; the test-facing wrapper turns that into a recorded failure.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> ParseHexBytes(std::string_view hex) {
  std::string bytes;
  // -1 means no first digit is waiting. Blanks leave it untouched, so "0 5" also reads as the
  // single byte 05.
  int high = -1;
  for (char c : hex) {
    if (c == ' ' || c == '\t') continue;
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<char>(high * 16 + digit));
      high = -1;
    }
  }
  // A digit without its partner, as in "05 3", rejects the whole text.
  if (high >= 0) return std::nullopt;
  return bytes;
}

std::string HexBytes(std::string_view hex) {
  std::optional<std::string> bytes = ParseHexBytes(hex);
  if (!bytes) {
    // ADD_FAILURE does not stop the test, so a value must still be returned.
    ADD_FAILURE() << "not whole hex pairs in \"" << hex << "\"";
    return std::string();
  }
  return *bytes;
}

std::string ToHex(std::string_view bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  // Unsigned, so that b >> 4 stays within 0..15 for bytes from 0x80 up.
  for (unsigned char b : bytes) {
    if (!hex.empty()) hex.push_back(' ');
    hex.push_back(kDigits[b >> 4]);
    hex.push_back(kDigits[b & 15]);
  }
  return hex;
}
