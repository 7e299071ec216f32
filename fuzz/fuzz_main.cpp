// The libFuzzer program's choice of target: `fuzz TARGET [libFuzzer flags and folders]`, or the target in
// JICHUAN_FUZZ_TARGET with only libFuzzer's arguments. The first argument is taken off before libFuzzer
// reads the rest, and the name is put into the environment, so that the runs libFuzzer starts itself
// (-fork, -jobs, -merge), which get the remaining arguments, fuzz the same target.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_targets.h"
#include "platform/machine_facts.h"

namespace {

constexpr const char* kTargetVariable = "JICHUAN_FUZZ_TARGET";
const TFuzzTarget* chosenTarget = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const char* name = std::getenv(kTargetVariable);
  if (name == nullptr && *argc > 1 && (*argv)[1][0] != '-') {
    name = (*argv)[1];
    // argv[argc] is the null that ends the list: it moves down with the rest.
    for (int i = 1; i < *argc; ++i) (*argv)[i] = (*argv)[i + 1];
    --*argc;
    setenv(kTargetVariable, name, 1);
  }
  if (name == nullptr) {
    std::fprintf(stderr, "usage: %s TARGET [libFuzzer flags and folders] (or %s=TARGET)\n", (*argv)[0],
                 kTargetVariable);
    PrintFuzzTargets("the targets:");
    std::exit(2);
  }
  // Nobody answers a box here: one would wait for its click wherever DISPLAY is set.
  Machine().headless = true;
  chosenTarget = FindFuzzTarget(name);
  if (chosenTarget == nullptr) std::exit(2);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int answer = chosenTarget->input(data, size);
  // A target that keeps one client ends its input there (seed_world.h).
  if (chosenTarget->result != nullptr) chosenTarget->result();
  return answer;
}
