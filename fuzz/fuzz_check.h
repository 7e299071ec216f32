// The fuzz targets' check: a property that does not hold names itself and ends the run, so that libFuzzer
// keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// `what` says which property failed; the place (the caller's file and line) names the check when a target
// leaves it out.
inline void Check(bool condition, const char* what = "", const char* file = __builtin_FILE(),
                  int line = __builtin_LINE()) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", file, line, what);
  std::fflush(stderr);
  std::abort();
}

// The result of the last input where a target keeps one (the targets of the seed client): the seed replay
// runs the seeds in two orders and compares what each seed gave.
std::string FuzzInputResult();
