// The run-time library's random numbers: one linear congruential generator with a global 32-bit state
// that callers may save, seed and restore.
#pragma once

#include <cstdint>

// The generator's state; each draw first advances it: state := state * 134775813 + 1 (modulo 2^32).
extern uint32_t RandSeed;

// A number from 0 to range - 1: the upper 32 bits of the advanced state times range (0 for range 0).
uint32_t Random(uint32_t range);
// The die of the battle AI: Random unless a test puts in a function that hands out exact results.
extern uint32_t (*AiRandom)(uint32_t range);
// Seeds the state from the clock (start-up).
void Randomize();
// A real number in [0, 1): the advanced state divided by 2^32.
double RandomFraction();
