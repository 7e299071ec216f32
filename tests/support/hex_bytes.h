// Byte strings written as hex text in tests: HexBytes("05 34 12") is the three bytes 05 34 12.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Two hex digits per byte; blanks between bytes are ignored. Anything else fails the running test.
std::string HexBytes(std::string_view hex);
// The same reading outside a test: nothing for a text that is not whole hex pairs.
std::optional<std::string> ParseHexBytes(std::string_view hex);
// The bytes as upper-case hex pairs separated by blanks, for readable failure messages.
std::string ToHex(std::string_view bytes);
