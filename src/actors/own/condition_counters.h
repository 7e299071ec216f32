// The own character's 27 condition counters (conditions 1..27 at indexes 0..26, 16-bit), each non-zero
// while its condition lasts; the siege entry's cart choices are refused while any runs.
#pragma once

#include <array>
#include <cstdint>

constexpr int32_t kOwnConditionCount = 27;
extern std::array<uint16_t, kOwnConditionCount> OwnConditionCounters;

// Whether any condition of the own character lasts.
bool OwnConditionRunning();
