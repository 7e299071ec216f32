// Fuzz target of the money button file: the input is prlfile\MoneyBtn<number>.prl; the places taken
// from it always keep both 44 x 44 buttons wholly on the 800 x 600 screen.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "shell/money_buttons.h"
#include "support/test_dirs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  const std::string file =
      dir.Write("prlfile/MoneyBtn1.prl", std::string(reinterpret_cast<const char*>(data), size));
  for (const auto& place : KeptMoneyButtonPlaces(file)) {
    Check(place[0] >= 0 && place[0] + 44 <= 800);
    Check(place[1] >= 0 && place[1] + 44 <= 600);
  }
  return 0;
}
