// Fuzz target of the --table-game list: any text is either read into a kind 1..64 with at least one seat,
// or refused with a conversion or range error, never anything else.
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "platform/exceptions.h"
#include "shell/table_game_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const TTableGameStart start = ParseTableGameStart(text);
    Check(start.kind >= 1 && start.kind <= 64);
    Check(!start.seats.empty());
  } catch (const EConvertError&) {
  } catch (const ERangeError&) {
  }
  return 0;
}
