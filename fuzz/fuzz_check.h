// The fuzz targets' check: a property that does not hold ends the run, so that libFuzzer keeps the input.
#pragma once

#include <cstdlib>

inline void Check(bool condition) {
  if (!condition) std::abort();
}
