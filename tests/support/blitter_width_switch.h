// The benchmarks' --width=sse|avx2|avx512 switch: the blitters of that vector width, so that a machine
// with wider vectors can time the kernels a narrower one runs.
#pragma once

#include <cstdio>
#include <string>

#include "media/blitters.h"

// Takes every --width=NAME out of the arguments and uses that width; false (with the reason on stderr)
// for an unknown name or a width this processor lacks.
inline bool TakeBlitterWidthSwitch(int& argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--width=", 0) != 0) continue;
    bool known = false;
    for (BlitterWidth w : kBlitterWidths) {
      if (arg.substr(8) != BlitterWidthName(w)) continue;
      known = true;
      if (!UseBlitterWidth(w)) {
        std::fprintf(stderr, "this processor lacks %s\n", BlitterWidthName(w));
        return false;
      }
    }
    if (!known) {
      std::fprintf(stderr, "unknown width: %s\n", arg.c_str());
      return false;
    }
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    --i;
  }
  return true;
}
