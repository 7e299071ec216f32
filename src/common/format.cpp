// Text formatting and the UTF-8 to GB conversion behind GB().
#include "common/format.h"

#include <cstdarg>
#include <cstdio>

#include "platform/code_pages.h"

// Formats into a stack buffer first, and a second time into a string of the measured length when
// the text has more than 255 bytes.
std::string Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  // The first pass uses up args, so the second needs its own copy.
  va_list copy;
  va_copy(copy, args);
  char small[256];
  int n = std::vsnprintf(small, sizeof small, fmt, args);
  va_end(args);
  std::string result;
  // A formatting error gives an empty string.
  if (n < 0) {
    va_end(copy);
    return result;
  }
  if (static_cast<size_t>(n) < sizeof small) {
    result.assign(small, static_cast<size_t>(n));
  } else {
    result.resize(static_cast<size_t>(n));
    std::vsnprintf(result.data(), result.size() + 1, fmt, copy);
  }
  va_end(copy);
  return result;
}

std::string Utf8ToGb(const char* utf8) {
  return Utf8ToCodePage(936, utf8);
}
