// The own character's condition counters.
#include "actors/own/condition_counters.h"

#include <algorithm>

// One zero-initialised array holds the counters, and a linear any_of scan answers whether one of
// them is non-zero.
std::array<uint16_t, kOwnConditionCount> OwnConditionCounters{};

bool OwnConditionRunning() {
  return std::any_of(OwnConditionCounters.begin(), OwnConditionCounters.end(),
                     [](uint16_t counter) { return counter != 0; });
}
