// The fuzz targets by name, for the one replay program and the one libFuzzer program that hold them all.
// Each target file is compiled with its entry renamed (LLVMFuzzerTestOneInput to FuzzTarget_<target>,
// FuzzInputResult to FuzzInputResult_<target>: cmake/Tests.cmake), and the table of those names is
// written from the list of fuzz/*.cpp by the same file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

struct TFuzzTarget {
  const char* name;
  int (*input)(const uint8_t* data, size_t size);
  // The result of the last input, for the targets that keep one client for the process (the seed
  // client's); empty for the others. Called after every input: it also ends the input.
  std::string (*result)();
};

std::span<const TFuzzTarget> FuzzTargets();

// Prints the names of the targets to standard error, after `lead`.
inline void PrintFuzzTargets(const char* lead) {
  std::fprintf(stderr, "%s", lead);
  for (const TFuzzTarget& target : FuzzTargets()) std::fprintf(stderr, " %s", target.name);
  std::fprintf(stderr, "\n");
}

// The target of that name, or nullptr after saying there is none and which there are.
inline const TFuzzTarget* FindFuzzTarget(std::string_view name) {
  for (const TFuzzTarget& target : FuzzTargets())
    if (name == target.name) return &target;
  std::fprintf(stderr, "no fuzz target '%.*s'\n", static_cast<int>(name.size()), name.data());
  PrintFuzzTargets("the targets:");
  return nullptr;
}
