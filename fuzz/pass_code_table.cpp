// Fuzz target of dat\PassCode.dat: the bytes as the pass-code table. A file is taken whole or refused;
// every code of a taken table is four letters or digits, and rows and columns outside 1..100 raise.
#include <cctype>
#include <cstdint>
#include <span>
#include <string>

#include "common/errors.h"
#include "common/pass_code_table.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TPassCodeTable table;
  const bool loaded = table.LoadBytes(std::span<const uint8_t>(data, size));
  Check(loaded == table.Loaded());
  Check(!loaded || size == TPassCodeTable::kFileBytes);
  for (const auto& [row, column] : {std::pair{1, 1}, {100, 100}, {37, 64}, {0, 1}, {1, 101}}) {
    try {
      const std::string code = table.Code(row, column);
      Check(loaded && code.size() == TPassCodeTable::kCodeBytes);
      for (const char c : code) Check(std::isalnum(static_cast<unsigned char>(c)) != 0);
    } catch (const ERangeError&) {
      Check(!loaded || row < 1 || row > 100 || column < 1 || column > 100);
    }
  }
  return 0;
}
