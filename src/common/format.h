// Text formatting in the game's style (printf-like, checked by the compiler) and the GB() helper that
// turns a readable UTF-8 literal into its GB2312 (code page 936) bytes once per call site.
#pragma once

#include <string>

// printf-style formatting into a byte string. Never pass outside text as the format.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// UTF-8 text to code page 936 bytes (characters without a GB form become '?').
std::string Utf8ToGb(const char* utf8);

// GB("离开游戏") is a const std::string& holding the text in code page 936, converted on first use.
#define GB(literal)                                             \
  ([]() -> const std::string& {                                 \
    static const std::string gb_text_ = ::Utf8ToGb("" literal); \
    return gb_text_;                                            \
  }())
